// The parameters shown in hexadecimal: their contents on the header line, as received,
// some with a note line after it; connection request cut into its raw sub-fields; the
// closed user group interlock code with its binary code in bits; and the user service and
// teleservice information, whose contents the shared bearer capability and high layer
// compatibility decoders go on to decode after the parameter's own header line.
#include <stdexcept>
#include <string>

#include "elements/elements.h"
#include "isup/decoders.h"
#include "isup/parameter.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using isup::Field;
using isup::Parameter;
using isup::Shape;

// ---- Contents on the header line -------------------------------------------------------
struct ShownInHex {
    std::string_view code;
    Parameter parameter;
    std::string_view note = {};  // a line after the header; only English-only parameters have one
    void (*handOff)(DECODER&, std::string) = nullptr;  // the shared decoder of the contents
};

// The double blanks in "The format  is coded  in" and "PARAMETER  COMPATIBILITY" are the
// program's own.
constexpr ShownInHex kShownInHex[] = {
    {"01", {{" CALL REFERENCE (national use): ", ""}, {"CALL REFERENCE", ""}}},
    {"03", {{" ACCESS TRANSPORT (The format  is coded  in Recommendation Q.931): ",
             " ПОСЫЛКА ДОСТУПА (Формат приводится в Recommendation Q.931): "},
            {"ACCESS TRANSPORT", "ПОСЫЛКА ДОСТУПА"}}},
    {"1D", {{" USER SERVICE INFORMATION: ", " ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ: "},
            {"USER SERVICE INFORMATION", "ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ"}},
     {}, BEARER_CAPABILITY},
    {"1E", {{" SIGNALLING POINT CODE (national use): ", ""}, {"SIGNALLING POINT CODE", ""}},
     "  - The format of the signalling point code parameter field is shown in Figure 50/Q.763."},
    {"2B", {{" ORIGINATION ISC POINT CODE (The format  is in national use): ", ""}, {"ORIGINATION ISC POINT CODE", ""}}},
    {"2D", {{" CALL HISTORY INFORMATION: H'", ""}, {"CALL HISTORY INFORMATION", ""}}},
    {"2F", {{" NETWORK SPECIFIC FACILITY (The format  is in national use): ", ""}, {"NETWORK SPECIFIC FACILITY", ""}}},
    {"30", {{" USER SERVICE INFORMATION PRIME: ", " ОСНОВНАЯ ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ: "},
            {"USER SERVICE INFORMATION PRIME", "ОСНОВНАЯ ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ"}},
     {}, BEARER_CAPABILITY},
    {"31", {{" PROPAGATION DELAY COUNTER (in ms): H'", ""}, {"PROPAGATION DELAY COUNTER", ""}}},
    {"33", {{" SERVICE ACTIVATION: ", ""}, {"SERVICE ACTIVATION", ""}}},
    {"34", {{" USER TELESERVICE INFORMATION: ", ""}, {"USER TELESERVICE INFORMATION", ""}}, {}, HIGH_LAYER_COMP},
    {"39", {{" PARAMETER  COMPATIBILITY INFORMATION (The format  is coded  in Recommendation Q.763 (Figure 41/Q.763)): ",
             ""},
            {"PARAMETER  COMPATIBILITY INFORMATION", ""}}},
    {"73", {{" DISPLAY INFORMATION: ", ""}, {"DISPLAY INFORMATION", ""}},
     " The display information is coded as described in Recommendation Q.931."},
};

consteval const ShownInHex& shownInHex(std::string_view code) {
    for (const ShownInHex& p : kShownInHex)
        if (p.code == code) return p;
    throw std::logic_error("no parameter of that code is shown in hexadecimal");
}

// The length test, the header line with the contents, then the note line or the shared
// decoder. A fault the shared decoder finds is its own to report; the header line stays.
void showInHex(DECODER& d, const std::string& contents, const ShownInHex& p) {
    if (!isup::opens(d, p.parameter, contents)) return;
    isup::headerLine(d, p.parameter, contents);
    if (!p.note.empty()) addLine(d, p.note);
    if (p.handOff) p.handOff(d, contents);
}

// ---- Connection request: four raw sub-fields, cut by digit position ---------------------
constexpr Parameter kConnectionRequest = {{" CONNECTION REQUEST: ", ""}, {"CONNECTION REQUEST", ""}};

// Shown as received, the point code's octets unswapped; beyond the contents, nothing.
constexpr auto kConnectionRequestFields = isup::fields({
    {{"  - Local reference: ", ""}, 1, 6, {}, {}, Shape::Raw},
    {{"  - Signalling point code: ", ""}, 7, 4, {}, {}, Shape::Raw},
    {{"  - Protocol class: ", ""}, 11, 2, {}, {}, Shape::Raw},
    {{"  - Credit: ", ""}, 13, 2, {}, {}, Shape::Raw},
});

// ---- Closed user group interlock code ---------------------------------------------------
constexpr Parameter kInterlockCode = {
    {" CLOSED USER GROUP INTERLOOK CODE: ", " КОД ВЗАИМОБЛОКИРОВКИ В ЗАМКНУТОЙ ГРУППЕ ПОЛЬЗОВАТЕЛЕЙ: "},
    {"CLOSED USER GROUP INTERLOOK CODE", "КОД ВЗАИМОБЛОКИРОВКИ В ЗАМКНУТОЙ ГРУППЕ ПОЛЬЗОВАТЕЛЕЙ"}};

// The network identity is digits 1-4 of the contents; the binary code, octets 3 and 4,
// is shown in bits.
constexpr auto kNetworkIdentity = isup::fields({
    {{"  - Network identity: H'", "  - Идентификатор сети: H'"}, 1, 4, {}, {}, Shape::Raw},
});
constexpr auto kBinaryCode = isup::fields({
    {{"  - Binary code: ", "  - Двоичный код: "}, 1, 16, {}, {}, Shape::Raw},
});

}  // namespace

void subcl_01(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("01")); }
void subcl_03(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("03")); }
void subcl_1D(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("1D")); }
void subcl_1E(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("1E")); }
void subcl_2B(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("2B")); }
void subcl_2D(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("2D")); }
void subcl_2F(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("2F")); }
void subcl_30(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("30")); }
void subcl_31(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("31")); }
void subcl_33(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("33")); }
void subcl_34(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("34")); }
void subcl_39(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("39")); }
void subcl_73(DECODER& d, std::string contents) { showInHex(d, contents, shownInHex("73")); }

void subcl_0D(DECODER& d, std::string contents) {
    if (!isup::opens(d, kConnectionRequest, contents)) return;
    isup::headerLine(d, kConnectionRequest, contents);
    isup::fieldLines(d, kConnectionRequestFields, contents);
}

void subcl_1A(DECODER& d, std::string contents) {
    if (!isup::opens(d, kInterlockCode, contents)) return;
    // The header line shows the binary code's digits only.
    const std::string binaryCode(mid(contents, 5, 4));
    BIN(d, binaryCode);
    isup::headerLine(d, kInterlockCode, binaryCode);
    isup::fieldLines(d, kNetworkIdentity, contents);
    isup::fieldLines(d, kBinaryCode, d.BITS);
}

}  // namespace velmora
