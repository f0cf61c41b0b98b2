#include "elements/printable.h"

#include "services/text.h"

namespace velmora {

std::string printable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t bytes = charBytes(utf8, i);
        const auto first = static_cast<unsigned char>(utf8[i]);
        // The character's code: a stray byte stands for the code of its own value.
        char32_t c = first;
        if (bytes == 2) c = static_cast<char32_t>((first & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
        if (c < 0x20) appendUtf8(out, c + 0x2400);
        else if (c == 0x7F) appendUtf8(out, 0x2421);
        else if (c >= 0x80 && c < 0xA0) appendUtf8(out, 0xFFFD);
        else if (bytes == 1) appendUtf8(out, c);
        else out.append(utf8, i, bytes);
        i += bytes;
    }
    return out;
}

}  // namespace velmora
