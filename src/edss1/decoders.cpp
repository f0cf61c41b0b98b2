// What the EDSS1 element decoders share: the header line.
#include "edss1/decoders.h"

#include "services/services.h"

namespace velmora::edss1 {

void addHeader(DECODER& d, Text name, std::string_view contents) {
    std::string line = " ";
    line += pick(d.lang(), name);
    line += ": ";
    line += contents;
    addLine(d, line);
}

}  // namespace velmora::edss1
