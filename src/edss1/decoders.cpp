// What the EDSS1 element decoders share: the header line and the IA5 character line.
#include "edss1/decoders.h"

#include "elements/lines.h"
#include "elements/printable.h"
#include "services/services.h"

namespace velmora::edss1 {

void addHeader(DECODER& d, Text name, std::string_view contents) {
    std::string line = " ";
    line += pick(d.lang(), name);
    line += ": ";
    line += contents;
    addLine(d, line);
}

void addIa5Line(DECODER& d, Text label, std::string_view hex) {
    d.IA5HEX = std::string(hex);
    IA5(d, d.IA5HEX);
    plainLine(d, label, printable(d.IA5TEXT));
}

}  // namespace velmora::edss1
