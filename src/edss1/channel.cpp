// Channel identification: octet 3, then the octets that follow it in the order the
// element places them: the interface identifier (only when octet 3 announces it, one
// octet or more), the channel type/map octet, and the channel numbers.
#include "edss1/decoders.h"
#include "elements/lines.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr Text kName = {"CHANNEL IDENTIFICATION", "ИДЕНТИФИКАТОР КАНАЛА"};

constexpr Text kInterfacePresentLabel = {" - Interface identifier present: ", " - Идентификация интерфейса: "};
constexpr Text kInterfaceTypeLabel = {" - Interface type: ", " - Тип интерфейса: "};
constexpr Text kExclusiveLabel = {" - Preferred/exclusive: ", " - Предпочтение/исключительность: "};
constexpr Text kDChannelLabel = {" - D-channel indicator: ", " - Индикатор D-канала: "};
constexpr Text kSelectionLabel = {" - Information channel selection: ", " - Выбор информационного канала: "};
constexpr Text kInterfaceIdLabel = {" - Interface identifier: ", " - Идентификатор интерфейса: "};
constexpr Text kCodingLabel = {" - Coding standard: ", " - Стандарт кодирования: "};
constexpr Text kNumberMapLabel = {" - Number/map: ", " - Номер/таблица: "};
constexpr Text kChannelTypeLabel = {" - Channel type/map element type: ", " - Тип канала/тип элемента таблицы: "};
constexpr Text kChannelNumberLabel = {" - Channel number (in binary. See Recommendation I.431): ",
                                      " - Номер канала (в двоичном коде. Смотри Рекомендацию I.431): "};

constexpr auto kInterfacePresent = table({
    {"0", {" (0) interface implicity identified", " (0) неявно идентифицированный интерфейс"}},
    {"1", {" (1) interface explicity identified in one or more octets beginning with octet 3.1",
           " (1) неявно идентифицированный интерфейс в одном или более октетах, начинающихся с октета 3.1"}},
});

constexpr auto kInterfaceType = table({
    {"0", {" (0) basic interface", " (0) базовый доступ"}},
    {"1", {" (1) other interface: e.g. primary rate", " (1) первичный доступ"}},
});

constexpr auto kExclusive = table({
    {"0", {" (0) indicated channel is preffered", " (0) предпочтение указанному каналу"}},
    {"1", {" (1) exclusive: only the indicated channel is acceptable",
           " (1) исключительность: приемлем только выбранный канал"}},
});

constexpr auto kDChannel = table({
    {"0", {" (0) the channel identified is not the D-channel", " (0) идентифицированный канал - не D-канал"}},
    {"1", {" (1) the channel identified is the D-channel", " (1) идентифицированный канал - D-канал"}},
});

constexpr auto kSelection = table({
    {"00", {" (00) basic interface - no channel, other interfaces - no channel",
            " (00) базовый интерфейс  - никакой канал, другие интерфейсы - никакой канал"}},
    {"01", {" (01) basic interface - B1 channel, other interfaces - as indicated in following octet",
            " (01) базовый интерфейс - B1 канал, другие интерфейсы - как обозначено в следующем октете"}},
    {"10", {" (10) basic interface - B2 channel, other interfaces - reserved",
            " (10) базовый интерфейс - B2 канал, другие интерфейсы - зарезервированный"}},
    {"11", {" (11) basic interface - any channel, other interfaces - any channel",
            " (11) базовый интерфейс - любой канал, другие интерфейсы - любой канал"}},
});

constexpr auto kNumberMap = table({
    {"0", {" (0) channel is indicated by the number in the folowing octet",
           " (0) канал обозначен номером в следующем октете"}},
    {"1", {" (1) channel is indicated by the slot map (Map) in the folowing octet(s)",
           " (1) канал обозначен таблицей в следующих октетах"}},
});

constexpr auto kChannelType = table({
    {"0011", {" (0011) B-channel units", " (0011) блоки B-канала"}},
    {"0110", {" (0110) H0-channel units", " (0110) блоки H0-канала"}},
    {"1000", {" (1000) H11-channel units", " (1000) блоки H11-канала"}},
    {"1001", {" (1001) H12-channel units", " (1001) блоки H12-канала"}},
    {kAnyValue, {" reserved", " резервирован"}},
});

// The position in BITS of bit 8 of octet `n` of the contents (1 = octet 3).
constexpr long long octetAt(long long n) { return 8 * (n - 1) + 1; }

// Bits 7-1 of octet `n` as seven binary digits, or the absent text.
std::string sevenBits(const DECODER& d, long long n) {
    return edss1::bitsText(d, octetAt(n) + 1, 7);
}

}  // namespace

void CHANNEL_IDENTIFICATION(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kName, contents)) return;
    BIN(d, contents);
    edss1::addHeader(d, kName, contents);
    fieldLine(d, kInterfacePresentLabel, kInterfacePresent, bitsAt(d, 2));
    fieldLine(d, kInterfaceTypeLabel, kInterfaceType, bitsAt(d, 3));
    fieldLine(d, kExclusiveLabel, kExclusive, bitsAt(d, 5));
    fieldLine(d, kDChannelLabel, kDChannel, bitsAt(d, 6));
    fieldLine(d, kSelectionLabel, kSelection, bitsAt(d, 7, 2));

    const long long octets = len(contents) / 2;
    long long n = 2;  // the next octet after octet 3
    if (bitsAt(d, 2) == "1") {
        // Announced: the interface identifier, up to the octet whose bit 8 is set.
        bool last = false;
        do {
            plainLine(d, kInterfaceIdLabel, sevenBits(d, n));
            last = bitsAt(d, octetAt(n)) != "0";
            ++n;
        } while (!last && n <= octets);
    }
    if (n > octets) return;
    const long long at = octetAt(n);
    fieldLine(d, kCodingLabel, edss1::kCodingStandard, bitsAt(d, at + 1, 2));
    fieldLine(d, kNumberMapLabel, kNumberMap, bitsAt(d, at + 3));
    fieldLine(d, kChannelTypeLabel, kChannelType, bitsAt(d, at + 4, 4));
    for (++n; n <= octets; ++n) plainLine(d, kChannelNumberLabel, sevenBits(d, n));
}

}  // namespace velmora
