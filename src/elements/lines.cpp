#include "elements/lines.h"

#include "services/services.h"

namespace velmora {

bool lengthHolds(DECODER& d, Text element, const std::string& contents) {
    if (len(contents) == d.DLEN) return true;
    lengthFault(d, element, contents);
    return false;
}

void plainLine(DECODER& d, Text label, std::string_view text) { addLine(d, pick(d.lang(), label), text); }

void fieldLine(DECODER& d, Text label, std::span<const Row> rows, std::string_view bits) {
    d.OUTTEXT += pick(d.lang(), label);
    appendValue(d.OUTTEXT, d.lang(), rows, bits, kQ931Style);
    d.OUTTEXT += kCrLf;
}

}  // namespace velmora
