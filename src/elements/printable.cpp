#include "elements/printable.h"

#include "services/text.h"

namespace velmora {

std::string printable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : toU32(utf8)) {
        if (c < 0x20) c += 0x2400;
        else if (c == 0x7F) c = 0x2421;
        else if (c >= 0x80 && c < 0xA0) c = 0xFFFD;
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace velmora
