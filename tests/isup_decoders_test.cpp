// The ISUP parameter decoders on their own: edge cases and faults, as tables of cases.
// Each case gives the contents, the length the frame announced (DLEN) and the lines the
// decoder must append, written out in full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isup/decoders.h"
#include "isup_support.h"

namespace velmora {
namespace {

using Case = test::IsupCase;
constexpr auto check = test::checkIsup;

TEST(IsupNumbers, FieldsTheContentsDoNotHoldSayTheyAreAbsent) {
    const Case cases[] = {
        {"calling party number, one octet, English", subcl_0A, Lang::En, "03", 2,
         {" CALLING PARTY NUMBER: 03",
          "  - Odd/even indicator:   (0) even number of address signals",
          "  - Nature of address indicator:   (0000011) national (significant) number",
          "  - Number incomplete indicator:   field absent",
          "  - Numbering plan indicator:   field absent",
          "  - Address presentation restricted indicator:   field absent",
          "  - Screening indicator:   field absent",
          "  - Address signal: "}},
        {"calling party number, one octet, Russian", subcl_0A, Lang::Ru, "03", 2,
         {" НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: 03",
          "  - Индикатор четности/нечетности:   (0) четное число адресных сигналов",
          "  - Индикатор типа адреса:   (0000011) национальный (значащий) номер",
          "  - Индикатор полноты номера вызывающего абонента:   поле отсутствует",
          "  - Индикатор плана нумерации:   поле отсутствует",
          "  - Индикатор ограничения представления номера абонента:   поле отсутствует",
          "  - Индикатор контроля номера абонента:   поле отсутствует",
          "  - Адресные сигналы: "}},
        {"called party number, no contents", subcl_04, Lang::En, "", 0,
         {" CALLED PARTY NUMBER: ",
          "  - Odd/even indicator:   field absent",
          "  - Nature of address indicator:   field absent",
          "  - Internal network number indicator:   field absent",
          "  - Numbering plan indicator:   field absent",
          "  - Address signal: "}},
    };
    for (const Case& c : cases) check(c);
}

TEST(IsupNumbers, NationalTablesAndLetters) {
    const Case cases[] = {
        {"called party number, nature 0000010 and plan 011 in Russian", subcl_04, Lang::Ru, "02B0FC", 6,
         {" НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА: 02B0FC",
          "  - Индикатор четности/нечетности:   (0) четное число адресных сигналов",
          "  - Индикатор типа адреса: 0000010  не используется",
          "  - Индикатор внутреннего номера сети:   (1) маршрутизация по внутреннему номеру не разрешена",
          "  - Индикатор плана нумерации: 011  не применяется в ISUP-R",
          "  - Адресные сигналы: CF"}},
        {"calling party number, incomplete, presentation 10, screening 00 in Russian", subcl_0A, Lang::Ru, "8498", 4,
         {" НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: 8498",
          "  - Индикатор четности/нечетности:   (1) нечетное число адресных сигналов",
          "  - Индикатор типа адреса:   (0000100) международный номер",
          "  - Индикатор полноты номера вызывающего абонента:   (1) не используется в ISUP-R",
          "  - Индикатор плана нумерации:   (001) План нумерации ISDN (Телефония) (Recommendation E.164)",
          "  - Индикатор ограничения представления номера абонента: 10  не используется",
          "  - Индикатор контроля номера абонента: 00  не используется",
          "  - Адресные сигналы: "}},
        {"calling party number, the same in English", subcl_0A, Lang::En, "84B8", 4,
         {" CALLING PARTY NUMBER: 84B8",
          "  - Odd/even indicator:   (1) odd number of address signals",
          "  - Nature of address indicator:   (0000100) international number",
          "  - Number incomplete indicator:   (1) incomplete",
          "  - Numbering plan indicator:   (011) Data numbering plan (Recommendation X.121)",
          "  - Address presentation restricted indicator:   (10) address not available",
          "  - Screening indicator:   reserved",
          "  - Address signal: "}},
        {"original called number, plan 5 and presentation 8 in Russian", subcl_28, Lang::Ru, "02581B", 6,
         {" ПЕРВОНАЧАЛЬНЫЙ ВЫЗЫВАЕМЫЙ НОМЕР: 02581B",
          "  - Индикатор четности/нечетности:   (0) четное число адресных сигналов",
          "  - Индикатор типа адреса:   (0000010) неизвестен",
          "  - Индикатор плана нумерации:   не используется в ISUP-R",
          "  - Индикатор ограниченного представления адреса:   не используется в ISUP-R",
          "  - Адресный сигнал: B1"}},
        {"redirecting number, plan 5 in English", subcl_0B, Lang::En, "8450", 4,
         {" REDIRECTING NUMBER: 8450",
          "  - Odd/even indicator:   (1) odd number of address signals",
          "  - Nature of address indicator:   (0000100) international number",
          "  - Numbering plan indicator:   reserved for national use",
          "  - Address presentation restricted indicator:   (00) presentation allowed",
          "  - Address signal: "}},
        {"transit network selection, spare type and plan", subcl_23, Lang::En, "F1", 2,
         {" TRANSIT NETWORK SELECTION: F1",
          "  - Odd/even indicator:   (1) odd number of address signals",
          "  - Type of network identification:   spare",
          "  - Network identification plan:   spare",
          "  - Network identification: "}},
    };
    for (const Case& c : cases) check(c);
}

TEST(IsupNumbers, ContentsShorterThanTheirLength) {
    const Case cases[] = {
        {"called party number, English", subcl_04, Lang::En, "0110", 8, {}, "CALLED PARTY NUMBER"},
        {"calling party number, Russian", subcl_0A, Lang::Ru, "031", 4, {}, "НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА"},
        {"redirecting number, Russian", subcl_0B, Lang::Ru, "", 2, {}, "ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР"},
        {"original called number, English", subcl_28, Lang::En, "03", 6, {}, "ORIGINAL CALLED NUMBER"},
        {"transit network selection, English", subcl_23, Lang::En, "2", 2, {}, "TRANSIT NETWORK SELECTION"},
        // English only: with Russian chosen nothing at all, not even the box.
        {"transit network selection, Russian", subcl_23, Lang::Ru, "2", 2, {}},
        {"transit network selection, Russian, whole", subcl_23, Lang::Ru, "2313", 4, {}},
    };
    for (const Case& c : cases) check(c);
}

TEST(IsupNumbers, AddressSignalsInDiallingOrder) {
    struct Digits { std::string_view in, out; };
    const Digits cases[] = {{"2143658709", "1234567890"}, {"214", "12"}, {"21436507", "12345670"},
                            {"1", ""}, {"", ""}, {"BCF0", "CB0F"}};
    for (const Digits& c : cases) {
        test::Bench b;
        b.d.ADRES = "left over";
        AdrS(b.d, std::string(c.in));
        EXPECT_EQ(b.d.ADRES, c.out) << c.in;
    }
}

TEST(IsupCause, DiagnosticsAndDefaults) {
    const Case cases[] = {
        {"cause 17, no diagnostics", subcl_12, Lang::En, "8291", 4,
         {" CAUSE INDICATORS: 8291",
          " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0010) public network serving the local user",
          " - Cause Value: cause number #17 - User busy"}},
        {"cause 16 with diagnostics, Russian", subcl_12, Lang::Ru, "E19077", 6,
         {" ИНДИКАТОРЫ ПРИЧИН: E19077",
          " - Стандарт кодирования:  (11) специфический стандарт для идентифицированного места определения",
          " - Определение места:  (0001) частная сеть, обслуживающая локального пользователя",
          " - Значение причины: номер причины #16 - нормальное освобождение",
          " - Диагностика:  перегрузка рабочих условий"}},
        {"cause 104: a diagnostic name but no cause row, English", subcl_12, Lang::En, "AAE800", 6,
         {" CAUSE INDICATORS: AAE800",
          " - Coding standard:  (01) ISO/IEC standard",
          " - Location:  (1010) network beyond interworking point",
          " - Cause Value: cause number # (1101000) value not in the table",
          " - Diagnostic(s):  Parameter name(s), message name"}},
        {"no contents, English", subcl_12, Lang::En, "", 0,
         {" CAUSE INDICATORS: ",
          " - Coding standard:  field absent",
          " - Location:  field absent",
          " - Cause Value: cause number # field absent"}},
        {"one octet, Russian", subcl_12, Lang::Ru, "C7", 2,
         {" ИНДИКАТОРЫ ПРИЧИН: C7",
          " - Стандарт кодирования:  (10) национальный стандарт",
          " - Определение места:  (0111) международная сеть",
          " - Значение причины: номер причины # поле отсутствует"}},
        {"cut short, English", subcl_12, Lang::En, "82", 4, {}, "CAUSE INDICATORS"},
        {"cut short, Russian", subcl_12, Lang::Ru, "", 2, {}, "ИНДИКАТОРЫ ПРИЧИН"},
    };
    for (const Case& c : cases) check(c);
}

TEST(IsupCause, LeavesTheWholeParameterInBits) {
    for (Lang lang : {Lang::En, Lang::Ru}) {
        test::Bench b;
        b.d.ctl.lang = lang;
        b.d.DLEN = 6;
        subcl_12(b.d, "829105");
        EXPECT_EQ(b.d.BITS, "100000101001000100000101");
    }
}

TEST(IsupForward, EdgeCases) {
    const Case cases[] = {
        {"echo control is the low bit of digit 1: F", subcl_06, Lang::En, "F0", 0,
         {" NATURE OF CONNECTION INDICATORS: F0",
          "  - Satellite indicator:   (BA=00) no satellite circuit in the connection ",
          "  - Continuity check indicator:   (DC=00) continuity check not required",
          "  - Echo control device indicator:   (E=1) outgoing echo control device included"}},
        {"echo control is the low bit of digit 1: E, Russian", subcl_06, Lang::Ru, "E5", 0,
         {" ИНДИКАТОРЫ ТИПА СОЕДИНЕНИЯ: E5",
          "  - Индикатор спутника:   (BA=01) используется один спутниковый канал в соединении",
          "  - Индикатор контроля целостности:   (DC=01) требуется контроль целостности на данном канале",
          "  - Индикатор устройства управления эхом:   (E=0) исходящий полукомплект эхоканселлера не включен"}},
        {"forward call indicators, three digits", subcl_07, Lang::En, "200", 0, {}, "FORWARD CALL INDICATORS"},
        {"nature of connection, one digit, Russian", subcl_06, Lang::Ru, "1", 0, {}, "ИНДИКАТОРЫ ТИПА СОЕДИНЕНИЯ"},
        {"optional forward call indicators, two octets", subcl_08, Lang::En, "8300", 4,
         {" OPTIONAL FORWARD CALL INDICATORS: 8300",
          "  - Closed user group call indicator:   (BA=11) closed user group call, outgoing access not allowed",
          "  - Simple segmentation indicator:   (C=0) no additional information will be sent",
          "  - Connected line identity request indicator:   (H=1) requested"}},
        {"redirection information, one octet", subcl_13, Lang::En, "03", 2,
         {" REDIRECTION INFORMATION: 03",
          "  - Redirecting indicator:   (CBA=011) call diverted",
          "  - Original redirection reason:   (HGFE=0000) unknown/not available",
          "  - Redirection counter: number of redirections the call (KJI) H'",
          "  - Redirecting reason:   spare"}},
        {"redirection information, one octet, Russian", subcl_13, Lang::Ru, "03", 2,
         {" ИНФОРМАЦИЯ О ПЕРЕНАПРАВЛЕНИИ: 03",
          "  - Перенаправляющий индикатор:   (CBA=011) вызов отведен",
          "  - Первоначальная причина перенаправления:   (HGFE=0000) неизвестна/недоступна",
          "  - Счетчик перенаправления: число перенаправленных вызовов (KJI - in binary): ",
          "  - Перенаправляющая причина:   не используется в ISUP-R"}},
        {"redirection information, no contents", subcl_13, Lang::En, "", 0,
         {" REDIRECTION INFORMATION: ",
          "  - Redirecting indicator:   (CBA=111) spare",
          "  - Original redirection reason:   spare",
          "  - Redirection counter: number of redirections the call (KJI) H'",
          "  - Redirecting reason:   spare"}},
        {"redirection information, national values, Russian", subcl_13, Lang::Ru, "5F76", 4,
         {" ИНФОРМАЦИЯ О ПЕРЕНАПРАВЛЕНИИ: 5F76",
          "  - Перенаправляющий индикатор:   не используется в ISUP-R",
          "  - Первоначальная причина перенаправления:   не используется в ISUP-R",
          "  - Счетчик перенаправления: число перенаправленных вызовов (KJI - in binary): 110",
          "  - Перенаправляющая причина:   не используется в ISUP-R"}},
        {"redirection information, cut short", subcl_13, Lang::Ru, "03", 4, {}, "ПЕРЕНАПРАВЛЯЮЩАЯ ИНФОРМАЦИЯ"},
        {"user-to-user indicators, request", subcl_2A, Lang::En, "00", 2,
         {" USER TO USER INDICATORS: 00",
          "  - User-to-user indicator:   (A=0) request",
          "  - Service1:   (CB=00) no information",
          "  - Service2:   (ED=00) no information",
          "  - Service3:   (GF=00) no information",
          "  - Network discard indicator:   (H) spare"}},
        {"user-to-user indicators, request with bit H set", subcl_2A, Lang::Ru, "EE", 2,
         {" ИНДИКАТОРЫ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: EE",
          "  - Индикатор от Пользователя к Пользователю:   (A=0) запрос",
          "  - Услуга1:   (CB=11) запрос существенный",
          "  - Услуга2:   (ED=01) резерв",
          "  - Услуга3:   (GF=11) запрос существенный",
          "  - Индикатор сброса от сети:   (H) резерв"}},
        {"user-to-user indicators, response discarded", subcl_2A, Lang::En, "F9", 2,
         {" USER TO USER INDICATORS: F9",
          "  - User-to-user indicator:   (A=1) response",
          "  - Service1:   (CB=00) no information",
          "  - Service2:   (ED=11) spare",
          "  - Service3:   (GF=11) spare",
          "  - Network discard indicator:   (H=1) user-to-user information discarded by the network"}},
        {"access delivery, no set-up", subcl_2E, Lang::En, "0F", 2,
         {" ACCESS DELIVERY INFORMATION: 0F", "  - Access delivery indicator:   (A=1) no set-up message generated"}},
        {"access delivery, no contents", subcl_2E, Lang::En, "", 0,
         {" ACCESS DELIVERY INFORMATION: ", "  - Access delivery indicator:   field absent"}},
        {"access delivery, cut short, English", subcl_2E, Lang::En, "0", 2, {}, "ACCESS DELIVERY INFORMATION"},
        {"access delivery, cut short, Russian", subcl_2E, Lang::Ru, "0", 2, {}},
    };
    for (const Case& c : cases) check(c);
}

TEST(IsupCodes, EdgeCases) {
    const Case cases[] = {
        {"category 08", subcl_09, Lang::En, "08", 2,
         {" CALLING PARTY'S CATEGORY: 08 - 00001000  available to Administrations for selection a particular "
          "language by mutual agreement"}},
        {"category 07, Russian", subcl_09, Lang::Ru, "07", 2,
         {" КАТЕГОРИЯ ВЫЗЫВАЮЩЕЙ СТОРОНЫ: 07 - 00000111  доступна для администрирования"}},
        {"category 10", subcl_09, Lang::En, "10", 2, {" CALLING PARTY'S CATEGORY: 10 - 00010000  spare"}},
        {"category 10, Russian", subcl_09, Lang::Ru, "10", 2,
         {" КАТЕГОРИЯ ВЫЗЫВАЮЩЕЙ СТОРОНЫ: 10 - 00010000  неизвестная категория"}},
        {"category of two octets", subcl_09, Lang::En, "0A00", 4,
         {" CALLING PARTY'S CATEGORY: 0A00 - 0000101000000000  spare"}},
        {"category, one digit, Russian", subcl_09, Lang::Ru, "0", 2, {}, "КАТЕГОРИЯ ВЫЗЫВАЮЩЕЙ СТОРОНЫ"},
        {"medium requirement from its first octet", subcl_02, Lang::En, "0203", 4,
         {" TRANSMISSION MEDIUM REQUIREMENT (TMR): 0203 -   (00000010) 64 kbit/s unrestricted"}},
        {"medium requirement 25", subcl_02, Lang::En, "25", 2,
         {" TRANSMISSION MEDIUM REQUIREMENT (TMR): 25 -   unknown"}},
        {"medium requirement 03, Russian", subcl_02, Lang::Ru, "03", 2,
         {" ТРЕБОВАНИЯ К СРЕДЕ ПЕРЕДАЧИ: 03 -   (00000011) 3.1 kHz аудио"}},
        {"medium requirement, one digit", subcl_02, Lang::En, "0", 2, {}, "TRANSMISSION MEDIUM REQUIREMENT"},
        {"congestion level 2, Russian", subcl_27, Lang::Ru, "02", 2,
         {" УРОВЕНЬ АВТОМАТИЧЕСКОЙ ПЕРЕГРУЗКИ: 02 -   (00000010) превышение уровня перегрузки 2"}},
        {"congestion level, cut short", subcl_27, Lang::En, "", 2, {}, "AUTOMATIC CONGESTION LEVEL"},
        {"notification 42, Russian", subcl_2C, Lang::Ru, "42", 2,
         {" ИНДИКАТОР РОДОВОГО УВЕДОМЛЕНИЯ: 42",
          "  - Индикатор расширения:   (0) последний октет",
          "  - Индикатор уведомления:    не используется в ISUP-R"}},
        {"notification without a row, second octet shown only", subcl_2C, Lang::En, "FF01", 4,
         {" GENERIC NOTIFICATION INDICATOR: FF01",
          "  - Extension indicator:   (1) information continues in the next octet",
          "  - Notification indicator:    not used"}},
        {"medium requirement prime without a row", subcl_3E, Lang::En, "0B", 2,
         {" TRANSMISSION MEDIUM REQUIREMENT PRIME: 0B", "  - Transmission medium requirement:   reserved"}},
        {"medium used 0A", subcl_35, Lang::En, "0A", 2,
         {" TRANSMISSION MEDIUM USED: 0A",
          "  - Transmission medium requirement:   (00001010) reserved for 1920 kbit/s unrestricted"}},
        {"medium used, cut short, English", subcl_35, Lang::En, "0", 2, {}, "TRANSMISSION MEDIUM USED"},
        // English only: with Russian chosen nothing at all, not even the box.
        {"medium used, Russian", subcl_35, Lang::Ru, "0", 2, {}},
        {"medium requirement prime, Russian", subcl_3E, Lang::Ru, "00", 2, {}},
    };
    for (const Case& c : cases) check(c);
}

TEST(IsupFaults, LengthFaultSelectsTheContentsTyped) {
    test::Bench b;
    b.d.ctl.lang = Lang::En;
    b.d.txtMessage().text = "8500 0A04 0313\r\n21";
    b.d.DLEN = 8;
    subcl_0A(b.d, "031321");
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt,
              " Length of an information element does not correspond(meet) to the indicator of length for the given "
              "element. ");
    EXPECT_EQ(b.d.txtMessage().selStart, 10);
    EXPECT_EQ(b.d.txtMessage().selLength, 8);
    EXPECT_EQ(b.d.OUTTEXT, "");
}

}  // namespace
}  // namespace velmora
