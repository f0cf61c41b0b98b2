// Small elements: the IA5 texts (call identity, display, keypad facility), the
// single octets (more data, sending complete, congestion level) and the call state.
#include "edss1/decoders.h"
#include "elements/lines.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using edss1::addHeader;

// A single-octet element has no length octet: its decoder is handed the octet itself,
// which must be exactly two digits (a fault otherwise, as for a length).
bool octetHolds(DECODER& d, Text name, const std::string& octet) {
    if (len(octet) == 2) return true;
    lengthFault(d, name, octet);
    return false;
}

// An element whose contents are IA5 characters: its name and the label of its line.
struct Ia5Element {
    Text name;
    Text label;
};

constexpr Ia5Element kCallIdentity = {{"CALL IDENTITY", "ИДЕНТИЧНОСТЬ ВЫЗОВА"},
                                      {" - Call identity: ", " - Идентичность вызова: "}};
constexpr Ia5Element kDisplay = {{"DISPLAY", "ОТОБРАЖЕНИЕ ИНФОРМАЦИИ"},
                                 {" - Display: ", " - Отображение информации: "}};
constexpr Ia5Element kKeypad = {{"KEYPAD FACILITY", "УСЛУГИ КЛАВИАТУРЫ"},
                                {" - Keypad facility: ", " - Услуги клавиатуры: "}};

void ia5Element(DECODER& d, const Ia5Element& element, std::string contents) {
    if (!lengthHolds(d, element.name, contents)) return;
    addHeader(d, element.name, contents);
    edss1::addIa5Line(d, element.label, contents);
}

// More data and sending complete: the octet must be the element's own.
void singleOctet(DECODER& d, Text name, std::string_view own, std::string octet) {
    if (!octetHolds(d, name, octet)) return;
    if (octet != own) {
        octetFault(d, name, {octet::kEn1, octet::kRu1});
        return;
    }
    addHeader(d, name, octet);
}

constexpr Text kMoreData = {"MORE DATA", "БОЛЬШОЕ КОЛИЧЕСТВО ДАННЫХ"};
constexpr Text kSendingComplete = {"SENDING COMPLETE", "ПЕРЕДАЧА ЗАВЕРШЕНА"};
constexpr Text kCongestionLevel = {"CONGESTION LEVEL", "УРОВЕНЬ ПЕРЕГРУЗКИ"};
constexpr Text kCallState = {"CALL STATE", "СОСТОЯНИЕ ВЫЗОВА"};

// Congestion level: the second hexadecimal digit of the octet.
constexpr auto kCongestion = table({
    {"0", {" (0000) receiver ready", " (0000) приемник готов"}},
    {"F", {" (1111) receiver not ready", " (1111) приемник не готов"}},
    {kAnyValue, {" reserved", " резервирован"}},
});

// Call state value (bits 6-1).
constexpr auto kCallStateValue = table({
    {"000000", {" (000000) user state U0 - Null, network state - N0 - Null",
                " (000000) состояние пользователя U0 - Пустой указатель, состояние сети - N0 - Пустой указатель"}},
    {"000001", {" (000001) user state U1 - Call Initiated, network state - N1 - Call Initiated",
                " (000001) состояние пользователя U1 - Инициализированный Вызов , состояние сети - N1 - Инициализированный Вызов"}},
    {"000010", {" (000010) user state U2 - Overlap sending, network state - N2 - Overlap sending",
                " (000010) состояние пользователя U2 - Посылка Перекрытия, состояние сети - N2 - посылка Перекрытия"}},
    {"000011", {" (000011) user state U3 - Outgouing call Proceeding, network state - N3 - Outgouing call Proceeding",
                " (000011) состояние пользователя U3 - Протокол Исходящего Вызова, состояние сети - N3 - Протокол Исходящего Вызова"}},
    {"000100", {" (000100) user state U4 - Call Delivered, network state - N4 - Call Delivered",
                " (000100) состояние пользователя U4 - Доставленный Вызов, состояние сети - N4 - Доставленный Вызов"}},
    {"000110", {" (000110) user state U6 - Call Present, network state - N6 - Call Present",
                " (000110) состояние пользователя U6 - Присутствующий Вызов, состояние сети - N6 - Присутствующий Вызов"}},
    {"000111", {" (000111) user state U7 - Call Received, network state - N7 - Call Received",
                " (000111) состояние пользователя U7 - Полученный Вызов, состояние сети - N7 - Полученный Вызов"}},
    {"001000", {" (001000) user state U8 - Connect Request, network state - N8 - Connect Request",
                " (001000) состояние пользователя U8 - Запрос Подключения, состояние сети - N8 - Запрос Подключения"}},
    {"001001", {" (001001) user state U9 - Incomming Call Proceeding, network state - N9 - Incomming Call Proceeding",
                " (001001) состояние пользователя U9 - Протокол Входящего Вызова, состояние сети - N9 - Протокол Входящего Вызова"}},
    {"001010", {" (001010) user state U10 - Active, network state - N10 - Active",
                " (001010) состояние пользователя U10 - Активное, состояние сети - N10 - Активное"}},
    {"001011", {" (001011) user state U11 - Disconnect Request, network state - N11 - Disconnect Request",
                " (001011) состояние пользователя U11 - Запрос Разъединения, состояние сети - N11 - Запрос Разъединения"}},
    {"001100", {" (001100) user state U12 - Disconnect Indication, network state - N12 - Disconnect Indication",
                " (001100) состояние пользователя U12 - Указатель Разъединения, состояние сети - N12 - Указатель Разъединения"}},
    {"001111", {" (001111) user state U15 - Suspend Request, network state - N15 - Suspend Request",
                " (001111) состояние пользователя U15 - Запрос Приостановлен, состояние сети - N15 - Запрос Приостановлен"}},
    {"010001", {" (010001) user state U16 - Resume Request, network state - N16 - Resume Request",
                " (010001) состояние пользователя U16 - Запрос Возобновлен, состояние сети - N16 - Запрос Возобновлен"}},
    {"010011", {" (010011) user state U18 - Release Request, network state - N18 - Release Request",
                " (010011) состояние пользователя U18 - Запрос Освобожден, состояние сети - N18 - Запрос Освобожден"}},
    {"010110", {" (010110) network state - N22 - Call Abort", " (010110) состояние сети - N22 - Вызов Прекращен"}},
    {"011001", {" (011001) user state U25 - Overlap Received, network state - N25 - Overlap Received",
                " (011001) состояние пользователя U25 - Перекрытие Получено, состояние сети - N25 - Перекрытие Получено"}},
    {kAnyValue, {" reserved", " зарезервированный"}},
});

// Global interface state (the same bits 6-1).
constexpr auto kGlobalState = table({
    {"000000", {" (000000) REST 0 - Null", " (000000) РЕСТ 0 - Пустой указатель"}},
    {"111101", {" (111101) REST 1 - Restart Request", " (111101) РЕСТ 1 - Запрос Рестарта"}},
    {"111110", {" (111110) REST 2 - Restart", " (111110) РЕСТ 2 - Рестарт"}},
    {kAnyValue, {" reserved", " зарезервированный"}},
});

constexpr Text kCodingLabel = {" - Coding standard: ", " - Стандарт кодирования: "};
constexpr Text kStateLabel = {
    " - Call state value/global interface state value (state value is coded in binary): call state value - ",
    " - Величина состояния вызова/глобальная величина состояния интерфейса (значение состояния в двоичном коде): "
    "величина состояния вызова - "};
constexpr Text kGlobalLabel = {" , global interface state value - ", " , глобальное значение состояния интерфейса - "};

}  // namespace

void CALL_IDENTITY(DECODER& d, std::string contents) { ia5Element(d, kCallIdentity, std::move(contents)); }

void DISPLAY(DECODER& d, std::string contents) { ia5Element(d, kDisplay, std::move(contents)); }

void KEYPAD_FACILITY(DECODER& d, std::string contents) { ia5Element(d, kKeypad, std::move(contents)); }

void MORE_DATA(DECODER& d, std::string octet) { singleOctet(d, kMoreData, "A0", std::move(octet)); }

void SENDING_COMPLETE(DECODER& d, std::string octet) { singleOctet(d, kSendingComplete, "A1", std::move(octet)); }

void CONGESTION_LEVEL(DECODER& d, std::string octet) {
    if (!octetHolds(d, kCongestionLevel, octet)) return;
    std::string line(octet);
    line += " - ";
    line += valueText(d.lang(), kCongestion, mid(octet, 2, 1), kQ931Style);
    addHeader(d, kCongestionLevel, line);
}

void CALL_STATE(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kCallState, contents)) return;
    BIN(d, contents);
    addHeader(d, kCallState, contents);
    fieldLine(d, kCodingLabel, kQ931CodingStandard, bitsAt(d, 1, 2));
    const std::string_view state = bitsAt(d, 3, 6);
    std::string value = valueText(d.lang(), kCallStateValue, state, kQ931Style);
    value += pick(d.lang(), kGlobalLabel);
    value += valueText(d.lang(), kGlobalState, state, kQ931Style);
    plainLine(d, kStateLabel, value);
}

}  // namespace velmora
