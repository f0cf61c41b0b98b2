// Low layer compatibility.
#include <gtest/gtest.h>

#include "elements_support.h"

namespace velmora {
namespace {

using test::Case;
using test::decodeElement;
using test::expectCases;

// Titles for the fault boxes; unlike each case's first line, they carry no leading space and no
// contents.
constexpr std::string_view kTitle = "LOW LAYER COMPATIBILITY";
constexpr std::string_view kTitleRu = "СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ";

using namespace test::bearer_lines;

// Octet 4a line for structure 000, from bits 7-5 of a value such as 0x80 (1 000 00 00). Its bits
// 4-3 and 2-1, both 00, print kPointToPoint and kDemand.
constexpr std::string_view kDefault = " - Structure:  (000) default";
// Octet 4b splits into symmetry in bits 7-6 and the backward rate in bits 5-1. So 0x90 (1 00
// 10000) prints this line and kBack64.
constexpr std::string_view kSymmetric = " - Symmetry:  (00) bi-directional symmetric";
constexpr std::string_view kBack64 = " - Information transfer rate (destination to origination):  (10000) 64 kbits/s (circuit mode)";
// Octet 6 = 0xC6 (1 10 00110) and octet 7 = 0xE6 (1 11 00110). Bits 7-6 carry the layer
// identifier, 10 or 11, and bits 5-1 at 00110 pick X.25 in both.
constexpr std::string_view kX25Link = " - User information layer 2 protocol:  (00110) Recommendation X.25 link layer";
constexpr std::string_view kX25Packet = " - User information layer 3 protocol:  (00110) Recommendation X.25, packet layer";
// Printed from octet 3a = 0xC0 (1 1 000000), where bit 7 is the negotiation indicator. 0xBF in
// Walks has bit 7 at 0 and prints the not-possible row instead.
constexpr std::string_view kOutBand = " - Negotiation indicator:  (1) out-band negotiation possible";

// Russian lines reused below; the layer identifiers print as their two raw bits, 10 and 11.
constexpr std::string_view kCcittRu = " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT";
constexpr std::string_view kUnrestrictedRu = " - Совместимость передачи информации:  (01000) неограниченная цифровая информация";
constexpr std::string_view kLayer2Ru = " - Идентификатор 2 уровня: 10";
constexpr std::string_view kX25LinkRu = " - Протокол 2 уровня обработки информации пользователя:  (00110) Рекомендация X.25, уровень звена";
constexpr std::string_view kLayer3Ru = " - Идентификатор 3 уровня: 11";
constexpr std::string_view kX25PacketRu = " - Протокол 3 уровня обработки информации пользователя:  (00110) Рекомендация X.25, пакетный уровень";

// A full circuit-mode walk. Octet 3 = 0x08 has bit 8 at 0, so 0xC0 is read as octet 3a. Then 0x90
// is octet 4 (mode 00, rate 10000), 0xA3 is octet 5 (identifier 01, protocol 00011), 0xC6 is octet
// 6 and 0xE6 is octet 7.
TEST(LowLayerCompatibility, Octets3a6And7) {
    // The English and Russian entries decode the same contents, and their lines come in the same
    // order.
    const Case cases[] = {
        {"08C090A3C6E6", {" LOW LAYER COMPATIBILITY: 08C090A3C6E6", kCcitt, kUnrestricted, kOutBand, kCircuit, k64,
                          kLayer1, kALaw, kLayer2, kX25Link, kLayer3, kX25Packet}},
        {"08C090A3C6E6", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 08C090A3C6E6",
                          kCcittRu,
                          kUnrestrictedRu,
                          " - Индикатор переговоров:  (1) согласование вне разговорной полосе частот возможно",
                          " - Режим передачи:  (00) канальный режим",
                          " - Скорость передачи информации:  (10000) 64 кБит/с (канальный режим)",
                          " - Идентификатор 1 уровня: 01",
                          " - Протокол обработки информации пользователя, уровень 1:  (00011) Рекомендация G.711 A-закон",
                          kLayer2Ru,
                          kX25LinkRu,
                          kLayer3Ru,
                          kX25PacketRu},
         {}, Lang::Ru},
    };
    // Octet 7 = 0xE6 has bit 8 at 1, so no octet 7a is read and the walk ends with the X.25 packet
    // line.
    expectCases(LOW_LAYER_COMP, cases);
}

// Octet 5 is optional: a packet-mode element goes on from octet 4 with octets 6 and 7.
TEST(LowLayerCompatibility, PacketModeWithoutOctet5) {
    // Russian counterparts of kPacket and kPacketRate for octet 4 = 0xC0 (1 10 00000).
    constexpr std::string_view kPacketRu = " - Режим передачи:  (10) пакетный режим";
    constexpr std::string_view kPacketRateRu =
        " - Скорость передачи информации:  (00000) этот код будет использоваться для вызовов в режиме передачи пакетов";
    // Printed from octet 6a or 7a = 0x80: bit 8 at 1 ends the octet, and bits 7-1 print as seven
    // raw binary digits.
    constexpr std::string_view kLayer2Option0 =
        " - Optional layer 2 protocol information (user specified to be specified): 0000000";
    constexpr std::string_view kLayer3Option0 =
        " - Optional layer 3 protocol information (user specified to be specified): 0000000";
    // In packet mode the octet after octet 4 is chosen by its bits 7-6. 0xC6 (10) is taken as
    // octet 6 and 0xE6 (11) as octet 7. With 00, as in 0x80 and 0x00, it lands on the octet 5
    // fault. In 08C0C0C6E6, octet 3a comes first and does not change this choice.
    const Case cases[] = {
        {"88C0C6E6", {" LOW LAYER COMPATIBILITY: 88C0C6E6", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2,
                      kX25Link, kLayer3, kX25Packet}},
        {"88C0C2E6", {" LOW LAYER COMPATIBILITY: 88C0C2E6", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2,
                      " - User information layer 2 protocol:  (00010) CCITT Recommendation Q.921 (I.441)", kLayer3,
                      kX25Packet}},
        // Octet 7 alone; octets 6 and 7 after octet 3a.
        {"88C0E6", {" LOW LAYER COMPATIBILITY: 88C0E6", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer3,
                    kX25Packet}},
        {"08C0C0C6E6", {" LOW LAYER COMPATIBILITY: 08C0C0C6E6", kCcitt, kUnrestricted, kOutBand, kPacket,
                        kPacketRate, kLayer2, kX25Link, kLayer3, kX25Packet}},
        // Bits 7-6 at 00: still the octet 5 fault.
        {"88C080", {" LOW LAYER COMPATIBILITY: 88C080", kCcitt, kUnrestricted, kPacket, kPacketRate},
         {kTitle, " A mistake in 5 октете of an information element (Layer 1 identification). "}},
        // Octets 6 and 7 with bit 8 at 0: octet 6a, octet 7a follow.
        {"88C04680E6", {" LOW LAYER COMPATIBILITY: 88C04680E6", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2,
                        kX25Link, kLayer2Option0, kLayer3, kX25Packet}},
        {"88C06680", {" LOW LAYER COMPATIBILITY: 88C06680", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer3,
                      kX25Packet, kLayer3Option0}},
        {"88C0C66680", {" LOW LAYER COMPATIBILITY: 88C0C66680", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2,
                        kX25Link, kLayer3, kX25Packet, kLayer3Option0}},
        // Octet 6a or 7a with bit 8 at 0, or announced and missing: their own faults.
        {"88C04600", {" LOW LAYER COMPATIBILITY: 88C04600", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2,
                      kX25Link},
         {kTitle, " A mistake in 6a октете of an information element. "}},
        {"88C046", {" LOW LAYER COMPATIBILITY: 88C046", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2,
                    kX25Link},
         {kTitle, " A mistake in 6a октете of an information element. "}},
        {"88C06600", {" LOW LAYER COMPATIBILITY: 88C06600", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer3,
                      kX25Packet},
         {kTitle, " A mistake in 7a октете of an information element. "}},
        // Bit 8 at 0 and bits 7-6 at 00: the octet 5 group, as in circuit mode.
        {"88C000", {" LOW LAYER COMPATIBILITY: 88C000", kCcitt, kUnrestricted, kPacket, kPacketRate},
         {kTitle, " A mistake in 5 октете of an information element (Layer 1 identification). "}},
        {"88C0C6E6", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 88C0C6E6", kCcittRu, kUnrestrictedRu, kPacketRu, kPacketRateRu,
                      kLayer2Ru, kX25LinkRu, kLayer3Ru, kX25PacketRu},
         {}, Lang::Ru},
        {"88C04680E6", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 88C04680E6", kCcittRu, kUnrestrictedRu, kPacketRu, kPacketRateRu,
                        kLayer2Ru, kX25LinkRu,
                        " - Необязательный протокол 2 уровня обработки информации пользователя (определяется пользователем): 0000000",
                        kLayer3Ru, kX25PacketRu},
         {}, Lang::Ru},
        {"88C06680", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 88C06680", kCcittRu, kUnrestrictedRu, kPacketRu, kPacketRateRu,
                      kLayer3Ru, kX25PacketRu,
                      " - Необязательный протокол 3 уровня обработки информации пользователя (определяется пользователем): 0000000"},
         {}, Lang::Ru},
        {"88C06600", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 88C06600", kCcittRu, kUnrestrictedRu, kPacketRu, kPacketRateRu,
                      kLayer3Ru, kX25PacketRu},
         {kTitleRu, " Ошибка в октете 7a информационного элемента"}, Lang::Ru},
    };
    // In 88C04680E6, 0x46 (0 10 00110) announces octet 6a = 0x80 before 0xE6 is taken as octet 7.
    // In 88C04600 octet 6a is 0x00 with bit 8 at 0, and in 88C046 it is absent; both report the 6a
    // fault after the X.25 link line. The Russian 7a box ends without the English trailing space
    // and period.
    expectCases(LOW_LAYER_COMP, cases);
}

// Shows which octets may be left out: octet 4 after octet 3 alone (88), octet 5 after octet 4
// (08C090), and octet 4b after octet 4a when 4a's bit 8 is set. In 881080A3, octet 4 = 0x10
// announces 4a = 0x80, so 0xA3 is octet 5.
TEST(LowLayerCompatibility, Walks) {
    // The ISUP and Russian entries reuse 8890A3; only the Russian one changes the wording, and the
    // ISUP one matches the plain English lines exactly.
    const Case cases[] = {
        {"8890A3", {" LOW LAYER COMPATIBILITY: 8890A3", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw}},
        // The heading stands whatever protocol type is chosen.
        {"8890A3", {" LOW LAYER COMPATIBILITY: 8890A3", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw},
         {}, Lang::En, MsgType::Isup},
        {"8890A3", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 8890A3",
                    kCcittRu,
                    kUnrestrictedRu,
                    " - Режим передачи:  (00) канальный режим",
                    " - Скорость передачи информации:  (10000) 64 кБит/с (канальный режим)",
                    " - Идентификатор 1 уровня: 01",
                    " - Протокол обработки информации пользователя, уровень 1:  (00011) Рекомендация G.711 A-закон"},
         {}, Lang::Ru},
        // Octet 3a, then octet 4; the contents end before octet 5.
        {"08C090", {" LOW LAYER COMPATIBILITY: 08C090", kCcitt, kUnrestricted, kOutBand, kCircuit, k64}},
        {"08BF90", {" LOW LAYER COMPATIBILITY: 08BF90", kCcitt, kUnrestricted,
                    " - Negotiation indicator:  (0) out-band negotiation not possible", kCircuit, k64}},
        // Octet 3 alone: octet 4 is optional.
        {"88", {" LOW LAYER COMPATIBILITY: 88", kCcitt, kUnrestricted}},
        // Octet 4a without 4b, then the group.
        {"881080A3", {" LOW LAYER COMPATIBILITY: 881080A3", kCcitt, kUnrestricted, kCircuit, k64, kDefault,
                      kPointToPoint, kDemand, kLayer1, kALaw}},
        // Octets 4a and 4b; bit 8 of octet 4b is not judged.
        {"88100090A3", {" LOW LAYER COMPATIBILITY: 88100090A3", kCcitt, kUnrestricted, kCircuit, k64, kDefault,
                        kPointToPoint, kDemand, kSymmetric, kBack64, kLayer1, kALaw}},
        {"88100010A3", {" LOW LAYER COMPATIBILITY: 88100010A3", kCcitt, kUnrestricted, kCircuit, k64, kDefault,
                        kPointToPoint, kDemand, kSymmetric, kBack64, kLayer1, kALaw}},
        // Octets 4a and 4b after octet 3a.
        {"08C0100090A3", {" LOW LAYER COMPATIBILITY: 08C0100090A3", kCcitt, kUnrestricted, kOutBand, kCircuit, k64,
                          kDefault, kPointToPoint, kDemand, kSymmetric, kBack64, kLayer1, kALaw}},
        {"8890A3C6E6", {" LOW LAYER COMPATIBILITY: 8890A3C6E6", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                        kLayer2, kX25Link, kLayer3, kX25Packet}},
        // Octet 6a, then octet 7 after it.
        {"8890A35085E6", {" LOW LAYER COMPATIBILITY: 8890A35085E6", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                          kLayer2, " - User information layer 2 protocol:  reserved",
                          " - Optional layer 2 protocol information (user specified to be specified): 0000101",
                          kLayer3, kX25Packet}},
        // Octet 7a; octets after it are not read.
        {"8890A3C66680FF", {" LOW LAYER COMPATIBILITY: 8890A3C66680FF", kCcitt, kUnrestricted, kCircuit, k64, kLayer1,
                            kALaw, kLayer2, kX25Link, kLayer3, kX25Packet,
                            " - Optional layer 3 protocol information (user specified to be specified): 0000000"}},
        {"8890A3CD", {" LOW LAYER COMPATIBILITY: 8890A3CD", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                      kLayer2, " - User information layer 2 protocol:  reserved"}},
    };
    // In 88100010A3, octet 4b = 0x10 has bit 8 at 0, yet 0xA3 is still read as octet 5. In
    // 8890A35085E6, octet 6 = 0x50 (0 10 10000) prints reserved and announces octet 6a = 0x85,
    // whose bits 7-1 print 0000101. 8890A3CD gives octet 6 with protocol 01101, which has no row.
    // In 8890A3C66680FF, the trailing FF prints nothing.
    expectCases(LOW_LAYER_COMP, cases);
}

// The low layer compatibility words many values of the shared groups its own way.
TEST(LowLayerCompatibility, ItsOwnWordingOfTheSharedGroups) {
    // In B00015BF21000084C1EA, octet 4 = 0x00 announces 4a = 0x15 (structure 001, configuration
    // 01, establishment 01), and its bit 8 at 0 announces 4b = 0xBF. Octet 5 = 0x21 selects V.110
    // and chains 5a = 0x00, 5b = 0x00 and 5c = 0x84 (stop 00, data 00, parity 100). Then 0xC1 and
    // 0xEA are octets 6 and 7.
    const Case cases[] = {
        {"B00015BF21000084C1EA",
         {" LOW LAYER COMPATIBILITY: B00015BF21000084C1EA",
          " - Coding standard:  (01) reserved for other international standards",
          " - Information transfer capability:  (10000) 3.1 kHz audio",
          kCircuit,
          " - Information transfer rate:  (00000) this code shall be used for packet-mode calls",
          " - Structure:  (001) 8 kHz integrity (when the information transfer rate 2x64 kbit/s is used, 8 kHz integrity with Restricted Differential Time Delay (RDTD) is offered",
          " - Configuration:  reserved",
          " - Establishment:  reserved",
          " - Symmetry:  reserved",
          " - Information transfer rate (destination to origination):  reserved",
          kLayer1,
          " - User information layer 1 protocol:  (00001) CCITT standardized rate adaption V.110/X.30.",
          " - Synchronous/asynchronous:  (0) synchronous",
          " - Negotiation:  (0) in-band negotiation not possible",
          " - User rate:  (00000) rate is indicated by E-bits specified in Recommendation I.460",
          " - Intermediate rate:  (00) not used",
          " - Network Independent Clock (NIC) on Transmission (Tx):  (0) not required to send data with Network Independent Clock",
          " - Network Independent Clock (NIC) on  reception (Rx):  (0) cannot accept data with Network Independent Clock",
          " - Flow control on transmission (Tx):  (0) not required to send data with flow control mechanism",
          " - Flow control on reception (Rx):  (0) cannot accept data with flow control mechanism",
          " - Number of stop bits:  (00) not used",
          " - Number of data bits excluding parity bit if present:  (00) not used",
          " - Parity information:  (100) forced to 0",
          kLayer2,
          " - User information layer 2 protocol:  (00001) Basic mode ISO 1745",
          kLayer3,
          " - User information layer 3 protocol:  (01010) CCITT Recommendation T.70 minimum network layer"}},
        {"B00015BF21000084C1EA",
         {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: B00015BF21000084C1EA",
          " - Стандарт кодирования:  (01) зарезервированный для других международных стандартов",
          " - Совместимость передачи информации:  (10000) 3.1 кГц аудио",
          " - Режим передачи:  (00) канальный режим",
          " - Скорость передачи информации:  (00000) этот код будет использоваться для вызовов в режиме передачи пакетов",
          " - Структура:  (001) целостность 8 кГц (когда используется скорость передачи информации 2x64 кБит/с, предлагается целостность 8 кГц с Ограниченной Дифференциальной Задержкой Времени (RDTD)",
          " - Конфигурация:  зарезервирована",
          " - Установка:  резервирована",
          " - Симметрия:  зарезервирована",
          " - Скорость передачи информации (от назначения к источнику):  зарезервирована",
          " - Идентификатор 1 уровня: 01",
          " - Протокол обработки информации пользователя, уровень 1:  (00001) стандартизованная CCITT адаптация скорости V.110/X.30",
          " - Синхронный/асинхронный:  (0) синхронность",
          " - Переговоры:  (0) переговоры в диапазоне не возможны",
          " - Скорость передачи информации терминалом пользователя:  (00000) скорость показана в E-бите определенном Рекомендацией I.460",
          " - Промежуточная скорость:  (00) не используется",
          " - Независимая синхронизация коммутационного поля (NIC) при передаче (Tx):  (0) не требуется посылать данные с независимой синхронизацией коммутационного поля",
          " - Независимая синхронизация коммутационного поля (NIC) при приеме (Rx):  (0) нет возможности принимать данные с независимой синхронизацией коммутационного поля",
          " - Управление потоком данных передачи (Tx):  (0) не требуется посылать данные с помощью механизма управления потока данных",
          " - Управление потоком данных приема (Rx):  (0) не могут приниматься данные с помощью механизма управления потока данных",
          " - Число стоповых битов:  (00) не используется",
          " - Число информационных битов, исключая биты четности(если они пристствуют):  (00) не используется",
          " - Информация четности:  (100) установлен равным 0",
          kLayer2Ru,
          " - Протокол 2 уровня обработки информации пользователя:  (00001) основной режим ISO 1745",
          kLayer3Ru,
          " - Протокол 3 уровня обработки информации пользователя:  (01010) Рекомендация CCITT  T.70 минимальный сетевой уровень"},
         {}, Lang::Ru},
        {"DF518028707EF5DFE0",
         {" LOW LAYER COMPATIBILITY: DF518028707EF5DFE0",
          " - Coding standard:  (10) national standard",
          " - Information transfer capability:  reserved",
          " - Transfer mode:  (10) packet mode",
          " - Information transfer rate:  (10001) 2x64 kbits/s (circuit mode)",
          kDefault, kPointToPoint, kDemand, kLayer1,
          " - User information layer 1 protocol:  (01000) CCITT standardized rate adaption V.120",
          " - Synchronous/asynchronous:  (1) asynchronous",
          " - Negotiation:  (1) in-band negotiation possible",
          " - User rate:  (10000) 64 kbit/s Recommendation X.1",
          " - Rate adaptation header/no header:  (1) rate adaptation header included",
          " - Multiple frame establishment support in data link:  (1) multiple frame establishment supported",
          " - Mode of operation:  (1) protocol sensitive mode of operation",
          " - Logical link identifier negotiation:  (1) full protocol negotiation",
          " - Assignor/assignee:  (1) message originator is: ASSIGNOR ONLY",
          " - In-band/Out-band negotiation:  (1) negotiation is done in-band using logical link zero",
          " - Number of stop bits:  (11) 2 bits",
          " - Number of data bits excluding parity bit if present:  (10) 7 bits",
          " - Parity information:  (101) forced to 1",
          kLayer2, " - User information layer 2 protocol:  reserved",
          kLayer3, " - User information layer 3 protocol:  reserved"}},
        {"DF518028707EF5DFE0",
         {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: DF518028707EF5DFE0",
          " - Стандарт кодирования:  (10) национальный стандарт",
          " - Совместимость передачи информации:  резервирована",
          " - Режим передачи:  (10) пакетный режим",
          " - Скорость передачи информации:  (10001) 2x64 кБит/с (канальный режим)",
          " - Структура:  (000) по умолчанию",
          " - Конфигурация:  (00) точка-точка",
          " - Установка:  (00) запрос",
          " - Идентификатор 1 уровня: 01",
          " - Протокол обработки информации пользователя, уровень 1:  (01000) адаптация скорости по V.120, стандартизованная CCITT",
          " - Синхронный/асинхронный:  (1) асинхронность",
          " - Переговоры:  (1) переговоры в диапазоне возможны",
          " - Скорость передачи информации терминалом пользователя:  (10000) 64 кБит/с Рекомендация X.1",
          " - Скорость адаптации заголовок/не заголовок:  (1) заголовок адаптации скорости включен",
          " - Поддержка многокадровой установки в звене данных:  (1) многокадровая установка поддерживается",
          " - Режим работы:  (1) протокол подстраиваемого режима работы",
          " - Согласование идентификатора логического звена:  (1) полное согласование условий протокола",
          " - Назначающий/назначенный:  (1) источник сообщения: ТОЛЬКО НАЗНАЧЕННЫЙ",
          " - Согласование условий в диапазоне/вне диапазона:  (1) согласование условий осуществляется в диапазоне использованием логического нуля в звене",
          " - Число стоповых битов:  (11) 2 бита",
          " - Число информационных битов, исключая биты четности(если они пристствуют):  (10) 7 битов",
          " - Информация четности:  (101) установлен равным 1",
          kLayer2Ru,
          " - Протокол 2 уровня обработки информации пользователя:  резервирован",
          kLayer3Ru,
          " - Протокол 3 уровня обработки информации пользователя:  зарезервированный"},
         {}, Lang::Ru},
        // The structure rows with their bits, and the reserved rate in Russian.
        {"8810C0", {" LOW LAYER COMPATIBILITY: 8810C0", kCcitt, kUnrestricted, kCircuit, k64,
                    " - Structure:  (100) service data unit integrity", kPointToPoint, kDemand}},
        {"8812F0", {" LOW LAYER COMPATIBILITY: 8812F0", kCcitt, kUnrestricted, kCircuit,
                    " - Information transfer rate:  reserved", " - Structure:  (111) unstructured", kPointToPoint, kDemand}},
        {"8812A0", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 8812A0",
                    kCcittRu,
                    kUnrestrictedRu,
                    " - Режим передачи:  (00) канальный режим", " - Скорость передачи информации:  зарезервирована",
                    " - Структура:  зарезервирована", " - Конфигурация:  (00) точка-точка", " - Установка:  (00) запрос"},
         {}, Lang::Ru},
    };
    // In DF518028707EF5DFE0, octet 5 = 0x28 selects V.120 (01000). So 5b = 0x7E is read as six
    // one-bit flags, not the V.110 layout of 5b in the first case, and 5c = 0xF5 gives 11, 10 and
    // 101. The last cases show octet 4a bits 7-5: 100 from 0xC0, 111 from 0xF0, and 010 from 0xA0,
    // which has no row. In 0x12 the rate 10010 also has no row.
    expectCases(LOW_LAYER_COMP, cases);
}

// Each fault box is titled kTitle, and the lines decoded before the faulty octet still print.
TEST(LowLayerCompatibility, OctetFaults) {
    // After octet 5, 0xE6 (bits 7-6 at 11) is an octet 6 fault, whereas in packet mode 88C0E6 took
    // it as octet 7 alone. In 8890A35005, octet 6 = 0x50 announces octet 6a, but 0x05 has bit 8 at
    // 0, so octet 6a faults.
    const Case cases[] = {
        // The element's own faults.
        {"8890A3E6", {" LOW LAYER COMPATIBILITY: 8890A3E6", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw},
         {kTitle, " A mistake in 6 октете of an information element. "}},
        {"8890A35005", {" LOW LAYER COMPATIBILITY: 8890A35005", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                        kLayer2, " - User information layer 2 protocol:  reserved"},
         {kTitle, " A mistake in 6a октете of an information element. "}},
        // Octet 6a announced and missing.
        {"8890A346", {" LOW LAYER COMPATIBILITY: 8890A346", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                      kLayer2, kX25Link},
         {kTitle, " A mistake in 6a октете of an information element. "}},
        // Octet 7 is judged by its bits 7-6 alone, whatever its bit 8.
        {"8890A3C6A6", {" LOW LAYER COMPATIBILITY: 8890A3C6A6", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                        kLayer2, kX25Link},
         {kTitle, " A mistake in 7 октете of an information element. "}},
        {"8890A3C626", {" LOW LAYER COMPATIBILITY: 8890A3C626", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                        kLayer2, kX25Link},
         {kTitle, " A mistake in 7 октете of an information element. "}},
        {"8890A3C66600", {" LOW LAYER COMPATIBILITY: 8890A3C66600", kCcitt, kUnrestricted, kCircuit, k64, kLayer1,
                          kALaw, kLayer2, kX25Link, kLayer3, kX25Packet},
         {kTitle, " A mistake in 7a октете of an information element. "}},
        {"8890A3C666", {" LOW LAYER COMPATIBILITY: 8890A3C666", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kALaw,
                        kLayer2, kX25Link, kLayer3, kX25Packet},
         {kTitle, " A mistake in 7a октете of an information element. "}},
        // The octet-5 group's faults, titled with this element's name.
        {"8890E3", {" LOW LAYER COMPATIBILITY: 8890E3", kCcitt, kUnrestricted, kCircuit, k64},
         {kTitle, " A mistake in 5 октете of an information element (Layer 1 identification). "}},
        {"88902108383B", {" LOW LAYER COMPATIBILITY: 88902108383B", kCcitt, kUnrestricted, kCircuit, k64, kLayer1,
                          " - User information layer 1 protocol:  (00001) CCITT standardized rate adaption V.110/X.30.",
                          " - Synchronous/asynchronous:  (0) synchronous",
                          " - Negotiation:  (0) in-band negotiation not possible",
                          " - User rate:  (01000) 9.6 kbit/s Recommendation V.6 and X.1",
                          " - Intermediate rate:  (01) 8 kbit/s",
                          " - Network Independent Clock (NIC) on Transmission (Tx):  (1) required to send data with Network Independent Clock",
                          " - Network Independent Clock (NIC) on  reception (Rx):  (1) can accept data with Network Independent Clock",
                          " - Flow control on transmission (Tx):  (0) not required to send data with flow control mechanism",
                          " - Flow control on reception (Rx):  (0) cannot accept data with flow control mechanism",
                          " - Number of stop bits:  (01) 1 bit",
                          " - Number of data bits excluding parity bit if present:  (11) 8 bits",
                          " - Parity information:  (011) none"},
         {kTitle, " A mistake in 5d октете of an information element. "}},
    };
    // In 8890E3, the octet after octet 4 has bits 7-6 at 11 and is reported as an octet 5 fault.
    // In 88902108383B, 5c = 0x3B (0 01 11 011) prints stop bits 01, data bits 11 and parity 011.
    // Its bit 8 at 0 announces an octet 5d that the contents lack.
    expectCases(LOW_LAYER_COMP, cases);
}

// Empty contents, and octets 3a, 4a and 4b that an extension bit announces but the
// contents do not hold: no line past the end, and the missing octet's fault.
TEST(LowLayerCompatibility, AnnouncedOctetsMissing) {
    // The high layer element prints every field as absent with no box, but this one prints only
    // the heading and an octet 3 fault for empty contents. In 08, bit 8 at 0 announces octet 3a,
    // which is missing. Octet 4 = 0x10 announces 4a in 8810 and 08C010. In 881000, 4a = 0x00
    // announces 4b.
    const Case cases[] = {
        {"", {" LOW LAYER COMPATIBILITY: "}, {kTitle, " A mistake in 3 октете of an information element. "}},
        {"08", {" LOW LAYER COMPATIBILITY: 08", kCcitt, kUnrestricted, " - Negotiation indicator:  field absent"},
         {kTitle, " A mistake in 3a октете of an information element. "}},
        {"8810", {" LOW LAYER COMPATIBILITY: 8810", kCcitt, kUnrestricted, kCircuit, k64, " - Structure:  field absent",
                  " - Configuration:  field absent", " - Establishment:  field absent"},
         {kTitle, " A mistake in 4a октете of an information element. "}},
        {"881000", {" LOW LAYER COMPATIBILITY: 881000", kCcitt, kUnrestricted, kCircuit, k64, kDefault, kPointToPoint,
                    kDemand, " - Symmetry:  field absent",
                    " - Information transfer rate (destination to origination):  field absent"},
         {kTitle, " A mistake in 4b октете of an information element. "}},
        {"08C010", {" LOW LAYER COMPATIBILITY: 08C010", kCcitt, kUnrestricted, kOutBand, kCircuit, k64,
                    " - Structure:  field absent", " - Configuration:  field absent", " - Establishment:  field absent"},
         {kTitle, " A mistake in 4a октете of an information element. "}},
        {"", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: "}, {kTitleRu, " Ошибка в 3 октете информационного элемента."}, Lang::Ru},
        {"08", {" СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: 08", kCcittRu,
                kUnrestrictedRu,
                " - Индикатор переговоров:  поле отсутствует"},
         {kTitleRu, " Ошибка в октете 3a информационного элемента."}, Lang::Ru},
    };
    // The Russian boxes end in a period with no trailing space, where the English ones end in a
    // period and a space.
    expectCases(LOW_LAYER_COMP, cases);
}

// Russian wording of the fault boxes, reached by contents already traced in English. 889021 adds
// the octet 5a fault: 0x21 has bit 8 at 0, and no octet 5a follows.
TEST(LowLayerCompatibility, RussianFaultBoxes) {
    // The boxes for octets 6, 6a, 7 and 7a carry no final period, unlike those for 4a, 4b, 5 and
    // 5a.
    const test::FaultBox cases[] = {
        {"8810", " Ошибка в октете 4a информационного элемента."},
        {"881000", " Ошибка в октете 4b информационного элемента."},
        {"8890E3", " Ошибка в 5 октете информационного элемента (Идентификатор 1 уровня)."},
        {"889021", " Ошибка в октете 5a информационного элемента."},
        {"8890A3E6", " Ошибка в 6 октете информационного элемента"},
        {"8890A35005", " Ошибка в октете 6a информационного элемента"},
        {"8890A3C6A6", " Ошибка в 7 октете информационного элемента"},
        {"8890A3C66600", " Ошибка в октете 7a информационного элемента"},
    };
    // Each entry is checked in Russian under kTitleRu.
    test::expectFaultBoxes(LOW_LAYER_COMP, Lang::Ru, kTitleRu, cases);
}

TEST(LowLayerCompatibility, LengthFaultBeforeAnyLine) {
    // In 7C038890 the length octet 03 announces three octets, but only 88 and 90 follow.
    test::expectLengthFault(LOW_LAYER_COMP, {"8890", 6, "7C038890", 4, {kTitle, kTitleRu}});
    // Three octets of contents decoded with a last argument of 4 must yield exactly one box.
    EXPECT_EQ(decodeElement(LOW_LAYER_COMP, "8890A3", Lang::En, MsgType::Dss1, 4).boxes.size(), 1u);
}

}  // namespace
}  // namespace velmora
