#include <gtest/gtest.h>

#include <set>
#include <string>

#include "elements/cause_tables.h"

namespace velmora {
namespace {

// The number a seven-bit key stands for, as the cause texts spell it.
std::string decimalOf(std::string_view bits) {
    int v = 0;
    for (char b : bits) v = v * 2 + (b == '1');
    return std::to_string(v);
}

TEST(CauseTables, EveryCauseTextCarriesTheNumberOfItsKey) {
    const auto rows = cause::causeValues();
    EXPECT_EQ(rows.size(), 67u);
    std::set<std::string_view> keys;
    for (const Row& row : rows) {
        EXPECT_EQ(row.bits.size(), 7u) << row.bits;
        EXPECT_TRUE(keys.insert(row.bits).second) << row.bits;
        const std::string prefix = decimalOf(row.bits) + " - ";
        EXPECT_EQ(row.text.en.substr(0, prefix.size()), prefix) << row.text.en;
        EXPECT_EQ(row.text.ru.substr(0, prefix.size()), prefix) << row.text.ru;
    }
    std::set<std::string_view> diagnosticKeys;
    for (const Row& row : cause::diagnostics()) EXPECT_TRUE(diagnosticKeys.insert(row.bits).second) << row.bits;
    EXPECT_EQ(diagnosticKeys.size(), 27u);
}

TEST(CauseTables, ValuesWithAndWithoutRows) {
    struct Case {
        std::string (*text)(Lang, std::string_view, const cause::Edits&);
        std::string_view bits, en, ru;
    };
    const Case cases[] = {
        {cause::codingStandardText, "00", " (00) CCITT standardized coding as described below",
         " (00) кодирование стандартизированное CCITT"},
        {cause::codingStandardText, "", " field absent", " поле отсутствует"},
        {cause::locationText, "0010", " (0010) public network serving the local user",
         " (0010) сеть общего пользования, обслуживающая локального пользователя"},
        {cause::locationText, "0110", " reserved", "0110 резервировано"},
        {cause::locationText, "1111", " reserved", "1111 резервировано"},
        {cause::diagnosticText, "0010000", " Condition", " перегрузка рабочих условий"},
        {cause::diagnosticText, "1101000", " Parameter name(s), message name",
         " наименование параметра(ов), наименования сообщения"},
        {cause::diagnosticText, "0011111", " is absent", " не представлена"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(Lang::En, c.bits, cause::kNoEdits), c.en) << c.bits;
        EXPECT_EQ(c.text(Lang::Ru, c.bits, cause::kNoEdits), c.ru) << c.bits;
    }
}

TEST(CauseTables, CauseValueWithoutRowShowsItsBits) {
    const std::string_view isupR = " - не принадлежит ISUP-R";
    EXPECT_EQ(cause::causeValueText(Lang::En, "0010001", isupR), "17 - User busy");
    EXPECT_EQ(cause::causeValueText(Lang::Ru, "0010001", isupR), "17 - абонент занят");
    EXPECT_EQ(cause::causeValueText(Lang::Ru, "0001010", isupR), "0001010 - не принадлежит ISUP-R");
    EXPECT_EQ(cause::causeValueText(Lang::En, "0001010", isupR), " (0001010) value not in the table");
    EXPECT_EQ(cause::causeValueText(Lang::En, "1101000", isupR), " (1101000) value not in the table");
    EXPECT_EQ(cause::causeValueText(Lang::En, "", isupR), " field absent");
    EXPECT_EQ(cause::causeValueText(Lang::Ru, "", isupR), " поле отсутствует");
}

// A second protocol's differences, written as data: a row left out, a row added and
// texts overridden in one language only.
TEST(CauseTables, EditsLeaveOutAddAndOverride) {
    static constexpr std::string_view kLeftOut[] = {"0000100"};
    static constexpr Row kAdded[] = {
        {"1011001", {"89 - Called user not member of CUG", "89 - вызываемый пользователь не является членом ЗГП"}}};
    static constexpr Row kOverridden[] = {
        {"0000111", {"7 - Call awarded and being delivered in an established chanel", ""}},
        {"0010001", {"", "17 - пользователь занят"}}};
    const cause::Edits edits{kLeftOut, kAdded, kOverridden};
    const std::string_view dss1 = " - не принадлежит DSS1";

    EXPECT_EQ(cause::causeValueText(Lang::Ru, "0000100", dss1, edits), "0000100 - не принадлежит DSS1");
    EXPECT_EQ(cause::causeValueText(Lang::En, "0000100", dss1, edits), " (0000100) value not in the table");
    EXPECT_EQ(cause::causeValueText(Lang::En, "1011001", dss1, edits), "89 - Called user not member of CUG");
    EXPECT_EQ(cause::causeValueText(Lang::En, "0000111", dss1, edits),
              "7 - Call awarded and being delivered in an established chanel");
    EXPECT_EQ(cause::causeValueText(Lang::Ru, "0000111", dss1, edits), "7 - вызов по ведомственному каналу");
    EXPECT_EQ(cause::causeValueText(Lang::En, "0010001", dss1, edits), "17 - User busy");
    EXPECT_EQ(cause::causeValueText(Lang::Ru, "0010001", dss1, edits), "17 - пользователь занят");
    // The shared table itself is untouched.
    EXPECT_EQ(cause::causeValueText(Lang::Ru, "0000100", dss1), "4 - посылка специального тонального сигнала");

    static constexpr Row kCoding[] = {{"01", {" (01) reserved for other international standards", ""}}};
    const cause::Edits coding{{}, {}, kCoding};
    EXPECT_EQ(cause::codingStandardText(Lang::En, "01", coding), " (01) reserved for other international standards");
    EXPECT_EQ(cause::codingStandardText(Lang::Ru, "01", coding), " (01) стандарт ISO/IEC");
}

}  // namespace
}  // namespace velmora
