// What the EDSS1 element decoders share: the header line, the IA5 character line, bits
// shown as they stand, and the test of an octet's extension bit.
#include "edss1/decoders.h"

#include "elements/lines.h"
#include "elements/printable.h"
#include "services/services.h"

namespace velmora::edss1 {

void addHeader(DECODER& d, Text name, std::string_view contents) {
    addLine(d, " ", pick(d.lang(), name), ": ", contents);
}

void addIa5Line(DECODER& d, Text label, std::string_view hex) {
    IA5(d, hex);
    plainLine(d, label, printable(d.IA5TEXT));
}

std::string bitsText(const DECODER& d, long long pos, long long width) {
    const std::string_view field = bitsAt(d, pos, width);
    return field.empty() ? absentText(d.lang(), kQ931Style) : std::string(field);
}

bool octetEnds(DECODER& d, long long pos, Text name, Text prompt) {
    if (bitsAt(d, pos) == "1") return true;
    octetFault(d, name, prompt);
    return false;
}

}  // namespace velmora::edss1
