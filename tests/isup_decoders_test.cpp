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
// Every table below goes through this one checker. Each case gives a label, the decoder, the
// language, the contents as hex digits, DLEN, the lines expected, and, for rows that expect no
// lines, the title of the box the decoder must raise instead. DLEN counts hex digits, not octets:
// "03" with DLEN 2 is one whole octet, while "0110" with DLEN 8 is four digits short. A row with
// no lines and no title expects neither output nor a box.
constexpr auto check = test::checkIsup;

// When the contents are as long as DLEN but end before a field's octet, the decoder raises no box.
// It prints "field absent" for each missing field and leaves the address signal line empty.
// Compare the later tables, where DLEN exceeds the contents.
TEST(IsupNumbers, FieldsTheContentsDoNotHoldSayTheyAreAbsent) {
    // Tracing "03": octet 1 is 0x03 = 0000 0011. Bit 8 is 0, so the number is even, and bits 7-1
    // are 0000011, a national number. No octet 2 follows, so incomplete, plan, presentation and
    // screening are all absent. With no contents at all, even the odd/even bit is absent.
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
    // Every row runs through the same checker, so a new edge case needs only a new row in the
    // array.
    for (const Case& c : cases) check(c);
}

// A value with no row in a table prints differently in each language. Russian prints the raw bits
// followed by a phrase, while English falls back to a word such as reserved or spare. Hex letters
// among the address digits survive the nibble swap as letters, so the signals FC become CF.
TEST(IsupNumbers, NationalTablesAndLetters) {
    // In 02B0FC, 0x02 gives even with nature 0000010, which Russian shows as bits plus a phrase.
    // 0xB0 = 1011 0000 gives INN 1 from bit 8 and plan 011 from bits 7-5, again shown as bits. In
    // 8498, 0x84 gives odd with nature 0000100. Then 0x98 = 1001 1000 gives incomplete 1, plan
    // 001, presentation 10 and screening 00. With DLEN 4, both octets are fixed ones, so no
    // address signals remain.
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
    // The redirecting row 8450 reads plan 101 from 0x50 = 0101 0000 and prints the national-use
    // text. The transit network row F1 is odd because bit 8 of 0xF1 is set.
    for (const Case& c : cases) check(c);
}

// Contents shorter than DLEN are a length fault. The row expects no lines at all, only a box
// titled with the parameter name in the chosen language. For example, 0110 has four digits against
// DLEN 8, and an empty redirecting number against DLEN 2 is the same fault.
TEST(IsupNumbers, ContentsShorterThanTheirLength) {
    // Transit network selection in Russian appends nothing even when its four digits match DLEN 4.
    // So the last row shows the silence does not depend on a length fault.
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

// AdrS turns octet-ordered digits into dialling order by swapping each pair of hex digits, so "21"
// becomes "12". A lone trailing digit is dropped: "214" gives "12", and "1" gives nothing. Letters
// are swapped like digits, so "BCF0" gives "CB0F".
TEST(IsupNumbers, AddressSignalsInDiallingOrder) {
    // Each row pairs the digits after the fixed octets with the address digits AdrS must leave in
    // ADRES.
    struct Digits { std::string_view in, out; };
    const Digits cases[] = {{"2143658709", "1234567890"}, {"214", "12"}, {"21436507", "12345670"},
                            {"1", ""}, {"", ""}, {"BCF0", "CB0F"}};
    // A fresh Bench is built inside the loop, so no state carries from one row into the next.
    for (const Digits& c : cases) {
        test::Bench b;
        // ADRES is preset to text that no row expects. Each row therefore also shows that AdrS
        // replaces the field rather than appending to it, even when the result is empty.
        b.d.ADRES = "left over";
        AdrS(b.d, std::string(c.in));
        // The input digits are streamed into the failure message, so a failing row names its own
        // contents.
        EXPECT_EQ(b.d.ADRES, c.out) << c.in;
    }
}

// These numbers keep the same bit layout as the earlier ones, but each language has its own
// tables. For example, in generic number 0A7FEE, the qualifier is 0x0A. Then 0x7F gives even with
// nature 1111111, and 0xEE = 1110 1110 gives incomplete 1, plan 110, presentation 11 and screening
// 10. Plan 110 has an English row but prints the ISUP-R phrase in Russian.
TEST(IsupFurtherNumbers, TablesOfBothLanguages) {
    // In location number 0AE021, 0x0A gives even with nature 0001010, which English prints as
    // spare. Then 0xE0 = 1110 0000 gives INN 1, plan 110, presentation 00 and screening 00. Plan
    // 110 is reserved in English but the national plan in Russian. The last octet 21 becomes the
    // signals 12.
    const Case cases[] = {
        {"location number, values without a row, English", subcl_3F, Lang::En, "0AE021", 6,
         {" LOCATION NUMBER: 0AE0",
          "  - Odd/even indicator:   (0) even number of address signals",
          "  - Nature of address indicator:   spare",
          "  - Internal network number indicator (INN):   (1) routing to internal number not allowed",
          "  - Numbering plan indicator:   reserved",
          "  - Address presentation restricted indicator:   (00) presentation allowed",
          "  - Screening indicator:   reserved",
          "  - Address signals: 12"}},
        {"location number, the same in Russian", subcl_3F, Lang::Ru, "0AE021", 6,
         {" НОМЕР МЕСТОНАХОЖДЕНИЯ: 0AE0",
          "  - Индикатор четности/нечетности:   (0) четное число адресных сигналов",
          "  - Индикатор типа адреса:   не используется в ISUP-R",
          "  - Индикатор номера внутренней сети (INN):   (1) не используется в ISUP-R",
          "  - Индикатор плана нумерации:   (110) национальный план нумерации",
          "  - Индикатор ограниченного представления адреса:   не используется в ISUP-R",
          "  - Индикатор отображения:   не используется в ISUP-R",
          "  - Адресный сигнал (страны/станции/базовой станции): 12"}},
        {"generic number, values without a row, English", subcl_C0, Lang::En, "0A7FEE", 6,
         {" GENERIC NUMBER: 0A7FEE",
          "  - Number qualifier indicator:   reserved",
          "  - Odd/even indicator:   (0) even number of address signals",
          "  - Nature of address indicator:   spare",
          "  - Number incomplete indicator:   (1) incomplete",
          "  - Numbering plan indicator:   (110) reserved for national use",
          "  - Address presentation restricted indicator:   (11) spare",
          "  - Screening indicator:   (10) user provided, verified and failed",
          "  - Address signal: "}},
        {"generic number, the same in Russian", subcl_C0, Lang::Ru, "0A7FEE", 6,
         {" РОДОВОЙ НОМЕР: 0A7FEE",
          "  - Индикатор классификатора номера:   резервирован",
          "  - Индикатор четности/нечетности:   (0) четное число адресных сигналов",
          "  - Индикатор типа адреса:   пропущен",
          "  - Индикатор неполного номера:   (1) неполный",
          "  - Индикатор плана нумерации:   не используется в ISUP-R",
          "  - Индикатор ограниченного представления адреса:   (11) пропущен",
          "  - Индикатор отображения:   (10) предоставлено пользователем, проверен неудачно",
          "  - Адресный сигнал: "}},
        {"redirection number, nature 0000101, English", subcl_0C, Lang::En, "0510", 4,
         {" REDIRECTION NUMBER: 0510",
          "  - Odd/even indicator:   (0) even number of address signals",
          "  - Nature of address indicator:   spare",
          "  - Internal network number indicator:   (0) routing to internal network number allowed ",
          "  - Numbering plan indicator:   (001) ISDN (Telephony) numbering plan (Recommendation E.164)",
          "  - Address signal: "}},
        {"redirection number, plan 000, English", subcl_0C, Lang::En, "8400", 4,
         {" REDIRECTION NUMBER: 8400",
          "  - Odd/even indicator:   (1) odd number of address signals",
          "  - Nature of address indicator:   (0000100) international number",
          "  - Internal network number indicator:   (0) routing to internal network number allowed ",
          "  - Numbering plan indicator:   reserved for national use",
          "  - Address signal: "}},
        // ISUP-R has no text for this nature: its bits, as for any value not in a table.
        {"redirection number, nature 0000101, Russian", subcl_0C, Lang::Ru, "05F0", 4,
         {" НОМЕР ПЕРЕНАПРАВЛЕНИЯ: 05F0",
          "  - Индикатор четности/нечетности:   (0) четное число адресных сигналов",
          "  - Индикатор типа адреса:   (0000101) значение не предусмотрено",
          "  - Индикатор номера внутренней сети:   (1) доступ к номеру внутренней сети не разрешен",
          "  - Индикатор плана нумерации:   не используется в ISUP-R",
          "  - Адресный сигнал: "}},
        {"connected number, values without a row, English", subcl_21, Lang::En, "015C21F3", 8,
         {" CONNECTED NUMBER: 015C21F3",
          "  - Odd/even indicator:   (0) even number of address signals",
          "  - Nature of address indicator:   (0000001) subscriber number",
          "  - Numbering plan indicator:   spare",
          "  - Address presentation restriction indicator:   (11) spare",
          "  - Screening indicator:   reserved",
          "  - Address signal: 123F"}},
        {"connected number, the same in Russian", subcl_21, Lang::Ru, "015C21F3", 8,
         {" ПОДКЛЮЧЕННЫЙ НОМЕР: 015C21F3",
          "  - Индикатор четности/нечетности:   (0) четное число адресных сигналов",
          "  - Индикатор типа адреса: 0000001  не используется в ISUP-R",
          "  - Индикатор плана нумерации: 101  не используется в ISUP-R",
          "  - Индикатор ограниченного представления адреса:   (11) резерв",
          "  - Индикатор отображения: 00  не используется в ISUP-R",
          "  - Адресные сигналы: 123F"}},
        {"subsequent number with letters among the digits", subcl_05, Lang::En, "F0BC", 4,
         {" SUBSEQUENT NUMBER: F0BC",
          "  - Odd/even indicator:   (1) odd number of address signals",
          "  - Address signal: CB"}},
    };
    // In the redirection rows, 0x10 gives INN 0 and plan 001, and 0x00 gives plan 000, which
    // prints the national-use text. In connected number 015C21F3, 0x5C = 0101 1100 gives plan 101,
    // presentation 11 and screening 00. The remaining 21F3 becomes 123F.
    for (const Case& c : cases) check(c);
}

// These rows hold fewer octets than the fixed part, but their contents match DLEN, so every
// missing field prints as absent instead of raising a box. For example, FB = 1111 1011 gives odd
// and nature 1111011, which has a Russian row. Every field of octet 2 is then absent.
TEST(IsupFurtherNumbers, ContentsTooShortForTheFixedOctets) {
    // A generic number starts with its qualifier octet. So "01" fills only the qualifier,
    // 00000001, and leaves odd/even and every later field absent. With DLEN 0 and no contents, the
    // subsequent and connected numbers print absent for every field, odd/even included.
    const Case cases[] = {
        {"location number, one octet, Russian", subcl_3F, Lang::Ru, "FB", 2,
         {" НОМЕР МЕСТОНАХОЖДЕНИЯ: FB",
          "  - Индикатор четности/нечетности:   (1) нечетное число адресных сигналов",
          "  - Индикатор типа адреса:   (1111011) глобальная идентификация соты, AutoNet",
          "  - Индикатор номера внутренней сети (INN):   поле отсутствует",
          "  - Индикатор плана нумерации:   поле отсутствует",
          "  - Индикатор ограниченного представления адреса:   поле отсутствует",
          "  - Индикатор отображения:   поле отсутствует",
          "  - Адресный сигнал (страны/станции/базовой станции): "}},
        {"redirection number, one octet, English", subcl_0C, Lang::En, "83", 2,
         {" REDIRECTION NUMBER: 83",
          "  - Odd/even indicator:   (1) odd number of address signals",
          "  - Nature of address indicator:   (0000011) national (significant) number",
          "  - Internal network number indicator:   field absent",
          "  - Numbering plan indicator:   field absent",
          "  - Address signal: "}},
        {"generic number, qualifier only", subcl_C0, Lang::En, "01", 2,
         {" GENERIC NUMBER: 01",
          "  - Number qualifier indicator:   (00000001) additional called number",
          "  - Odd/even indicator:   field absent",
          "  - Nature of address indicator:   field absent",
          "  - Number incomplete indicator:   field absent",
          "  - Numbering plan indicator:   field absent",
          "  - Address presentation restricted indicator:   field absent",
          "  - Screening indicator:   field absent",
          "  - Address signal: "}},
        {"subsequent number of no contents, Russian", subcl_05, Lang::Ru, "", 0,
         {" ПОСЛЕДУЮЩИЙ НОМЕР: ",
          "  - Индикатор четности/нечетности:   поле отсутствует",
          "  - Адресный сигнал: "}},
        {"connected number, no contents", subcl_21, Lang::En, "", 0,
         {" CONNECTED NUMBER: ",
          "  - Odd/even indicator:   field absent",
          "  - Nature of address indicator:   field absent",
          "  - Numbering plan indicator:   field absent",
          "  - Address presentation restriction indicator:   field absent",
          "  - Screening indicator:   field absent",
          "  - Address signal: "}},
    };
    // Each row here raises no box, even the ones with no contents at all.
    for (const Case& c : cases) check(c);
}

// This is the same length fault as for the first numbers: each row has fewer digits than DLEN and
// expects only the box. An empty redirection number against DLEN 4 is a fault, while the same
// empty contents with DLEN 0 decode as absent fields.
TEST(IsupFurtherNumbers, ContentsShorterThanTheirLength) {
    // All five parameters raise the box in both languages, unlike transit network selection and
    // transmission medium used, which stay silent in Russian.
    const Case cases[] = {
        {"location number, English", subcl_3F, Lang::En, "0313", 6, {}, "LOCATION NUMBER"},
        {"location number, Russian", subcl_3F, Lang::Ru, "0313", 6, {}, "НОМЕР МЕСТОНАХОЖДЕНИЯ"},
        {"generic number, English", subcl_C0, Lang::En, "060313", 8, {}, "GENERIC NUMBER"},
        {"generic number, Russian", subcl_C0, Lang::Ru, "06", 6, {}, "РОДОВОЙ НОМЕР"},
        {"subsequent number, English", subcl_05, Lang::En, "8", 2, {}, "SUBSEQUENT NUMBER"},
        {"subsequent number, Russian", subcl_05, Lang::Ru, "80", 4, {}, "ПОСЛЕДУЮЩИЙ НОМЕР"},
        {"redirection number, English", subcl_0C, Lang::En, "031", 4, {}, "REDIRECTION NUMBER"},
        {"redirection number, Russian", subcl_0C, Lang::Ru, "", 4, {}, "НОМЕР ПЕРЕНАПРАВЛЕНИЯ"},
        {"connected number, English", subcl_21, Lang::En, "0313", 8, {}, "CONNECTED NUMBER"},
        {"connected number, Russian", subcl_21, Lang::Ru, "0313", 8, {}, "ПОДКЛЮЧЕННЫЙ НОМЕР"},
    };
    for (const Case& c : cases) check(c);
}

// Fixed-size parameters compare the contents with their own size, not with DLEN. Four digits
// decode fully whether DLEN is 40 or 0. Fewer digits than the fixed size raise the box at any
// DLEN, even when DLEN matches them.
TEST(IsupBackward, FixedIndicatorsIgnoreTheLengthLeftByAnEarlierParameter) {
    // In 0100, bit A of 0x01 is set, so the calling party address is requested and every other
    // request bit reads 0. In 81FF, bit 8 of 0x81 is also set, so the malicious call line reads
    // requested. The second octet FF reaches only the heading. In Russian 8300, BA = 11 comes from
    // the two low bits of 0x83.
    const Case cases[] = {
        {"information request, four digits after a long parameter", subcl_0E, Lang::En, "0100", 40,
         {" INFORMATION REQUEST INDICATORS: 0100",
          "  - Calling party address request indicator:   (1) calling party address requested",
          "  - Holding indicator:   (0) holding not requested",
          "  - Calling party's category request indicator:   (0) calling party's category not requested",
          "  - Charge information request indicator:   (0) charge information not requested",
          "  - Malicious call identification request indicator (used in ISUP'88):   (0) malicious call "
          "identification not requested"}},
        {"information request, octet 2 not shown", subcl_0E, Lang::En, "81FF", 0,
         {" INFORMATION REQUEST INDICATORS: 81FF",
          "  - Calling party address request indicator:   (1) calling party address requested",
          "  - Holding indicator:   (0) holding not requested",
          "  - Calling party's category request indicator:   (0) calling party's category not requested",
          "  - Charge information request indicator:   (0) charge information not requested",
          "  - Malicious call identification request indicator (used in ISUP'88):   (1) malicious call "
          "identification requested"}},
        {"information, Russian, after a long parameter", subcl_0F, Lang::Ru, "8300", 40,
         {" ИНДИКАТОРЫ ИНФОРМАЦИИ: 8300",
          "  - Индикатор ответа на запрос адреса вызывающей стороны:   (11) адрес вызывающей стороны включен",
          "  - Индикатор условия удержания:   (0) удержание не обеспечено",
          "  - Индикатор ответа на запрос категории вызывающей стороны:   (0) категория вызывающей стороны не "
          "включена",
          "  - Индикатор ответа на запрос информации по тарифу:   (0) информации по тарифу не включена",
          "  - Индикатор запрошенной информации:   (1) не используется в ISUP-R"}},
        // Three digits of four: the box title lacks its first letter in English.
        {"information request, three digits", subcl_0E, Lang::En, "010", 2, {}, "NFORMATION REQUEST INDICATORS"},
        {"information request, three digits, Russian", subcl_0E, Lang::Ru, "010", 0, {},
         "ИНДИКАТОРЫ ЗАПРОСА ИНФОРМАЦИИ"},
        {"information, three digits", subcl_0F, Lang::En, "830", 0, {}, "INFORMATION INDICATORS"},
        {"information, three digits, Russian", subcl_0F, Lang::Ru, "830", 2, {}, "ИНДИКАТОРЫ ИНФОРМАЦИИ"},
        {"continuity, one digit", subcl_10, Lang::En, "0", 0, {}, "CONTINUITY INDICATORS"},
        {"continuity, one digit, Russian", subcl_10, Lang::Ru, "0", 0, {}, "ИНДИКАТОРЫ ЦЕЛОСТНОСТИ"},
        {"backward call indicators, three digits", subcl_11, Lang::En, "161", 0, {}, "BACKWARD CALL INDICATORS"},
        // As an optional parameter too, one octet is not enough.
        {"backward call indicators, one octet announced", subcl_11, Lang::Ru, "16", 2, {},
         "ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА"},
        {"optional backward call indicators, one digit", subcl_29, Lang::En, "0", 2, {},
         "OPTIONAL BACKWARD CALL INDICATORS"},
        {"optional backward call indicators, no contents, Russian", subcl_29, Lang::Ru, "", 0, {},
         "НЕОБЯЗАТЕЛЬНЫЕ ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА"},
    };
    for (const Case& c : cases) check(c);
}

// Only bit A, the lowest bit of the first octet, decides the result. 03, 07, 0B, 0F and F1 all end
// in a 1 bit, while 02, 00 and FE end in a 0 bit. In 0100 and 1001, only the first octet counts:
// 0x01 gives success and 0x10 gives failure, whatever the second octet holds.
TEST(IsupBackward, ContinuityIsBitAOfTheFirstOctet) {
    // successful picks which of the two fixed lines each language must print for the row.
    struct Digits { std::string_view contents; bool successful; };
    const Digits cases[] = {{"03", true}, {"07", true}, {"0B", true}, {"0F", true}, {"F1", true}, {"0100", true},
                            {"02", false}, {"00", false}, {"FE", false}, {"1001", false}};
    for (const Digits& c : cases) {
        // Each row runs twice, once per language, with DLEN 2 even when four digits are given.
        // Since this is a fixed-size parameter, the extra octet raises no fault.
        const std::string contents(c.contents);
        // The heading echoes the contents exactly as given, so four-digit rows show both octets
        // there.
        check({"continuity, English", subcl_10, Lang::En, contents, 2,
               {" CONTINUTY INDICATORS: " + contents,
                c.successful ? "  - Continuity indicator:   (A=1) continuity check successful"
                             : "  - Continuity indicator:   (A=0) continuity check failed"}});
        check({"continuity, Russian", subcl_10, Lang::Ru, contents, 2,
               {" ИНДИКАТОРЫ ЦЕЛОСТНОСТИ: " + contents,
                c.successful ? "  - Индикатор целостности:   (A=1) проверка целостности успешна"
                             : "  - Индикатор целостности:   (A=0) проверка целостности неудачна"}});
    }
}

TEST(IsupBackward, BackwardCallIndicators) {
    // In 4000, 0x40 = 0100 0000 sets only G, so HG = 01, the pass-along method. Russian still
    // prints no bits for that field. Every other field reads 0, down to PO = 00 from the zero
    // second octet.
    const Case cases[] = {
        {"every bit set", subcl_11, Lang::En, "FFFF", 4,
         {" BACKWARD CALL INDICATORS: FFFF",
          "  - Charge indicator:   (BA=11) spare",
          "  - Called party's status indicator:   (DC=11) spare",
          "  - Called party's category indicator:   (FE=11) spare",
          "  - End-to-end method indicator:   (HG=11) pass-along and SCCP methods available",
          "  - Interworking indicator:   (I=1) interworking encountered",
          "  - End-to-end information indicator:   (J=1) end-to-end information available",
          "  - ISDN user part indicator:   (K=1) ISDN user part used all the way",
          "  - Holding indicator:   (L=1) holding requested",
          "  - ISDN access indicator:   (M=1) terminating access ISDN",
          "  - Echo control device indicator:   (N=1) incoming echo control device included",
          "  - SCCP method indicator:   (PO=11) connectionless  and connection oriented method available"}},
        {"every bit set, Russian", subcl_11, Lang::Ru, "FFFF", 4,
         {" ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА: FFFF",
          "  - Индикатор оплаты:   (BA=11) резерв",
          "  - Индикатор состояния вызываемого абонента:   (DC=11) резерв",
          "  - Индикатор категории вызываемого абонента:   (FE=11) резерв",
          "  - Индикатор метода из конца-в-конец:   не используется в ISUP-R",
          "  - Индикатор взаимодействия:   (I=1) используется взаимодействие",
          "  - Индикатор наличия информации из конца-в-конец:   (J=1) не используется в ISUP-R",
          "  - Индикатор использования ISDN:   (K=1) ISUP используется на всем пути",
          "  - Индикатор удержания:   (L=1) не используется в ISUP-R",
          "  - Индикатор доступа ISDN:   (M=1) оконечное устройство является устройством ISDN",
          "  - Индикатор устройств эхоподавления:   (N=1) входящий полукомплект эхоканселлера включен",
          "  - Индикатор использования метода SCCP:   не используется в ISUP-R"}},
        {"pass-along method, Russian: no bits", subcl_11, Lang::Ru, "4000", 4,
         {" ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА: 4000",
          "  - Индикатор оплаты:   (BA=00) нет индикации",
          "  - Индикатор состояния вызываемого абонента:   (DC=00) нет индикации",
          "  - Индикатор категории вызываемого абонента:   (FE=00) нет индикации",
          "  - Индикатор метода из конца-в-конец:   не используется в ISUP-R",
          "  - Индикатор взаимодействия:   (I=0) взаимодействие не используется (сигнализация №7 на всем пути)",
          "  - Индикатор наличия информации из конца-в-конец:   (J=0) информация из конца в конец не передается",
          "  - Индикатор использования ISDN:   (K=0) ISUP используется не на всем пути",
          "  - Индикатор удержания:   (L=0) удержание не запрошено",
          "  - Индикатор доступа ISDN:   (M=0) оконечное устройство не является устройством ISDN",
          "  - Индикатор устройств эхоподавления:   (N=0) входящий полукомплект эхоканселлера не включен",
          "  - Индикатор использования метода SCCP:   (PO=00) нет индикации"}},
    };
    // Three rows cover all-ones in both languages and a single method bit.
    for (const Case& c : cases) check(c);
}

// Only the first octet is decoded, and bits A to D are its four low bits. In 00FF, the FF octet
// shows only in the heading, and every bit reads 0.
TEST(IsupBackward, OptionalBackwardCallIndicators) {
    const Case cases[] = {
        {"every bit set", subcl_29, Lang::En, "FF", 2,
         {" OPTIONAL BACKWARD CALL INDICATORS: FF",
          "  - In-band information indicator:   (A=1) in-band information or an appropriate pattern is now available",
          "  - Call diversion may occur indicator:   (B=1) call diversion may occur",
          "  - Simple segmentation indicator:   (C=1) additional information will be sent in a segmentation message",
          "  - MLLP user indicator:   (D=1) MLLP user"}},
        // ISUP-R has no simple segmentation indicator.
        {"every bit set, Russian", subcl_29, Lang::Ru, "FF", 2,
         {" НЕОБЯЗАТЕЛЬНЫЕ ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА: FF",
          "  - Индикатор внутриполосной информации:   (A=1) внутриполосная информация доступна",
          "  - Индикатор возможного перенаправления вызова:   (B=1) возможное перенаправление вызова",
          "  - Индикатор пользователя MLLP:   (D=1) пользователь MLLP"}},
        {"two octets: the first one is read", subcl_29, Lang::En, "00FF", 4,
         {" OPTIONAL BACKWARD CALL INDICATORS: 00FF",
          "  - In-band information indicator:   (A=0) no indication",
          "  - Call diversion may occur indicator:   (B=0) no indication",
          "  - Simple segmentation indicator:   (C=0) no additional information will be sent",
          "  - MLLP user indicator:   (D=0) no indication"}},
    };
    // The Russian row prints three lines where English prints four.
    for (const Case& c : cases) check(c);
}

// Unlike the fixed indicators, this parameter compares its contents with DLEN. So 01 against DLEN
// 4 raises a box, while empty contents with DLEN 0 decode. Only bits BA of the first octet are
// read: FC is 1111 1100, so BA = 00 and presentation is allowed.
TEST(IsupBackward, RedirectionNumberRestrictionMeasuresByItsOwnLength) {
    // Each language has one shared prefix, and every expected line appends its value text to it.
    const std::string en = "  - Presentation restricted indicator: ";
    const std::string ru = "  - Индикатор ограничения представления: ";
    // Values 10 and 11 fall back to one text per language: spare in English, пропущен in Russian.
    // Empty contents print that same fallback rather than an absent field. The English box title
    // is matched as given, with the word INDICATOR that the heading lacks.
    const Case cases[] = {
        {"restricted", subcl_40, Lang::En, "01", 2,
         {" REDIRECTION NUMBER RESTRICTION: 01", en + "  (BA=01) presentation restricted"}},
        {"allowed, bits H to C not read", subcl_40, Lang::Ru, "FC", 2,
         {" ОГРАНИЧЕНИЕ ПРЕДСТАВЛЕНИЯ НОМЕРА ПЕРЕНАПРАВЛЕНИЯ: FC", ru + "  (BA=00) представление разрешено"}},
        {"value 10", subcl_40, Lang::En, "02", 2, {" REDIRECTION NUMBER RESTRICTION: 02", en + "  spare"}},
        {"value 11, Russian", subcl_40, Lang::Ru, "03", 2,
         {" ОГРАНИЧЕНИЕ ПРЕДСТАВЛЕНИЯ НОМЕРА ПЕРЕНАПРАВЛЕНИЯ: 03", ru + "  пропущен"}},
        // A length octet of 00: nothing to read, and nothing missing either.
        {"no contents", subcl_40, Lang::En, "", 0, {" REDIRECTION NUMBER RESTRICTION: ", en + "  spare"}},
        {"no contents, Russian", subcl_40, Lang::Ru, "", 0,
         {" ОГРАНИЧЕНИЕ ПРЕДСТАВЛЕНИЯ НОМЕРА ПЕРЕНАПРАВЛЕНИЯ: ", ru + "  пропущен"}},
        {"shorter than its length", subcl_40, Lang::En, "01", 4, {}, "REDIRECTION NUMBER RESTRICTION INDICATOR"},
        {"shorter than its length, Russian", subcl_40, Lang::Ru, "", 2, {},
         "ОГРАНИЧЕНИЕ ПРЕДСТАВЛЕНИЯ НОМЕРА ПЕРЕНАПРАВЛЕНИЯ"},
    };
    // Each row needs only its own contents and DLEN, with no earlier parameter involved.
    for (const Case& c : cases) check(c);
}

// Octet 1 holds the coding standard in bits 7-6 and the location in bits 4-1. Octet 2 holds the
// cause value in bits 7-1, and later octets are diagnostics. For 8291, 0x82 gives coding 00 and
// location 0010, and 0x91 = 1001 0001 gives cause 0010001, which is 17. These lines start with one
// space before the dash, not two.
TEST(IsupCause, DiagnosticsAndDefaults) {
    // In E19077, 0xE1 gives coding 11 and location 0001, 0x90 gives cause 16, and the octet 77
    // becomes a diagnostic line. In AAE800, 0xE8 gives cause 1101000, which is 104. It has no row,
    // so the value prints as bits, yet a diagnostic name still appears. C7 = 1100 0111 gives
    // coding 10 and location 0111, with the cause absent.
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
    // Cut-short cause rows expect only the box, while whole rows of any size down to none decode.
    for (const Case& c : cases) check(c);
}

// For nature of connection, BA is bits 2-1, DC is bits 4-3, and E is bit 5, the low bit of the
// first hex digit. F0 gives E = 1 and BA = DC = 00. E5 = 1110 0101 gives BA = 01, DC = 01 and E =
// 0. Both decode with DLEN 0, since the parameter is fixed.
TEST(IsupForward, EdgeCases) {
    // In redirection information 03, CBA = 011 and the original reason is 0000. With no second
    // octet, the Russian counter line ends without digits. In 5F76, 0x76 = 0111 0110 gives KJI =
    // 110, printed in binary. Empty contents print CBA = 111 and spare rather than absent fields.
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
    // User-to-user bit H is read only for a response. EE has A = 0, so H prints as spare though it
    // is set, while F9 = 1111 1001 has A = 1 and H = 1, which reads discarded. In EE, CB = 11 from
    // bits 3-2, ED = 01 from bits 5-4 and GF = 11 from bits 7-6.
    for (const Case& c : cases) check(c);
}

// Single-code parameters print the contents, a dash and then the value. Calling party's category
// prints every octet it is given in binary, so 0A00 gives sixteen bits and then spare. The
// transmission medium requirement reads only its first octet, so 0203 prints 00000010.
TEST(IsupCodes, EdgeCases) {
    // Category 10 is spare in English but has a Russian row. 25 has no medium requirement row and
    // prints unknown. In FF01, bit 8 of 0xFF is 1, so it is the last octet, and the notification
    // bits 1111111 have no row. The second octet 01 reaches only the heading.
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
          "  - Индикатор расширения:   (0) информация продолжается в следующем октете",
          "  - Индикатор уведомления:    не используется в ISUP-R"}},
        {"notification without a row, second octet shown only", subcl_2C, Lang::En, "FF01", 4,
         {" GENERIC NOTIFICATION INDICATOR: FF01",
          "  - Extension indicator:   (1) last octet",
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
    // Transmission medium requirement prime in Russian appends nothing even for the whole octet 00
    // against DLEN 2, so its silence is not a length fault.
    for (const Case& c : cases) check(c);
}

// A length fault selects, in the typed message text, the characters where the parameter's contents
// lie, and raises one box with the length prompt.
TEST(IsupFaults, LengthFaultSelectsTheContentsTyped) {
    test::Bench b;
    b.d.ctl.lang = Lang::En;
    // Spaces and a CR LF sit between the typed digits. To find the contents 031321, the selection
    // must therefore count those characters; the contents start at index 10, after "8500 0A04 ".
    b.d.txtMessage().text = "8500 0A04 0313\r\n21";
    // DLEN 8 announces eight digits against the six given, which makes this a length fault.
    b.d.DLEN = 8;
    subcl_0A(b.d, "031321");
    // The ASSERT stops the test unless exactly one box was raised, so boxes[0] is read only when
    // it exists.
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt,
              " Length of an information element does not correspond(meet) to the indicator of length for the given "
              "element. ");
    // Index 10 is the 0 of 0313. The selection then runs 8 characters, 0313, CR, LF and 21, so the
    // line break is counted inside it.
    EXPECT_EQ(b.d.txtMessage().selStart, 10);
    EXPECT_EQ(b.d.txtMessage().selLength, 8);
    // Nothing is appended to the output once the length fault is raised.
    EXPECT_EQ(b.d.OUTTEXT, "");
}

}  // namespace
}  // namespace velmora
