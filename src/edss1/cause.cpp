// The cause element: coding standard, location, the recommendation when octet 3a is
// present (English only), the cause value and the name of the diagnostic the cause
// value carries. The tables are the shared cause tables; what this element words
// otherwise, or does not have, is written below as their differences.
#include "edss1/decoders.h"
#include "elements/cause_tables.h"
#include "elements/lines.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr Text kName = {"CAUSE", "ИНДИКАТОРЫ ПРИЧИН"};

constexpr Text kCodingLabel = {" - Coding standard: ", " - Стандарт кодирования: "};
constexpr Text kLocationLabel = {" - Location: ", " - Определение места: "};
constexpr Text kRecommendationLabel = {" - Recommendation: ", ""};
constexpr Text kCauseLabel = {" - Cause Value: cause number #", " - Значение причины: номер причины #"};
constexpr Text kDiagnosticLabel = {" - Diagnostic(s): ", " - Диагностика: "};

// A Russian cause value without a row.
constexpr std::string_view kNotDss1 = " - не принадлежит DSS1";

// Coding standard: one text in each language worded otherwise.
constexpr auto kCodingOverridden = table({
    {"01", {" (01) reserved for other international standards", ""}},
    {"11", {"", " (11) специфический стандарт для идентифицированного определения места"}},
});
constexpr cause::Edits kCodingEdits{{}, {}, kCodingOverridden};

// Cause values: fourteen causes this element does not have, one it adds, and texts
// worded otherwise.
constexpr std::string_view kCauseLeftOut[] = {
    "0000100", "0000101", "0001000", "0001001", "0010100", "0100111", "0101000",  // 4 5 8 9 20 39 40
    "0101110", "0110101", "0110111", "0111110", "1010111", "1100111", "1101110",  // 46 53 55 62 87 103 110
};
constexpr auto kCauseAdded = table({
    {"1011001", {"89 - Called user not member of CUG", "89 - вызываемый пользователь не является членом ЗГП"}},
});
constexpr auto kCauseOverridden = table({
    {"0000111", {"7 - Call awarded and being delivered in an established chanel", ""}},
    {"0010001", {"", "17 - пользователь занят"}},
    {"0010011", {"", "19 - пользователь не отвечает"}},
    {"0011100", {"28 - Invalid number format", ""}},
    {"0011110", {"30 - Responce to STATUS ENQUIRY", ""}},
    {"1011000", {"88 - Non-existent closed user group", ""}},
    {"1011010", {"90 - Called user belongs to CUG", "90 - вызываемый пользователь принадлежит ЗГП"}},
    {"1100011", {"99 - Information element non-existent or not implemented", ""}},
});
constexpr cause::Edits kCauseEdits{kCauseLeftOut, kCauseAdded, kCauseOverridden};

// English diagnostic names: ten causes without one, one added, seven worded otherwise.
constexpr std::string_view kDiagnosticLeftOutEn[] = {
    "0000001", "0000011", "0010000", "0010001", "0110001",  // 1 3 16 17 49
    "0111001", "0111010", "1000001", "1100111", "1101000",  // 57 58 65 103 104
};
constexpr auto kDiagnosticAddedEn = table({
    {"1011000", {" Incompatible parameter", ""}},  // 88
});
constexpr auto kDiagnosticOverriddenEn = table({
    {"0010101", {" User supplied diagnostic", ""}},                   // 21
    {"0010110", {" New destination", ""}},                            // 22
    {"0011101", {" Facility identification", ""}},                    // 29
    {"0110010", {" Facility identification", ""}},                    // 50
    {"1000101", {" Facility identification", ""}},                    // 69
    {"1100000", {" Information element identifier(s)", ""}},          // 96
    {"1100011", {" Information element identifier(s)", ""}},          // 99
});
constexpr cause::Edits kDiagnosticEditsEn{kDiagnosticLeftOutEn, kDiagnosticAddedEn, kDiagnosticOverriddenEn};

// Russian diagnostic names: the same causes, every name with a capital letter.
constexpr auto kDiagnosticOverriddenRu = table({
    {"0000001", {"", " Перегрузка рабочих условий"}},                             // 1
    {"0000010", {"", " Тождественность транзитной сети"}},                         // 2
    {"0000011", {"", " Перегрузка рабочих условий"}},                             // 3
    {"0010000", {"", " Перегрузка рабочих условий"}},                             // 16
    {"0010001", {"", " Индикатор CCBS"}},                                         // 17
    {"0010101", {"", " Состояние отклоненного вызова"}},                          // 21
    {"0010110", {"", " Номер вызывающей стороны"}},                               // 22
    {"0011101", {"", " Наименование параметра"}},                                 // 29
    {"0101011", {"", " Идентификатор информационного элемента сброшен"}},         // 43
    {"0110001", {"", " Состояние"}},                                              // 49
    {"0110010", {"", " Наименование параметра"}},                                 // 50
    {"0111001", {"", " Тождественность свойств"}},                                // 57
    {"0111010", {"", " Тождественность свойств"}},                                // 58
    {"1000001", {"", " Тождественность свойств"}},                                // 65
    {"1000010", {"", " Тип канала"}},                                             // 66
    {"1000101", {"", " Наименование параметра"}},                                 // 69
    {"1010010", {"", " Тождественность канала"}},                                 // 82
    {"1010110", {"", " Очистка причины"}},                                        // 86
    {"1100000", {"", " Информационный элемент опознан"}},                         // 96
    {"1100001", {"", " Тип сообщения"}},                                          // 97
    {"1100010", {"", " Тип сообщения"}},                                          // 98
    {"1100011", {"", " Наименование параметра"}},                                 // 99
    {"1100100", {"", " Информационный элемент опознан"}},                         // 100
    {"1100101", {"", " Тип сообщения"}},                                          // 101
    {"1100110", {"", " Номер таймера"}},                                          // 102
    {"1100111", {"", " Наименование параметра(ов)"}},                             // 103
    {"1101000", {"", " Наименование параметра(ов), наименования сообщения"}},     // 104
});
constexpr cause::Edits kDiagnosticEditsRu{{}, {}, kDiagnosticOverriddenRu};

// Recommendation (octet 3a, English only).
constexpr auto kRecommendation = table({
    {"0000000", {" (0000000) Q.931", ""}},
    {"0000011", {" (0000011) X.21", ""}},
    {"0000100", {" (0000100) X.25", ""}},
    {kAnyValue, {" reserved", ""}},
});

}  // namespace

void CAUSE(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kName, contents)) return;
    BIN(d, contents);
    const Lang lang = d.lang();
    edss1::addHeader(d, kName, contents);
    plainLine(d, kCodingLabel, cause::codingStandardText(lang, bitsAt(d, 2, 2), kCodingEdits));
    plainLine(d, kLocationLabel, cause::locationText(lang, bitsAt(d, 5, 4)));
    // Bit 8 of octet 3 clear: octet 3a, the recommendation, comes before the cause value.
    long long causeAt = 10;
    if (bitsAt(d, 1) == "0") {
        if (lang == Lang::En)
            fieldLine(d, kRecommendationLabel, kRecommendation, bitsAt(d, 10, 7));
        causeAt = 18;
    }
    const std::string_view value = bitsAt(d, causeAt, 7);
    plainLine(d, kCauseLabel, cause::causeValueText(lang, value, kNotDss1, kCauseEdits));
    plainLine(d, kDiagnosticLabel,
             cause::diagnosticText(lang, value, lang == Lang::En ? kDiagnosticEditsEn : kDiagnosticEditsRu));
}

}  // namespace velmora
