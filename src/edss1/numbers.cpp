// Party numbers and subaddresses: called and calling party number, called and
// calling party subaddress. Number digits and subaddress information are shown as
// IA5 characters.
#include "edss1/decoders.h"
#include "elements/lines.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using edss1::addHeader;

constexpr Text kCalledNumber = {"CALLED PARTY NUMBER", "НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА"};
constexpr Text kCallingNumber = {"CALLING PARTY NUMBER", "НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА"};
constexpr Text kCalledSub = {"CALLED PARTY SUBADDRESS", "ПОДАДРЕС ВЫЗЫВАЕМОГО АБОНЕНТА"};
constexpr Text kCallingSub = {"CALLING PARTY SUBADDRESS", "ПОДАДРЕС ВЫЗЫВАЮЩЕГО АБОНЕНТА"};

// The called party number's octet-3 box has its English title with a leading blank.
constexpr Text kCalledNumberOctetTitle = {" CALLED PARTY NUMBER", "НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА"};

constexpr Text kTypeOfNumberLabel = {" - Type of number: ", " - Тип номера: "};
constexpr Text kNumberingPlanLabel = {" - Numbering plan: ", " - План нумерации: "};
constexpr Text kDigitsLabel = {" - Number digits: ", " - Цифры номера: "};
constexpr Text kPresentationLabel = {" - Presentation indicator: ", " - Индикатор предоставления: "};
constexpr Text kScreeningLabel = {" - Screening indicator: ", " - Индикатор отображения: "};
constexpr Text kSubaddressTypeLabel = {" - Type of subaddress: ", " - Тип подадреса: "};
constexpr Text kOddEvenLabel = {" - Odd/even indicator: ", " - Индикатор четности/нечетности: "};
constexpr Text kSubaddressInfoLabel = {" - Subaddress information: ", " - Информация подадресации: "};

// Type of number (bits 7-5 of octet 3); the Russian texts are the called party number's.
constexpr auto kTypeOfNumber = table({
    {"000", {" (000) unknown", " (000) неизвестен"}},
    {"001", {" (001) international number", " (001) международный номер"}},
    {"010", {" (010) national number", " (010) национальный номер"}},
    {"011", {" (011) network specific number", " (011) номер сетевой службы"}},
    {"100", {" (100) subscriber number", " (100) абонентский номер"}},
    {"110", {" (110) abbreviated number", " (110) сокращенный номер"}},
    {"111", {" (111) reserved for extension", " (111) резервирован для расширения"}},
    {kAnyValue, {" reserved", " резервирован"}},
});

// Numbering plan identification (bits 4-1 of octet 3); Russian as for the type.
constexpr auto kNumberingPlan = table({
    {"0000", {" (0000) unknown", " (0000) неизвестен"}},
    {"0001", {" (0001) ISDN/Telephony numbering plan (CCITT Recommendation E.164/E.163)",
              " (0001) план нумерации ISDN/Телефония (CCITT Рекомендация E.164/E.163)"}},
    {"0011", {" (0011) data numbering plan (CCITT Recommendation X.121)",
              " (0011) план нумерации передачи данных (CCITT Рекомендация X.121)"}},
    {"0100", {" (0100) telex numbering plan (CCITT Recommendation F.69)",
              " (0100) план нумерации телекса (CCITT Рекомендация F.69)"}},
    {"1000", {" (1000) national standard numbering plan", " (1000) план нумерации национальный стандарт"}},
    {"1001", {" (1001) private numbering plan", " (1001) план нумерации закрытый"}},
    {"1111", {" (1111) reserved for extension", " (1111) резервирован для расширения"}},
    {kAnyValue, {" reserved", " резервирован"}},
});

// The calling party number words "reserved" otherwise in Russian.
constexpr auto kTypeOfNumberCallingRu = table({
    {"111", {"", " (111) зарезервированный для расширения"}},
    {kAnyValue, {"", " зарезервированный"}},
});
constexpr auto kNumberingPlanCallingRu = table({
    {"1111", {"", " (1111) зарезервированный для расширения"}},
    {kAnyValue, {"", " зарезервированный"}},
});

constexpr auto kCallingTypeOfNumber = patched(kTypeOfNumber, kTypeOfNumberCallingRu);
constexpr auto kCallingNumberingPlan = patched(kNumberingPlan, kNumberingPlanCallingRu);

// Presentation indicator (bits 7-6 of octet 3a).
constexpr auto kPresentation = table({
    {"00", {" (00) presentation allowed", " (00) предоставление разрешается"}},
    {"01", {" (01) presentation restricted", " (01) предоставление ограничено"}},
    {"10", {" (10) number not available due to interworking", " (10) номер недоступен для взаимодействия"}},
    {"11", {" (11) reserved", " (11) зарезервированный"}},
});

// Screening indicator (bits 2-1 of octet 3a).
constexpr auto kScreening = table({
    {"00", {" (00) user-provided, not screened", " (00) дан пользователем, не отображен"}},
    {"01", {" (01) user-provided, verified and passed", " (01) дан пользователем, проверен, передан"}},
    {"10", {" (10) user-provided, verified and failed", " (10) дан пользователем, проверить не удалось"}},
    {"11", {" (11) network provided", " (11) дан сетью"}},
});

// Type of subaddress (bits 7-5 of octet 3).
constexpr auto kSubaddressType = table({
    {"000", {" (000) NSAP (X.213/ISO 8348 AD2)", " (000) NSAP (X.213/ISO 8348 AD2)"}},
    {"010", {" (010) user specified", " (010) определяемый пользователем"}},
    {kAnyValue, {" reserved", " зарезервированный"}},
});

// Odd/even indicator (bit 4 of octet 3).
constexpr auto kOddEven = table({
    {"0", {" (0) even number or address signals", " (0) четное число адресных сигналов"}},
    {"1", {" (1) odd number or address signals", " (1) нечетное число адресных сигналов"}},
});

// The authority and format identifier of IA5 characters, octet 4 of a subaddress.
constexpr std::string_view kIa5Format = "50";

// Type of number and numbering plan of octet 3, whose bits BITS holds.
void addNumberType(DECODER& d, std::span<const Row> type, std::span<const Row> plan) {
    fieldLine(d, kTypeOfNumberLabel, type, bitsAt(d, 2, 3));
    fieldLine(d, kNumberingPlanLabel, plan, bitsAt(d, 5, 4));
}

// The number digits or subaddress information: the octets from digit `from` on.
void addCharacters(DECODER& d, Text label, std::string_view contents, long long from) {
    edss1::addIa5Line(d, label, mid(contents, from));
}

void partySubaddress(DECODER& d, Text name, std::string contents) {
    if (!lengthHolds(d, name, contents)) return;
    addHeader(d, name, contents);
    if (mid(contents, 3, 2) != kIa5Format) {
        octetFault(d, name, {octet::kEn4, octet::kRu4});
        return;
    }
    BIN(d, std::string(left(contents, 2)));
    if (!edss1::octetEnds(d, 1, name, {octet::kEn3, octet::kRu3})) return;
    fieldLine(d, kSubaddressTypeLabel, kSubaddressType, bitsAt(d, 2, 3));
    fieldLine(d, kOddEvenLabel, kOddEven, bitsAt(d, 5));
    addCharacters(d, kSubaddressInfoLabel, contents, 5);
}

}  // namespace

void CALLED_PARTY_NUMBER(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kCalledNumber, contents)) return;
    addHeader(d, kCalledNumber, contents);
    BIN(d, std::string(left(contents, 2)));
    // Octet 3 must be the last of its group; with no octet 3 at all the same box says so.
    if (!edss1::octetEnds(d, 1, kCalledNumberOctetTitle, {octet::kEn3Tight, octet::kRu3})) return;
    addNumberType(d, kTypeOfNumber, kNumberingPlan);
    addCharacters(d, kDigitsLabel, contents, 3);
}

void CALLING_PARTY_NUMBER(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kCallingNumber, contents)) return;
    addHeader(d, kCallingNumber, contents);
    BIN(d, std::string(left(contents, 2)));
    addNumberType(d, kCallingTypeOfNumber, kCallingNumberingPlan);
    const std::string extension(bitsAt(d, 1));
    if (extension == "0") {
        // Octet 3a: presentation and screening; absent bits print the absent text.
        BIN(d, std::string(mid(contents, 3, 2)));
        fieldLine(d, kPresentationLabel, kPresentation, bitsAt(d, 2, 2));
        fieldLine(d, kScreeningLabel, kScreening, bitsAt(d, 7, 2));
        addCharacters(d, kDigitsLabel, contents, 5);
    } else if (extension == "1") {
        addCharacters(d, kDigitsLabel, contents, 3);
    }
}

void CALLED_PARTY_SUB(DECODER& d, std::string contents) { partySubaddress(d, kCalledSub, std::move(contents)); }

void CALLING_PARTY_SUB(DECODER& d, std::string contents) { partySubaddress(d, kCallingSub, std::move(contents)); }

}  // namespace velmora
