// The EDSS1 message frame: protocol discriminator, call reference, message type,
// the mandatory elements of the type, and the walk over the elements that hands each
// element the type lists to its decoder.
#include <array>
#include <string_view>

#include "edss1/decoders.h"
#include "edss1/edss1.h"
#include "elements/elements.h"
#include "services/by_code.h"
#include "services/cut.h"
#include "services/fields.h"
#include "services/services.h"

namespace velmora {

namespace {

using ElementDecoder = void (*)(DECODER&, std::string);

// Identifier -> decoder. A one-digit identifier stands for every single octet that
// begins with it (congestion level, B0-BF). The elements that no message type lists
// (signal, segmented message, ...) have no row: the walk passes them over.
struct Element {
    std::string_view id;
    ElementDecoder decode;
};

constexpr Element kElements[] = {
    {"04", BEARER_CAPABILITY},
    {"08", CAUSE},
    {"10", CALL_IDENTITY},
    {"14", CALL_STATE},
    {"18", CHANNEL_IDENTIFICATION},
    {"1C", FACILITY},
    {"1E", PROGRESS_INDICATOR},
    {"20", NETWORK_SPECIFIC_FAC},
    {"27", NOTIFICATION_INDICATOR},
    {"28", DISPLAY},
    {"29", DATA_TIME},
    {"2C", KEYPAD_FACILITY},
    {"6C", CALLING_PARTY_NUMBER},
    {"6D", CALLING_PARTY_SUB},
    {"70", CALLED_PARTY_NUMBER},
    {"71", CALLED_PARTY_SUB},
    {"78", TRANSIT_NETWORK_SELECTION},
    {"79", RESTART_INDICATOR},
    {"7C", LOW_LAYER_COMP},
    {"7D", HIGH_LAYER_COMP},
    {"7E", subcl_20},
    {"A0", MORE_DATA},
    {"A1", SENDING_COMPLETE},
    {"B", CONGESTION_LEVEL},
};

// The row of each identifier octet, found by its value.
constexpr auto kElementsByCode = indexByCode<&Element::id>(kElements);

ElementDecoder decoderOf(std::string_view code) {
    // A one-digit identifier stands for the single octets that begin with it.
    const OctetSpan span = octetsNamed(code);
    const Element* e = span.count == 0 ? nullptr : kElementsByCode[static_cast<std::size_t>(span.first)];
    return e ? e->decode : nullptr;
}

// A mandatory element, taken before the walk in the order the type gives. Its box
// (texts fixed whatever the language) shows when the element does not stand there;
// an element without a box may be left out.
struct Mandatory {
    std::string_view id;
    std::string_view prompt;
    std::string_view title;
};

constexpr std::string_view kMissing = " Отсутствует параметр.";
constexpr std::string_view kMissingMandatory = " Отсутствует обязательный параметр.";
constexpr std::string_view kMissingOrCorrupt = " Отсутствует или искажен информационный элемент.";

struct MessageType {
    std::string_view code;
    Text name;
    std::string_view loop;             // identifiers the walk hands over, blank-separated
    std::array<Mandatory, 2> mandatory{};
    Text fixedLine{};                  // SEGMENT and FACILITY: this line and no walk
};

constexpr MessageType kTypes[] = {
    {"01", {"ALERTING", "Передается вызывной сигнал"}, "18 1C 1E 28 7E"},
    {"02", {"CALL PROCEEDING", "Соединение устанавливается"}, "18 1E 28"},
    {"03", {"PROGRESS", "Особенности маршрута"}, "08 1E 28 7E"},
    {"05", {"SETUP", "Запрос соединения"}, "18 1C 1E 20 28 2C 6C 6D 70 71 78 7C 7D 7E A1",
     {{{"A1", {}, {}}, {"04", kMissing, " BEARER CAPABILITY"}}}},
    {"07", {"CONNECT", "Соединить (ответ)"}, "18 1C 1E 28 29 7C 7E"},
    {"0D", {"SETUP ACKNOWLEDGE", "Запрос принят"}, "18 1E 28"},
    {"0F", {"CONNECT ACKNOWLEDGE", "Подтверждение ответа"}, "18 28"},
    {"20", {"USER INFORMATION", "Информация пользователя"}, "7E A0"},
    {"21", {"SUSPEND REJECT", "Отказ прерывания соединения"}, "28", {{{"08", kMissingOrCorrupt, " CAUSE"}}}},
    {"22", {"RESUME REJECT", "Отказ возобновления соединения"}, "28", {{{"08", kMissingMandatory, " CAUSE"}}}},
    {"25", {"SUSPEND", "Прерывание соединения"}, "10"},
    {"26", {"RESUME", "Возобновление соединения"}, "10"},
    {"2D", {"SUSPEND ACKNOWLEDGE", "Подтверждение прерывания соединения"}, "28"},
    {"2E", {"RESUME ACKNOWLEDGE", "Подтверждение возобновления соединения"}, "28",
     {{{"18", kMissingMandatory, " CHANNEL IDENTIFICATION"}}}},
    {"45", {"DISCONNECT", "Разъединить"}, "1C 1E 28 7E", {{{"08", kMissingOrCorrupt, " CAUSE (ПРИЧИНА)"}}}},
    {"46", {"RESTART", "Рестарт"}, "18 28 79"},
    {"4D", {"RELEASE", "Освободить ресурсы"}, "08 1C 28 7E"},
    {"4E", {"RESTART ACKNOWLEDGE", "Подтверждение рестарта"}, "18 28 79"},
    {"5A", {"RELEASE COMPLETE", "Ресурсы освобождены"}, "08 1C 28 7E"},
    {"60", {"SEGMENT", "Сегмент"}, "", {}, {" - see ETS 300 102-1 (Annex K)", " - смотри ETS 300 102-1 (Annex K)"}},
    {"62", {"FACILITY", "Дополнительная услуга"}, "", {},
     {" - This message is defined in ETSI T/S 46-32B", " - Это сообщение сформировано в ETSI T/S 46-32B"}},
    {"6E", {"NOTIFY", "Уведомление"}, "28", {{{"27", kMissingOrCorrupt, "  NOTIFICATION INDICATOR"}}}},
    {"75", {"STATUS ENQUIRY", "Запрос статуса"}, "28"},
    {"79", {"CONGESTION CONTROL", "Управление при перегрузке"}, "08 28",
     {{{"B", kMissingOrCorrupt, " CONGESTION LEVEL"}}}},
    {"7B", {"INFORMATION", "Информация"}, "08 28 2C 70 A1"},
    {"7D", {"STATUS", "Статус"}, "28",
     {{{"08", kMissingMandatory, " CAUSE"}, {"14", kMissingMandatory, " CALL STATE"}}}},
};

constexpr auto kTypesByCode = indexByCode<&MessageType::code>(kTypes);

const MessageType* typeOf(std::string_view code) { return rowOf(kTypesByCode, code); }

bool lists(std::string_view loop, std::string_view code) {
    if (code.size() != 2) return false;
    for (std::size_t at = 0; at + 2 <= loop.size(); at += 3)
        if (loop[at] == code[0] && loop[at + 1] == code[1]) return true;
    return false;
}

// An identifier octet with bit 8 set is a whole element of one octet.
bool singleOctet(std::string_view code) { return code.size() == 2 && code[0] >= '8'; }

constexpr std::string_view kDiscriminator = "08";

// The header lines: an empty line, the input echo and the protocol discriminator.
void PROTOCOL(DECODER& d) {
    std::string_view echo;
    if (d.optINPUT()) {
        if (d.chkKeep() == 1) d.OUTTEXT.clear();
        echo = d.MSGECHO;
    } else {
        echo = d.txtMessage().text;
    }
    addLine(d, "");
    echoLine(d, echo);
    addLine(d, pick(d.lang(), {" PROTOCOL DISCRIMINATOR: H' ", " ДИСКРИМИНАТОР ПРОТОКОЛА: H' "}), kDiscriminator,
            pick(d.lang(), {" - Q.931 user-network call control messages", ""}));
}

// Who originated the call reference: bit 8 of its first octet.
constexpr auto kCallReferenceFlag = table({
    {"0", {" - the message is sent from the side that originates the call reference",
           " - метка назначена исходящей стороной звена данных"}},
    {"1", {" - the message is sent to the side that originates the call reference",
           " - метка назначена удаленной стороной звена данных"}},
});

constexpr Text kCallReferenceLabel = {" CALL REFERENCE: ", " МЕТКА СОЕДИНЕНИЯ: "};

// The call reference line: the value with its flag cleared, then who originated it.
void CR(DECODER& d, std::string_view message) {
    std::string line(pick(d.lang(), kCallReferenceLabel));
    BIN(d, mid(message, 5, 1));
    const std::string_view flag = fieldBits(d.BITS, 1, 1);
    if (flag.empty()) {
        // The message ends before the value: nothing to show but that.
        line += absentText(d.lang(), kQ931Style);
        addLine(d, line);
        return;
    }
    // The first digit with the flag cleared, as four bits and as a digit (0-7). The
    // value shows the digits the message holds, for a length octet of 01 or 02;
    // for another length octet, the four bits.
    const std::string firstBits = "0" + std::string(fieldBits(d.BITS, 2, 3));
    int digit = 0;
    for (char bit : firstBits) digit = digit * 2 + (bit == '1' ? 1 : 0);
    const std::string first(1, static_cast<char>('0' + digit));
    std::string value = firstBits;
    const std::string_view length = mid(message, 3, 2);
    if (length == "01") value = first + std::string(mid(message, 6, 1));
    else if (length == "02") value = first + std::string(mid(message, 6, 3));
    line += "H' ";
    line += value;
    line += pick(d.lang(), findRow(kCallReferenceFlag, flag)->text);
    addLine(d, line);
}

// The message type line.
void subTYPE(DECODER& d, std::string_view code, std::string_view name) {
    addLine(d, pick(d.lang(), {" TYPE MESSAGE: ", " ТИП СООБЩЕНИЯ: "}), code, " - ", name);
}

// Cuts the element whose identifier stands at POS: its length octet into DLEN, its contents into PARAM; POS moves past them.
void readElement(DECODER& d, std::string_view message) {
    d.POS += 2;
    const std::string_view lengthOctet = mid(message, d.POS, 2);
    if (len(lengthOctet) == 2) {
        dlina(d, lengthOctet);
    } else {
        // The message ends where the length octet should stand. No earlier length
        // stands in: the contents are cut short by one octet at least, so the
        // element's decoder reports its length fault.
        d.DLEN = 2;
    }
    d.POS += 2;
    d.PARAM.assign(mid(message, d.POS, d.DLEN));
    d.POS += d.DLEN;
}

void hand(DECODER& d, std::string_view code, const std::string& contents) {
    if (const ElementDecoder decode = decoderOf(code)) decode(d, contents);
}

// Takes a mandatory element at POS; false (after its box) when it is not there.
bool takeMandatory(DECODER& d, std::string_view message, const Mandatory& m) {
    d.CODE.assign(mid(message, d.POS, static_cast<long long>(m.id.size())));
    if (d.CODE != m.id) {
        if (m.prompt.empty()) return true;
        d.platform().msgBox(m.prompt, BoxStyle::Exclamation, m.title);
        return false;
    }
    d.CODE.assign(mid(message, d.POS, 2));
    if (m.id.size() == 1 || singleOctet(m.id)) {
        d.PARAM = d.CODE;
        d.POS += 2;
    } else {
        readElement(d, message);
    }
    hand(d, m.id, d.PARAM);
    return true;
}

// The walk over the elements after the mandatory ones, up to the end of the message
// or an all-ones octet (the F filler of a report block).
void walk(DECODER& d, std::string_view message, const MessageType& type) {
    for (d.CODE.assign(mid(message, d.POS, 2)); !d.CODE.empty() && d.CODE != "FF" && d.CODE != "F";
         d.CODE.assign(mid(message, d.POS, 2))) {
        const std::string code = d.CODE;
        if (singleOctet(code)) {
            d.PARAM = code;
            d.POS += 2;
        } else {
            readElement(d, message);
        }
        if (lists(type.loop, code)) hand(d, code, d.PARAM);
    }
}

}  // namespace

void DEC_DSS(DECODER& d, std::string_view message) {
    // Nothing of an earlier message counts for this one.
    d.POS = 1;
    d.CODE.clear();
    d.DLEN = 0;
    d.PARAM.clear();

    if (mid(message, 1, 2) != kDiscriminator) return;
    PROTOCOL(d);

    const std::string_view crLength = mid(message, 4, 1);
    if (crLength == "1") {
        d.POS = 2;
    } else if (crLength == "2") {
        d.POS = 4;
    } else {
        if (crLength == "0")
            d.platform().msgBox(" Dummy call reference (not applicable association with the basic call",
                                BoxStyle::Exclamation, "CALL REFERENCE");
        else
            d.platform().msgBox(" Длина метки соединения не соответствует стандарту ETS 300 102-1",
                                BoxStyle::Exclamation, "ИДЕНТИФИКАТОР ВЫЗОВА");
        return;
    }
    CR(d, message);

    d.POS += 5;
    const std::string code(mid(message, d.POS, 2));
    const MessageType* type = typeOf(code);
    if (!type) return;
    subTYPE(d, code, pick(d.lang(), type->name));
    if (!type->fixedLine.en.empty()) {
        addLine(d, pick(d.lang(), type->fixedLine));
        return;
    }
    d.POS += 2;
    for (const Mandatory& m : type->mandatory)
        if (!m.id.empty() && !takeMandatory(d, message, m)) return;
    walk(d, message, *type);
    subEND(d);
}

}  // namespace velmora
