// The forward indicator parameters: nature of connection indicators, forward call
// indicators, optional forward call indicators, redirection information, user-to-user
// indicators and access delivery information. Each prints a header line and one line per
// indicator field; every value text shows the field's bit letters and bits.
#include <string>

#include "isup/decoders.h"
#include "isup/parameter.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using isup::Field;
using isup::Parameter;
using isup::Shape;

constexpr Fallback kNotInIsupR = {"  не используется в ISUP-R"};
constexpr Otherwise kBitsNotInIsupR = {{}, {"  не используется в ISUP-R", true}};

// ---- Nature of connection indicators ------------------------------------------------
constexpr Parameter kNatureOfConnection = {
    {" NATURE OF CONNECTION INDICATORS: ", " ИНДИКАТОРЫ ТИПА СОЕДИНЕНИЯ: "},
    {"NATURE OF CONNECTION INDICATORS", "ИНДИКАТОРЫ ТИПА СОЕДИНЕНИЯ"}, 2};

constexpr auto kSatellite = table({
    {"00", {"  (BA=00) no satellite circuit in the connection ",
            "  (BA=00) спутниковый канал в соединении не используется"}},
    {"01", {"  (BA=01) one satellite circuit in the connection",
            "  (BA=01) используется один спутниковый канал в соединении"}},
    {"10", {"  (BA=10) two satellite circuits in the connection",
            "  (BA=10) используются два спутниковых канала в соединении"}},
    {"11", {"  (BA=11) spare", "  (BA=11) резерв"}},
});
constexpr auto kContinuityCheck = table({
    {"00", {"  (DC=00) continuity check not required", "  (DC=00) контроль целостности не требуется"}},
    {"01", {"  (DC=01) continuity check required on this circuit",
            "  (DC=01) требуется контроль целостности на данном канале"}},
    {"10", {"  (DC=10) continuity check performed on a previous circuit",
            "  (DC=10) контроль целостности выполнен в предыдущем участке"}},
    {"11", {"  (DC=11) spare", "  (DC=11) резерв"}},
});
constexpr auto kEchoControl = table({
    {"0", {"  (E=0) outgoing echo control device not included",
           "  (E=0) исходящий полукомплект эхоканселлера не включен"}},
    {"1", {"  (E=1) outgoing echo control device included", "  (E=1) исходящий полукомплект эхоканселлера включен"}},
});

constexpr auto kNatureOfConnectionFields = isup::fields({
    {{"  - Satellite indicator: ", "  - Индикатор спутника: "}, 7, 2, kSatellite},
    {{"  - Continuity check indicator: ", "  - Индикатор контроля целостности: "}, 5, 2, kContinuityCheck},
    {{"  - Echo control device indicator: ", "  - Индикатор устройства управления эхом: "}, 4, 1, kEchoControl},
});

// ---- Forward call indicators --------------------------------------------------------
constexpr Parameter kForwardCall = {{" FORWARD CALL INDICATORS: ", " ПРЯМЫЕ ИНДИКАТОРЫ ВЫЗОВА: "},
                                    {"FORWARD CALL INDICATORS", "ПРЯМЫЕ ИНДИКАТОРЫ ВЫЗОВА"}, 4};

constexpr auto kNationalInternational = table({
    {"0", {"  (A=0) call to be treated as a national call", "  (A=0) вызов должен обрабатываться как национальный"}},
    {"1", {"  (A=1) call to be treated as an international call",
           "  (A=1) вызов должен обрабатываться как международный"}},
});
constexpr auto kEndToEndMethod = table({
    {"00", {"  (CB=00) no end-to-end method available (only link-by-link method available)",
            "  (CB=00) метод из конца-в-конец недоступен (доступен только метод звено-в-звено)"}},
    {"01", {"  (CB=01) pass-along method available", ""}},
    {"10", {"  (CB=10) SCCP method available", ""}},
    {"11", {"  (CB=11) pass-along and SCCP method available", ""}},
});
constexpr auto kInterworking = table({
    {"0", {"  (D=0) no interworking encountered (No.7 signalling all the way)",
           "  (D=0) взаимодействие не используется (сигнализация №7 на всем пути)"}},
    {"1", {"  (D=1) interworking encountered", "  (D=1) используется взаимодействие с другими системами сигнализации"}},
});
constexpr auto kEndToEndInformation = table({
    {"0", {"  (E=0) no end-to-end information available", "  (E=0) информация из конца-в-конец недоступна"}},
    {"1", {"  (E=1) end-to-end information available", "  (E=1) информация из конца-в-конец доступна"}},
});
constexpr auto kIsdnUserPart = table({
    {"0", {"  (F=0) ISDN user part not used all the way", "  (F=0) ISUP не используется на всем пути"}},
    {"1", {"  (F=1) ISDN user part used all the way", "  (F=1) ISUP используется на всем пути"}},
});
constexpr auto kIsdnUserPartPreference = table({
    {"00", {"  (HG=00) ISDN user part preferred all the way ",
            "  (HG=00) использование ISUP предпочтительно на всем пути"}},
    {"01", {"  (HG=01) ISDN user not required all the way ", "  (HG=01) использование ISUP не требуется на всем пути"}},
    {"10", {"  (HG=10) ISDN user required all the way ", "  (HG=10) требуется использование ISUP на всем пути"}},
    {"11", {"  (HG=11) spare", "  (HG=11) резерв"}},
});
constexpr auto kIsdnAccess = table({
    {"0", {"  (I=0) originating access non-ISDN", "  (I=0) исходящий доступ не является доступом ISDN"}},
    {"1", {"  (I=1) originating access ISDN", "  (I=1) исходящий доступ является ISDN"}},
});
constexpr auto kSccpMethod = table({
    {"00", {"  (KJ=00) no indication", "  (KJ=00) нет индикации"}},
    {"01", {"  (KJ=01) connectionless method available", ""}},
    {"10", {"  (KJ=10) connection oriented method available", ""}},
    {"11", {"  (KJ=11) connectionless and connection oriented methods available", ""}},
});

// The end-to-end method label begins with the Cyrillic capital Ie ("Еnd").
constexpr auto kForwardCallFields = isup::fields({
    {{"  - National/international call indicator: ", "  - Индикатор национального/международного вызова: "}, 8, 1,
     kNationalInternational},
    {{"  - Еnd-to-end method indicator: ", "  - Индикатор метода из конца-в-конец : "}, 6, 2, kEndToEndMethod,
     kBitsNotInIsupR},
    {{"  - Interworking indicator: ", "  - Индикатор взаимодействия: "}, 5, 1, kInterworking},
    {{"  - End-to-end information indicator: ", "  - Индикатор информации из конца в конец : "}, 4, 1,
     kEndToEndInformation},
    {{"  - ISDN user part indicator: ", "  - Индикатор ISUP: "}, 3, 1, kIsdnUserPart},
    {{"  - ISDN user part preference indicator: ", "  - Индикатор предпочтительности ISUP: "}, 1, 2,
     kIsdnUserPartPreference},
    {{"  - ISDN access indicator: ", "  - Индикатор доступа ISDN: "}, 16, 1, kIsdnAccess},
    {{"  - SCCP method indicator: ", "  - Индикатор метода SCCP: "}, 14, 2, kSccpMethod, kBitsNotInIsupR},
});

// ---- Optional forward call indicators -----------------------------------------------
constexpr Parameter kOptionalForwardCall = {
    {" OPTIONAL FORWARD CALL INDICATORS: ", " НЕОБЯЗАТЕЛЬНЫЕ ПРЯМЫЕ ИНДИКАТОРЫ ВЫЗОВА: "},
    {"OPTIONAL FORWARD CALL INDICATORS", "НЕОБЯЗАТЕЛЬНЫЕ ПРЯМЫЕ ИНДИКАТОРЫ ВЫЗОВА"}, 2};

constexpr auto kClosedUserGroup = table({
    {"00", {"  (BA=00) non-CUG call", "  (BA=00) вызов, не принадлежащий к замкнутой группе пользователей"}},
    {"01", {"  (BA=01) spare", "  (BA=01) не используется"}},
    {"10", {"  (BA=10) closed user group call, outgoing access allowed",
            "  (BA=10) вызов замкнутой группы пользователей с разрешенным исходящим доступом"}},
    {"11", {"  (BA=11) closed user group call, outgoing access not allowed",
            "  (BA=11) вызов замкнутой группы пользователей с запрещенным исходящим доступом"}},
});
constexpr auto kConnectedLineIdentity = table({
    {"0", {"  (H=0) not requested", "  (H=0) не запрашивается"}},
    {"1", {"  (H=1) requested", "  (H=1) запрошена"}},
});

// ISUP-R has no simple segmentation indicator: it is printed in English only.
constexpr auto kOptionalForwardCallFields = isup::fields({
    {{"  - Closed user group call indicator: ", "  - Индикатор замкнутой группы пользователей (ЗГП): "}, 7, 2,
     kClosedUserGroup},
    isup::kSimpleSegmentationField,
    {{"  - Connected line identity request indicator: ", "  - Индикатор запроса информации о подключенной линии: "},
     1, 1, kConnectedLineIdentity},
});

// ---- Redirection information --------------------------------------------------------
constexpr Parameter kRedirection = {{" REDIRECTION INFORMATION: ", " ИНФОРМАЦИЯ О ПЕРЕНАПРАВЛЕНИИ: "},
                                    {"REDIRECTION INFORMATION", "ПЕРЕНАПРАВЛЯЮЩАЯ ИНФОРМАЦИЯ"}};

constexpr auto kRedirectingIndicator = table({
    {"000", {"  (CBA=000) no redirection (national use)", ""}},
    {"001", {"  (CBA=001) call rerouted (national use)", ""}},
    {"010", {"  (CBA=010) call rerouted, all redirection information presentation restricted (national use)", ""}},
    {"011", {"  (CBA=011) call diverted", "  (CBA=011) вызов отведен"}},
    {"100", {"  (CBA=100) call diverted, all redirection information presentation restricted ",
             "  (CBA=100) вызов отведен, запрещено представление всей информации о перенаправлении"}},
    {"101", {"  (CBA=101) call rerouted, redirection number presentation restricted(national use)", ""}},
    {"110", {"  (CBA=110) call diversion, redirection number presentation restricted (national use)", ""}},
});
constexpr auto kOriginalRedirectionReason = table({
    {"0000", {"  (HGFE=0000) unknown/not available", "  (HGFE=0000) неизвестна/недоступна"}},
    {"0001", {"  (HGFE=0001) user busy (national use)", ""}},
    {"0010", {"  (HGFE=0010) no reply (national use)", ""}},
    {"0011", {"  (HGFE=0011) unconditional (national use)", ""}},
});
constexpr auto kRedirectingReason = table({
    {"0000", {"  (PONM=0000) unknown/not available", "  (PONM=0000) неизвестна/недоступна"}},
    {"0001", {"  (PONM=0001) user busy", ""}},
    {"0010", {"  (PONM=0010) no reply", ""}},
    {"0011", {"  (PONM=0011) unconditional", ""}},
    {"0100", {"  (PONM=0100) deflection during alerting", ""}},
    {"0101", {"  (PONM=0101) deflection immediate response", ""}},
    {"0110", {"  (PONM=0110) mobile subscriber not reachable", ""}},
});

// A field cut from bits that are not there takes the text for values without a row; the
// counter is shown as its bits stand.
constexpr auto kRedirectionFields = isup::fields({
    {{"  - Redirecting indicator: ", "  - Перенаправляющий индикатор: "}, 6, 3, kRedirectingIndicator,
     {{"  (CBA=111) spare"}, kNotInIsupR}, Shape::AbsentIsOther},
    {{"  - Original redirection reason: ", "  - Первоначальная причина перенаправления: "}, 1, 4,
     kOriginalRedirectionReason, {{"  spare"}, kNotInIsupR}, Shape::AbsentIsOther},
    {{"  - Redirection counter: number of redirections the call (KJI) H'",
      "  - Счетчик перенаправления: число перенаправленных вызовов (KJI - in binary): "},
     14, 3, {}, {}, Shape::Raw},
    {{"  - Redirecting reason: ", "  - Перенаправляющая причина: "}, 9, 4, kRedirectingReason,
     {{"  spare"}, kNotInIsupR}, Shape::AbsentIsOther},
});

// ---- User-to-user indicators --------------------------------------------------------
constexpr Parameter kUserToUser = {{" USER TO USER INDICATORS: ", " ИНДИКАТОРЫ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: "},
                                   {"USER TO USER INDICATORS", "ИНДИКАТОРЫ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ"}, 2};

constexpr auto kRequestOrResponse = table({
    {"0", {"  (A=0) request", "  (A=0) запрос"}},
    {"1", {"  (A=1) response", "  (A=1) ответ"}},
});
constexpr auto kServiceRequested = table({
    {"00", {"no information", "нет информации"}},
    {"01", {"spare", "резерв"}},
    {"10", {"request, not essential", "запрос несущественный"}},
    {"11", {"request, essential", "запрос существенный"}},
});
constexpr auto kServiceResponse = table({
    {"00", {"no information", "нет информации"}},
    {"01", {"not provided", "не обеспечена"}},
    {"10", {"provided", "обеспечена"}},
    {"11", {"spare", "резерв"}},
});
constexpr auto kNetworkDiscard = table({
    {"0", {"  (H=0) no information", "  (H=0) нет информации"}},
    {"1", {"  (H=1) user-to-user information discarded by the network",
           "  (H=1) информация от Пользователя к Пользователю сброшена сетью"}},
});

constexpr Text kUserToUserLabel = {"  - User-to-user indicator: ", "  - Индикатор от Пользователя к Пользователю: "};
constexpr Text kService1 = {"  - Service1: ", "  - Услуга1: "};
constexpr Text kService2 = {"  - Service2: ", "  - Услуга2: "};
constexpr Text kService3 = {"  - Service3: ", "  - Услуга3: "};
constexpr Text kNetworkDiscardLabel = {"  - Network discard indicator: ", "  - Индикатор сброса от сети: "};

// Bit A tells a request from a response, which gives the other fields their meaning; a
// request has no network discard indicator.
constexpr auto kUserToUserRequest = isup::fields({
    {kUserToUserLabel, 8, 1, kRequestOrResponse},
    {kService1, 6, 2, kServiceRequested, {}, Shape::Lettered, "CB"},
    {kService2, 4, 2, kServiceRequested, {}, Shape::Lettered, "ED"},
    {kService3, 2, 2, kServiceRequested, {}, Shape::Lettered, "GF"},
    {kNetworkDiscardLabel, 1, 1, {}, {{"  (H) spare"}, {"  (H) резерв"}}},
});
constexpr auto kUserToUserResponse = isup::fields({
    {kUserToUserLabel, 8, 1, kRequestOrResponse},
    {kService1, 6, 2, kServiceResponse, {}, Shape::Lettered, "CB"},
    {kService2, 4, 2, kServiceResponse, {}, Shape::Lettered, "ED"},
    {kService3, 2, 2, kServiceResponse, {}, Shape::Lettered, "GF"},
    {kNetworkDiscardLabel, 1, 1, kNetworkDiscard},
});

// ---- Access delivery information ----------------------------------------------------
constexpr Parameter kAccessDelivery = {{" ACCESS DELIVERY INFORMATION: ", ""}, {"ACCESS DELIVERY INFORMATION", ""}};

constexpr auto kAccessDeliveryIndicator = table({
    {"0", {"  (A=0) set-up message generated", ""}},
    {"1", {"  (A=1) no set-up message generated", ""}},
});
constexpr auto kAccessDeliveryFields = isup::fields({
    {{"  - Access delivery indicator: ", ""}, 8, 1, kAccessDeliveryIndicator},
});

}  // namespace

void subcl_06(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kNatureOfConnection, kNatureOfConnectionFields);
}

void subcl_07(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kForwardCall, kForwardCallFields); }

void subcl_08(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kOptionalForwardCall, kOptionalForwardCallFields);
}

void subcl_13(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kRedirection, kRedirectionFields); }

void subcl_2A(DECODER& d, std::string contents) {
    const std::string_view bitsDCBA = mid(contents, 2, 1);  // bit A: request or response
    const bool response = !bitsDCBA.empty() && std::string_view("13579BDF").find(bitsDCBA) != std::string_view::npos;
    isup::decodeFields(d, contents, kUserToUser, response ? std::span<const Field>(kUserToUserResponse)
                                                    : std::span<const Field>(kUserToUserRequest));
}

void subcl_2E(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kAccessDelivery, kAccessDeliveryFields);
}

}  // namespace velmora
