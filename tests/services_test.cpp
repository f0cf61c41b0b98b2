/*
 * Checks the shared decoding helpers one at a time: substring cutting, hex to bit strings, the
 * length octet, IA5 text, Windows-1251 and UTF-8 conversion, printable text, table lookups for
 * field values, the fault boxes and the selection of a faulty tail. Most tests build a Bench and
 * then read either the fields its DECODER is left with or the message boxes its platform recorded.
 * Nothing is shared between tests, so each one starts from a fresh Bench or from plain inputs.
 */
#include <gtest/gtest.h>

#include "elements/printable.h"
#include "services/cut.h"
#include "services/fields.h"
#include "services/services.h"
#include "support.h"

namespace velmora {
namespace {

using test::Bench;

// Positions count from 1, and a start before 1 still uses up count. {0, 2} covers positions 0 and
// 1, so only "A" is left; {-1, 4} covers positions -1 through 2, giving "AB". A negative count
// gives empty text.
TEST(Cut, ReturnsOnlyWhatExists) {
    struct Case { long long start, count; std::string_view want; };
    const Case cases[] = {
        {1, 2, "AB"}, {3, 10, "CDE"}, {5, 1, "E"}, {6, 1, ""}, {100, 3, ""},
        {1, 0, ""}, {2, -1, ""}, {0, 2, "A"}, {-5, 3, ""}, {-1, 4, "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(mid("ABCDE", c.start, c.count), c.want) << c.start << "," << c.count;
    EXPECT_EQ(mid("ABCDE", 4), "DE");
    EXPECT_EQ(mid("", 1, 5), "");
}

// Each hex digit becomes its four bits, most significant first, so "A5F" gives 1010, 0101, 1111 in
// a row.
TEST(Bin, FourBitsPerDigit) {
    Bench b;
    BIN(b.d, "");
    EXPECT_EQ(b.d.BITS, "");
    BIN(b.d, "1");
    EXPECT_EQ(b.d.BITS, "0001");
    BIN(b.d, "A5F");
    EXPECT_EQ(b.d.BITS, "101001011111");
    BIN(b.d, "0123456789ABCDEF");
    EXPECT_EQ(b.d.BITS, "0000000100100011010001010110011110001001101010111100110111101111");
}

// DLEN is the first octet's value doubled: "0A" is 10, so DLEN is 20. BITS takes every digit of
// the argument, so "0A77" still gives 16 bits while DLEN comes from "0A" alone.
TEST(Dlina, FirstOctetDoubled) {
    struct Case { std::string_view arg; long long dlen; std::string_view bits; };
    const Case cases[] = {{"03", 6, "00000011"}, {"0A", 20, "00001010"}, {"FF", 510, "11111111"},
                          {"00", 0, "00000000"}, {"0A77", 20, "0000101001110111"}};
    for (const Case& c : cases) {
        Bench b;
        dlina(b.d, std::string(c.arg));
        EXPECT_EQ(b.d.DLEN, c.dlen) << c.arg;
        EXPECT_EQ(b.d.BITS, c.bits);
    }
}

// With fewer than two digits there is no octet to read, so the earlier DLEN and BITS must survive
// untouched.
TEST(Dlina, ShortArgumentChangesNothing) {
    Bench b;
    b.d.DLEN = 14;
    b.d.BITS = "B";
    for (std::string_view arg : {"", "7"}) {
        dlina(b.d, std::string(arg));
        EXPECT_EQ(b.d.DLEN, 14);
        EXPECT_EQ(b.d.BITS, "B");
    }
}

TEST(Ia5, OneCharacterPerWholeOctet) {
    Bench b;
    IA5(b.d, "414243");
    EXPECT_EQ(b.d.IA5TEXT, "ABC");
    EXPECT_EQ(b.d.BITS, "010000010100001001000011");

    // A trailing odd digit is dropped: "31" and "32" become "12", and the lone "3" gives nothing.
    IA5(b.d, "31323");
    EXPECT_EQ(b.d.IA5TEXT, "12");

    // Upper half through Windows-1251; 00 is the character of code 0.
    IA5(b.d, "C0FFA8B98800");
    EXPECT_EQ(b.d.IA5TEXT, std::string("АяЁ№€") + std::string(1, '\0'));
}

// IA5TEXT is cleared even when no whole octet exists, so old text never leaks into the next
// result.
TEST(Ia5, NoWholeOctetNoCharacter) {
    Bench b;
    b.d.IA5TEXT = "old";
    IA5(b.d, "");
    EXPECT_EQ(b.d.IA5TEXT, "");
    IA5(b.d, "4");
    EXPECT_EQ(b.d.IA5TEXT, "");
}

// The extra argument has no effect. The first call writes in the default Russian and the second in
// English, and both lines are appended to OUTTEXT in that order.
TEST(SubEnd, OneLineInTheChosenLanguage) {
    Bench b;
    subEND(b.d, "ignored");
    b.d.ctl.lang = Lang::En;
    subEND(b.d);
    EXPECT_EQ(b.d.OUTTEXT, " КОНЕЦ ПАРАМЕТРОВ\r\n END OF PARAMETERS\r\n");
}

TEST(Text, Windows1251AndUtf8) {
    EXPECT_EQ(cp1251ToUtf8("\xC0\xE1\xFF\xA8\xB8\xB9\x96"), "АбяЁё№–");
    EXPECT_EQ(decodeFileBytes("Привет"), "Привет");           // valid UTF-8 stays
    EXPECT_EQ(decodeFileBytes("\xCF\xF0\xE8"), "При");         // anything else is 1251
    EXPECT_EQ(charCount("AБ\r\n"), 4u);
    EXPECT_EQ(charCount("\xFF\xFE"), 2u);                      // stray bytes count one each
    EXPECT_EQ(toUtf8(toU32("Ёж A")), "Ёж A");
    // Ё and ж take two bytes each, so the character at index 2 starts at byte 4.
    EXPECT_EQ(byteOffsetOfChar("ЁжA", 2), 4u);
}

// The trailing blank of "none " is kept exactly as written, as the lookup below shows.
constexpr Row kSatellite[] = {
    {"00", {"  (BA=00) none ", "  (BA=00) нет"}},
    {"01", {"  (BA=01) one", "  (BA=01) один"}},
};
// The kAnyValue row answers for every value missing from the rows before it, so "1" is shown as
// reserved.
constexpr Row kWithDefault[] = {
    {"0", {" (0) zero", " (0) ноль"}},
    {kAnyValue, {" reserved", " резерв"}},
};

// Characters from a message never end, break or hide a line: control characters become
// their pictures, the rest stays as it is.
TEST(Text, PrintableShowsControlCharactersAsSigns) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"A\tB", "A\u2409B"},
        {std::string("\0\r\n", 3), "\u2400\u240D\u240A"},
        {"\x7F", "\u2421"},
        {"\xC2\x98", "\uFFFD"},               // a C1 control (Windows-1251 code 98)
        {"\xD0\x96\xE2\x84\x96", "Ж№"},      // two and three bytes, kept
        {"\x85", "\uFFFD"},                    // a stray byte of a C1 code
        {"\xE9", "\u00E9"},                    // a stray byte above them: its own code
    };
    for (const auto& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.in;
}

// An unlisted value keeps the style's label and value, as in "(BA=11)", followed by the language's
// "not in the table" text. An empty value gives the absent text, indented by two blanks with this
// style and by one with kQ931Style.
TEST(Fields, OneRuleForEveryMissingText) {
    const FieldStyle isup{2, "BA"};
    EXPECT_EQ(valueText(Lang::En, kSatellite, "00", isup), "  (BA=00) none ");
    EXPECT_EQ(valueText(Lang::Ru, kSatellite, "01", isup), "  (BA=01) один");
    EXPECT_EQ(valueText(Lang::En, kSatellite, "11", isup), "  (BA=11) value not in the table");
    EXPECT_EQ(valueText(Lang::Ru, kSatellite, "11", isup), "  (BA=11) значение не предусмотрено");
    EXPECT_EQ(valueText(Lang::En, kSatellite, "", isup), "  field absent");
    EXPECT_EQ(valueText(Lang::Ru, kWithDefault, "", kQ931Style), " поле отсутствует");
    EXPECT_EQ(valueText(Lang::En, kWithDefault, "1", kQ931Style), " reserved");
    EXPECT_EQ(valueText(Lang::En, kWithDefault, "0", kQ931Style), " (0) zero");
    EXPECT_EQ(unlistedText(Lang::En, "0101", kQ931Style), " (0101) value not in the table");
    // A field cut short at the end of the bits is absent, not a shorter value.
    EXPECT_EQ(fieldBits("10101", 4, 3), "");
    EXPECT_EQ(fieldBits("10101", 3, 3), "101");
}

// The prompt and title follow the language chosen at the time of each call, with the English name
// first in the pair. The second call selects "12" in "0A 02 12" at index 6, length 2.
TEST(Faults, LengthBoxFollowsTheLanguageAndLocates) {
    Bench b;
    b.d.txtMessage().text = "0A 02 12";
    lengthFault(b.d, {"CALLED PARTY NUMBER", "НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА"}, "0212");
    b.d.ctl.lang = Lang::En;
    lengthFault(b.d, {"CALLED PARTY NUMBER", "НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА"}, "12");
    ASSERT_EQ(b.platform.boxes.size(), 2u);
    EXPECT_EQ(b.platform.boxes[0].prompt, " Длина информационного элемента не соответствует индикатору длины для данного элемента.");
    EXPECT_EQ(b.platform.boxes[0].title, "НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА");
    EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Exclamation);
    EXPECT_EQ(b.platform.boxes[1].prompt,
              " Length of an information element does not correspond(meet) to the indicator of length for the given element. ");
    EXPECT_EQ(b.platform.boxes[1].title, "CALLED PARTY NUMBER");
    EXPECT_EQ(b.d.txtMessage().selStart, 6);
    EXPECT_EQ(b.d.txtMessage().selLength, 2);
}

// The prompt comes from the Russian half of the pair, and neither the selection nor ERRPOS moves.
TEST(Faults, OctetBoxDoesNotLocate) {
    Bench b;
    b.d.txtMessage().text = "0402";
    b.d.txtMessage().selStart = 1;
    octetFault(b.d, {"BEARER CAPABILITY", "ПЕРЕНОСИМАЯ ВОЗМОЖНОСТЬ"}, {octet::kEn3, octet::kRu3NoStop});
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt, " Ошибка в 3 октете информационного элемента");
    EXPECT_EQ(b.d.txtMessage().selStart, 1);
    EXPECT_EQ(b.d.ERRPOS, 0);
}

// The selection runs from the first matched digit to the end of the text. In "C5 81\r\n40 00", 12
// characters long, that is index 3 onward, 9 characters.
TEST(Mistake, TypedSelectsTheTailWithItsBlanksAndBreaks) {
    Bench b;
    TextBoxState& box = b.d.txtMessage();
    box.text = "C5 81\r\n40 00";
    MISTAKE(b.d, "814000");  // walks back over 0 0 _ 0 4 \n \r 1 8
    EXPECT_EQ(box.selStart, 3);
    EXPECT_EQ(box.selLength, 9);

    // Empty contents, or more digits than the text holds: the selection stays.
    MISTAKE(b.d, "");
    MISTAKE(b.d, "0123456789ABCDEF");
    EXPECT_EQ(box.selStart, 3);
    EXPECT_EQ(box.selLength, 9);

    // Characters, not bytes.
    box.text = "ё 12";
    // ё counts as one character, so "12" starts at index 2, not at byte 3.
    MISTAKE(b.d, "12");
    EXPECT_EQ(box.selStart, 2);
    EXPECT_EQ(box.selLength, 2);
}

}  // namespace
}  // namespace velmora
