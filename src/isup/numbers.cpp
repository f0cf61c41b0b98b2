// Address signals and the number parameters: called party number, calling party number,
// redirecting number, original called number, transit network selection, location number,
// generic number, subsequent number, redirection number and connected number. Each prints
// a header line, one line per indicator field and the address signals in dialling order.
#include <string>

#include "isup/decoders.h"
#include "isup/parameter.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using isup::Field;
using isup::Parameter;

// ---- Indicator fields; positions count the bits of octets 1 and 2 -------------------
constexpr auto kOddEven = table({
    {"0", {"  (0) even number of address signals", "  (0) четное число адресных сигналов"}},
    {"1", {"  (1) odd number of address signals", "  (1) нечетное число адресных сигналов"}},
});

constexpr std::string_view kSubscriberEn = "  (0000001) subscriber number";
constexpr std::string_view kUnknownEn = "  (0000010) unknown";
constexpr std::string_view kNationalEn = "  (0000011) national (significant) number";
constexpr std::string_view kInternationalEn = "  (0000100) international number";
constexpr std::string_view kNationalRu = "  (0000011) национальный (значащий) номер";
constexpr std::string_view kInternationalRu = "  (0000100) международный номер";

constexpr auto kNatureCalled = table({
    {"0000001", {kSubscriberEn, "  (0000001) номер абонента"}},
    {"0000010", {kUnknownEn, ""}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
});
constexpr auto kNatureCalling = table({
    {"0000001", {kSubscriberEn, ""}},
    {"0000010", {kUnknownEn, ""}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
});
constexpr auto kNatureRedirecting = table({
    {"0000001", {kSubscriberEn, "  (0000001) абонентский номер"}},
    {"0000010", {kUnknownEn, "  (0000010) неизвестен"}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
});

constexpr auto kInternalNetworkNumber = table({
    {"0", {"  (0) routing to internal network number allowed ", "  (0) маршрутизация по внутреннему номеру разрешена"}},
    {"1", {"  (1) routing to internal network number not allowed",
           "  (1) маршрутизация по внутреннему номеру не разрешена"}},
});
constexpr auto kNumberIncomplete = table({
    {"0", {"  (0) complete", "  (0) номер полный"}},
    {"1", {"  (1) incomplete", "  (1) не используется в ISUP-R"}},
});

constexpr std::string_view kIsdnPlanEn = "  (001) ISDN (Telephony) numbering plan (Recommendation E.164)";
constexpr std::string_view kDataPlanEn = "  (011) Data numbering plan (Recommendation X.121)";
constexpr std::string_view kTelexPlanEn = "  (100) Telex numbering plan (Recommendation F.69)";
constexpr std::string_view kNationalPlanEn = "  reserved for national use";

constexpr auto kPlanCalled = table({  // also the calling party number
    {"001", {kIsdnPlanEn, "  (001) План нумерации ISDN (Телефония) (Recommendation E.164)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kNationalPlanEn, ""}},
    {"110", {kNationalPlanEn, ""}},
});
constexpr auto kPlanRedirecting = table({
    {"001", {kIsdnPlanEn, "  (001) ISDN (Телефония) план нумерации (Recommendation E.164)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kNationalPlanEn, ""}},
    {"110", {kNationalPlanEn, ""}},
});
constexpr auto kPlanOriginalCalled = table({
    {"001", {kIsdnPlanEn, "  (001) ISDN (Телефония) План нумерации (Recommendation E.164)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kNationalPlanEn, ""}},
    {"110", {kNationalPlanEn, ""}},
});

constexpr std::string_view kAllowedEn = "  (00) presentation allowed";
constexpr std::string_view kRestrictedEn = "  (01) presentation restricted";
constexpr std::string_view kNotAvailableEn = "  (10) address not available";
constexpr std::string_view kPresentationSpareEn = "  (11) spare";

constexpr auto kPresentationCalling = table({
    {"00", {kAllowedEn, "  (00) предоставление разрешено"}},
    {"01", {kRestrictedEn, "  (01) предоставление не разрешено"}},
    {"10", {kNotAvailableEn, ""}},
    {"11", {kPresentationSpareEn, ""}},
});
constexpr auto kPresentationRedirecting = table({
    {"00", {kAllowedEn, "  (00) представление разрешено"}},
    {"01", {kRestrictedEn, "  (01) представление запрещено"}},
    {"10", {kNotAvailableEn, ""}},
    {"11", {kPresentationSpareEn, ""}},
});
constexpr auto kScreening = table({
    {"01", {"  (01) user provided, verified and passed",
            "  (01) номер обеспечивается оборудованием пользователя, проверяется и передается"}},
    {"11", {"  (11) network provided", "  (11) номер обеспечивается сетью"}},
});

constexpr auto kNetworkIdentificationType = table({
    {"000", {"  (000) CCITT/ITU-T-standardized identification", ""}},
    {"010", {"  (010) national network identification", ""}},
});
constexpr auto kNetworkIdentificationPlan = table({
    {"0000", {"  (0000) unknown", ""}},
    {"0011", {"  (0011) public data network identification code (DNIC), Recommendation X.121", ""}},
    {"0110", {"  (0110) public land Mobile Network Identification Code (MNIC), Recommendation E.212", ""}},
});

constexpr Otherwise kSpare = {{"  spare"}, {}};
constexpr Fallback kNotUsedAfterBits = {"  не используется", true};
constexpr Fallback kNotInIsupRAfterBits = {"  не используется в ISUP-R", true};
constexpr Fallback kNotInIsupR = {"  не используется в ISUP-R"};

constexpr Text kOddEvenLabel = {"  - Odd/even indicator: ", "  - Индикатор четности/нечетности: "};
constexpr Text kNatureLabel = {"  - Nature of address indicator: ", "  - Индикатор типа адреса: "};
constexpr Text kPlanLabel = {"  - Numbering plan indicator: ", "  - Индикатор плана нумерации: "};

constexpr Field kOddEvenField = {kOddEvenLabel, 1, 1, kOddEven};

constexpr auto kCalledFields = isup::fields({
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureCalled, {{"  spare"}, kNotUsedAfterBits}},
    {{"  - Internal network number indicator: ", "  - Индикатор внутреннего номера сети: "}, 9, 1,
     kInternalNetworkNumber},
    {kPlanLabel, 10, 3, kPlanCalled, {{"  spare"}, {"  не применяется в ISUP-R", true}}},
});

constexpr auto kCallingFields = isup::fields({
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureCalling, {{"  spare"}, kNotInIsupRAfterBits}},
    {{"  - Number incomplete indicator: ", "  - Индикатор полноты номера вызывающего абонента: "}, 9, 1,
     kNumberIncomplete},
    {kPlanLabel, 10, 3, kPlanCalled, {{"  spare"}, kNotInIsupRAfterBits}},
    {{"  - Address presentation restricted indicator: ", "  - Индикатор ограничения представления номера абонента: "},
     13, 2, kPresentationCalling, {{}, kNotUsedAfterBits}},
    {{"  - Screening indicator: ", "  - Индикатор контроля номера абонента: "}, 15, 2, kScreening,
     {{"  reserved"}, kNotUsedAfterBits}},
});

constexpr Text kPresentationRestrictedLabel = {"  - Address presentation restricted indicator: ",
                                                "  - Индикатор ограниченного представления адреса: "};

constexpr auto kRedirectingFields = isup::fields({
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureRedirecting, {{"  spare"}, {"  пропущен"}}},
    {kPlanLabel, 10, 3, kPlanRedirecting, {{"  spare"}, kNotInIsupR}},
    {kPresentationRestrictedLabel, 13, 2, kPresentationRedirecting, {{}, kNotInIsupR}},
});
constexpr auto kOriginalCalledFields = isup::fields({
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureRedirecting, {{"  spare"}, {"  пропущен"}}},
    {kPlanLabel, 10, 3, kPlanOriginalCalled, {{"  spare"}, kNotInIsupR}},
    {kPresentationRestrictedLabel, 13, 2, kPresentationRedirecting, {{}, kNotInIsupR}},
});

constexpr auto kTransitFields = isup::fields({
    kOddEvenField,
    {{"  - Type of network identification: ", ""}, 2, 3, kNetworkIdentificationType, kSpare},
    {{"  - Network identification plan: ", ""}, 5, 4, kNetworkIdentificationPlan, kSpare},
});

// ---- Location number -----------------------------------------------------------------
// ISUP-R adds the global cell identities of the mobile networks.
constexpr auto kNatureLocation = table({
    {"0000001", {"  (0000001) reserved for subscriber number", "  (0000001) абонентский номер"}},
    {"0000010", {"  (0000010) reserved for unknown", "  (0000010) неизвестен"}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
    {"1111110", {"", "  (1111110) глобальная идентификация соты, GSM"}},
    {"1111101", {"", "  (1111101) глобальная идентификация соты, NMT-900"}},
    {"1111100", {"", "  (1111100) глобальная идентификация соты, NMT-450"}},
    {"1111011", {"", "  (1111011) глобальная идентификация соты, AutoNet"}},
});
constexpr auto kInternalNumberLocation = table({
    {"0", {"  (0) routing to internal number allowed", "  (0) доступ к номеру внутренней сети разрешен"}},
    {"1", {"  (1) routing to internal number not allowed", "  (1) не используется в ISUP-R"}},
});
constexpr std::string_view kPrivatePlanEn = "  (101) private numbering plan";
constexpr auto kPlanLocation = table({
    {"001", {"  (001) ISDN (telephony) numbering plan (Recommendation E.164)", ""}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kPrivatePlanEn, ""}},
    {"110", {"  reserved", "  (110) национальный план нумерации"}},
});
constexpr auto kPresentationLocation = table({
    {"00", {kAllowedEn, ""}},
    {"01", {kRestrictedEn, "  (01) представление запрещено"}},
    {"10", {kNotAvailableEn, ""}},
    {"11", {kPresentationSpareEn, ""}},
});
constexpr auto kScreeningLocation = table({
    {"01", {"  (01) user provided,verified and passed", ""}},
    {"11", {"  (11) network provided", "  (11) обеспечивается сетью"}},
});

constexpr Text kScreeningLabel = {"  - Screening indicator: ", "  - Индикатор отображения: "};

constexpr auto kLocationFields = isup::fields({
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureLocation, {{"  spare"}, kNotInIsupR}},
    {{"  - Internal network number indicator (INN): ", "  - Индикатор номера внутренней сети (INN): "}, 9, 1,
     kInternalNumberLocation},
    {kPlanLabel, 10, 3, kPlanLocation, {{"  spare"}, kNotInIsupR}},
    {kPresentationRestrictedLabel, 13, 2, kPresentationLocation, {{}, kNotInIsupR}},
    {kScreeningLabel, 15, 2, kScreeningLocation, {{"  reserved"}, kNotInIsupR}},
});

// ---- Generic number: a number qualifier octet before the usual two -------------------
constexpr auto kNumberQualifier = table({
    {"00000001", {"  (00000001) additional called number", "  (00000001) добавочный вызываемый номер"}},
    {"00000101", {"  (00000101) additional connected number", "  (00000101) добавочный подключенный номер"}},
    {"00000110", {"  (00000110) additional calling party number", "  (00000110) добавочный номер вызываемой стороны"}},
    {"00000111", {"  (00000111) additional original called number",
                  "  (00000111) добавочный первоначально вызываемый номер"}},
    {"00001000", {"  (00001000) additional redirecting number", "  (00001000) добавочный перенаправляющий номер"}},
    {"00001001", {"  (00001001) additional redirection number", "  (00001001) добавочный перенаправленный номер"}},
});
constexpr auto kNatureGeneric = table({
    {"0000001", {kSubscriberEn, "  (0000001) номер абонента"}},
    {"0000010", {kUnknownEn, "  (0000010) неизвестен"}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
    {"0000101", {"  (0000101) PISN specific number (national use)", "  (0000101) PISN особый номер"}},
});
constexpr auto kNumberIncompleteGeneric = table({
    {"0", {"  (0) complete", "  (0) полный"}},
    {"1", {"  (1) incomplete", "  (1) неполный"}},
});
constexpr auto kPlanGeneric = table({
    {"001", {kIsdnPlanEn, "  (001) ISDN (Телефония) План нумерации (Recommendation E.164)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kPrivatePlanEn, ""}},
    {"110", {"  (110) reserved for national use", ""}},
});
constexpr auto kPresentationGeneric = table({
    {"00", {kAllowedEn, "  (00) представление разрешено"}},
    {"01", {kRestrictedEn, "  (01) представление запрещено"}},
    {"10", {kNotAvailableEn, "  (10) адрес недоступен"}},
    {"11", {kPresentationSpareEn, "  (11) пропущен"}},
});
constexpr auto kScreeningGeneric = table({
    {"00", {"  (00) user provided, not verified", "  (00) предоставлен пользователем, не проверен"}},
    {"01", {"  (01) user provided, verified and passed", "  (01) предоставлен пользователем, проверен и передан"}},
    {"10", {"  (10) user provided, verified and failed", "  (10) предоставлено пользователем, проверен неудачно"}},
    {"11", {"  (11) network provided", "  (11) предоставлено сетью"}},
});

constexpr auto kGenericFields = isup::fields({
    {{"  - Number qualifier indicator: ", "  - Индикатор классификатора номера: "}, 1, 8, kNumberQualifier,
     {{"  reserved"}, {"  резервирован"}}},
    {kOddEvenLabel, 9, 1, kOddEven},
    {kNatureLabel, 10, 7, kNatureGeneric, {{"  spare"}, {"  пропущен"}}},
    {{"  - Number incomplete indicator: ", "  - Индикатор неполного номера: "}, 17, 1, kNumberIncompleteGeneric},
    {kPlanLabel, 18, 3, kPlanGeneric, {{"  spare"}, kNotInIsupR}},
    {kPresentationRestrictedLabel, 21, 2, kPresentationGeneric},
    {kScreeningLabel, 23, 2, kScreeningGeneric},
});

// ---- Subsequent number: the odd/even indicator alone ---------------------------------
// The Russian texts carry no bits.
constexpr auto kOddEvenSubsequent = table({
    {"0", {"  (0) even number of address signals", "  четное число адресных сигналов"}},
    {"1", {"  (1) odd number of address signals", "  нечетное число адресных сигналов"}},
});
constexpr auto kSubsequentFields = isup::fields({
    {kOddEvenLabel, 1, 1, kOddEvenSubsequent},
});

// ---- Redirection number --------------------------------------------------------------
// ISUP-R gives no text for the natures without a row: they show their bits as not in the table.
constexpr auto kInternalNetworkNumberRedirection = table({
    {"0", {"  (0) routing to internal network number allowed ", "  (0) доступ к номеру внутренней сети разрешен"}},
    {"1", {"  (1) routing to internal network number not allowed",
           "  (1) доступ к номеру внутренней сети не разрешен"}},
});

constexpr auto kRedirectionNumberFields = isup::fields({
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureRedirecting, {{"  spare"}, {}}},
    {{"  - Internal network number indicator: ", "  - Индикатор номера внутренней сети: "}, 9, 1,
     kInternalNetworkNumberRedirection},
    // The plans 000, 010, 101, 110 and 111 are all reserved for national use here.
    {kPlanLabel, 10, 3, kPlanOriginalCalled, {{kNationalPlanEn}, kNotInIsupR}},
});

// ---- Connected number ----------------------------------------------------------------
constexpr auto kPlanConnected = table({
    {"001", {kIsdnPlanEn, "  (001) План нумерации ISDN (Телефония)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
});
constexpr auto kPresentationConnected = table({
    {"00", {kAllowedEn, "  (00) предоставление разрешено"}},
    {"01", {kRestrictedEn, "  (01) предоставление запрещено"}},
    {"10", {kNotAvailableEn, "  (10) адрес недоступен"}},
    {"11", {kPresentationSpareEn, "  (11) резерв"}},
});
constexpr auto kScreeningConnected = table({
    {"01", {"  (01) user provided, verified passed",
            "  (01) номер обеспечивается оборудованием пользователя, проверяется и передается"}},
    {"11", {"  (11) network provided", "  (11) номер обеспечивается сетью"}},
});

// Bit H of octet 2 is not read.
constexpr auto kConnectedFields = isup::fields({
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureCalling, {{"  spare"}, kNotInIsupRAfterBits}},
    {kPlanLabel, 10, 3, kPlanConnected, {{"  spare"}, kNotInIsupRAfterBits}},
    {{"  - Address presentation restriction indicator: ", "  - Индикатор ограниченного представления адреса: "}, 13,
     2, kPresentationConnected},
    {kScreeningLabel, 15, 2, kScreeningConnected, {{"  reserved"}, kNotInIsupRAfterBits}},
});

// ---- The members of the family -----------------------------------------------------
// How many digits a header line shows: all of them, or only the fixed octets.
enum class Header { AllDigits, FixedOctets };

struct NumberParameter {
    Parameter parameter;
    std::span<const Field> fields;
    long long addressFrom;  // first digit of the address signals
    Text addressLabel;
    Header header = Header::AllDigits;
    long long fixedDigits = 4;  // the leading digits the fields are read from
};

constexpr Text kAddressSignalRuPlural = {"  - Address signal: ", "  - Адресные сигналы: "};
constexpr Text kAddressSignalRuSingular = {"  - Address signal: ", "  - Адресный сигнал: "};

constexpr NumberParameter kCalled = {
    {{" CALLED PARTY NUMBER: ", " НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА: "}, {"CALLED PARTY NUMBER", "НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА"}},
    kCalledFields, 5, kAddressSignalRuPlural};
constexpr NumberParameter kCalling = {
    {{" CALLING PARTY NUMBER: ", " НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: "}, {"CALLING PARTY NUMBER", "НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА"}},
    kCallingFields, 5, kAddressSignalRuPlural};
constexpr NumberParameter kRedirecting = {
    {{" REDIRECTING NUMBER: ", " ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР: "}, {"REDIRECTING NUMBER", "ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР"}},
    kRedirectingFields, 5, kAddressSignalRuSingular};
constexpr NumberParameter kOriginalCalled = {
    {{" ORIGINAL CALLED NUMBER: ", " ПЕРВОНАЧАЛЬНЫЙ ВЫЗЫВАЕМЫЙ НОМЕР: "},
     {"ORIGINAL CALLED NUMBER", "ПЕРВОНАЧАЛЬНЫЙ ВЫЗЫВАЕМЫЙ НОМЕР"}},
    kOriginalCalledFields, 5, kAddressSignalRuSingular};
constexpr NumberParameter kTransit = {
    {{" TRANSIT NETWORK SELECTION: ", ""}, {"TRANSIT NETWORK SELECTION", ""}},
    kTransitFields, 3, {"  - Network identification: ", ""}};
constexpr NumberParameter kLocation = {
    {{" LOCATION NUMBER: ", " НОМЕР МЕСТОНАХОЖДЕНИЯ: "}, {"LOCATION NUMBER", "НОМЕР МЕСТОНАХОЖДЕНИЯ"}},
    kLocationFields, 5, {"  - Address signals: ", "  - Адресный сигнал (страны/станции/базовой станции): "},
    Header::FixedOctets};
constexpr NumberParameter kGeneric = {
    {{" GENERIC NUMBER: ", " РОДОВОЙ НОМЕР: "}, {"GENERIC NUMBER", "РОДОВОЙ НОМЕР"}},
    kGenericFields, 7, kAddressSignalRuSingular, Header::FixedOctets, 6};
constexpr NumberParameter kSubsequent = {
    {{" SUBSEQUENT NUMBER: ", " ПОСЛЕДУЮЩИЙ НОМЕР: "}, {"SUBSEQUENT NUMBER", "ПОСЛЕДУЮЩИЙ НОМЕР"}},
    kSubsequentFields, 3, kAddressSignalRuSingular, Header::AllDigits, 2};
constexpr NumberParameter kRedirection = {
    {{" REDIRECTION NUMBER: ", " НОМЕР ПЕРЕНАПРАВЛЕНИЯ: "}, {"REDIRECTION NUMBER", "НОМЕР ПЕРЕНАПРАВЛЕНИЯ"}},
    kRedirectionNumberFields, 5, kAddressSignalRuSingular, Header::FixedOctets};
constexpr NumberParameter kConnected = {
    {{" CONNECTED NUMBER: ", " ПОДКЛЮЧЕННЫЙ НОМЕР: "}, {"CONNECTED NUMBER", "ПОДКЛЮЧЕННЫЙ НОМЕР"}},
    kConnectedFields, 5, kAddressSignalRuPlural};

// The address signals are taken from the whole contents, before the header cuts them.
void decodeNumber(DECODER& d, const std::string& contents, const NumberParameter& n) {
    if (!isup::opens(d, n.parameter, contents)) return;
    AdrS(d, std::string(mid(contents, n.addressFrom)));
    const std::string_view fixed = left(contents, n.fixedDigits);
    BIN(d, fixed);
    isup::headerLine(d, n.parameter, n.header == Header::FixedOctets ? fixed : std::string_view(contents));
    isup::fieldLines(d, n.fields, d.BITS);
    addLine(d, pick(d.lang(), n.addressLabel), d.ADRES);
}

}  // namespace

void AdrS(DECODER& d, std::string digits) {
    // Two signals an octet, the first in the low digit; a digit without a partner is dropped.
    d.ADRES.clear();
    for (long long k = 1; k + 1 <= len(digits); k += 2) {
        d.ADRES += mid(digits, k + 1, 1);
        d.ADRES += mid(digits, k, 1);
    }
}

void subcl_04(DECODER& d, std::string contents) { decodeNumber(d, contents, kCalled); }
void subcl_0A(DECODER& d, std::string contents) { decodeNumber(d, contents, kCalling); }
void subcl_0B(DECODER& d, std::string contents) { decodeNumber(d, contents, kRedirecting); }
void subcl_28(DECODER& d, std::string contents) { decodeNumber(d, contents, kOriginalCalled); }
void subcl_23(DECODER& d, std::string contents) { decodeNumber(d, contents, kTransit); }
void subcl_3F(DECODER& d, std::string contents) { decodeNumber(d, contents, kLocation); }
void subcl_C0(DECODER& d, std::string contents) { decodeNumber(d, contents, kGeneric); }
void subcl_05(DECODER& d, std::string contents) { decodeNumber(d, contents, kSubsequent); }
void subcl_0C(DECODER& d, std::string contents) { decodeNumber(d, contents, kRedirection); }
void subcl_21(DECODER& d, std::string contents) { decodeNumber(d, contents, kConnected); }

}  // namespace velmora
