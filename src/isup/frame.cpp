// DEC_SS: one ISUP message. The service indicator decides whether it is ISUP; the header
// and label lines follow, then the message type, its mandatory parameters at the places
// its layout gives, and the optional parameters, each handed to its decoder.
//
// What the frame knows about message types and parameters is data: the table of the 29
// message types with their layouts, and the dispatch table of optional parameters with the
// types that accept each. A parameter that the message's type does not accept, or a code
// without a row, is stepped over without a line.
#include <array>
#include <string>
#include <string_view>

#include "elements/elements.h"
#include "isup/decoders.h"
#include "isup/isup.h"
#include "services/by_code.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using ParamDecoder = void (*)(DECODER&, std::string);

// ---- Service indicator -------------------------------------------------------
// Messages of other services are only named, with typed input, in Russian.
struct Notice {
    char indicator;
    std::string_view text;
};
constexpr std::string_view kUnusedService = "Неприменяемый тип индикатора службы SI";
constexpr Notice kNotices[] = {
    {'0', "Данное сообщение принадлежит службе управления сети сигнализации"},
    {'1', "Данное сообщение принадлежит службе тестирования сети сигнализации"},
    {'3', "Данное сообщение принадлежит подсистеме SCCP"},
    {'4', "Данное сообщение принадлежит подсистеме TUP"},
    {'6', "Данное сообщение принадлежит подсистеме DUP"},
};

std::string_view noticeFor(char indicator) {
    for (const Notice& n : kNotices)
        if (n.indicator == indicator) return n.text;
    return kUnusedService;
}

// ---- Optional parameters -------------------------------------------------------
struct OptionalParameter {
    std::string_view code;
    ParamDecoder decode;
    std::string_view acceptedIn;  // the message types that accept it
};

constexpr OptionalParameter kOptional[] = {
    {"01", subcl_01, "01 03 04 06 07 08 09 0D 0E 2C"}, // call reference
    {"03", subcl_03, "01 06 07 09 0C 2C"},             // access transport
    {"08", subcl_08, "01"},                            // optional forward call indicators
    {"09", subcl_09, "04"},                            // calling party's category
    {"0A", subcl_0A, "01 04"},                         // calling party number
    {"0B", subcl_0B, "01"},                            // redirecting number
    {"0C", subcl_0C, "06 07 09 0C 2C"},                // redirection number
    {"0D", subcl_0D, "01 04"},                         // connection request
    {"11", subcl_11, "09 2C"},                         // backward call indicators
    {"12", subcl_12, "06 10 2C"},                      // cause indicators
    {"13", subcl_13, "01 0C"},                         // redirection information
    {"1A", subcl_1A, "01"},                            // closed user group interlock code
    {"1D", subcl_1D, "01"},                            // user service information
    {"1E", subcl_1E, "0C"},                            // signalling point code
    {"20", subcl_20, "01 06 07 09 0C 2C"},             // user-to-user information
    {"21", subcl_21, "07 09 2C"},                      // connected number
    {"23", subcl_23, "01"},                            // transit network selection
    {"27", subcl_27, "01 0C"},                         // automatic congestion level
    {"28", subcl_28, "01"},                            // original called number
    {"29", subcl_29, "06 07 09 2C"},                   // optional backward call indicators
    {"2A", subcl_2A, "01 06 07 09 0C 2C"},             // user-to-user indicators
    {"2B", subcl_2B, "01"},                            // origination ISC point code
    {"2C", subcl_2C, "01 06 07 09 2C"},                // generic notification indicator
    {"2D", subcl_2D, "07 09 2C"},                      // call history information
    {"2E", subcl_2E, "01 06 07 09 0C 2C"},             // access delivery information
    {"2F", subcl_2F, "01 03 04 06 07 09 0C"},          // network specific facility
    {"30", subcl_30, "01"},                            // user service information prime
    {"31", subcl_31, "01"},                            // propagation delay counter
    {"32", subcl_32, "01 06 07 09 0C 2C"},             // remote operations
    {"33", subcl_33, "01 06 07 09 2C"},                // service activation
    {"34", subcl_34, "01"},                            // user teleservice information
    {"35", subcl_35, "06 07 09 2C"},                   // transmission medium used
    {"36", subcl_36, "06 2C"},                         // call diversion information
    {"37", subcl_37, "01 06 07 09 2C"},                // echo control information
    {"39", subcl_39, "01 03 04 06 07 09 0C 2C"},       // parameter compatibility information
    {"3A", subcl_3A, "01"},                            // MLPP precedence
    {"3E", subcl_3E, "01"},                            // transmission medium requirement prime
    {"3F", subcl_3F, "01"},                            // location number
    {"40", subcl_40, "06 07 09 2C"},                   // redirection number restriction
    {"73", subcl_73, "09 0C"},                         // display information
    {"C0", subcl_C0, "01 07 09 2C"},                   // generic number
    {"C1", subcl_C1, "01"},                            // generic digits
};

// The row of each code, found by the code's value.
constexpr auto kOptionalByCode = indexByCode<&OptionalParameter::code>(kOptional);

bool listed(std::string_view list, std::string_view code) {
    if (code.size() != 2) return false;
    for (std::size_t k = 0; k + 1 < list.size(); k += 3)
        if (list[k] == code[0] && list[k + 1] == code[1]) return true;
    return false;
}

const OptionalParameter* optionalParameter(std::string_view type, std::string_view code) {
    const OptionalParameter* p = rowOf(kOptionalByCode, code);
    return p && listed(p->acceptedIn, type) ? p : nullptr;
}

// ---- Message types ---------------------------------------------------------------
// A mandatory fixed parameter: its place in the message (first digit, digit count).
struct Fixed {
    long long from = 0;
    long long count = 0;
    ParamDecoder decode = nullptr;
};

// Where the mandatory variable parameter's length octet stands.
enum class Variable {
    None,
    AtLength,    // right at `variableAt`
    ViaPointer,  // pointed to by the pointer octet at `variableAt`
};

// How the message goes on after its mandatory part.
enum class Tail {
    EndLine,  // " END OF PARAMETERS"
    Walk,     // the optional part, from `walkFrom` or right after the variable parameter
    Nothing,  // the type line is the last line
    Ring,     // the octet after the type: 00 ends the optional part, anything else the message
};

struct MessageType {
    std::string_view code;
    Text name;  // appended to the code on the type line
    std::array<Fixed, 4> fixed = {};
    Variable variable = Variable::None;
    long long variableAt = 0;
    ParamDecoder variableDecode = nullptr;
    Tail tail = Tail::EndLine;
    long long walkFrom = 0;
};

constexpr MessageType walkingFrom(std::string_view code, Text name, long long from, Fixed fixed = {}) {
    return {code, name, {fixed}, Variable::None, 0, nullptr, Tail::Walk, from};
}
constexpr MessageType endingAfter(std::string_view code, Text name, Fixed fixed = {}) {
    return {code, name, {fixed}, Variable::None, 0, nullptr, Tail::EndLine, 0};
}
constexpr MessageType groupMessage(std::string_view code, Text name, long long pointerAt, ParamDecoder rangeAndStatus,
                                   Fixed fixed = {}) {
    return {code, name, {fixed}, Variable::ViaPointer, pointerAt, rangeAndStatus, Tail::EndLine, 0};
}

constexpr MessageType kTypes[] = {
    {"01", {" - Initial address (IAM)", " - Начальное адресное сообщение"},
     {Fixed{17, 2, subcl_06}, Fixed{19, 4, subcl_07}, Fixed{23, 2, subcl_09}, Fixed{25, 2, subcl_02}},
     Variable::ViaPointer, 27, subcl_04, Tail::Walk, 0},
    {"02", {" - Subsequent address (SAM)", " - Последующее адресное сообщение"},
     {}, Variable::AtLength, 21, subcl_05, Tail::EndLine, 0},
    walkingFrom("03", {" - Information request (INR)", " - Запрос информации"}, 23,
                Fixed{17, 4, subcl_0E}),
    walkingFrom("04", {" - Information (INF)", " - Информация"}, 23, Fixed{17, 4, subcl_0F}),
    endingAfter("05", {" - Continuty (COT)", " - Контроль целостности положителен"},
                Fixed{17, 2, subcl_10}),
    walkingFrom("06", {" - Address complete (ASM)", " - Адрес полный"}, 23, Fixed{17, 4, subcl_11}),
    walkingFrom("07", {" - Connect (CON)", " - Соединение"}, 23, Fixed{17, 4, subcl_11}),
    walkingFrom("08", {" - Forward transfer (FOT)", " - Вмешательство оператора"}, 19),
    walkingFrom("09", {" - Answer (ANM)", " - Ответ"}, 19),
    {"0C", {" - Release (REL)", " - Разъединение"}, {}, Variable::AtLength, 21, subcl_12, Tail::Walk, 0},
    walkingFrom("0D", {" - Suspend (SUS)", " - Вызов временно отложен"}, 21, Fixed{17, 2, subcl_22}),
    walkingFrom("0E", {" - Resume (RES)", " - Возобновление вызова"}, 21, Fixed{17, 2, subcl_22}),
    walkingFrom("10", {" - Release complete (RLC)", " - Подтверждение разъединения"}, 19),
    endingAfter("11", {" - Continuity check request (CEL)", " - Запрос контроля целостности"}),
    endingAfter("12", {" - Reset circuit (RSC)", " - Сброс канала"}),
    endingAfter("13", {" - Blocking (BLA)", " - Блокировка"}),
    endingAfter("14", {" - Unblocking (UBL)", " - Разблокировка"}),
    endingAfter("15", {" - Blocking acknowledgement (BLA)", " - Подтверждение блокировки"}),
    endingAfter("16", {" - Unblocking acknowledgement (UBA)", " - Подтверждение разблокировки"}),
    groupMessage("17", {" - Circuit group reset (GRS)", " - Сброс группы каналов"}, 17, subcl_16_CGR),
    groupMessage("18", {" - Circuit group blocking (CGB)", " - Блокировка группы каналов"}, 19, subcl_16_CGB,
                 Fixed{17, 2, subcl_15}),
    groupMessage("19", {" - Circuit group unblocking (CGU)", " - Разблокировка группы каналов"}, 19,
                 subcl_16_CGU, Fixed{17, 2, subcl_15}),
    groupMessage("1A", {" - Circuit group blocking asknowledgement (CGBA)", " - Подтверждение блокировки группы каналов"},
                 19, subcl_16_CGBA, Fixed{17, 2, subcl_15}),
    groupMessage("1B",
                 {" - Circuit group unblocking asknowledgement (CGUA)", " - Подтверждение разблокировки группы каналов"},
                 19, subcl_16_CGUA, Fixed{17, 2, subcl_15}),
    groupMessage("29", {" - Circuit group reset asknowledgement (GRA)", " - Подтверждение сброса группы каналов"}, 17,
                 subcl_16_GRA),
    walkingFrom("2C", {" - Call progress (CPG)", " - Прохождение вызова"}, 21, Fixed{17, 2, subcl_24}),
    {"31", {" - Charge information (CRG)", " - Информация тарификации"}, {}, Variable::None, 0, nullptr, Tail::Nothing, 0},
    endingAfter("FC", {" - Clear calling line message (CCL)", " - Отбой вызывающего абонента"}),
    {"FF", {" - Ring (RNG)", " - Вызов"}, {}, Variable::None, 0, nullptr, Tail::Ring, 0},
};

constexpr auto kTypesByCode = indexByCode<&MessageType::code>(kTypes);

const MessageType* messageType(std::string_view code) { return rowOf(kTypesByCode, code); }

// ---- The walk ------------------------------------------------------------------------
// A length or pointer octet that the message does not hold whole is taken as announcing
// one octet that is not there: the parameter's decoder then reports its contents cut
// short, and no length of an earlier parameter or message is ever reused.
constexpr long long kCutShortLength = 2;

void readLength(DECODER& d, std::string_view octet) {
    if (len(octet) == 2) dlina(d, octet);
    else d.DLEN = kCutShortLength;
}

void call(DECODER& d, ParamDecoder decode) {
    if (decode) decode(d, d.PARAM);
}

// The optional part: code, length octet, contents, until the code 00 or the end.
void walk(DECODER& d, std::string_view message, std::string_view type) {
    for (;;) {
        if (d.CODE == "00") {
            sub00(d);
            return;
        }
        d.POS += 2;
        const std::string_view lengthOctet = mid(message, d.POS, 2);
        if (lengthOctet.empty()) {
            subEND(d);
            return;
        }
        readLength(d, lengthOctet);
        d.POS += 2;
        d.PARAM.assign(mid(message, d.POS, d.DLEN));
        d.POS += d.DLEN;
        if (const OptionalParameter* p = optionalParameter(type, d.CODE)) call(d, p->decode);
        d.CODE.assign(mid(message, d.POS, 2));
    }
}

// The mandatory variable parameter: its length octet, found directly or through its
// pointer; its contents go to its decoder. Returns where the contents begin.
long long variablePart(DECODER& d, std::string_view message, const MessageType& t) {
    long long lengthAt = t.variableAt;
    if (t.variable == Variable::ViaPointer) {
        readLength(d, mid(message, t.variableAt, 2));
        lengthAt = t.variableAt + d.DLEN;
    }
    const long long from = lengthAt + 2;
    readLength(d, mid(message, lengthAt, 2));
    d.PARAM.assign(mid(message, from, d.DLEN));
    return from;
}

void mandatoryAndOptional(DECODER& d, std::string_view message, const MessageType& t) {
    for (const Fixed& f : t.fixed) {
        if (f.count == 0) break;
        d.PARAM.assign(mid(message, f.from, f.count));
        call(d, f.decode);
    }
    long long next = t.walkFrom;
    if (t.variable != Variable::None) {
        const long long from = variablePart(d, message, t);
        const long long length = d.DLEN;  // kept: the walk goes on after the contents
        call(d, t.variableDecode);
        next = from + length;
    }
    switch (t.tail) {
    case Tail::EndLine:
        subEND(d);
        return;
    case Tail::Nothing:
        return;
    case Tail::Ring:
        if (mid(message, 17, 2) == "00") sub00(d);
        else subEND(d);
        return;
    case Tail::Walk:
        d.POS = next;
        d.CODE.assign(mid(message, d.POS, 2));
        walk(d, message, t.code);
        return;
    }
}

}  // namespace

bool acceptsOptional(std::string_view type, std::string_view code) {
    return optionalParameter(type, code) != nullptr;
}

void DEC_SS(DECODER& d, std::string_view message) {
    // Nothing of an earlier message may be taken for this one.
    d.POS = 1;
    d.DLEN = 0;
    d.CODE.clear();
    d.PARAM.clear();

    const std::string_view serviceIndicator = mid(message, 2, 1);
    if (serviceIndicator != "5") {
        if (d.optSINGLE() && !serviceIndicator.empty()) {
            d.platform().msgBox(noticeFor(serviceIndicator.front()), BoxStyle::Information, "");
            d.ctl.focus = Control::txtMessage;
        }
        return;
    }

    subIN(d, serviceIndicator);
    SSF(d, message);
    if (len(message) > 5) DPC(d, message);
    if (len(message) > 9) OPC(d, message);
    if (len(message) > 8) SLS(d, message);
    if (len(message) > 13) {
        d.PARAM.assign(mid(message, 11, 4));
        CIC(d, d.PARAM);
    }

    d.PARAM.assign(mid(message, 15, 2));
    const MessageType* type = messageType(d.PARAM);
    if (!type) return;
    d.PARAM += pick(d.lang(), type->name);
    TM(d, d.PARAM);
    mandatoryAndOptional(d, message, *type);
}

}  // namespace velmora
