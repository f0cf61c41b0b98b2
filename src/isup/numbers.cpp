// Address signals and the forward number parameters: called party number, calling party
// number, redirecting number, original called number and transit network selection.
// Each prints a header line, one line per indicator field and the address signals in
// dialling order.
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
constexpr Row kOddEven[] = {
    {"0", {"  (0) even number of address signals", "  (0) четное число адресных сигналов"}},
    {"1", {"  (1) odd number of address signals", "  (1) нечетное число адресных сигналов"}},
};

constexpr std::string_view kSubscriberEn = "  (0000001) subscriber number";
constexpr std::string_view kUnknownEn = "  (0000010) unknown";
constexpr std::string_view kNationalEn = "  (0000011) national (significant) number";
constexpr std::string_view kInternationalEn = "  (0000100) international number";
constexpr std::string_view kNationalRu = "  (0000011) национальный (значащий) номер";
constexpr std::string_view kInternationalRu = "  (0000100) международный номер";

constexpr Row kNatureCalled[] = {
    {"0000001", {kSubscriberEn, "  (0000001) номер абонента"}},
    {"0000010", {kUnknownEn, ""}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
};
constexpr Row kNatureCalling[] = {
    {"0000001", {kSubscriberEn, ""}},
    {"0000010", {kUnknownEn, ""}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
};
constexpr Row kNatureRedirecting[] = {
    {"0000001", {kSubscriberEn, "  (0000001) абонентский номер"}},
    {"0000010", {kUnknownEn, "  (0000010) неизвестен"}},
    {"0000011", {kNationalEn, kNationalRu}},
    {"0000100", {kInternationalEn, kInternationalRu}},
};

constexpr Row kInternalNetworkNumber[] = {
    {"0", {"  (0) routing to internal network number allowed ", "  (0) маршрутизация по внутреннему номеру разрешена"}},
    {"1", {"  (1) routing to internal network number not allowed",
           "  (1) маршрутизация по внутреннему номеру не разрешена"}},
};
constexpr Row kNumberIncomplete[] = {
    {"0", {"  (0) complete", "  (0) номер полный"}},
    {"1", {"  (1) incomplete", "  (1) не используется в ISUP-R"}},
};

constexpr std::string_view kIsdnPlanEn = "  (001) ISDN (Telephony) numbering plan (Recommendation E.164)";
constexpr std::string_view kDataPlanEn = "  (011) Data numbering plan (Recommendation X.121)";
constexpr std::string_view kTelexPlanEn = "  (100) Telex numbering plan (Recommendation F.69)";
constexpr std::string_view kNationalPlanEn = "  reserved for national use";

constexpr Row kPlanCalled[] = {  // also the calling party number
    {"001", {kIsdnPlanEn, "  (001) План нумерации ISDN (Телефония) (Recommendation E.164)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kNationalPlanEn, ""}},
    {"110", {kNationalPlanEn, ""}},
};
constexpr Row kPlanRedirecting[] = {
    {"001", {kIsdnPlanEn, "  (001) ISDN (Телефония) план нумерации (Recommendation E.164)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kNationalPlanEn, ""}},
    {"110", {kNationalPlanEn, ""}},
};
constexpr Row kPlanOriginalCalled[] = {
    {"001", {kIsdnPlanEn, "  (001) ISDN (Телефония) План нумерации (Recommendation E.164)"}},
    {"011", {kDataPlanEn, ""}},
    {"100", {kTelexPlanEn, ""}},
    {"101", {kNationalPlanEn, ""}},
    {"110", {kNationalPlanEn, ""}},
};

constexpr std::string_view kAllowedEn = "  (00) presentation allowed";
constexpr std::string_view kRestrictedEn = "  (01) presentation restricted";
constexpr std::string_view kNotAvailableEn = "  (10) address not available";
constexpr std::string_view kPresentationSpareEn = "  (11) spare";

constexpr Row kPresentationCalling[] = {
    {"00", {kAllowedEn, "  (00) предоставление разрешено"}},
    {"01", {kRestrictedEn, "  (01) предоставление не разрешено"}},
    {"10", {kNotAvailableEn, ""}},
    {"11", {kPresentationSpareEn, ""}},
};
constexpr Row kPresentationRedirecting[] = {
    {"00", {kAllowedEn, "  (00) представление разрешено"}},
    {"01", {kRestrictedEn, "  (01) представление запрещено"}},
    {"10", {kNotAvailableEn, ""}},
    {"11", {kPresentationSpareEn, ""}},
};
constexpr Row kScreening[] = {
    {"01", {"  (01) user provided, verified and passed",
            "  (01) номер обеспечивается оборудованием пользователя, проверяется и передается"}},
    {"11", {"  (11) network provided", "  (11) номер обеспечивается сетью"}},
};

constexpr Row kNetworkIdentificationType[] = {
    {"000", {"  (000) CCITT/ITU-T-standardized identification", ""}},
    {"010", {"  (010) national network identification", ""}},
};
constexpr Row kNetworkIdentificationPlan[] = {
    {"0000", {"  (0000) unknown", ""}},
    {"0011", {"  (0011) public data network identification code (DNIC), Recommendation X.121", ""}},
    {"0110", {"  (0110) public land Mobile Network Identification Code (MNIC), Recommendation E.212", ""}},
};

constexpr Otherwise kSpare = {{"  spare"}, {}};
constexpr Fallback kNotUsedAfterBits = {"  не используется", true};
constexpr Fallback kNotInIsupRAfterBits = {"  не используется в ISUP-R", true};
constexpr Fallback kNotInIsupR = {"  не используется в ISUP-R"};

constexpr Text kOddEvenLabel = {"  - Odd/even indicator: ", "  - Индикатор четности/нечетности: "};
constexpr Text kNatureLabel = {"  - Nature of address indicator: ", "  - Индикатор типа адреса: "};
constexpr Text kPlanLabel = {"  - Numbering plan indicator: ", "  - Индикатор плана нумерации: "};

constexpr Field kOddEvenField = {kOddEvenLabel, 1, 1, kOddEven};

constexpr Field kCalledFields[] = {
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureCalled, {{"  spare"}, kNotUsedAfterBits}},
    {{"  - Internal network number indicator: ", "  - Индикатор внутреннего номера сети: "}, 9, 1,
     kInternalNetworkNumber},
    {kPlanLabel, 10, 3, kPlanCalled, {{"  spare"}, {"  не применяется в ISUP-R", true}}},
};

constexpr Field kCallingFields[] = {
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureCalling, {{"  spare"}, kNotInIsupRAfterBits}},
    {{"  - Number incomplete indicator: ", "  - Индикатор полноты номера вызывающего абонента: "}, 9, 1,
     kNumberIncomplete},
    {kPlanLabel, 10, 3, kPlanCalled, {{"  spare"}, kNotInIsupRAfterBits}},
    {{"  - Address presentation restricted indicator: ", "  - Индикатор ограничения представления номера абонента: "},
     13, 2, kPresentationCalling, {{}, kNotUsedAfterBits}},
    {{"  - Screening indicator: ", "  - Индикатор контроля номера абонента: "}, 15, 2, kScreening,
     {{"  reserved"}, kNotUsedAfterBits}},
};

constexpr Text kRedirectingPresentationLabel = {"  - Address presentation restricted indicator: ",
                                                "  - Индикатор ограниченного представления адреса: "};

constexpr Field kRedirectingFields[] = {
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureRedirecting, {{"  spare"}, {"  пропущен"}}},
    {kPlanLabel, 10, 3, kPlanRedirecting, {{"  spare"}, kNotInIsupR}},
    {kRedirectingPresentationLabel, 13, 2, kPresentationRedirecting, {{}, kNotInIsupR}},
};
constexpr Field kOriginalCalledFields[] = {
    kOddEvenField,
    {kNatureLabel, 2, 7, kNatureRedirecting, {{"  spare"}, {"  пропущен"}}},
    {kPlanLabel, 10, 3, kPlanOriginalCalled, {{"  spare"}, kNotInIsupR}},
    {kRedirectingPresentationLabel, 13, 2, kPresentationRedirecting, {{}, kNotInIsupR}},
};

constexpr Field kTransitFields[] = {
    kOddEvenField,
    {{"  - Type of network identification: ", ""}, 2, 3, kNetworkIdentificationType, kSpare},
    {{"  - Network identification plan: ", ""}, 5, 4, kNetworkIdentificationPlan, kSpare},
};

// ---- The members of the family -----------------------------------------------------
struct NumberParameter {
    Parameter parameter;
    std::span<const Field> fields;
    long long addressFrom;  // first digit of the address signals
    Text addressLabel;
};

constexpr Text kAddressSignal = {"  - Address signal: ", "  - Адресные сигналы: "};
constexpr Text kAddressSignalRedirecting = {"  - Address signal: ", "  - Адресный сигнал: "};

constexpr NumberParameter kCalled = {
    {{" CALLED PARTY NUMBER: ", " НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА: "}, {"CALLED PARTY NUMBER", "НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА"}},
    kCalledFields, 5, kAddressSignal};
constexpr NumberParameter kCalling = {
    {{" CALLING PARTY NUMBER: ", " НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: "}, {"CALLING PARTY NUMBER", "НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА"}},
    kCallingFields, 5, kAddressSignal};
constexpr NumberParameter kRedirecting = {
    {{" REDIRECTING NUMBER: ", " ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР: "}, {"REDIRECTING NUMBER", "ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР"}},
    kRedirectingFields, 5, kAddressSignalRedirecting};
constexpr NumberParameter kOriginalCalled = {
    {{" ORIGINAL CALLED NUMBER: ", " ПЕРВОНАЧАЛЬНЫЙ ВЫЗЫВАЕМЫЙ НОМЕР: "},
     {"ORIGINAL CALLED NUMBER", "ПЕРВОНАЧАЛЬНЫЙ ВЫЗЫВАЕМЫЙ НОМЕР"}},
    kOriginalCalledFields, 5, kAddressSignalRedirecting};
constexpr NumberParameter kTransit = {
    {{" TRANSIT NETWORK SELECTION: ", ""}, {"TRANSIT NETWORK SELECTION", ""}},
    kTransitFields, 3, {"  - Network identification: ", ""}};

void decodeNumber(DECODER& d, const std::string& contents, const NumberParameter& n) {
    if (!isup::opens(d, n.parameter, contents)) return;
    d.ADRHEX = std::string(mid(contents, n.addressFrom));
    AdrS(d, d.ADRHEX);
    BIN(d, std::string(left(contents, 4)));
    isup::headerLine(d, n.parameter, contents);
    isup::fieldLines(d, n.fields, d.BITS);
    addLine(d, std::string(pick(d.lang(), n.addressLabel)) + d.ADRES);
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

}  // namespace velmora
