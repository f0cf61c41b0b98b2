// The lines that open and close an ISUP message: input echo and service information,
// network indicator, point codes, link selection, circuit identification code, type line
// and the end of the optional part.
#include <algorithm>
#include <charconv>
#include <string>

#include "isup/decoders.h"
#include "services/cut.h"
#include "services/fields.h"
#include "services/services.h"

namespace velmora {

namespace {

// The value of one hexadecimal digit (the run hands over nothing else).
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

int digitAt(std::string_view message, long long position) {
    const std::string_view c = mid(message, position, 1);
    return c.empty() ? 0 : digitValue(c.front());
}

// A small number in decimal digits, without a string of its own.
struct Decimal {
    char digits[12];
    int size;
    std::string_view text() const { return {digits, static_cast<std::size_t>(size)}; }
};
Decimal decimal(int n) {
    Decimal out{};
    out.size = static_cast<int>(std::to_chars(out.digits, out.digits + sizeof out.digits, n).ptr - out.digits);
    return out;
}

// A 14-bit point code as four hexadecimal digits.
std::string pointCode(int code) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(4, '0');
    for (int k = 3; k >= 0; --k, code >>= 4) out[static_cast<std::size_t>(k)] = kHex[code & 15];
    return out;
}

constexpr auto kNetworkIndicator = table({
    {"00", {"International", "Международная"}},
    {"01", {"International (spare)", "Международная (свободная)"}},
    {"10", {"National", "Национальная"}},
    {"11", {"Local", "Местная"}},
});

}  // namespace

void subIN(DECODER& d, std::string_view serviceIndicator) {
    if (d.optINPUT() && d.chkKeep() == 1) d.OUTTEXT.clear();
    const std::string& echo = d.optINPUT() ? d.MSGECHO : d.txtMessage().text;
    addLine(d, "");
    echoLine(d, echo);
    addLine(d, pick(d.lang(), {" SERVICE INFORMATION: SI=H'", " ИНДИКАТОР СЛУЖБЫ: SI=H'"}), serviceIndicator,
            pick(d.lang(), {"   -  ISUP ISDN user part", "   -  ISUP ISDN пользовательская часть"}));
}

void SSF(DECODER& d, std::string_view message) {
    BIN(d, mid(message, 1, 1));
    d.BITS.resize(std::min<std::size_t>(d.BITS.size(), 2));
    d.OUTTEXT += pick(d.lang(), {" NETWORK INDICATOR:  ", " ПОДСЛУЖБА SSF:  "});
    d.OUTTEXT += d.BITS;
    d.OUTTEXT += " - ";
    appendValue(d.OUTTEXT, d.lang(), kNetworkIndicator, d.BITS, FieldStyle{0, {}});
    d.OUTTEXT += kCrLf;
}

void DPC(DECODER& d, std::string_view message) {
    // Bits 14-13 are the low two bits of digit 5; bits 12-9 digit 6; bits 8-1 digits 3-4.
    const char high = static_cast<char>('0' + (digitAt(message, 5) & 3));
    addLine(d, pick(d.lang(), {" DESTINATION POINT CODE: DPC=H'", " КОД ПУНКТА НАЗНАЧЕНИЯ: DPC=H'"}),
            std::string_view(&high, 1), mid(message, 6, 1), mid(message, 3, 2));
}

void OPC(DECODER& d, std::string_view message) {
    // The code straddles octets 3 to 5: bits 2-1 are the high two bits of digit 5, bits
    // 10-3 digits 7-8, bits 14-11 digit 10.
    const int code = digitAt(message, 10) * 1024 + (digitAt(message, 7) * 16 + digitAt(message, 8)) * 4 +
                     digitAt(message, 5) / 4;
    addLine(d, pick(d.lang(), {" ORIGINATION POINT CODE: OPC=H'", " КОД ИСХОДНОГО ПУНКТА СИГНАЛИЗАЦИИ: OPC=H'"}),
            pointCode(code));
}

void SLS(DECODER& d, std::string_view message) {
    BIN(d, mid(message, 9, 1));
    addLine(d, pick(d.lang(), {" SIGNALLING LINK SELECTION: SLS=", " СЕЛЕКТОР ЗВЕНА СИГНАЛИЗАЦИИ: SLS="}), d.BITS,
            pick(d.lang(), {" (in binary code)", " (в двоичном коде)"}));
}

void CIC(DECODER& d, std::string_view digits) {
    // Shown octet 7 first; the 12-bit code is octet 7's low digit, then octet 6: its
    // first 7 bits number the E1 trunk, its last 5 bits the channel.
    BIN(d, digits);
    const int code = digitAt(digits, 4) * 256 + digitAt(digits, 1) * 16 + digitAt(digits, 2);
    addLine(d, pick(d.lang(), {" CIRCUIT IDENTIFICATION CODE: CIC=H'", " КОД ИДЕНТИФИКАЦИИ КАНАЛА: CIC=H'"}),
            mid(digits, 3, 2), mid(digits, 1, 2),
            pick(d.lang(), {" ( if used E1: trunk # ", " ( если используется E1: номер цифрового потока # "}),
            decimal(code / 32).text(), pick(d.lang(), {", channel # ", ", канал # "}), decimal(code % 32).text(),
            " )");
}

void TM(DECODER& d, std::string_view typeText) {
    addLine(d, pick(d.lang(), {" TYPE MESSAGE:  ", " ТИП СООБЩЕНИЯ:  "}), typeText);
}

void sub00(DECODER& d, std::string) {
    addLine(d, pick(d.lang(), {" END OF OPTIONAL PARAMETERS", " КОНЕЦ НЕОБЯЗАТЕЛЬНЫХ ПАРАМЕТРОВ"}));
}

}  // namespace velmora
