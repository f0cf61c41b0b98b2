// Further indicator parameters: remote operations, call diversion information, echo
// control information, MLPP precedence and generic digits. Each prints a header line and
// one line per field of its first octet; remote operations also shows the bits of its
// components, MLPP precedence the digits of its network identity and service domain.
#include <string>

#include "isup/decoders.h"
#include "isup/parameter.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using isup::Field;
using isup::Parameter;
using isup::Shape;

// A raw field that runs to the end of its string, however long.
constexpr long long kToTheEnd = 1LL << 40;

// ---- Remote operations -------------------------------------------------------------------
constexpr Parameter kRemoteOperations = {{" REMOTE OPERATIONS: ", " УДАЛЕННЫЕ ДЕЙСТВИЯ: "},
                                         {"REMOTE OPERATIONS", "УДАЛЕННЫЕ ДЕЙСТВИЯ"}};

constexpr auto kRemoteExtension = table({
    {"0", {"  (0) information  continues through the next octet", "  (0) информация продолжается в следующем октете"}},
    {"1", {"  (1) last octet", "  (1) последний октет"}},
});
constexpr auto kProtocolProfile = table({
    {"10001", {"  (10001) remote operations protocol", "  (10001) протокол удаленных действий"}},
});

// Bits G F of octet 1 are not shown; the components are every bit after octet 1.
constexpr auto kRemoteOperationsFields = isup::fields({
    {{"  - Extension indicator: ", "  - Индикатор расширения: "}, 1, 1, kRemoteExtension},
    {{"  - Protocol profile field: ", "  - Поле профиля протокола: "}, 4, 5, kProtocolProfile,
     {{"  spare"}, {"  пропущен"}}, Shape::AbsentIsOther},
    {{"  - Components: ", "  - Компоненты: "}, 9, kToTheEnd, {}, {}, Shape::Raw},
});

// ---- Call diversion information (English only) -------------------------------------------
constexpr Parameter kCallDiversion = {{" CALL DIVERSION INFORMATION: ", ""}, {"CALL DIVERSION INFORMATION", ""}};

constexpr auto kNotificationOptions = table({
    {"000", {"  (CBA=000) unknown", ""}},
    {"001", {"  (CBA=001) presentation not allowed", ""}},
    {"010", {"  (CBA=010) presentation allowed with redirection number", ""}},
    {"011", {"  (CBA=011) presentation allowed without redirection number", ""}},
});
constexpr auto kDiversionReasons = table({
    {"0000", {"  (GFED=0000) unknown", ""}},
    {"0001", {"  (GFED=0001) user busy", ""}},
    {"0010", {"  (GFED=0010) no reply", ""}},
    {"0011", {"  (GFED=0011) unconditional", ""}},
    {"0100", {"  (GFED=0100) deflection during alerting", ""}},
    {"0101", {"  (GFED=0101) deflection immediate response", ""}},
    {"0110", {"  (GFED=0110) mobile subscriber not reachable", ""}},
});

// Bit H is not shown.
constexpr auto kCallDiversionFields = isup::fields({
    {{"  - Notification subscription options: ", ""}, 6, 3, kNotificationOptions, {{"  spare"}, {}},
     Shape::AbsentIsOther},
    {{"  - Redirecting reason: ", ""}, 2, 4, kDiversionReasons, {{"  spare"}, {}}, Shape::AbsentIsOther},
});

// ---- Echo control information: four pairs of bits, from the low-order pair up -----------
constexpr Parameter kEchoControl = {{" ECHO CONTROL INFORMATION: ", " ИНФОРМАЦИЯ УПРАВЛЕНИЯ ЭХОМ: "},
                                    {"ECHO CONTROL INFORMATION", "ИНФОРМАЦИЯ УПРАВЛЕНИЯ ЭХОМ"}};

constexpr auto kOutgoingResponse = table({
    {"00", {"  (BA=00) no information", "  (BA=00) нет информации"}},
    {"01", {"  (BA=01) outgoing half echo control device not included",
            "  (BA=01) исходящий полукомплект эхоканселлера не включен"}},
    {"10", {"  (BA=10) outgoing half echo control device included",
            "  (BA=10) исходящий полукомплект эхоканселлера включен"}},
    {"11", {"  (BA=11) spare", "  (BA=11) свободен"}},
});
constexpr auto kIncomingResponse = table({
    {"00", {"  (DC=00) no information", "  (DC=00) нет информации"}},
    {"01", {"  (DC=01) incoming half echo control device not included",
            "  (DC=01) входящий полукомплект эхоканселлера не включен"}},
    {"10", {"  (DC=10) incoming half echo control device included",
            "  (DC=10) входящий полукомплект эхоканселлера включен"}},
    {"11", {"  (DC=11) spare", "  (DC=11) свободен"}},
});
constexpr auto kOutgoingRequest = table({
    {"00", {"  (FE=00) no information", "  (FE=00) нет информации"}},
    {"01", {"  (FE=01) outgoing half echo control device activation request",
            "  (FE=01) исходящий полукомплект эхоканселлера активизировал запрос"}},
    {"10", {"  (FE=10) outgoing half echo control device deactivation request",
            "  (FE=10) исходящий полукомплект эхоканселлера дезактивировал запрос"}},
    {"11", {"  (FE=11) spare", "  (FE=11) свободен"}},
});
constexpr auto kIncomingRequest = table({
    {"00", {"  (HG=00) no information", "  (HG=00) нет информации"}},
    {"01", {"  (HG=01) incoming half echo control device activation request",
            "  (HG=01) входящий полукомплект эхоканселлера активизировал запрос"}},
    {"10", {"  (HG=10) incoming half echo control device deactivation request",
            "  (HG=10) входящий полукомплект эхоканселлера дезактивировал запрос"}},
    {"11", {"  (HG=11) spare", "  (HG=11) свободен"}},
});

constexpr auto kEchoControlFields = isup::fields({
    {{"  - Outgoing half echo control device response indicator: ",
      "  - Индикатор ответа исходящего полукомплекта эхоканселлера: "},
     7, 2, kOutgoingResponse},
    {{"  - Incoming half echo control device response indicator: ",
      "  - Индикатор ответа входящего полукомплекта эхоканселлера: "},
     5, 2, kIncomingResponse},
    {{"  - Outgoing half echo control device request indicator: ",
      "  - Индикатор запроса исходящего полукомплекта эхоканселлера: "},
     3, 2, kOutgoingRequest},
    {{"  - Incoming half echo control device request indicator: ",
      "  - Индикатор запроса входящего полукомплекта эхоканселлера: "},
     1, 2, kIncomingRequest},
});

// ---- MLPP precedence (English only) ------------------------------------------------------
constexpr Parameter kMlppPrecedence = {{" MLPP PRECEDENCE: ", ""}, {"MLPP PRECEDENCE", ""}};

constexpr auto kLfb = table({
    {"00", {"  (00) LFB allowed", ""}},
    {"01", {"  (01) path reserved", ""}},
    {"10", {"  (10) LFB not allowed", ""}},
});
constexpr auto kPrecedenceLevels = table({
    {"0000", {"  (0000) flash override", ""}},
    {"0001", {"  (0001) flash", ""}},
    {"0010", {"  (0010) immediate", ""}},
    {"0011", {"  (0011) priority", ""}},
    {"0100", {"  (0100) routine", ""}},
});

// Bits H and E of octet 1 are not shown.
constexpr auto kMlppIndicators = isup::fields({
    {{"  - LFB: ", ""}, 2, 2, kLfb, {{"  (11) spare"}, {}}, Shape::AbsentIsOther},
    {{"  - Precedence level: ", ""}, 5, 4, kPrecedenceLevels, {{"  spare"}, {}}, Shape::AbsentIsOther},
});
// Digits of the contents, as they stand and as far as the contents reach.
constexpr auto kMlppDigits = isup::fields({
    {{"  - Network identity: ", ""}, 3, 4, {}, {}, Shape::Raw},
    {{"  - MLPP service domain: ", ""}, 7, 6, {}, {}, Shape::Raw},
});

// ---- Generic digits (English only); the digits themselves show on the header line --------
constexpr Parameter kGenericDigits = {{" GENERIC DIGITS: ", ""}, {"GENERIC DIGITS", ""}};

constexpr auto kEncodingSchemes = table({
    {"000", {"  (000) BCD even: (even number of digits)", ""}},
    {"001", {"  (001) BCD odd: (odd number of digits)", ""}},
    {"010", {"  (010) IA5 character", ""}},
    {"011", {"  (011) binary coded", ""}},
});
constexpr auto kTypesOfDigits = table({
    {"00000", {"  (00000) reserved for account code", ""}},
    {"00001", {"  (00001) reserved for authorisation code", ""}},
    {"00010", {"  (00010) reserved for private networking travelling class mark", ""}},
    {"00011", {"  (00011) reserved for business communication group identity", ""}},
});

constexpr auto kGenericDigitsFields = isup::fields({
    {{"  - Encoding scheme: ", ""}, 1, 3, kEncodingSchemes, {{"  spare"}, {}}, Shape::AbsentIsOther},
    {{"  - Type of digits: ", ""}, 4, 5, kTypesOfDigits, {{"  reserved"}, {}}, Shape::AbsentIsOther},
});

}  // namespace

void subcl_32(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kRemoteOperations, kRemoteOperationsFields);
}

void subcl_36(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kCallDiversion, kCallDiversionFields); }

void subcl_37(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kEchoControl, kEchoControlFields); }

void subcl_3A(DECODER& d, std::string contents) {
    if (!isup::opens(d, kMlppPrecedence, contents)) return;
    BIN(d, contents);
    isup::headerLine(d, kMlppPrecedence, contents);
    isup::fieldLines(d, kMlppIndicators, d.BITS);
    isup::fieldLines(d, kMlppDigits, contents);
}

void subcl_C1(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kGenericDigits, kGenericDigitsFields);
}

}  // namespace velmora
