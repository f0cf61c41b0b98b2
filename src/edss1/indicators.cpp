// Facility, progress indicator, notification indicator, restart indicator and date/time.
// Each reads its fields from the bits of its whole contents: octet 3 holds positions 1-8,
// the next octet 9-16, and so on.
#include "edss1/decoders.h"
#include "elements/cause_tables.h"
#include "elements/lines.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using edss1::addHeader;
using edss1::bitsText;
using edss1::octetEnds;

constexpr Text kFacility = {"FACILITY", "УСЛУГИ"};
constexpr Text kProgress = {"PROGRESS INDICATOR", "ПРОГРЕСС-ИНДИКАТОР"};
constexpr Text kNotification = {"NOTIFICATION INDICATOR", "ИНДИКАТОР СООБЩЕНИЯ"};
constexpr Text kRestart = {"RESTART INDICATOR", "ИНДИКАТОР РЕСТАРТА"};
constexpr Text kDateTime = {"DATA/TIME", "ДАТА/ВРЕМЯ"};

// ---- Facility: the first component's tag and length, then its contents in binary.

constexpr Text kServiceLabel = {" - Service discriminator: ", " - Дискриминатор службы: "};
constexpr Text kClassLabel = {" - Class: ", " - Класс: "};
constexpr Text kFormLabel = {" - Form: ", " - Форма: "};
constexpr Text kTagLabel = {" - Component tag: ", " - Составляющая отметка: "};
constexpr Text kLengthFormatLabel = {" - Lenght format: ", " - Формат длины: "};
constexpr Text kComponentLengthLabel = {" - Lenght of component (in binary): ",
                                        " - Длина компонента (в двоичном коде): "};
constexpr Text kComponentLabel = {
    " - Component contents (see CCITT Recommendations X.208 and X.209 for a complete definition of the "
    "Abstract Syntax Notation 1): ",
    " - Составляющее содержание (См. Рекомендации CCITT X.208 and X.209 for a complete definition of the "
    "Abstract Syntax Notation 1): "};

// Service discriminator (bits 5-1 of octet 3).
constexpr auto kServiceDiscriminator = table({
    {"10001", {" (10001) supplementary service applications", " (10001) дополнительные сервисные прикладные программы"}},
    {kAnyValue, {" reserved", " зарезервирован"}},
});

// Class of the component's tag (bits 8-7 of octet 4).
constexpr auto kClass = table({
    {"10", {" (10) context-specific", " (10) контекстно-специфический"}},
    {kAnyValue, {" reserved", " зарезервирован"}},
});

// Form (bit 6 of octet 4).
constexpr auto kForm = table({
    {"1", {" (1) constructor", " (1) конструктор"}},
    {"0", {" (0) reserved", " (0) зарезервирована"}},
});

// Component tag (bits 5-1 of octet 4).
constexpr auto kComponentTag = table({
    {"00001", {" (00001) invoke", " (00001) активизация"}},
    {"00010", {" (00010) return result", " (00010) возвращение результата"}},
    {"00011", {" (00011) return error", " (00011) ошибка возврата"}},
    {"00100", {" (00100) reject", " (00100) отклонена"}},
    {kAnyValue, {" reserved", " зарезервирована"}},
});

// Length format (bit 8 of octet 5).
constexpr auto kLengthFormat = table({
    {"0", {" (0) lenght of the component lenght field is on octet", " (0) размер компонента длины поля включен в октет"}},
    {"1", {" (1) reserved", " (1) зарезервирована"}},
});

// ---- Progress indicator.

constexpr Text kCodingLabel = {" - Coding standard: ", " - Стандарт кодирования: "};
constexpr Text kLocationLabel = {" - Location: ", " - Определение места: "};
constexpr Text kDescriptionLabel = {" - Progress description: ", " - Описание изменения: "};

// The coding standard words the Russian text of 01 otherwise.
constexpr auto kProgressCodingRu = table({
    {"01", {"", " (01) зарезервирован для других международных стандартов"}},
});
constexpr auto kProgressCoding = patched(edss1::kCodingStandard, kProgressCodingRu);

// Location: the cause's locations without the transit network, three Russian texts
// worded otherwise, and its own text for values without a row.
constexpr std::string_view kLocationLeftOut[] = {"0011"};
constexpr auto kLocationOverridden = table({
    {"0001", {"", " (0001) закрытая сеть, обслуживающая локального пользователя"}},
    {"0101", {"", " (0101) закрытая сеть, обслуживающая удаленного пользователя"}},
    {"1010", {"", " (1010) сеть вне пункта взаимодействия"}},
});
constexpr cause::Edits kLocationEdits{kLocationLeftOut, {}, kLocationOverridden};
constexpr Otherwise kLocationOther = {{" reserved"}, {" зарезервировано"}};

// Progress description (bits 7-1 of octet 4).
constexpr auto kProgressDescription = table({
    {"0000001", {" (0000001) №1 - Call is not end-to-end ISDN: futher progress information may be available in-band",
                 " (0000001) №1 - Соединение проходит не только через ISDN"}},
    {"0000010", {" (0000010) №2 - Destination address is non-ISDN",
                 " (0000010) №2 - Вызываемое оборудование не относится к ISDN"}},
    {"0000011", {" (0000011) №3 - Origination address is non-ISDN",
                 " (0000011) №3 - Вызывающее оборудование не относится к ISDN"}},
    {"0000100", {" (0000100) №4 - Call has returned to the ISDN", " (0000100) №4 - Вызов возвращен к ISDN"}},
    {"0001000", {" (0001000) №8 - In-band information or appropriate pattern now available",
                 " (0001000) №8 - по В-каналу возможна передача акустических сигналов"}},
    {kAnyValue, {" reserved", " зарезервировано"}},
});

// ---- Notification indicator: its values without a row say "reserved" in both languages.

constexpr Text kNotificationLabel = {" - Notification description: ", " - Описание сообщения: "};

constexpr auto kNotificationDescription = table({
    {"0000000", {" (0000000) user suspended", " (0000000) пользователь приостановил"}},
    {"0000001", {" (0000001) user resumed", " (0000001) пользователь продолжил"}},
    {"0000010", {" (0000010) bearer service change", " (0000010) изменяется служба предъявителя"}},
    {kAnyValue, {" reserved", " reserved"}},
});

// ---- Restart indicator.

constexpr auto kRestartClass = table({
    {"000", {" (000) indicated channels", " (000) обозначенные каналы"}},
    {"110", {" (110) single interface", " (110) одиночный интерфейс"}},
    {"111", {" (111) all interfaces", " (111) все интерфейсы"}},
    {kAnyValue, {" reserved", " зарезервированный"}},
});

// ---- Date/time: year, month, day, hour and minute, one octet each, in binary.

constexpr Text kDateTimeLabels[] = {
    {" - Year (in binary code): ", " - Год (в двоичном коде): "},
    {" - Month (in binary code): ", " - Месяц (в двоичном коде): "},
    {" - Day (in binary code): ", " - День (в двоичном коде): "},
    {" - Hour (in binary code): ", " - Час (в двоичном коде): "},
    {" - Minute (in binary code): ", " - Минута (в двоичном коде): "},
};

}  // namespace

void FACILITY(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kFacility, contents)) return;
    BIN(d, contents);
    if (!octetEnds(d, 1, kFacility, {octet::kEn3, octet::kRu3})) return;
    addHeader(d, kFacility, contents);
    fieldLine(d, kServiceLabel, kServiceDiscriminator, bitsAt(d, 4, 5));
    fieldLine(d, kClassLabel, kClass, bitsAt(d, 9, 2));
    fieldLine(d, kFormLabel, kForm, bitsAt(d, 11));
    fieldLine(d, kTagLabel, kComponentTag, bitsAt(d, 12, 5));
    fieldLine(d, kLengthFormatLabel, kLengthFormat, bitsAt(d, 17));
    plainLine(d, kComponentLengthLabel, bitsText(d, 18, 7));
    // Every octet after the length octet, to the end of the contents.
    plainLine(d, kComponentLabel, bitsText(d, 25, len(d.BITS) - 24));
}

void PROGRESS_INDICATOR(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kProgress, contents)) return;
    BIN(d, contents);
    if (!octetEnds(d, 1, kProgress, {octet::kEn3, octet::kRu3NoStop})) return;
    addHeader(d, kProgress, contents);
    fieldLine(d, kCodingLabel, kProgressCoding, bitsAt(d, 2, 2));
    plainLine(d, kLocationLabel, cause::locationText(d.lang(), bitsAt(d, 5, 4), kLocationEdits, kLocationOther));
    if (!octetEnds(d, 9, kProgress, {octet::kEn4, octet::kRu4NoStop})) return;
    fieldLine(d, kDescriptionLabel, kProgressDescription, bitsAt(d, 10, 7));
}

void NOTIFICATION_INDICATOR(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kNotification, contents)) return;
    BIN(d, contents);
    if (!octetEnds(d, 1, kNotification, {octet::kEn3, octet::kRu3NoStop})) return;
    addHeader(d, kNotification, contents);
    fieldLine(d, kNotificationLabel, kNotificationDescription, bitsAt(d, 2, 7));
}

void RESTART_INDICATOR(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kRestart, contents)) return;
    BIN(d, contents);
    if (!octetEnds(d, 1, kRestart, {octet::kEn3, octet::kRu3})) return;
    addHeader(d, kRestart, contents);
    fieldLine(d, kClassLabel, kRestartClass, bitsAt(d, 6, 3));
}

void DATA_TIME(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kDateTime, contents)) return;
    BIN(d, contents);
    addHeader(d, kDateTime, contents);
    long long pos = 1;
    for (const Text& label : kDateTimeLabels) {
        plainLine(d, label, bitsText(d, pos, 8));
        pos += 8;
    }
}

}  // namespace velmora
