// High layer compatibility: EDSS1 element 7D, and the contents of the ISUP user
// teleservice information parameter, which prints its own header line first. The
// element's own header line follows in both cases. No octet fault is reported: the
// extension bits of octets 3 and 4a are not examined.
#include "elements/coding_standard.h"
#include "elements/elements.h"
#include "elements/lines.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr Text kTitle = {"HIGH LAYER COMPATIBILITY", "СОВМЕСТИМОСТЬ ВЫСОКОГО УРОВНЯ"};
constexpr Text kHeader = {" HIGH LAYER COMPATIBILITY: ", " СОВМЕСТИМОСТЬ ВЫСОКОГО УРОВНЯ: "};
constexpr Text kCodingStandardLabel = {" - Coding standard: ", " - Стандарт кодирования: "};
constexpr Text kInterpretationLabel = {" - Interpretation: ", " - Интерпретация: "};
constexpr Text kPresentationLabel = {" - Presentation method of protocol profile: ",
                                     " - Способ представления профиля протокола: "};
constexpr Text kCharacteristicsLabel = {" - High layer characteristics identification: ",
                                        " - Идентификация характеристики высокого уровня: "};
constexpr Text kExtendedLabel = {" - Extended high layer characteristics identification: ",
                                 " - Расширенная идентификация характеристики высокого уровня: "};

constexpr auto kInterpretation = table({
    {"100", {" (100) First (primary only) high layer characteristics identification (in octet 4) to be used in the call",
             " (100) идентификатор первого (только первичного) высокого уровня характеристики (в октете 4) использовать в вызове"}},
    {kAnyValue, {" reserved", " зарезервирована"}},
});

constexpr auto kPresentation = table({
    {"01", {" (01) High layer protocol profile (without specification of attributes)",
            " (01) профиль протокола высокого уровня (без спецификации атрибутов)"}},
    {kAnyValue, {" reserved", " зарезервирован"}},
});

constexpr auto kCharacteristics = table({
    {"0000001", {" (0000001) Telephony (Recommendation G.711)", " (0000001) Телефония (Рекомендация G.711)"}},
    {"0000100", {" (0000100) Facsimile Group 2/3 (Recommendation T.62 F.182)",
                 " (0000100) 2/3 группа устройств факсимильной связи (Рекомендация T.62 F.182)"}},
    {"0100001", {" (0100001) Document application profile for Facsimile Group 4 Class 1 Facsimile (Recommendation T.503 F.184)",
                 " (0100001) Документ прикладного профиля устройств факсимильной связи группы 4 класс 1 (Рекомендация T.503 F.184)"}},
    {"0100100", {" (0100100) Document application profile for formatted mixed-mode (Recommendation T.501) Teletex service, basic and mixed mode of operation (Recommendation F.230) and facsimile service Group 4, Classes II and III (Recommendation F.184)",
                 " (0100100) Документ прикладного профиля для форматированного смешанного режима (Рекомендация F.230) и устройств факсимильной связи группы 4, классы II and III (Рекомендация F.184)"}},
    {"0101000", {" (0101000) Document application profile for Processable- form (Recommendation T.502) Teletex service, basic and processable mode of operation (Recommendation F.220)",
                 " (0101000) Документ прикладного профиля для формы обработки службы телетекста (Рекомендация T.502), основных и технологических режимов работы (Рекомендация F.220)"}},
    {"0110001", {" (0110001) Teletex service, basic mode of operation (Recommendations T.62, T.70 F.200)",
                 " (0110001) Телетекст, основной режим работы (Рекомендации T.62, T.70 F.200)"}},
    {"0110010", {" (0110010) Document application profile syntax-based videotex (Recommendations F.300 and T.102)",
                 " (0110010) Документ прикладного профиля синтаксис-основанного видеотекста (Рекомендации F.300 и T.102)"}},
    {"0110011", {" (0110011) International videotex interworking via gateways or interworking units (Recommendations F.300 and T.101)",
                 " (0110011) Международный видеотекст, взаимодействующий через шлюзы или устройства взаимодействия (Рекомендации F.300 и T.101)"}},
    {"0110101", {" (0110101) Telex service (Recommendation F.60)", " (0110101) Телекс (Рекомендация F.60)"}},
    {"0111000", {" (0111000) Message Handling Systems (MHS) (Recommendation X.400 series)",
                 " (0111000) Системы Обработки Сообщений (MHS) (Рекомендация серии X.400)"}},
    {"1000001", {" (1000001) OSI application (Recommendation X.200 series)",
                 " (1000001) прикладная программа OSI (Рекомендация серии X.200)"}},
    {"1011110", {" (1011110) Reserved for Maintenance", " (1011110) зарезервирована для технического обслуживания"}},
    {"1011111", {" (1011111) Reserved for Management", " (1011111) зарезервирована для управления"}},
    {kAnyValue, {" reserved", " зарезервирована"}},
});
// Octet 4a: the same but for the maintenance and management codes.
constexpr auto kExtendedOnly = table({
    {"1011110", {" (1011110) Not available for assignment", " (1011110) Не доступный для назначения"}},
    {"1011111", {" (1011111) Not available for assignment", " (1011111) Не доступный для назначения"}},
});
constexpr auto kExtended = patched(kCharacteristics, kExtendedOnly);

}  // namespace

void HIGH_LAYER_COMP(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kTitle, contents)) return;
    BIN(d, contents);
    plainLine(d, kHeader, contents);
    // The lines of octets 3 and 4 always stand; a field the contents do not hold says so.
    fieldLine(d, kCodingStandardLabel, kQ931CodingStandard, bitsAt(d, 2, 2));
    fieldLine(d, kInterpretationLabel, kInterpretation, bitsAt(d, 4, 3));
    fieldLine(d, kPresentationLabel, kPresentation, bitsAt(d, 7, 2));
    fieldLine(d, kCharacteristicsLabel, kCharacteristics, bitsAt(d, 10, 7));
    if (bitsAt(d, 9) == "0") fieldLine(d, kExtendedLabel, kExtended, bitsAt(d, 18, 7));
}

}  // namespace velmora
