// Elements that no message type hands over: seven shown as their contents in
// hexadecimal, the signal, user-user and the segmented message. Their decoders stand
// ready beside the others, taking the contents as any element decoder does.
#include "edss1/decoders.h"
#include "elements/lines.h"
#include "elements/user_to_user.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using edss1::addHeader;

// An element shown on one line: its header and the contents as they stand.
struct HexElement {
    Text title;   // the length-fault box's
    Text header;
};

constexpr HexElement kEndToEnd = {
    {"END-TO-END TRANSIT DELAY", "ЗАДЕРЖКА ТРАНЗИТА ИЗ КОНЦА-В-КОНЕЦ"},
    {" END-TO-END TRANSIT DELAY (See Recommendation ETS 300 007): ",
     " ЗАДЕРЖКА ТРАНЗИТА ИЗ КОНЦА-В-КОНЕЦ (См. Рекомендацию ETS 300 007): "}};
constexpr HexElement kInformationRate = {
    {"INFORMATION RATE", "СКОРОСТЬ ИНФОРМАЦИИ"},
    {" INFORMATION RATE (See Recommendation ETS 300 007): ", " СКОРОСТЬ ИНФОРМАЦИИ (См. Рекомендацию ETS 300 007): "}};
constexpr HexElement kPacketLayerBinary = {
    {"PACKET LAYER BINARY PARAMETERS", "ДВОИЧНЫЕ ПАРАМЕТРЫ ПАКЕТНОГО УРОВНЯ"},
    {" PACKET LAYER BINARY PARAMETERS (See Recommendation ETS 300 007): ",
     " ДВОИЧНЫЕ ПАРАМЕТРЫ ПАКЕТНОГО УРОВНЯ (См. Рекомендацию ETS 300 007): "}};
constexpr HexElement kPacketLayerWindow = {
    {"PACKET LAYER WINDOW SIZE", "РАЗМЕР ОКНА ПАКЕТНОГО УРОВНЯ"},
    {" PACKET LAYER WINDOW SIZE (See Recommendation ETS 300 007): ",
     " РАЗМЕР ОКНА ПАКЕТНОГО УРОВНЯ (См. Рекомендацию ETS 300 007): "}};
constexpr HexElement kPacketSize = {
    {"PACKET SIZE", "РАЗМЕР ПАКЕТА"},
    {" PACKET SIZE (See Recommendation ETS 300 007): ", " РАЗМЕР ПАКЕТА (См. Рекомендацию ETS 300 007): "}};
constexpr HexElement kRedirectingNumber = {
    {"REDIRECTING NUMBER", "ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР"},
    {" REDIRECTING NUMBER (See Recommendation T/S 46-33R ETS 300 007): ",
     " ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР (См. Рекомендацию T/S 46-33R ETS 300 007): "}};
constexpr HexElement kTransitDelay = {
    {"TRANSIT DELAY SELECTION AND INDICATION", "ИНДИКАЦИЯ И ВЫБОРКА ЗАДЕРЖКИ ТРАНЗИТА"},
    {" TRANSIT DELAY SELECTION AND INDICATION (See Recommendation ETS 300 007): ",
     " ИНДИКАЦИЯ И ВЫБОРКА ЗАДЕРЖКИ ТРАНЗИТА (См. Рекомендацию ETS 300 007): "}};

void hexElement(DECODER& d, const HexElement& element, std::string contents) {
    if (!lengthHolds(d, element.title, contents)) return;
    plainLine(d, element.header, contents);
}

// ---- Signal: octet 3, all eight bits. Octets after it show on the header line only.

constexpr Text kSignal = {"SIGNAL", "СИГНАЛ"};
constexpr Text kSignalLabel = {" - Signal value: ", " - Величина сигнала: "};

constexpr auto kSignalValue = table({
    {"00000000", {" (00000000) dial tone on", " (00000000) сигнал готовности включен"}},
    {"00000001", {" (00000001) ring back tone on", " (00000001) сигнал контроля посылки вызова включен"}},
    {"00000010", {" (00000010) intercept tone on", " (00000010) сигнал перехвата включен"}},
    {"00000011", {" (00000011) network congestion tone on", " (00000011) сигнал перегрузки сети включен"}},
    {"00000100", {" (00000100) busy tone on", " (00000100) сигнал занятости включен"}},
    {"00000101", {" (00000101) confirm tone on", " (00000101) сигнал подтверждения включен"}},
    {"00000110", {" (00000110) answer tone on", " (00000110) сигнал ответа включен"}},
    {"00000111", {" (00000111) call waiting tone on", " (00000111) сигнал ожидания вызова включен"}},
    {"00001000", {" (00001000) off-hook warning tone on",
                  " (00001000) сигнал уведомления выключения аппаратных средств включен"}},
    {"00111111", {" (00111111) tones off", " (00111111) сигналы выключены"}},
    {"01000000", {" (01000000) alerting on - pattern 0", " (01000000) передача вызывного сигнала включена - модель 0"}},
    {"01000001", {" (01000001) alerting on - pattern 1", " (01000001) передача вызывного сигнала включена - модель 1"}},
    {"01000010", {" (01000010) alerting on - pattern 2", " (01000010) передача вызывного сигнала включена - модель 2"}},
    {"01000011", {" (01000011) alerting on - pattern 3", " (01000011) передача вызывного сигнала включена - модель 3"}},
    {"01000100", {" (01000100) alerting on - pattern 4", " (01000100) передача вызывного сигнала включена - модель 4"}},
    {"01000101", {" (01000101) alerting on - pattern 5", " (01000101) передача вызывного сигнала включена - модель 5"}},
    {"01000110", {" (01000110) alerting on - pattern 6", " (01000110) передача вызывного сигнала включена - модель 6"}},
    {"01000111", {" (01000111) alerting on - pattern 7", " (01000111) передача вызывного сигнала включена - модель 7"}},
    {"01001111", {" (01001111) alerting off", " (01001111) передача вызывного сигнала выключена"}},
    {kAnyValue, {" reserved", " резервирована"}},
});

// ---- User-user: the contents of user-to-user information with a header of its own,
// the discriminator's Russian texts worded otherwise, and no character line.

constexpr Text kUserUser = {"USER - USER", "ПОЛЬЗОВАТЕЛЬ - ПОЛЬЗОВАТЕЛЬ"};
constexpr Text kDiscriminatorLabel = {" - Protocol discriminator: ", " - Дискриминатор протокола: "};
constexpr Text kInformationLabel = {" - User information: H'", " - Информация пользователя: H'"};

constexpr auto kUserUserDiscriminatorRu = table({
    {"00", {"", " (00000000) протокол, определенный пользователем"}},
    {"03", {"", " (00000011) резервирован для функции сходимости сопровождения системы"}},
    {"04", {"", " (00000100) характеристики IA5"}},
    {"07", {"", " (00000111) скорость адаптации CCITT Recommendation V.120"}},
    {"08", {"", " (00001000) сообщения управления вызова пользователь-сеть Q.931 (I.451)"}},
    {kAnyValue, {"", " зарезервирован"}},
});
constexpr auto kUserUserDiscriminator = patched(user_to_user::kDiscriminator, kUserUserDiscriminatorRu);

// ---- Segmented message: the first segment indicator (bit 8 of octet 3) and the type of
// the segmented message (octet 4). The number of segments remaining is not shown.

constexpr Text kSegmented = {"SEGMENTED MESSAGE", "СЕГМЕНТИРОВАННОЕ СООБЩЕНИЕ"};
constexpr Text kFirstSegmentLabel = {" - First segment indicator: ", " - Первый сегмент индикатора: "};
constexpr Text kSegmentedTypeLabel = {" - Segmented message type: ", " - Тип сегментированного сообщения: "};
constexpr Text kUnknownType = {" An unknown message type.", " Неизвестный тип сообщения."};

constexpr auto kFirstSegment = table({
    {"0", {" (0) subsequent segment to first segment", " (0) последующий сегмент от первого сегмента"}},
    {"1", {" (1) first segment of segmented message", " (1) первый сегмент сегментированного сообщения"}},
});

// The message types a segment may belong to: every type of the frame's table.
constexpr auto kSegmentedType = table({
    {"00000001", {" (00000001) - ALERTING", " (00000001) - ПЕРЕДАЧА ВЫЗЫВНОГО СИГНАЛА"}},
    {"00000010", {" (00000010) - CALL PROCEEDING", " (00000010) - УСТАНОВЛЕНИЕ СОЕДИНЕНИЯ"}},
    {"00000111", {" (00000111) - CONNECT", " (00000111) - СОЕДИНЕНИЕ"}},
    {"00001111", {" (00001111) - CONNECT ACKNOWLEDGE", " (00001111) - ПОДТВЕРЖДЕНИЕ СОЕДИНЕНИЯ"}},
    {"00000011", {" (00000011) - PROGRESS", " (00000011) - ПРОГРЕСС"}},
    {"00000101", {" (00000101) - SETUP", " (00000101) - УСТАНОВКА"}},
    {"00001101", {" (00001101) - SETUP ACKNOWLEDGE", " (00001101) - ПОДТВЕРЖДЕНИЕ УСТАНОВКИ"}},
    {"00100110", {" (00100110) - RESUME", " (00100110) - ВОЗОБНОВЛЕНИЕ СОЕДИНЕНИЯ"}},
    {"00101110", {" (00101110) - RESUME ACKNOWLEDGE", " (00101110) - ПОДТВЕРЖДЕНИЕ ВОЗОБНОВЛЕНИЯ СОЕДИНЕНИЯ"}},
    {"00100010", {" (00100010) - RESUME REJECT", " (00100010) - ОТКЛОНЕНИЕ ВОЗОБНОВЛЕНИЯ СОЕДИНЕНИЯ"}},
    {"00100101", {" (00100101) - SUSPEND", " (00100101) - ПРИОСТАНОВЛЕНИЕ СОЕДИНЕНИЯ"}},
    {"00101101", {" (00101101) - SUSPEND ACKNOWLEDGE", " (00101101) - ПОДТВЕРЖДЕНИЕ ПРИОСТАНОВЛЕНИЯ СОЕДИНЕНИЯ"}},
    {"00100001", {" (00100001) - SUSPEND REJECT", " (00100001) - ОТКЛОНЕНИЕ ПРИОСТАНОВЛЕНИЯ СОЕДИНЕНИЯ"}},
    {"00100000", {" (00100000) - USER INFORMATION", " (00100000) - ИНФОРМАЦИЯ ПОЛЬЗОВАТЕЛЯ"}},
    {"01000101", {" (01000101) - DISCONNECT", " (01000101) - РАЗЪЕДИНЕНИЕ"}},
    {"01001101", {" (01001101) - RELEASE", " (01001101) - ОСВОБОЖДЕНИЕ"}},
    {"01011010", {" (01011010) - RELEASE COMPLETE", " (01011010) - ОСВОБОЖДЕНИЕ ПОЛНОЕ"}},
    {"01000110", {" (01000110) - RESTART", " (01000110) - РЕСТАРТ"}},
    {"01001110", {" (01001110) - RESTART ACKNOWLEDGE", " (01001110) - ПОДТВЕРЖДЕНИЕ РЕСТАРТА"}},
    {"01100000", {" (01100000) - SEGMENT", " (01100000) - СЕГМЕНТ"}},
    {"01111001", {" (01111001) - CONGESTION CONTROL", " (01111001) - УПРАВЛЕНИЕ ПРИ ПЕРЕГРУЗКЕ"}},
    {"01111011", {" (01111011) - INFORMATION", " (01111011) - ИНФОРМАЦИЯ"}},
    {"01100010", {" (01100010) - FACILITY", " (01100010) - УСЛУГА"}},
    {"01101110", {" (01101110) - NOTIFY", " (01101110) - СООБЩЕНИЕ"}},
    {"01111101", {" (01111101) - STATUS", " (01111101) - СТАТУС"}},
    {"01110101", {" (01110101) - STATUS ENQUIRY", " (01110101) - ЗАПРОС СТАТУСА"}},
});

}  // namespace

void END_TO_END(DECODER& d, std::string contents) { hexElement(d, kEndToEnd, std::move(contents)); }

void INFORMATION_RATE(DECODER& d, std::string contents) { hexElement(d, kInformationRate, std::move(contents)); }

void PACKET_LAYER_BINARY(DECODER& d, std::string contents) {
    hexElement(d, kPacketLayerBinary, std::move(contents));
}

void PACKET_LAYER_WINDOW(DECODER& d, std::string contents) {
    hexElement(d, kPacketLayerWindow, std::move(contents));
}

void PACKET_SIZE(DECODER& d, std::string contents) { hexElement(d, kPacketSize, std::move(contents)); }

void REDIRECTING_NUMBER(DECODER& d, std::string contents) {
    hexElement(d, kRedirectingNumber, std::move(contents));
}

void TRANSIT_DELAY(DECODER& d, std::string contents) { hexElement(d, kTransitDelay, std::move(contents)); }

void SIGNAL(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kSignal, contents)) return;
    BIN(d, contents);
    addHeader(d, kSignal, contents);
    fieldLine(d, kSignalLabel, kSignalValue, bitsAt(d, 1, 8));
}

void USER_USER(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kUserUser, contents)) return;
    addHeader(d, kUserUser, contents);
    fieldLine(d, kDiscriminatorLabel, kUserUserDiscriminator, fieldBits(contents, 1, 2));
    plainLine(d, kInformationLabel, mid(contents, 3));
}

void SEGMENTED_MESSAGE(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kSegmented, contents)) return;
    BIN(d, contents);
    addHeader(d, kSegmented, contents);
    fieldLine(d, kFirstSegmentLabel, kFirstSegment, bitsAt(d, 1));
    plainLine(d, kSegmentedTypeLabel, "");
    // The type stands on a line of its own under its label; a type without a row is
    // named in a box (no locating of the input, as for a faulty octet).
    const std::string_view type = bitsAt(d, 9, 8);
    if (!type.empty() && !findRow(kSegmentedType, type)) {
        octetFault(d, kSegmented, kUnknownType);
        return;
    }
    addLine(d, valueText(d.lang(), kSegmentedType, type, kQ931Style));
}

}  // namespace velmora
