// The EDSS1 message frame: header lines, call reference, message types, the mandatory
// elements with their boxes, and the walk with its stop conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edss1/edss1.h"
#include "support.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

struct Decoded {
    Lines lines;  // OUTTEXT split at CR LF
    Lines boxes;  // "[title] prompt"
};

Lines split(const std::string& text) {
    Lines lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "every line ends in CR LF";
    return lines;
}

// Decodes `typed` as a typed message (blanks removed for the decoder).
Decoded decode(test::Bench& b, const std::string& typed, Lang lang = Lang::En) {
    b.d.ctl.lang = lang;
    b.d.txtMessage().text = typed;
    std::string hex;
    for (char c : typed)
        if (c != ' ') hex += c;
    b.d.MSGHEX = hex;
    b.d.OUTTEXT.clear();
    b.platform.boxes.clear();
    DEC_DSS(b.d, hex);
    Decoded out{split(b.d.OUTTEXT), {}};
    for (const RecordedBox& box : b.platform.boxes) {
        EXPECT_EQ(box.style, BoxStyle::Exclamation);
        out.boxes.push_back("[" + box.title + "]" + box.prompt);
    }
    return out;
}

Decoded decode(const std::string& typed, Lang lang = Lang::En) {
    test::Bench b;
    return decode(b, typed, lang);
}

// The lines after the message type line.
Lines afterType(const Decoded& d) {
    if (d.lines.size() < 5) return {"(no type line)"};
    return Lines(d.lines.begin() + 5, d.lines.end());
}

const std::string kFromOriginator = " - the message is sent from the side that originates the call reference";
const std::string kToOriginator = " - the message is sent to the side that originates the call reference";
const std::string kLengthEn =
    " Length of an information element does not correspond(meet) to the indicator of length for the given element. ";

TEST(Edss1Frame, ConnectAcknowledgeWithoutElements) {
    const Decoded d = decode("08 01 01 0F");
    EXPECT_EQ(d.lines, (Lines{"", " INPUT MESSAGE:  08 01 01 0F",
                              " PROTOCOL DISCRIMINATOR: H' 08 - Q.931 user-network call control messages",
                              " CALL REFERENCE: H' 01" + kFromOriginator, " TYPE MESSAGE: 0F - CONNECT ACKNOWLEDGE",
                              " END OF PARAMETERS"}));
    EXPECT_TRUE(d.boxes.empty());

    const Decoded r = decode("0801810F", Lang::Ru);
    EXPECT_EQ(r.lines, (Lines{"", " ВВЕДЕННОЕ СООБЩЕНИЕ:  0801810F", " ДИСКРИМИНАТОР ПРОТОКОЛА: H' 08",
                              " МЕТКА СОЕДИНЕНИЯ: H' 01 - метка назначена удаленной стороной звена данных",
                              " ТИП СООБЩЕНИЯ: 0F - Подтверждение ответа", " КОНЕЦ ПАРАМЕТРОВ"}));
}

TEST(Edss1Frame, CallReference) {
    struct Case {
        std::string message, line;
    };
    const Case cases[] = {
        {"0801820F", " CALL REFERENCE: H' 02" + kToOriginator},
        {"08028A120F", " CALL REFERENCE: H' 0A12" + kToOriginator},
        {"0802127F0F", " CALL REFERENCE: H' 127F" + kFromOriginator},
        // A length octet other than 01 and 02 whose second digit the frame accepts:
        // the value shows the four bits of its first digit, flag cleared.
        {"081291230F", " CALL REFERENCE: H' 0001" + kToOriginator},
        {"0821110F", " CALL REFERENCE: H' 0001" + kFromOriginator},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.message);
        ASSERT_GE(d.lines.size(), 5u) << c.message;
        EXPECT_EQ(d.lines[3], c.line) << c.message;
        EXPECT_EQ(d.lines[4], " TYPE MESSAGE: 0F - CONNECT ACKNOWLEDGE") << c.message;
    }
    // The message ends before the value: the line says the value is absent.
    EXPECT_EQ(decode("0801").lines.back(), " CALL REFERENCE:  field absent");
    EXPECT_EQ(decode("0802", Lang::Ru).lines.back(), " МЕТКА СОЕДИНЕНИЯ:  поле отсутствует");
}

TEST(Edss1Frame, SilentEndsAndFrameBoxes) {
    struct Case {
        std::string message;
        std::size_t lines;
        Lines boxes;
    };
    const Case cases[] = {
        {"09010F", 0, {}},
        {"", 0, {}},
        {"0", 0, {}},
        {"0800", 3, {"[CALL REFERENCE] Dummy call reference (not applicable association with the basic call"}},
        {"0803010F", 3, {"[ИДЕНТИФИКАТОР ВЫЗОВА] Длина метки соединения не соответствует стандарту ETS 300 102-1"}},
        {"08", 3, {"[ИДЕНТИФИКАТОР ВЫЗОВА] Длина метки соединения не соответствует стандарту ETS 300 102-1"}},
        {"08010199", 4, {}},   // a type outside the table: no type line, no end line
        {"080101", 4, {}},     // no type at all
    };
    for (const Case& c : cases) {
        for (Lang lang : {Lang::En, Lang::Ru}) {
            const Decoded d = decode(c.message, lang);
            EXPECT_EQ(d.lines.size(), c.lines) << c.message;
            EXPECT_EQ(d.boxes, c.boxes) << c.message;
        }
    }
}

TEST(Edss1Frame, SegmentAndFacilityEndAfterTheirLine) {
    EXPECT_EQ(afterType(decode("08010160 2801 41")), (Lines{" - see ETS 300 102-1 (Annex K)"}));
    EXPECT_EQ(afterType(decode("08010160", Lang::Ru)), (Lines{" - смотри ETS 300 102-1 (Annex K)"}));
    EXPECT_EQ(afterType(decode("08010162 0802 8290")), (Lines{" - This message is defined in ETSI T/S 46-32B"}));
    EXPECT_EQ(afterType(decode("08010162", Lang::Ru)), (Lines{" - Это сообщение сформировано в ETSI T/S 46-32B"}));
}

TEST(Edss1Frame, MessageTypeNames) {
    struct Case {
        std::string code, en, ru;
    };
    const Case cases[] = {
        {"01", "ALERTING", "Передается вызывной сигнал"},
        {"02", "CALL PROCEEDING", "Соединение устанавливается"},
        {"03", "PROGRESS", "Особенности маршрута"},
        {"05", "SETUP", "Запрос соединения"},
        {"07", "CONNECT", "Соединить (ответ)"},
        {"0D", "SETUP ACKNOWLEDGE", "Запрос принят"},
        {"0F", "CONNECT ACKNOWLEDGE", "Подтверждение ответа"},
        {"20", "USER INFORMATION", "Информация пользователя"},
        {"21", "SUSPEND REJECT", "Отказ прерывания соединения"},
        {"22", "RESUME REJECT", "Отказ возобновления соединения"},
        {"25", "SUSPEND", "Прерывание соединения"},
        {"26", "RESUME", "Возобновление соединения"},
        {"2D", "SUSPEND ACKNOWLEDGE", "Подтверждение прерывания соединения"},
        {"2E", "RESUME ACKNOWLEDGE", "Подтверждение возобновления соединения"},
        {"45", "DISCONNECT", "Разъединить"},
        {"46", "RESTART", "Рестарт"},
        {"4D", "RELEASE", "Освободить ресурсы"},
        {"4E", "RESTART ACKNOWLEDGE", "Подтверждение рестарта"},
        {"5A", "RELEASE COMPLETE", "Ресурсы освобождены"},
        {"60", "SEGMENT", "Сегмент"},
        {"62", "FACILITY", "Дополнительная услуга"},
        {"6E", "NOTIFY", "Уведомление"},
        {"75", "STATUS ENQUIRY", "Запрос статуса"},
        {"79", "CONGESTION CONTROL", "Управление при перегрузке"},
        {"7B", "INFORMATION", "Информация"},
        {"7D", "STATUS", "Статус"},
    };
    for (const Case& c : cases) {
        const Decoded en = decode("080101" + c.code);
        ASSERT_GE(en.lines.size(), 5u) << c.code;
        EXPECT_EQ(en.lines[4], " TYPE MESSAGE: " + c.code + " - " + c.en);
        const Decoded ru = decode("080101" + c.code, Lang::Ru);
        ASSERT_GE(ru.lines.size(), 5u) << c.code;
        EXPECT_EQ(ru.lines[4], " ТИП СООБЩЕНИЯ: " + c.code + " - " + c.ru);
    }
}

TEST(Edss1Frame, MandatoryElements) {
    struct Case {
        std::string message;
        Lines after;  // the lines after the type line
        Lines boxes;
    };
    const std::string cause8290 = " CAUSE: 8290";
    const Case cases[] = {
        {"08010105 1801 89", {}, {"[ BEARER CAPABILITY] Отсутствует параметр."}},
        {"08010105 A1 1801 89", {" SENDING COMPLETE: A1"}, {"[ BEARER CAPABILITY] Отсутствует параметр."}},
        {"0801012E 2801 41", {}, {"[ CHANNEL IDENTIFICATION] Отсутствует обязательный параметр."}},
        {"0801012E 1801 89 2803 313233",
         {" CHANNEL IDENTIFICATION: 89", " - Interface identifier present:  (0) interface implicity identified",
          " - Interface type:  (0) basic interface",
          " - Preferred/exclusive:  (1) exclusive: only the indicated channel is acceptable",
          " - D-channel indicator:  (0) the channel identified is not the D-channel",
          " - Information channel selection:  (01) basic interface - B1 channel, other interfaces - as indicated in following octet",
          " DISPLAY: 313233", " - Display: 123", " END OF PARAMETERS"},
         {}},
        {"08010122", {}, {"[ CAUSE] Отсутствует обязательный параметр."}},
        {"08010121 2801 41", {}, {"[ CAUSE] Отсутствует или искажен информационный элемент."}},
        {"08010145 1E02 8188", {}, {"[ CAUSE (ПРИЧИНА)] Отсутствует или искажен информационный элемент."}},
        {"0801016E 2801 41", {}, {"[  NOTIFICATION INDICATOR] Отсутствует или искажен информационный элемент."}},
        // The mandatory notification indicator, then the walk.
        {"0801016E 2701 80 2801 41",
         {" NOTIFICATION INDICATOR: 80", " - Notification description:  (0000000) user suspended", " DISPLAY: 41",
          " - Display: A", " END OF PARAMETERS"},
         {}},
        {"08010179 2801 41", {}, {"[ CONGESTION LEVEL] Отсутствует или искажен информационный элемент."}},
        {"08010179 B0 0802 8290 FF",
         {" CONGESTION LEVEL: B0 -  (0000) receiver ready", cause8290,
          " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0010) public network serving the local user",
          " - Cause Value: cause number #16 - Normal call clearing", " - Diagnostic(s):  is absent",
          " END OF PARAMETERS"},
         {}},
        {"08010179 B", {" END OF PARAMETERS"}, {"[CONGESTION LEVEL]" + kLengthEn}},
        {"0801017D", {}, {"[ CAUSE] Отсутствует обязательный параметр."}},
        {"0801017D 0802 8290 2801 41",
         {cause8290, " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0010) public network serving the local user",
          " - Cause Value: cause number #16 - Normal call clearing", " - Diagnostic(s):  is absent"},
         {"[ CALL STATE] Отсутствует обязательный параметр."}},
        {"0801017D 0802 809E 1401 0A",
         {" CAUSE: 809E", " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0000) user", " - Cause Value: cause number #30 - Responce to STATUS ENQUIRY",
          " - Diagnostic(s):  is absent", " CALL STATE: 0A",
          " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Call state value/global interface state value (state value is coded in binary): call state value -  "
          "(001010) user state U10 - Active, network state - N10 - Active , global interface state value -  reserved",
          " END OF PARAMETERS"},
         {}},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.message);
        EXPECT_EQ(afterType(d), c.after) << c.message;
        EXPECT_EQ(d.boxes, c.boxes) << c.message;
    }
}

TEST(Edss1Frame, WalkStepsOverWhatTheTypeDoesNotList) {
    struct Case {
        std::string message;
        Lines after;
    };
    const Lines display41 = {" DISPLAY: 41", " - Display: A"};
    const auto then = [](Lines lines, const std::string& last) {
        lines.push_back(last);
        return lines;
    };
    const std::string end = " END OF PARAMETERS";
    const Case cases[] = {
        // A variable-length element the type does not list: no line, read past.
        {"0801017B 4002 4142 2801 41", then(display41, end)},
        {"0801010F 7002 A131 2801 41", then(display41, end)},
        // Elements no message type lists (signal, segmented message, packet size,
        // end-to-end transit delay), and a restart indicator outside the restart messages.
        {"08010101 3401 40 0002 8105 4602 0707 4202 0101 7902 8787 2801 41", then(display41, end)},
        // Single-octet elements the type does not list take one octet: sending complete
        // in CONNECT, a shift, more data in SETUP ACKNOWLEDGE, a congestion level.
        {"08010107 A1 2801 41", then(display41, end)},
        {"08010101 96 2801 41", then(display41, end)},
        {"0801010D A0 B3 2801 41", then(display41, end)},
        // Single octets the type lists, wherever they stand.
        {"0801017B A1 2801 41 A1", {" SENDING COMPLETE: A1", display41[0], display41[1], " SENDING COMPLETE: A1", end}},
        {"08010120 A0 A0", {" MORE DATA: A0", " MORE DATA: A0", end}},
        // FF, or one last digit F, ends the walk; another last digit is read as an
        // identifier without a length.
        {"0801010F 2801 41 FF 2801 42", then(display41, end)},
        {"0801010F 2801 41 FFFFFF", then(display41, end)},
        {"0801010F 2801 41 F", then(display41, end)},
        {"0801010F 2801 41 7", then(display41, end)},
        {"0801010F FF 2801 41", {end}},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.message);
        EXPECT_EQ(afterType(d), c.after) << c.message;
        EXPECT_TRUE(d.boxes.empty()) << c.message;
    }
}

TEST(Edss1Frame, ContentsCutShortEndTheWalkWithTheEndLine) {
    struct Case {
        std::string message;
        Lines boxes;
    };
    const Case cases[] = {
        {"0801017B 2803 4142", {"[DISPLAY]" + kLengthEn}},
        {"0801017B 28", {"[DISPLAY]" + kLengthEn}},   // no length octet at all
        {"0801017B 28 0", {"[DISPLAY]" + kLengthEn}}, // half a length octet
        {"08010145 08", {"[CAUSE]" + kLengthEn}},     // a mandatory element
        {"08010145 08 0", {"[CAUSE]" + kLengthEn}},
        {"08010101 18", {"[CHANNEL IDENTIFICATION]" + kLengthEn}},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.message);
        EXPECT_EQ(afterType(d), Lines{" END OF PARAMETERS"}) << c.message;
        EXPECT_EQ(d.boxes, c.boxes) << c.message;
    }
}

TEST(Edss1Frame, NothingOfAnEarlierMessageCounts) {
    test::Bench b;
    // A message whose last element is empty, then messages that end where a length
    // octet should stand: the earlier length (none) is not taken up, the contents are
    // cut short.
    decode(b, "0801017B 2805 3132333435 2C00");
    EXPECT_EQ(b.d.DLEN, 0);
    Decoded d = decode(b, "0801017B 2C");
    EXPECT_EQ(afterType(d), Lines{" END OF PARAMETERS"});
    EXPECT_EQ(d.boxes, Lines{"[KEYPAD FACILITY]" + kLengthEn});
    d = decode(b, "0801017D 08");
    EXPECT_EQ(d.boxes, (Lines{"[CAUSE]" + kLengthEn, "[ CALL STATE] Отсутствует обязательный параметр."}));
    d = decode(b, "0801017B 2801 41");
    EXPECT_EQ(afterType(d), (Lines{" DISPLAY: 41", " - Display: A", " END OF PARAMETERS"}));
    EXPECT_TRUE(d.boxes.empty());
}

TEST(Edss1Frame, TypedMessageIsLocatedOnALengthFault) {
    test::Bench b;
    decode(b, "08 01 01 7B 28 03 41 42");
    EXPECT_EQ(b.d.txtMessage().selStart, 18);
    EXPECT_EQ(b.d.txtMessage().selLength, 5);
    EXPECT_EQ(b.d.ERRPOS, 0);
}

TEST(Edss1Frame, ReportInputEchoesTheBlocksAndKeepsOneMessage) {
    test::Bench b;
    b.d.ctl.input = InputKind::File;
    b.d.ctl.lang = Lang::En;
    b.d.ctl.chkKeep = 1;
    b.d.OUTTEXT = "the message before\r\n";
    b.d.MSGECHO = " 0801010FFFFFFFFF ";
    b.d.MSGHEX = "0801010FFFFFFFFF";
    DEC_DSS(b.d, b.d.MSGHEX);
    EXPECT_EQ(b.d.OUTTEXT, "\r\n INPUT MESSAGE:   0801010FFFFFFFFF \r\n"
                           " PROTOCOL DISCRIMINATOR: H' 08 - Q.931 user-network call control messages\r\n"
                           " CALL REFERENCE: H' 01" + kFromOriginator + "\r\n"
                           " TYPE MESSAGE: 0F - CONNECT ACKNOWLEDGE\r\n"
                           " END OF PARAMETERS\r\n");

    // Without "Keep data" the text grows; a message of another protocol adds nothing.
    b.d.ctl.chkKeep = 0;
    const std::string before = b.d.OUTTEXT;
    DEC_DSS(b.d, "0901010F");
    EXPECT_EQ(b.d.OUTTEXT, before);
    DEC_DSS(b.d, "0801010F");
    EXPECT_EQ(b.d.OUTTEXT.substr(0, before.size()), before);
    EXPECT_GT(b.d.OUTTEXT.size(), before.size());
}

}  // namespace
}  // namespace velmora
