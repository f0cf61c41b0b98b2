#include "services/services.h"

#include <cstring>
#include <functional>

#include "services/cut.h"

namespace velmora {

namespace {

int octetValue(std::string_view bits8) {
    int v = 0;
    for (char b : bits8) v = v * 2 + (b == '1' ? 1 : 0);
    return v;
}

// Whether the text `v` lies in the buffer of `s` (so writing `s` would change it).
bool within(std::string_view v, const std::string& s) {
    const auto* p = v.data();
    return !v.empty() && !s.empty() && std::less_equal<>()(s.data(), p) && std::less<>()(p, s.data() + s.size());
}

}  // namespace

void BIN(DECODER& d, std::string_view hex) {
    if (within(hex, d.BITS)) return BIN(d, std::string(hex));
    static constexpr char kNibbles[16][4] = {
        {'0', '0', '0', '0'}, {'0', '0', '0', '1'}, {'0', '0', '1', '0'}, {'0', '0', '1', '1'},
        {'0', '1', '0', '0'}, {'0', '1', '0', '1'}, {'0', '1', '1', '0'}, {'0', '1', '1', '1'},
        {'1', '0', '0', '0'}, {'1', '0', '0', '1'}, {'1', '0', '1', '0'}, {'1', '0', '1', '1'},
        {'1', '1', '0', '0'}, {'1', '1', '0', '1'}, {'1', '1', '1', '0'}, {'1', '1', '1', '1'}};
    d.BITS.resize(hex.size() * 4);
    char* out = d.BITS.data();
    for (char c : hex) {
        int v = 0;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else continue;  // the run hands the decoders nothing but these sixteen digits
        std::memcpy(out, kNibbles[v], 4);
        out += 4;
    }
    d.BITS.resize(static_cast<std::size_t>(out - d.BITS.data()));
}

void dlina(DECODER& d, std::string_view octet) {
    if (octet.size() < 2) return;
    BIN(d, octet);
    d.DLEN = 2LL * octetValue(left(d.BITS, 8));
}

namespace {
// Where the first line break (CR or LF) of the text stands: its position, or the text's size.
std::size_t lineBreakAt(std::string_view text) {
    if (text.empty()) return 0;
    const auto* lf = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const std::size_t end = lf != nullptr ? static_cast<std::size_t>(lf - text.data()) : text.size();
    const auto* cr = static_cast<const char*>(std::memchr(text.data(), '\r', end));
    return cr != nullptr ? static_cast<std::size_t>(cr - text.data()) : end;
}
}  // namespace

void echoLine(DECODER& d, std::string_view echo) {
    d.OUTTEXT += pick(d.lang(), {" INPUT MESSAGE:  ", " ВВЕДЕННОЕ СООБЩЕНИЕ:  "});
    for (std::size_t at = lineBreakAt(echo); at < echo.size(); at = lineBreakAt(echo)) {
        d.OUTTEXT += echo.substr(0, at);
        d.OUTTEXT += kCrLf;
        echo.remove_prefix(echo.substr(at, 2) == kCrLf ? at + 2 : at + 1);
    }
    d.OUTTEXT += echo;
    d.OUTTEXT += kCrLf;
}

void IA5(DECODER& d, std::string_view hex) {
    if (within(hex, d.IA5TEXT) || within(hex, d.BITS)) return IA5(d, std::string(hex));
    d.IA5TEXT.clear();
    BIN(d, hex);
    const long long octets = len(hex) / 2;
    for (long long k = 0; k < octets; ++k) {
        const std::string_view group = mid(d.BITS, 8 * k + 1, 8);
        appendUtf8(d.IA5TEXT, cp1251ToUnicode(static_cast<unsigned char>(octetValue(group))));
    }
}

void subEND(DECODER& d, std::string) {
    addLine(d, pick(d.lang(), {" END OF PARAMETERS", " КОНЕЦ ПАРАМЕТРОВ"}));
}

void MISTAKE(DECODER& d, std::string contents) {
    TextBoxState& box = d.txtMessage();
    if (d.optSINGLE()) {
        // Walk back from the end of the typed text over as many digits as the
        // contents hold; blanks and line breaks inside are taken along.
        const long long wanted = len(contents);
        if (wanted == 0) return;
        const std::u32string text = toU32(box.text);
        long long counted = 0;
        long long walked = 0;
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            ++walked;
            if (*it == U'\n' || *it == U'\r' || *it == U' ') continue;
            if (++counted == wanted) {
                box.selStart = static_cast<long long>(text.size()) - walked;
                box.selLength = walked;
                return;
            }
        }
        return;  // the text ran out first: nothing selected
    }
    if (d.optINPUT()) {
        // The report run records where the message stands: select it whole.
        if (d.MSGFIRST > 0) {
            d.ERRPOS = d.MSGFIRST;
            box.selStart = d.MSGFIRST - 1;
            box.selLength = d.MSGLAST >= d.MSGFIRST ? d.MSGLAST - d.MSGFIRST + 1 : 0;
        } else {
            // No recorded position (a message not taken from the report text):
            // the run must still stop after it.
            d.ERRPOS = 1;
        }
        d.INFORM().loaded = true;
        d.INFORM().visible = false;
    }
}

void lengthFault(DECODER& d, Text title, std::string contents) {
    d.platform().msgBox(pick(d.lang(), kLengthFaultPrompt), BoxStyle::Exclamation, pick(d.lang(), title));
    MISTAKE(d, std::move(contents));
}

void octetFault(DECODER& d, Text title, Text prompt) {
    d.platform().msgBox(pick(d.lang(), prompt), BoxStyle::Exclamation, pick(d.lang(), title));
}

}  // namespace velmora
