#include "elements/lines.h"

#include "services/services.h"

namespace velmora {

bool lengthHolds(DECODER& d, Text element, const std::string& contents) {
    if (len(contents) == d.DLEN) return true;
    lengthFault(d, element, contents);
    return false;
}

void plainLine(DECODER& d, Text label, std::string_view text) {
    std::string line(pick(d.lang(), label));
    line += text;
    addLine(d, line);
}

void fieldLine(DECODER& d, Text label, std::span<const Row> rows, std::string_view bits) {
    plainLine(d, label, valueText(d.lang(), rows, bits, kQ931Style));
}

}  // namespace velmora
