// What the EDSS1 element decoders share: the length test and the header line.
#include "edss1/decoders.h"

#include "services/cut.h"
#include "services/services.h"

namespace velmora::edss1 {

bool lengthHolds(DECODER& d, Text name, const std::string& contents, long long expected) {
    if (len(contents) == expected) return true;
    lengthFault(d, name, contents);
    return false;
}

void addHeader(DECODER& d, Text name, std::string_view contents) {
    std::string line = " ";
    line += pick(d.lang(), name);
    line += ": ";
    line += contents;
    addLine(d, line);
}

}  // namespace velmora::edss1
