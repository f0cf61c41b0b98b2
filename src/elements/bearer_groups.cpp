#include "elements/bearer_groups.h"

#include "elements/lines.h"
#include "services/services.h"

namespace velmora {

namespace {

// ---- Octets 3 to 4b ----------------------------------------------------------------

constexpr Text kCodingStandardLabel = {" - Coding standard: ", " - Стандарт кодирования: "};
constexpr std::string_view kCapabilityLabelEn = " - Information transfer capability: ";
constexpr Text kTransferModeLabel = {" - Transfer mode: ", " - Режим передачи: "};
constexpr Text kRateLabel = {" - Information transfer rate: ", " - Скорость передачи информации: "};
constexpr Text kStructureLabel = {" - Structure: ", " - Структура: "};
constexpr Text kConfigurationLabel = {" - Configuration: ", " - Конфигурация: "};
constexpr Text kEstablishmentLabel = {" - Establishment: ", " - Установка: "};
constexpr Text kSymmetryLabel = {" - Symmetry: ", " - Симметрия: "};
constexpr Text kRateBackLabel = {" - Information transfer rate (destination to origination): ",
                                 " - Скорость передачи информации (от назначения к источнику): "};

// The tables hold the bearer capability's texts; the low layer compatibility's differ
// in the rows of its patches (and the bearer capability's octet 4b in its own).

constexpr auto kCodingStandard = table({
    {"00", {" (00) CCITT standardized coding as described below", " (00) стандарт CCITT"}},
    {"01", {" (01) reserved for other international standards", " (01) стандарт IOS/IEC"}},
    {"10", {" (10)national standard", " (10) национальный стандарт"}},
    {"11", {" (11) standard defined for the network (either public or private) present on the network side of the interface",
            " (11) специальный сетевой стандарт (определяемый для коммутационного поля)"}},
});
constexpr auto kCodingStandardLowLayer = table({
    {"00", {"", " (00) кодирование стандартизированное CCITT"}},
    {"01", {"", " (01) зарезервированный для других международных стандартов"}},
    {"10", {" (10) national standard", ""}},
});

constexpr auto kCapability = table({
    {"00000", {" (00000) speech", " (00000) речь"}},
    {"01000", {" (01000) unrestricted digital information", " (01000) неограниченная цифровая информация"}},
    {"01001", {" (01001) restricted digital information", " (01001) ограниченная цифровая информация"}},
    {"10000", {" (10000) 3.1 kHz audio", " (10000) аудио в полосе 3.1 кГц"}},
    {"10001", {" (10001) 7 kHz audio", " (10001) аудио в полосе 7 кГц"}},
    {"11000", {" (11000) video", " (11000) видео"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kCapabilityLowLayer = table({
    {"10000", {"", " (10000) 3.1 кГц аудио"}},
    {"10001", {"", " (10001) 7 кГц аудио"}},
    {kAnyValue, {"", " резервирована"}},
});

constexpr std::string_view kPacketMode = "10";
constexpr auto kTransferMode = table({
    {"00", {" (00) circuit mode", " (00) канальный режим"}},
    {kPacketMode, {" (10) packet mode", " (10) пакетный режим"}},
    {kAnyValue, {" reserved", " резервирован"}},
});

constexpr auto kRate = table({
    {"00000", {" (00000) this code shall be used for packet-mode calls", " (00000) пакетный режим"}},
    {"10000", {" (10000) 64 kbits/s (circuit mode)", " (10000) канальный режим 64 кБит/с"}},
    {"10001", {" (10001) 2x64 kbits/s (circuit mode)", " (10001) канальный режим 2x64 кБит/с"}},
    {"10011", {" (10011) 384 kbits/s (circuit mode)", " (10011) канальный режим 384 кБит/с"}},
    {"10101", {" (10101) 1536 kbits/s (circuit mode)", " (10101) канальный режим 1536 кБит/с"}},
    {"10111", {" (10111) 1920 kbits/s (circuit mode)", " (10111) канальный режим 1920 кБит/с"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kRateLowLayer = table({
    {"00000", {"", " (00000) этот код будет использоваться для вызовов в режиме передачи пакетов"}},
    {"10000", {"", " (10000) 64 кБит/с (канальный режим)"}},
    {"10001", {"", " (10001) 2x64 кБит/с (канальный режим)"}},
    {"10011", {"", " (10011) 384 кБит/с (канальный режим)"}},
    {"10101", {"", " (10101) 1536 кБит/с (канальный режим)"}},
    {"10111", {"", " (10111) 1920 кБит/с (канальный режим)"}},
    {kAnyValue, {"", " зарезервирована"}},
});
constexpr auto kRateBackBearer = table({
    {"10001", {" (10001) 2*64 kbits/s (circuit mode)", " (10001) канальный режим  2*64 кБит/с"}},
    {"10011", {"", " (10011) канальный режим  384 кБит/с"}},
    {"10101", {"", " (10101) канальный режим  1536 кБит/с"}},
    {"10111", {"", " (10111) канальный режим  1920 кБит/с"}},
});

constexpr auto kStructure = table({
    {"001", {" 8 kHz integrity (when the information transfer rate 2x64 kbit/s is used, 8 kHz integrity with Restricted Differential Time Delay (RDTD) is offered",
             " (001) целостность 8 кГц (когда используется скорость передачи информации 2x64 kbit/s"}},
    {"100", {" service data unit integrity", " (100) целостность блока служебных данных"}},
    {"111", {" unstructured", " (111) неструктурировано"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kStructureLowLayer = table({
    {"001", {" (001) 8 kHz integrity (when the information transfer rate 2x64 kbit/s is used, 8 kHz integrity with Restricted Differential Time Delay (RDTD) is offered",
             " (001) целостность 8 кГц (когда используется скорость передачи информации 2x64 кБит/с, предлагается целостность 8 кГц с Ограниченной Дифференциальной Задержкой Времени (RDTD)"}},
    {"100", {" (100) service data unit integrity", ""}},
    {"111", {" (111) unstructured", ""}},
    {kAnyValue, {"", " зарезервирована"}},
});

// Structure 000: the bearer capability derives the structure from the transfer mode and
// the capability; low layer compatibility calls it the default.
constexpr StructureDefault kStructureDefaultBearer[] = {
    {"00", "00000 01000 01001 10000 10001 11000", {" 8 kHz integrity", " (000) целостность 8 кГц"}},
    {"10", "01000", {" service data unit integrity", " целостность устройства обслуживания данных"}},
};
constexpr StructureDefault kStructureDefaultLowLayer[] = {
    {kAnyValue, kAnyValue, {" (000) default", " (000) по умолчанию"}},
};

constexpr auto kConfiguration = table({
    {"00", {" (00) point-to-point", " (00) точка-точка"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kEstablishment = table({
    {"00", {" (00) demand", " (00) запрос"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kSymmetry = table({
    {"00", {" (00) bi-directional symmetric", " (00) двунаправленная симметрия"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kConfigurationLowLayer = table({{kAnyValue, {"", " зарезервирована"}}});
constexpr auto kEstablishmentLowLayer = table({{kAnyValue, {"", " резервирована"}}});
constexpr auto kSymmetryLowLayer = table({{kAnyValue, {"", " зарезервирована"}}});

// ---- The octet-5 group -----------------------------------------------------------

constexpr Text kLayer1IdLabel = {" - Layer 1 identification: ", " - Идентификатор 1 уровня: "};
constexpr Text kLayer1ProtocolLabel = {" - User information layer 1 protocol: ",
                                       " - Протокол обработки информации пользователя, уровень 1: "};
constexpr Text kSyncLabel = {" - Synchronous/asynchronous: ", " - Синхронный/асинхронный: "};
constexpr Text kNegotiationLabel = {" - Negotiation: ", " - Переговоры: "};
constexpr Text kUserRateLabel = {" - User rate: ", " - Скорость передачи информации терминалом пользователя: "};
constexpr Text kStopBitsLabel = {" - Number of stop bits: ", " - Число стоповых битов: "};
constexpr Text kDataBitsLabel = {" - Number of data bits excluding parity bit if present: ",
                                 " - Число информационных битов, исключая биты четности(если они пристствуют): "};
constexpr Text kParityLabel = {" - Parity information: ", " - Информация четности: "};
constexpr Text kDuplexLabel = {" - Duplex mode: ", " - Дуплексный режим: "};
constexpr Text kModemLabel = {" - Modem type: ", " - Тип модема: "};

constexpr std::string_view kProtocolV110 = "00001";
constexpr std::string_view kProtocolV120 = "01000";

constexpr auto kLayer1Protocol = table({
    {"00001", {" (00001) CCITT standardized rate adaption V.110/X.30.",
               " (00001) стандартизованная CCITT адаптация скорости V.110/X.30."}},
    {"00010", {" (00010) Recommendation G.711 mu-law", " (00010) Рекомендация G.711 mu-закон"}},
    {"00011", {" (00011) Recommendation G.711 A-law", " (00011) Рекомендация G.711 A-закон"}},
    {"00100", {" (00100) Recommendation G.721 32 kbit/s ADPCM and  Recommendation I.460",
               " (00100) Рекомендация G.721 32 кБит/с ADPCM и Рекомендация I.460"}},
    {"00101", {" (00101) Recommendation G.722 and G.725 7 kHz audio", " (00101) Рекомендация G.722 и G.725 7 кГц аудио"}},
    {"00110", {" (00110) Recommendation G.7xx 384 kbit/s video", " (00110) Рекомендация G.735 384 кБит/с видео"}},
    {"00111", {" (00111) Non-CCITT standardized rate adaption", " (00111) адаптация скорости, не стандартизованная CCITT"}},
    {"01000", {" (01000) CCITT standardized rate adaption V.120",
               " (01000) адаптация скорости по V.120, стандартизованная CCITT "}},
    {"01001", {" (01001) CCITT standardized rate adaption X.31 HDLC flag stuffing",
               " (01001) адаптация скорости по X.31 HDLC, стандартизованной CCITT, флаг HDLC наполнен"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kLayer1ProtocolLowLayer = table({
    {"00001", {"", " (00001) стандартизованная CCITT адаптация скорости V.110/X.30"}},
    {"01000", {"", " (01000) адаптация скорости по V.120, стандартизованная CCITT"}},
});

constexpr auto kSync = table({
    {"0", {" (0) synchronous", " (0) синхронность"}},
    {"1", {" (1) asynchronous", " (1) асинхронность"}},
});
constexpr auto kNegotiation = table({
    {"0", {" (0) in-band negotiation not possible", " (0) переговоры в диапазоне не возможны"}},
    {"1", {" (1) in-band negotiation possible", " (1) переговоры в диапазоне возможны"}},
});

constexpr auto kUserRate = table({
    {"00000", {" (00000) rate is indicated by E-bits specified in Recommendation I.460",
               " (00000) скорость индицируется E-битами, указанными Рекомендации I.460"}},
    {"00001", {" (00001) 0.6 kbit/s Recommendation V.6 and X.1", " (00001) 0.6 кБит/с Рекомендация V.6 и X.1"}},
    {"00010", {" (00010) 1.2 kbit/s Recommendation V.6", " (00010) 1.2 кБит/с Рекомендация V.6"}},
    {"00011", {" (00011) 2.4 kbit/s Recommendation V.6 and X.1", " (00011) 2.4 кБит/с Рекомендация V.6 и X.1"}},
    {"00100", {" (00100) 3.6 kbit/s Recommendation V.6", " (00100) 3.6 кБит/с Рекомендация V.6"}},
    {"00101", {" (00101) 4.8 kbit/s Recommendation V.6 and X.1", " (00101) 4.8 кБит/с Рекомендация V.6 и X.1"}},
    {"00110", {" (00110) 7.2 kbit/s Recommendation V.6", " (00110) 7.2 кБит/с Рекомендация V.6"}},
    {"00111", {" (00111) 8 kbit/s Recommendation I.460", " (00111) 8 кБит/с Рекомендация I.460"}},
    {"01000", {" (01000) 9.6 kbit/s Recommendation V.6 and X.1", " (01000) 9.6 кБит/с Рекомендация V.6 и X.1"}},
    {"01001", {" (01001) 14.4 kbit/s Recommendation V.6", " (01001) 14.4 кБит/с Рекомендация V.6"}},
    {"01010", {" (01010) 16 kbit/s Recommendation I.420", " (01010) 16 кБит/с Рекомендация I.420"}},
    {"01011", {" (01011) 19.2 kbit/s Recommendation V.6", " (01011) 19.2 кБит/с Рекомендация V.6"}},
    {"01100", {" (01100) 32 kbit/s Recommendation I.460", " (01100) 32 кБит/с Рекомендация I.460"}},
    {"01110", {" (01110) 48 kbit/s Recommendation V.6 and X.1", " (01110) 48 кБит/с Рекомендация V.6 и X.1"}},
    {"01111", {" (01111) 56 kbit/s Recommendation V.6", " (01111) 56 кБит/с Рекомендация V.6"}},
    {"10000", {" (10000) 64 kbit/s Recommendation X.1", " (10000) 64 кБит/с Рекомендация X.1"}},
    {"10101", {" (10101) 0.1345 kbit/s Recommendation X.1", " (10101) 0.1345 кБит/с Рекомендация X.1"}},
    {"10110", {" (10110) 0.100 kbit/s Recommendation X.1", " (10110) 0.100 кБит/с Рекомендация X.1"}},
    {"10111", {" (10111) 0.075/1.2 kbit/s Recommendation  V.6 and X.1", " (10111) 0.075/1.2 кБит/с Рекомендация  V.6 и X.1"}},
    {"11000", {" (11000) 1.2/0.075 kbit/s Recommendation V.6 and X.1", " (11000) 1.2/0.075 кБит/с Рекомендация V.6 и X.1"}},
    {"11001", {" (11001) 0.050 kbit/s Recommendation V.6 and X.1", " (11001) 0.050 кБит/с Рекомендация V.6 и X.1"}},
    {"11010", {" (11010) 0.075 kbit/s Recommendation V.6 and X.1", " (11010) 0.075 кБит/с Рекомендация V.6 и X.1"}},
    {"11011", {" (11011) 0.110 kbit/s Recommendation V.6 and X.1", " (11011) 0.110 кБит/с Рекомендация V.6 и X.1"}},
    {"11100", {" (11100) 0.150 kbit/s Recommendation V.6 and X.1", " (11100) 0.150 кБит/с Рекомендация V.6 и X.1"}},
    {"11101", {" (11101) 0.200 kbit/s Recommendation V.6 and X.1", " (11101) 0.200 кБит/с Рекомендация V.6 и X.1"}},
    {"11110", {" (11110) 0.300 kbit/s Recommendation V.6 and X.1", " (11110) 0.300 кБит/с Рекомендация V.6 и X.1"}},
    {"11111", {" (11111) 12 kbit/s Recommendation V.6", " (11111) 12 кБит/с Рекомендация V.6"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kUserRateLowLayer = table({
    {"00000", {"", " (00000) скорость показана в E-бите определенном Рекомендацией I.460"}},
});

constexpr auto kIntermediateRate = table({
    {"00", {" (00) not used", " (00) не используется"}},
    {"01", {" (01) 8 kbit/s", " (01) 8 кБит/с"}},
    {"10", {" (10) 16 kbit/s", " (10) 16 кБит/с"}},
    {"11", {" (11) 32 kbit/s", " (11) 32 кБит/с"}},
});
constexpr auto kNicTx = table({
    {"0", {" (0) not required to send data with Network Independent Clock",
           " (0) не требуется посылать данные с независимой синхронизацией коммутационного поля"}},
    {"1", {" (1) required to send data with Network Independent Clock",
           " (1) требуется посылать данные с независимой синхронизацией коммутационного поля"}},
});
constexpr auto kNicRx = table({
    {"0", {" (0) cannot accept data with Network Independent Clock",
           " (0) нет возможности принимать данные с независимой синхронизацией коммутационного поля"}},
    {"1", {" (1) can accept data with Network Independent Clock",
           " (1) возможность принимать данные с независимой синхронизацией коммутационного поля"}},
});
constexpr auto kFlowTx = table({
    {"0", {" (0) not required to send data with flow control mechanism",
           " (0) не требуется посылать данные с помощью механизма управления потока данных"}},
    {"1", {" (1) required to send data with flow control mechanism",
           " (1) требуется посылать данные с помощью механизма управления потока данных"}},
});
constexpr auto kFlowRx = table({
    {"0", {" (0) cannot accept data with flow control mechanism",
           " (0) не могут приниматься данные с помощью механизма управления потока данных"}},
    {"1", {" (1) can accept data with flow control mechanism",
           " (1) могут приниматься данные с помощью механизма управления потока данных"}},
});
constexpr auto kRateHeader = table({
    {"0", {" (0) rate adaptation header not included", " (0) заголовок адаптации скорости не включен"}},
    {"1", {" (1) rate adaptation header included", " (1) заголовок адаптации скорости включен"}},
});
constexpr auto kMultiFrame = table({
    {"0", {" (0) multiple frame establishment not supported. Only UI frames allowed.",
           " (0) многокадровая установка не поддерживается. Разрешен только UI кадр"}},
    {"1", {" (1) multiple frame establishment supported", " (1) многокадровая установка поддерживается"}},
});
constexpr auto kOperationMode = table({
    {"0", {" (0) bit transparent mode of operation", " (0) бит заданного режима работы"}},
    {"1", {" (1) protocol sensitive mode of operation", " (1) протокол подстраиваемого режима работы"}},
});
constexpr auto kLliNegotiation = table({
    {"0", {" (0) default, LLI=256 only", " (0) значения по умолчанию, только LLI = 256"}},
    {"1", {" (1) full protocol negotiation", " (1) полное согласование условий протокола"}},
});
constexpr auto kAssignor = table({
    {"0", {" (0) message originator is: DEFAULT ASSIGNEE", " (0) источник сообщения: НАЗНАЧЕННЫЙ ПО УМОЛЧАНИЮ"}},
    {"1", {" (1) message originator is: ASSIGNOR ONLY", " (1) источник сообщения: ТОЛЬКО НАЗНАЧЕННЫЙ"}},
});
constexpr auto kInBand = table({
    {"0", {" (0) negotiation is done with USER INFORMATION messages on a temporary signalling connection",
           " (0) согласование условий осуществляется сообщением ИНФОРМАЦИЯ ПОЛЬЗОВАТЕЛЯ при временном подключении сигнализации"}},
    {"1", {" (1) negotiation is done in-band using logical link zero",
           " (1) согласование условий осуществляется в диапазоне использованием логического нуля в звене"}},
});

// One line of octet 5b: its bits from `offset` after bit 8 of octet 5.
struct GroupField {
    long long offset;
    long long width;
    Text label;
    std::span<const Row> rows;
};

// Octet 5b after V.110/X.30 rate adaption.
constexpr GroupField kOctet5bV110[] = {
    {17, 2, {" - Intermediate rate: ", " - Промежуточная скорость: "}, kIntermediateRate},
    {19, 1, {" - Network Independent Clock (NIC) on Transmission (Tx): ",
             " - Независимая синхронизация коммутационного поля (NIC) при передаче (Tx): "}, kNicTx},
    {20, 1, {" - Network Independent Clock (NIC) on  reception (Rx): ",
             " - Независимая синхронизация коммутационного поля (NIC) при приеме (Rx): "}, kNicRx},
    {21, 1, {" - Flow control on transmission (Tx): ", " - Управление потоком данных передачи (Tx): "}, kFlowTx},
    {22, 1, {" - Flow control on reception (Rx): ", " - Управление потоком данных приема (Rx): "}, kFlowRx},
};
// Octet 5b after V.120 rate adaption.
constexpr GroupField kOctet5bV120[] = {
    {17, 1, {" - Rate adaptation header/no header: ", " - Скорость адаптации заголовок/не заголовок: "}, kRateHeader},
    {18, 1, {" - Multiple frame establishment support in data link: ",
             " - Поддержка многокадровой установки в звене данных: "}, kMultiFrame},
    {19, 1, {" - Mode of operation: ", " - Режим работы: "}, kOperationMode},
    {20, 1, {" - Logical link identifier negotiation: ", " - Согласование идентификатора логического звена: "},
     kLliNegotiation},
    {21, 1, {" - Assignor/assignee: ", " - Назначающий/назначенный: "}, kAssignor},
    {22, 1, {" - In-band/Out-band negotiation: ", " - Согласование условий в диапазоне/вне диапазона: "}, kInBand},
};

constexpr auto kStopBits = table({
    {"00", {" (00) not used", " (00) не используется"}},
    {"01", {" (01) 1 bit", " (01) 1 бит"}},
    {"10", {" (10) 1,5 bits", " (10) 1,5 бита"}},
    {"11", {" (11) 2 bits", " (11) 2 бита"}},
});
constexpr auto kDataBits = table({
    {"00", {" (00) not used", " (00) не используется"}},
    {"01", {" (01) 5 bits", " (01) 5 битов"}},
    {"10", {" (10) 7 bits", " (10) 7 битов"}},
    {"11", {" (11) 8 bits", " (11) 8 битов"}},
});
constexpr auto kParity = table({
    {"000", {" (000) odd", " (000) нечетный"}},
    {"010", {" (010) even", " (010) четный"}},
    {"011", {" (011) none", " (011) отсутствует"}},
    {"100", {" (100) forced to 0", " (100) установлен принудительно равным 0"}},
    {"101", {" (101) forced to 1", " (101) установлен принудительно равным 1"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kParityLowLayer = table({
    {"100", {"", " (100) установлен равным 0"}},
    {"101", {"", " (101) установлен равным 1"}},
});

constexpr auto kDuplex = table({
    {"0", {" (0) half duplex", " (0) полу-дуплексный"}},
    {"1", {" (1) full duplex", " (1) дуплексный"}},
});
constexpr auto kModem = table({
    {"010001", {" (010001) V.21", " (010001) V.21"}},
    {"010010", {" (010010) V.22", " (010010) V.22"}},
    {"010011", {" (010011) V.22 bis", " (010011) V.22 bis"}},
    {"010100", {" (010100) V.23", " (010100) V.23"}},
    {"010101", {" (010101) V.26", " (010101) V.26"}},
    {"010110", {" (010110) V.26 bis", " (010110) V.26 bis"}},
    {"010111", {" (010111) V.26 ter", " (010111) V.26 ter"}},
    {"011000", {" (011000) V.27", " (011000) V.27"}},
    {"011001", {" (011001) V.27 bis", " (011001) V.27 bis"}},
    {"011010", {" (011010) V.27 ter", " (011010) V.27 ter"}},
    {"011011", {" (011011) V.29", " (011011) V.29"}},
    {"011100", {" (011100) V.32", " (011100) V.32"}},
    {kAnyValue, {" national use", " в национальном использовании"}},
});

constexpr Text kFault5 = {octet::kEn5, octet::kRu5};
constexpr Text kFault5a = {octet::kEn5a, octet::kRu5a};
constexpr Text kFault5b = {octet::kEn5b, octet::kRu5b};
constexpr Text kFault5c = {octet::kEn5c, octet::kRu5c};
constexpr Text kFault5d = {octet::kEn5d, octet::kRu5d};

// The low layer compatibility's wording of the tables above.
constexpr auto kCodingStandardLl = patched(kCodingStandard, kCodingStandardLowLayer);
constexpr auto kCapabilityLl = patched(kCapability, kCapabilityLowLayer);
constexpr auto kRateLl = patched(kRate, kRateLowLayer);
constexpr auto kStructureLl = patched(kStructure, kStructureLowLayer);
constexpr auto kConfigurationLl = patched(kConfiguration, kConfigurationLowLayer);
constexpr auto kEstablishmentLl = patched(kEstablishment, kEstablishmentLowLayer);
constexpr auto kSymmetryLl = patched(kSymmetry, kSymmetryLowLayer);
constexpr auto kLayer1ProtocolLl = patched(kLayer1Protocol, kLayer1ProtocolLowLayer);
constexpr auto kUserRateLl = patched(kUserRate, kUserRateLowLayer);
constexpr auto kParityLl = patched(kParity, kParityLowLayer);
// The bearer capability's wording of octet 4b.
constexpr auto kRateBackBc = patched(kRate, kRateBackBearer);

// Whether `code` is one of the blank-separated codes of `list` (kAnyValue: any code).
constexpr bool listed(std::string_view list, std::string_view code) {
    if (list == kAnyValue) return true;
    if (code.empty()) return false;
    for (std::size_t at = list.find(code); at != std::string_view::npos; at = list.find(code, at + 1)) {
        const bool starts = at == 0 || list[at - 1] == ' ';
        const std::size_t end = at + code.size();
        if (starts && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

std::string structureText(const DECODER& d, const BearerTexts& t, long long s) {
    const std::string_view structure = bitsAt(d, s + 9, 3);
    if (structure != "000") return valueText(d.lang(), t.structure, structure, kQ931Style);
    const std::string_view mode = bitsAt(d, s + 1, 2);
    const std::string_view capability = bitsAt(d, 4, 5);
    for (const StructureDefault& row : t.structureDefault)
        if (listed(row.mode, mode) && listed(row.capabilities, capability)) return std::string(pick(d.lang(), row.text));
    return unlistedText(d.lang(), structure, kQ931Style);
}

// The extension bit at `pos`, judged after its octet's lines: 1 ends the group (`next`
// is the octet after it), 0 announces the next octet of the group, and no bit at all
// (the contents ended inside the group) is the octet's fault. True when the group goes on.
bool groupGoesOn(DECODER& d, const BearerTexts& t, long long pos, Text fault, long long& next) {
    const std::string_view bit = bitsAt(d, pos);
    if (bit == "0") return true;
    if (bit == "1") {
        next = pos + 8;
    } else {
        next = 0;
        bearerFault(d, t, fault);
    }
    return false;
}

}  // namespace

extern const BearerTexts kBearerCapabilityTexts = {
    .element = {"BEARER CAPABILITY", "СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ"},
    .capabilityLabel = {kCapabilityLabelEn, " - Вид информации: "},
    .codingStandard = kCodingStandard,
    .capability = kCapability,
    .rate = kRate,
    .rateBack = kRateBackBc,
    .structure = kStructure,
    .structureDefault = kStructureDefaultBearer,
    .configuration = kConfiguration,
    .establishment = kEstablishment,
    .symmetry = kSymmetry,
    .layer1Protocol = kLayer1Protocol,
    .userRate = kUserRate,
    .parity = kParity,
};

extern const BearerTexts kLowLayerTexts = {
    .element = {"LOW LAYER COMPATIBILITY", "СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ"},
    .capabilityLabel = {kCapabilityLabelEn, " - Совместимость передачи информации: "},
    .codingStandard = kCodingStandardLl,
    .capability = kCapabilityLl,
    .rate = kRateLl,
    .rateBack = kRateLl,
    .structure = kStructureLl,
    .structureDefault = kStructureDefaultLowLayer,
    .configuration = kConfigurationLl,
    .establishment = kEstablishmentLl,
    .symmetry = kSymmetryLl,
    .layer1Protocol = kLayer1ProtocolLl,
    .userRate = kUserRateLl,
    .parity = kParityLl,
    .layerContinuations = true,
};

void bearerFault(DECODER& d, const BearerTexts& t, Text prompt) { octetFault(d, t.element, prompt); }

void octet3Lines(DECODER& d, const BearerTexts& t) {
    fieldLine(d, kCodingStandardLabel, t.codingStandard, bitsAt(d, 2, 2));
    fieldLine(d, t.capabilityLabel, t.capability, bitsAt(d, 4, 5));
}

void octet4Lines(DECODER& d, const BearerTexts& t, long long s) {
    fieldLine(d, kTransferModeLabel, kTransferMode, bitsAt(d, s + 1, 2));
    fieldLine(d, kRateLabel, t.rate, bitsAt(d, s + 3, 5));
}

void octet4aLines(DECODER& d, const BearerTexts& t, long long s) {
    plainLine(d, kStructureLabel, structureText(d, t, s));
    fieldLine(d, kConfigurationLabel, t.configuration, bitsAt(d, s + 12, 2));
    fieldLine(d, kEstablishmentLabel, t.establishment, bitsAt(d, s + 14, 2));
}

void octet4bLines(DECODER& d, const BearerTexts& t, long long s) {
    fieldLine(d, kSymmetryLabel, t.symmetry, bitsAt(d, s + 17, 2));
    fieldLine(d, kRateBackLabel, t.rateBack, bitsAt(d, s + 19, 5));
}

long long octet5Group(DECODER& d, const BearerTexts& t, long long g) {
    // Octet 5: the layer 1 identification is judged before any line of the group.
    if (bitsAt(d, g + 1, 2) != "01") {
        bearerFault(d, t, kFault5);
        return 0;
    }
    plainLine(d, kLayer1IdLabel, "01");
    const std::string_view protocol = bitsAt(d, g + 3, 5);
    fieldLine(d, kLayer1ProtocolLabel, t.layer1Protocol, protocol);
    if (bitsAt(d, g) == "1") return g + 8;

    // Octets 5a, 5b and 5c print their lines first, then their extension bit is judged.
    long long next = 0;
    fieldLine(d, kSyncLabel, kSync, bitsAt(d, g + 9));
    fieldLine(d, kNegotiationLabel, kNegotiation, bitsAt(d, g + 10));
    fieldLine(d, kUserRateLabel, t.userRate, bitsAt(d, g + 11, 5));
    if (!groupGoesOn(d, t, g + 8, kFault5a, next)) return next;

    std::span<const GroupField> form;
    if (protocol == kProtocolV110) form = kOctet5bV110;
    if (protocol == kProtocolV120) form = kOctet5bV120;
    for (const GroupField& f : form) fieldLine(d, f.label, f.rows, bitsAt(d, g + f.offset, f.width));
    if (!groupGoesOn(d, t, g + 16, kFault5b, next)) return next;

    fieldLine(d, kStopBitsLabel, kStopBits, bitsAt(d, g + 25, 2));
    fieldLine(d, kDataBitsLabel, kDataBits, bitsAt(d, g + 27, 2));
    fieldLine(d, kParityLabel, t.parity, bitsAt(d, g + 29, 3));
    if (!groupGoesOn(d, t, g + 24, kFault5c, next)) return next;

    // Octet 5d ends the group: its extension bit must be 1, judged before its lines.
    if (bitsAt(d, g + 32) != "1") {
        bearerFault(d, t, kFault5d);
        return 0;
    }
    fieldLine(d, kDuplexLabel, kDuplex, bitsAt(d, g + 33));
    fieldLine(d, kModemLabel, kModem, bitsAt(d, g + 34, 6));
    return g + 40;
}

LayerOctets afterOctet4(DECODER& d, const BearerTexts& t, long long s, long long g) {
    if (bitsAt(d, s + 1, 2) == kPacketMode && (bitsAt(d, g) == "1" || t.layerContinuations)) {
        const std::string_view layer = bitsAt(d, g + 1, 2);
        if (layer == "10") return {g, false};
        if (layer == "11") return {g, true};
    }
    const long long next = octet5Group(d, t, g);
    return {next != 0 && reaches(d, next) ? next : 0, false};
}

}  // namespace velmora
