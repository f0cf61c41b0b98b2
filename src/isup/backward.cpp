// The backward and information indicator parameters: information request indicators,
// information indicators, continuity indicators, backward call indicators, optional
// backward call indicators and redirection number restriction. Each prints a header line
// and one line per indicator field.
#include <string>

#include "isup/decoders.h"
#include "isup/parameter.h"

namespace velmora {

namespace {

using isup::Field;
using isup::Parameter;
using isup::Shape;

// ---- Information request indicators -------------------------------------------------
// The box title lacks the first letter of the parameter's name.
constexpr Parameter kInformationRequest = {
    {" INFORMATION REQUEST INDICATORS: ", " ИНДИКАТОРЫ ЗАПРОСА ИНФОРМАЦИИ: "},
    {"NFORMATION REQUEST INDICATORS", "ИНДИКАТОРЫ ЗАПРОСА ИНФОРМАЦИИ"}, 4};

constexpr auto kCallingAddressRequest = table({
    {"0", {"  (0) calling party address not requested", "  (0) адрес вызывающей стороны не требуется"}},
    {"1", {"  (1) calling party address requested", "  (1) адрес вызывающей стороны требуется"}},
});
constexpr auto kHoldingRequest = table({
    {"0", {"  (0) holding not requested", "  (0) удержание не требуется"}},
    {"1", {"  (1) holding requested", "  (1) не используется в ISUP-R"}},
});
constexpr auto kCategoryRequest = table({
    {"0", {"  (0) calling party's category not requested", "  (0) категория вызывающей стороны не требуется"}},
    {"1", {"  (1) calling party's category requested", "  (1) не используется в ISUP-R"}},
});
constexpr auto kChargeRequest = table({
    {"0", {"  (0) charge information not requested", "  (0) информация по тарифу не требуется"}},
    {"1", {"  (1) charge information requested", "  (1) не используется в ISUP-R"}},
});
constexpr auto kMaliciousCallRequest = table({
    {"0", {"  (0) malicious call identification not requested",
           "  (0) определение злонамеренного вызова не требуется"}},
    {"1", {"  (1) malicious call identification requested", "  (1) определение злонамеренного вызова требуется"}},
});

// Bits A, B, D, E and H of octet 1; the rest is not shown.
constexpr auto kInformationRequestFields = isup::fields({
    {{"  - Calling party address request indicator: ", "  - Индикатор запроса адреса вызывающей стороны: "}, 8, 1,
     kCallingAddressRequest},
    {{"  - Holding indicator: ", "  - Индикатор удержания: "}, 7, 1, kHoldingRequest},
    {{"  - Calling party's category request indicator: ", "  - Индикатор запроса категории вызывающей стороны: "}, 5,
     1, kCategoryRequest},
    {{"  - Charge information request indicator: ", "  - Индикатор запроса информации по тарифу: "}, 4, 1,
     kChargeRequest},
    {{"  - Malicious call identification request indicator (used in ISUP'88): ",
      "  - Индикатор запроса определения злонамеренного вызова: "},
     1, 1, kMaliciousCallRequest},
});

// ---- Information indicators ---------------------------------------------------------
constexpr Parameter kInformation = {{" INFORMATION INDICATORS: ", " ИНДИКАТОРЫ ИНФОРМАЦИИ: "},
                                    {"INFORMATION INDICATORS", "ИНДИКАТОРЫ ИНФОРМАЦИИ"}, 4};

constexpr auto kCallingAddressResponse = table({
    {"00", {"  (00) calling party address not included", "  (00) адрес вызывающей стороны не включен"}},
    {"01", {"  (01) calling party address not available", "  (01) адрес вызывающей стороны недоступен"}},
    {"10", {"  (10) spare", "  (10) резерв"}},
    {"11", {"  (11) calling party address included", "  (11) адрес вызывающей стороны включен"}},
});
constexpr auto kHoldProvided = table({
    {"0", {"  (0) hold not provided", "  (0) удержание не обеспечено"}},
    {"1", {"  (1) hold provided", "  (1) не используется в ISUP-R"}},
});
constexpr auto kCategoryResponse = table({
    {"0", {"  (0) calling party's category not included", "  (0) категория вызывающей стороны не включена"}},
    {"1", {"  (1) calling party's category included", "  (1) не используется в ISUP-R"}},
});
constexpr auto kChargeResponse = table({
    {"0", {"  (0) charge information not included", "  (0) информации по тарифу не включена"}},
    {"1", {"  (1) charge information included", "  (1) не используется в ISUP-R"}},
});
constexpr auto kSolicited = table({
    {"0", {"  (0) solicited", "  (0) запрошен"}},
    {"1", {"  (1) unsolicited", "  (1) не используется в ISUP-R"}},
});

// Bits A to C and F to H of octet 1; the rest is not shown.
constexpr auto kInformationFields = isup::fields({
    {{"  - Calling party address response indicator: ", "  - Индикатор ответа на запрос адреса вызывающей стороны: "},
     7, 2, kCallingAddressResponse},
    {{"  - Hold provided indicator: ", "  - Индикатор условия удержания: "}, 6, 1, kHoldProvided},
    {{"  - Calling party's category response indicator: ",
      "  - Индикатор ответа на запрос категории вызывающей стороны: "},
     3, 1, kCategoryResponse},
    {{"  - Charge information response indicator: ", "  - Индикатор ответа на запрос информации по тарифу: "}, 2, 1,
     kChargeResponse},
    {{"  - Solicited information indicator: ", "  - Индикатор запрошенной информации: "}, 1, 1, kSolicited},
});

// ---- Continuity indicators ----------------------------------------------------------
// The header is spelled without the second I, the box title in full.
constexpr Parameter kContinuity = {{" CONTINUTY INDICATORS: ", " ИНДИКАТОРЫ ЦЕЛОСТНОСТИ: "},
                                   {"CONTINUITY INDICATORS", "ИНДИКАТОРЫ ЦЕЛОСТНОСТИ"}, 2};

constexpr auto kContinuityResult = table({
    {"0", {"  (A=0) continuity check failed", "  (A=0) проверка целостности неудачна"}},
    {"1", {"  (A=1) continuity check successful", "  (A=1) проверка целостности успешна"}},
});
constexpr auto kContinuityFields = isup::fields({
    {{"  - Continuity indicator: ", "  - Индикатор целостности: "}, 8, 1, kContinuityResult},
});

// ---- Backward call indicators -------------------------------------------------------
constexpr Parameter kBackwardCall = {{" BACKWARD CALL INDICATORS: ", " ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА: "},
                                     {"BACKWARD CALL INDICATORS", "ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА"}, 4};

// ISUP-R uses neither method: their values print this alone, without the bits.
constexpr std::string_view kMethodNotInIsupR = "  не используется в ISUP-R";

constexpr auto kCharge = table({
    {"00", {"  (BA=00) no indication", "  (BA=00) нет индикации"}},
    {"01", {"  (BA=01) no charge", "  (BA=01) нет оплаты"}},
    {"10", {"  (BA=10) charge", "  (BA=10) оплата"}},
    {"11", {"  (BA=11) spare", "  (BA=11) резерв"}},
});
constexpr auto kCalledStatus = table({
    {"00", {"  (DC=00) no indication", "  (DC=00) нет индикации"}},
    {"01", {"  (DC=01) subscriber free", "  (DC=01) абонент свободен"}},
    {"10", {"  (DC=10) connect when free", "  (DC=10) не используется в ISUP-R"}},
    {"11", {"  (DC=11) spare", "  (DC=11) резерв"}},
});
constexpr auto kCalledCategory = table({
    {"00", {"  (FE=00) no indication", "  (FE=00) нет индикации"}},
    {"01", {"  (FE=01) ordinary subscriber", "  (FE=01) обычный абонент"}},
    {"10", {"  (FE=10) payphone", "  (FE=10) таксофон"}},
    {"11", {"  (FE=11) spare", "  (FE=11) резерв"}},
});
constexpr auto kEndToEndMethod = table({
    {"00", {"  (HG=00) no end-to-end method available (only link-by-link method available)",
            "  (HG=00) метод из конца в конец не используется"}},
    {"01", {"  (HG=01) pass-along method available", kMethodNotInIsupR}},
    {"10", {"  (HG=10) SCCP method available", kMethodNotInIsupR}},
    {"11", {"  (HG=11) pass-along and SCCP methods available", kMethodNotInIsupR}},
});
constexpr auto kInterworking = table({
    {"0", {"  (I=0) no interworking encountered (Signalling System No.7 all the way)",
           "  (I=0) взаимодействие не используется (сигнализация №7 на всем пути)"}},
    {"1", {"  (I=1) interworking encountered", "  (I=1) используется взаимодействие"}},
});
constexpr auto kEndToEndInformation = table({
    {"0", {"  (J=0) no end-to-end information available", "  (J=0) информация из конца в конец не передается"}},
    {"1", {"  (J=1) end-to-end information available", "  (J=1) не используется в ISUP-R"}},
});
constexpr auto kIsdnUserPart = table({
    {"0", {"  (K=0) ISDN user part not used all the way", "  (K=0) ISUP используется не на всем пути"}},
    {"1", {"  (K=1) ISDN user part used all the way", "  (K=1) ISUP используется на всем пути"}},
});
constexpr auto kHolding = table({
    {"0", {"  (L=0) holding not requested", "  (L=0) удержание не запрошено"}},
    {"1", {"  (L=1) holding requested", "  (L=1) не используется в ISUP-R"}},
});
constexpr auto kIsdnAccess = table({
    {"0", {"  (M=0) terminating access non-ISDN", "  (M=0) оконечное устройство не является устройством ISDN"}},
    {"1", {"  (M=1) terminating access ISDN", "  (M=1) оконечное устройство является устройством ISDN"}},
});
constexpr auto kEchoControl = table({
    {"0", {"  (N=0) incoming echo control device not included",
           "  (N=0) входящий полукомплект эхоканселлера не включен"}},
    {"1", {"  (N=1) incoming echo control device included", "  (N=1) входящий полукомплект эхоканселлера включен"}},
});
constexpr auto kSccpMethod = table({
    {"00", {"  (PO=00) no indication", "  (PO=00) нет индикации"}},
    {"01", {"  (PO=01) connectionless method available", kMethodNotInIsupR}},
    {"10", {"  (PO=10) connection oriented method available", kMethodNotInIsupR}},
    {"11", {"  (PO=11) connectionless  and connection oriented method available", kMethodNotInIsupR}},
});

constexpr auto kBackwardCallFields = isup::fields({
    {{"  - Charge indicator: ", "  - Индикатор оплаты: "}, 7, 2, kCharge},
    {{"  - Called party's status indicator: ", "  - Индикатор состояния вызываемого абонента: "}, 5, 2, kCalledStatus},
    {{"  - Called party's category indicator: ", "  - Индикатор категории вызываемого абонента: "}, 3, 2,
     kCalledCategory},
    {{"  - End-to-end method indicator: ", "  - Индикатор метода из конца-в-конец: "}, 1, 2, kEndToEndMethod},
    {{"  - Interworking indicator: ", "  - Индикатор взаимодействия: "}, 16, 1, kInterworking},
    {{"  - End-to-end information indicator: ", "  - Индикатор наличия информации из конца-в-конец: "}, 15, 1,
     kEndToEndInformation},
    {{"  - ISDN user part indicator: ", "  - Индикатор использования ISDN: "}, 14, 1, kIsdnUserPart},
    {{"  - Holding indicator: ", "  - Индикатор удержания: "}, 13, 1, kHolding},
    {{"  - ISDN access indicator: ", "  - Индикатор доступа ISDN: "}, 12, 1, kIsdnAccess},
    {{"  - Echo control device indicator: ", "  - Индикатор устройств эхоподавления: "}, 11, 1, kEchoControl},
    {{"  - SCCP method indicator: ", "  - Индикатор использования метода SCCP: "}, 9, 2, kSccpMethod},
});

// ---- Optional backward call indicators ----------------------------------------------
constexpr Parameter kOptionalBackwardCall = {
    {" OPTIONAL BACKWARD CALL INDICATORS: ", " НЕОБЯЗАТЕЛЬНЫЕ ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА: "},
    {"OPTIONAL BACKWARD CALL INDICATORS", "НЕОБЯЗАТЕЛЬНЫЕ ОБРАТНЫЕ ИНДИКАТОРЫ ВЫЗОВА"}, 2};

constexpr auto kInBandInformation = table({
    {"0", {"  (A=0) no indication", "  (A=0) нет индикации"}},
    {"1", {"  (A=1) in-band information or an appropriate pattern is now available",
           "  (A=1) внутриполосная информация доступна"}},
});
constexpr auto kCallDiversion = table({
    {"0", {"  (B=0) no indication", "  (B=0) нет индикации"}},
    {"1", {"  (B=1) call diversion may occur", "  (B=1) возможное перенаправление вызова"}},
});
constexpr auto kMlppUser = table({
    {"0", {"  (D=0) no indication", "  (D=0) нет индикации"}},
    {"1", {"  (D=1) MLLP user", "  (D=1) пользователь MLLP"}},
});

// ISUP-R has no simple segmentation indicator: it is printed in English only.
constexpr auto kOptionalBackwardCallFields = isup::fields({
    {{"  - In-band information indicator: ", "  - Индикатор внутриполосной информации: "}, 8, 1, kInBandInformation},
    {{"  - Call diversion may occur indicator: ", "  - Индикатор возможного перенаправления вызова: "}, 7, 1,
     kCallDiversion},
    isup::kSimpleSegmentationField,
    {{"  - MLLP user indicator: ", "  - Индикатор пользователя MLLP: "}, 5, 1, kMlppUser},
});

// ---- Redirection number restriction -------------------------------------------------
// As long as its length octet says; contents of no digits show the field as spare.
constexpr Parameter kRedirectionRestriction = {
    {" REDIRECTION NUMBER RESTRICTION: ", " ОГРАНИЧЕНИЕ ПРЕДСТАВЛЕНИЯ НОМЕРА ПЕРЕНАПРАВЛЕНИЯ: "},
    {"REDIRECTION NUMBER RESTRICTION INDICATOR", "ОГРАНИЧЕНИЕ ПРЕДСТАВЛЕНИЯ НОМЕРА ПЕРЕНАПРАВЛЕНИЯ"}};

constexpr auto kPresentationRestricted = table({
    {"00", {"  (BA=00) presentation allowed", "  (BA=00) представление разрешено"}},
    {"01", {"  (BA=01) presentation restricted", "  (BA=01) представление запрещено"}},
});
constexpr auto kRedirectionRestrictionFields = isup::fields({
    {{"  - Presentation restricted indicator: ", "  - Индикатор ограничения представления: "}, 7, 2,
     kPresentationRestricted, {{"  spare"}, {"  пропущен"}}, Shape::AbsentIsOther},
});

}  // namespace

void subcl_0E(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kInformationRequest, kInformationRequestFields);
}

void subcl_0F(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kInformation, kInformationFields); }

void subcl_10(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kContinuity, kContinuityFields); }

void subcl_11(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kBackwardCall, kBackwardCallFields);
}

void subcl_29(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kOptionalBackwardCall, kOptionalBackwardCallFields);
}

void subcl_40(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kRedirectionRestriction, kRedirectionRestrictionFields);
}

}  // namespace velmora
