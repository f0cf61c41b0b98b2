// Bearer capability, and the octet groups it shares with low layer compatibility.
#include <gtest/gtest.h>

#include "elements_support.h"

namespace velmora {
namespace {

using test::Box;
using test::Case;
using test::decodeElement;
using test::expectCases;
using test::joinLines;

// English fault boxes carry this title; the Case tables pair it with the prompt the box must show.
constexpr std::string_view kTitle = "BEARER CAPABILITY";
// Russian cases expect this title on their boxes, and the fault-box and length-fault helpers take
// it directly.
constexpr std::string_view kTitleRu = "СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ";

using namespace test::bearer_lines;

// Lines that many cases share.
constexpr std::string_view kSpeech = " - Information transfer capability:  (00000) speech";
// Octet 5 value 0x21 = 0 01 00001 prints this protocol line: extension bit 0 announces octet 5a,
// bits 7-6 give layer 1 identification 01, and bits 5-1 give protocol 00001.
constexpr std::string_view kV110 = " - User information layer 1 protocol:  (00001) CCITT standardized rate adaption V.110/X.30.";
// kSync and kNoInBand come from bits 7 and 6 of octet 5a both at 0, as in 0x08 = 0 0 0 01000 or
// 0x88 = 1 0 0 01000.
constexpr std::string_view kSync = " - Synchronous/asynchronous:  (0) synchronous";
constexpr std::string_view kNoInBand = " - Negotiation:  (0) in-band negotiation not possible";
// User rate is bits 5-1 of octet 5a. 0x08 and 0x88 both give 01000, but 0x88's extension bit 1
// also ends the octet 5 group.
constexpr std::string_view k9600 = " - User rate:  (01000) 9.6 kbit/s Recommendation V.6 and X.1";
// Octet 6 value 0xC2 = 1 10 00010 gives extension 1, layer 2 identification 10 and protocol 00010.
constexpr std::string_view kQ921 = " - User information layer 2 protocol:  (00010) Recommendation Q.921(I.441)";
// Octet 7 value 0xE2 = 1 11 00010 gives layer 3 identification 11 and protocol 00010; the
// identification must be 11, or the octet is an octet 7 fault.
constexpr std::string_view kQ931 = " - User information layer 3 protocol:  (00010) Recommendation Q.931(I.451)";

// With the DSS1 message type the output starts with a heading that repeats the contents after the
// element name, and each line ends in CR LF.
TEST(BearerCapability, SpeechAsTheEdss1WalkHandsItOver) {
    // 0x80 is octet 3 (extension 1, coding 00, capability 00000 speech). 0x90 is octet 4 (circuit
    // mode 00, rate 10000). 0xA3 = 1 01 00011 is octet 5 (identification 01, G.711 A-law). Each
    // octet has extension bit 1, so no 4a or 5a is read.
    const auto got = decodeElement(BEARER_CAPABILITY, "8090A3", Lang::En, MsgType::Dss1);
    // The whole output is compared as one string, so line order and the two spaces after each
    // colon matter.
    EXPECT_EQ(got.out, " BEARER CAPABILITY: 8090A3\r\n"
                       " - Coding standard:  (00) CCITT standardized coding as described below\r\n"
                       " - Information transfer capability:  (00000) speech\r\n"
                       " - Transfer mode:  (00) circuit mode\r\n"
                       " - Information transfer rate:  (10000) 64 kbits/s (circuit mode)\r\n"
                       " - Layer 1 identification: 01\r\n"
                       " - User information layer 1 protocol:  (00011) Recommendation G.711 A-law\r\n");
    // A complete element raises no fault box.
    EXPECT_TRUE(got.boxes.empty());
    // dlen reports 6 here, the number of hex digits in "8090A3".
    EXPECT_EQ(got.dlen, 6);
}

// Runs the octet 5 group from 5 through 5d. Each of octets 5 to 5c carries extension bit 0, so the
// walk must read the next one, and only 5d ends the group.
TEST(BearerCapability, UnrestrictedDigitalWithTheWholeOctet5Group) {
    // 0x21 is octet 5, V.110. 0x08 is 5a: sync 0, negotiation 0, rate 01000, extension 0. 0x38 = 0
    // 01 1 1 0 0 0 is the V.110 5b: intermediate rate 01, both NIC bits 1, both flow bits 0. 0x3B
    // = 0 01 11 011 is 5c: stop bits, data bits, parity. 0xD1 = 1 1 010001 is 5d with duplex 1 and
    // modem 010001.
    const auto got = decodeElement(BEARER_CAPABILITY, "88902108383BD1", Lang::En, MsgType::Dss1);
    EXPECT_EQ(got.out,
              " BEARER CAPABILITY: 88902108383BD1\r\n"
              " - Coding standard:  (00) CCITT standardized coding as described below\r\n"
              " - Information transfer capability:  (01000) unrestricted digital information\r\n"
              " - Transfer mode:  (00) circuit mode\r\n"
              " - Information transfer rate:  (10000) 64 kbits/s (circuit mode)\r\n"
              " - Layer 1 identification: 01\r\n"
              " - User information layer 1 protocol:  (00001) CCITT standardized rate adaption V.110/X.30.\r\n"
              " - Synchronous/asynchronous:  (0) synchronous\r\n"
              " - Negotiation:  (0) in-band negotiation not possible\r\n"
              " - User rate:  (01000) 9.6 kbit/s Recommendation V.6 and X.1\r\n"
              " - Intermediate rate:  (01) 8 kbit/s\r\n"
              " - Network Independent Clock (NIC) on Transmission (Tx):  (1) required to send data with Network Independent Clock\r\n"
              " - Network Independent Clock (NIC) on  reception (Rx):  (1) can accept data with Network Independent Clock\r\n"
              " - Flow control on transmission (Tx):  (0) not required to send data with flow control mechanism\r\n"
              " - Flow control on reception (Rx):  (0) cannot accept data with flow control mechanism\r\n"
              " - Number of stop bits:  (01) 1 bit\r\n"
              " - Number of data bits excluding parity bit if present:  (11) 8 bits\r\n"
              " - Parity information:  (011) none\r\n"
              " - Duplex mode:  (1) full duplex\r\n"
              " - Modem type:  (010001) V.21\r\n");
    // Reading every group octet without a fault leaves the box list empty.
    EXPECT_TRUE(got.boxes.empty());
}

// 0x8F = 1 0 0 01111 closes octet 5a with rate 01111. 0xC2 is octet 6, and 0xE6 = 1 11 00110 is
// octet 7, X.25 packet layer. The Russian texts keep the same binary codes in parentheses.
TEST(BearerCapability, RussianWithLayers2And3) {
    const auto got = decodeElement(BEARER_CAPABILITY, "8890218FC2E6", Lang::Ru, MsgType::Dss1);
    // With Lang::Ru the heading uses the element's Russian name, and every field label and value
    // text changes while the bit codes stay.
    EXPECT_EQ(got.out,
              " СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ: 8890218FC2E6\r\n"
              " - Стандарт кодирования:  (00) стандарт CCITT\r\n"
              " - Вид информации:  (01000) неограниченная цифровая информация\r\n"
              " - Режим передачи:  (00) канальный режим\r\n"
              " - Скорость передачи информации:  (10000) канальный режим 64 кБит/с\r\n"
              " - Идентификатор 1 уровня: 01\r\n"
              " - Протокол обработки информации пользователя, уровень 1:  (00001) стандартизованная CCITT адаптация скорости V.110/X.30.\r\n"
              " - Синхронный/асинхронный:  (0) синхронность\r\n"
              " - Переговоры:  (0) переговоры в диапазоне не возможны\r\n"
              " - Скорость передачи информации терминалом пользователя:  (01111) 56 кБит/с Рекомендация V.6\r\n"
              " - Идентификатор 2 уровня: 10\r\n"
              " - Протокол обработки информации пользователя, уровень 2:  (00010) Рекомендация Q.921(I.441)\r\n"
              " - Идентификатор 3 уровня: 11\r\n"
              " - Протокол обработки информации пользователя, уровень 3:  (00110) Рекомендация X.25, пакетный уровень\r\n");
    EXPECT_TRUE(got.boxes.empty());
}

// Case entries that leave out language and message type get English output with the heading line.
// The ISUP entries show that walk printing no heading at all.
TEST(BearerCapability, Walks) {
    const Case cases[] = {
        // From an ISUP user service information parameter: no heading of its own.
        {"8090A3", {kCcitt, kSpeech, kCircuit, k64, kLayer1, kALaw}, {}, Lang::En, MsgType::Isup},
        {"8090A3", {" - Стандарт кодирования:  (00) стандарт CCITT", " - Вид информации:  (00000) речь",
                    " - Режим передачи:  (00) канальный режим",
                    " - Скорость передачи информации:  (10000) канальный режим 64 кБит/с",
                    " - Идентификатор 1 уровня: 01",
                    " - Протокол обработки информации пользователя, уровень 1:  (00011) Рекомендация G.711 A-закон"},
         {}, Lang::Ru, MsgType::Isup},
        // Octet 4a: structure 000 from circuit mode and unrestricted digital information.
        {"881080A3", {" BEARER CAPABILITY: 881080A3", kCcitt, kUnrestricted, kCircuit, k64,
                      " - Structure:  8 kHz integrity", kPointToPoint, kDemand, kLayer1, kALaw}},
        // Packet mode: structure 000 means service data unit integrity; no octet 5.
        {"884080", {" BEARER CAPABILITY: 884080", kCcitt, kUnrestricted, kPacket, kPacketRate,
                    " - Structure:  service data unit integrity", kPointToPoint, kDemand}},
        // Octets 4a and 4b; the group follows octet 4b.
        {"88100090A3", {" BEARER CAPABILITY: 88100090A3", kCcitt, kUnrestricted, kCircuit, k64,
                        " - Structure:  8 kHz integrity", kPointToPoint, kDemand,
                        " - Symmetry:  (00) bi-directional symmetric",
                        " - Information transfer rate (destination to origination):  (10000) 64 kbits/s (circuit mode)",
                        kLayer1, kALaw}},
        // Octet 4b in its own wording: 2*64 and the bearer capability's own Russian.
        {"88100091", {" BEARER CAPABILITY: 88100091", kCcitt, kUnrestricted, kCircuit, k64,
                      " - Structure:  8 kHz integrity", kPointToPoint, kDemand,
                      " - Symmetry:  (00) bi-directional symmetric",
                      " - Information transfer rate (destination to origination):  (10001) 2*64 kbits/s (circuit mode)"}},
        {"88130093", {" СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ: 88130093", " - Стандарт кодирования:  (00) стандарт CCITT",
                      " - Вид информации:  (01000) неограниченная цифровая информация",
                      " - Режим передачи:  (00) канальный режим",
                      " - Скорость передачи информации:  (10011) канальный режим 384 кБит/с",
                      " - Структура:  (000) целостность 8 кГц", " - Конфигурация:  (00) точка-точка",
                      " - Установка:  (00) запрос", " - Симметрия:  (00) двунаправленная симметрия",
                      " - Скорость передачи информации (от назначения к источнику):  (10011) канальный режим  384 кБит/с"},
         {}, Lang::Ru},
        {"884080", {" СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ: 884080", " - Стандарт кодирования:  (00) стандарт CCITT",
                    " - Вид информации:  (01000) неограниченная цифровая информация",
                    " - Режим передачи:  (10) пакетный режим", " - Скорость передачи информации:  (00000) пакетный режим",
                    " - Структура:  целостность устройства обслуживания данных",
                    " - Конфигурация:  (00) точка-точка", " - Установка:  (00) запрос"},
         {}, Lang::Ru},
        // Octets 6 and 7 after a group that ends with octet 5a.
        {"8890218FC2E2", {" BEARER CAPABILITY: 8890218FC2E2", kCcitt, kUnrestricted, kCircuit, k64, kLayer1, kV110,
                          kSync, kNoInBand, " - User rate:  (01111) 56 kbit/s Recommendation V.6",
                          kLayer2, kQ921, kLayer3, kQ931}},
        // An octet with bit 8 at 0 after the group is no octet 6; the next is octet 7.
        {"8090A342E2", {" BEARER CAPABILITY: 8090A342E2", kCcitt, kSpeech, kCircuit, k64, kLayer1, kALaw,
                        kLayer3, kQ931}},
        // Octet 6, then an octet with bit 8 at 0: no layer 3 line.
        {"8090A3C262", {" BEARER CAPABILITY: 8090A3C262", kCcitt, kSpeech, kCircuit, k64, kLayer1, kALaw,
                        kLayer2, kQ921}},
        // Reserved values print their tables' defaults; octets after octet 7 are not read.
        {"BFBFB6DEFFFF", {" BEARER CAPABILITY: BFBFB6DEFFFF",
                          " - Coding standard:  (01) reserved for other international standards",
                          " - Information transfer capability:  reserved", " - Transfer mode:  reserved",
                          " - Information transfer rate:  reserved", kLayer1,
                          " - User information layer 1 protocol:  reserved", kLayer2,
                          " - User information layer 2 protocol:  reserved", kLayer3,
                          " - User information layer 3 protocol:  reserved"}},
        {"D8B1", {" BEARER CAPABILITY: D8B1",
                  " - Coding standard:  (10)national standard", " - Information transfer capability:  (11000) video",
                  " - Transfer mode:  reserved", " - Information transfer rate:  (10001) 2x64 kbits/s (circuit mode)"}},
    };
    // All entries, English and Russian, go to expectCases against the bearer capability decoder.
    expectCases(BEARER_CAPABILITY, cases);
}

// Octet 5 is optional: a packet-mode bearer (X.31) goes on from octet 4 (4a, 4b) with its
// layer 2 and layer 3 octets.
TEST(BearerCapability, PacketModeWithoutOctet5) {
    // 0xC6 = 1 10 00110 is an octet 6 with protocol 00110, X.25 link level.
    constexpr std::string_view kX25Link = " - User information layer 2 protocol:  (00110) Recommendation X.25, link level";
    // 0xE6 = 1 11 00110 is an octet 7 with protocol 00110, X.25 packet layer.
    constexpr std::string_view kX25Packet = " - User information layer 3 protocol:  (00110) Recommendation X.25, packet layer";
    // In packet mode, octet 4 is 0xC0 = 1 10 00000. Its extension bit 1 means no octet 4a, and
    // bits 7-6 of the next octet choose layer 2 (10) or layer 3 (11) directly, with no octet 5.
    // 0xC6 followed by 0xC6 puts identification 10 where octet 7 needs 11.
    const Case cases[] = {
        {"88C0C6E6", test::headed<std::string_view>(" BEARER CAPABILITY: 88C0C6E6", kPacketX25)},
        {"88C0C2E2", {" BEARER CAPABILITY: 88C0C2E2", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2, kQ921,
                      kLayer3, kQ931}},
        // Octet 7 alone, and octet 6 alone.
        {"88C0E6", {" BEARER CAPABILITY: 88C0E6", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer3, kX25Packet}},
        {"88C0C6", {" BEARER CAPABILITY: 88C0C6", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2, kX25Link}},
        // After octet 4a.
        {"884080C6E6", {" BEARER CAPABILITY: 884080C6E6", kCcitt, kUnrestricted, kPacket, kPacketRate,
                        " - Structure:  service data unit integrity", kPointToPoint, kDemand, kLayer2, kX25Link,
                        kLayer3, kX25Packet}},
        // Octet 6, then an octet 7 without layer 3 identification 11: its own fault.
        {"88C0C6C6", {" BEARER CAPABILITY: 88C0C6C6", kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2, kX25Link},
         {kTitle, " A mistake in 7 октете of an information element. "}},
        {"88C0C6E6", test::headed<std::string_view>(" СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ: 88C0C6E6", kPacketX25Ru),
         {}, Lang::Ru},
    };
    expectCases(BEARER_CAPABILITY, cases);
}

// Checks only the octet 4a structure line. Each case's line must appear somewhere in the output,
// and the other lines are not compared.
TEST(BearerCapability, StructureOfOctet4a) {
    struct StructureCase {
        std::string_view contents;  // octets 3, 4 and 4a
        Lang lang;
        // The expected structure line without its CR LF, which the loop appends before searching.
        std::string_view line;
    };
    // Structure is bits 7-5 of octet 4a: 0x90 = 1 001 0000 gives 001, 0xC0 gives 100, 0xF0 gives
    // 111, and 0xA0 gives 010, which has no row and prints reserved. Structure 000 is explained
    // only for unrestricted digital information in circuit or packet mode. Speech in packet mode
    // (0x80 0x40) and capability 11111 (0x9F) get the not-in-table line.
    const StructureCase cases[] = {
        {"881090", Lang::En, " - Structure:  8 kHz integrity (when the information transfer rate 2x64 kbit/s is used, 8 kHz integrity with Restricted Differential Time Delay (RDTD) is offered"},
        {"881090", Lang::Ru, " - Структура:  (001) целостность 8 кГц (когда используется скорость передачи информации 2x64 kbit/s"},
        {"8810C0", Lang::En, " - Structure:  service data unit integrity"},
        {"8810C0", Lang::Ru, " - Структура:  (100) целостность блока служебных данных"},
        {"8810F0", Lang::En, " - Structure:  unstructured"},
        {"8810F0", Lang::Ru, " - Структура:  (111) неструктурировано"},
        {"8810A0", Lang::En, " - Structure:  reserved"},
        {"8810A0", Lang::Ru, " - Структура:  резервирован"},
        // Structure 000 that neither the transfer mode nor the capability explains.
        {"804080", Lang::En, " - Structure:  (000) value not in the table"},
        {"804080", Lang::Ru, " - Структура:  (000) значение не предусмотрено"},
        {"9F1080", Lang::En, " - Structure:  (000) value not in the table"},
    };
    // The ISUP walk prints no heading, which suits a check that looks at one line only.
    for (const StructureCase& c : cases) {
        const auto got = decodeElement(BEARER_CAPABILITY, c.contents, c.lang, MsgType::Isup);
        // Appending CR LF before the search means a line that only begins with the expected text
        // does not match. The contents and full output are streamed to make a failure readable.
        EXPECT_NE(got.out.find(std::string(c.line) + "\r\n"), std::string::npos) << c.contents << "\n" << got.out;
        // Each of these contents is a complete 4a, so no fault box may appear.
        EXPECT_TRUE(got.boxes.empty());
    }
}

// A faulty octet ends the walk but keeps every line printed before it. The box prompt names that
// octet, and fields of an announced octet that never arrives print "field absent" first.
TEST(BearerCapability, OctetFaultsKeepTheLinesBeforeThem) {
    // 0x08 has bit 8 at 0 in octet 3, so only the heading prints. 0x10 has extension 0 in octet 4
    // and announces 4a. The 4b cases fail before any symmetry line. In packet mode, 0x80 (bits 7-6
    // at 00) and 0x46 (bit 8 at 0) after octet 4 are both octet 5 faults, not layers.
    const Case cases[] = {
        // Bit 8 of octet 3 at 0: only the heading.
        {"0890A3", {" BEARER CAPABILITY: 0890A3"}, {kTitle, " A mistake in 3 октете of an information element. "}},
        // A zero length: the heading, then the octet 3 fault.
        {"", {" BEARER CAPABILITY: "}, {kTitle, " A mistake in 3 октете of an information element. "}},
        // Octet 3 alone: octet 4's fields are absent, then the octet 4 fault.
        {"80", {" BEARER CAPABILITY: 80", kCcitt, kSpeech, " - Transfer mode:  field absent",
                " - Information transfer rate:  field absent"},
         {kTitle, " A mistake in 4 октете of an information element. "}},
        // Octet 4a announced and missing.
        {"8010", {" BEARER CAPABILITY: 8010", kCcitt, kSpeech, kCircuit, k64, " - Structure:  field absent",
                  " - Configuration:  field absent", " - Establishment:  field absent"},
         {kTitle, " A mistake in 4a октете of an information element. "}},
        // Octet 4b with bit 8 at 0, and octet 4b missing: the fault before any 4b line.
        {"88100010A3", {" BEARER CAPABILITY: 88100010A3", kCcitt, kUnrestricted, kCircuit, k64,
                        " - Structure:  8 kHz integrity", kPointToPoint, kDemand},
         {kTitle, " A mistake in 4b октете of an information element. "}},
        {"881000", {" BEARER CAPABILITY: 881000", kCcitt, kUnrestricted, kCircuit, k64,
                    " - Structure:  8 kHz integrity", kPointToPoint, kDemand},
         {kTitle, " A mistake in 4b октете of an information element. "}},
        // Packet mode: an octet after octet 4 with bits 7-6 at 00 is no layer octet.
        {"88C080", {" BEARER CAPABILITY: 88C080", kCcitt, kUnrestricted, kPacket, kPacketRate},
         {kTitle, " A mistake in 5 октете of an information element (Layer 1 identification). "}},
        // Bits 7-6 at 10 with bit 8 at 0 is no octet 6 either.
        {"88C046", {" BEARER CAPABILITY: 88C046", kCcitt, kUnrestricted, kPacket, kPacketRate},
         {kTitle, " A mistake in 5 октете of an information element (Layer 1 identification). "}},
        // Octet 7 without octet 6.
        {"8090A3E2", {" BEARER CAPABILITY: 8090A3E2", kCcitt, kSpeech, kCircuit, k64, kLayer1, kALaw},
         {kTitle, " A mistake in 6 октете of an information element. "}},
        // Octet 7 without layer 3 identification 11.
        {"8090A3C2C2", {" BEARER CAPABILITY: 8090A3C2C2", kCcitt, kSpeech, kCircuit, k64, kLayer1, kALaw,
                        kLayer2, kQ921},
         {kTitle, " A mistake in 7 октете of an information element. "}},
        // Russian: the element's Russian name and texts.
        {"0890A3", {" СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ: 0890A3"},
         {kTitleRu, " Ошибка в 3 октете информационного элемента."}, Lang::Ru},
        {"80", {" СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ: 80", " - Стандарт кодирования:  (00) стандарт CCITT",
                " - Вид информации:  (00000) речь", " - Режим передачи:  поле отсутствует",
                " - Скорость передачи информации:  поле отсутствует"},
         {kTitleRu, " Ошибка в октете 4 информационного элемента."}, Lang::Ru},
    };
    // Each expectation lists the lines before the fault, then the box with its title and prompt.
    expectCases(BEARER_CAPABILITY, cases);
}

// Each octet's Russian prompt, one contents string per octet from 3 to 7, all under the Russian
// title.
TEST(BearerCapability, RussianFaultBoxes) {
    // 0xE3 = 1 11 00011 puts identification 11 into octet 5. 0x21 announces 5a and ends. 0x08
    // announces 5b and ends. 0x38 announces 5c and ends. 0x51 = 0 1 010001 has bit 8 at 0 where 5d
    // must close the group. 0xE2 after the group is octet 7 without octet 6.
    const test::FaultBox cases[] = {
        {"0890A3", " Ошибка в 3 октете информационного элемента."},
        {"80", " Ошибка в октете 4 информационного элемента."},
        {"8010", " Ошибка в октете 4a информационного элемента."},
        {"88100010A3", " Ошибка в октете 4b информационного элемента."},
        {"8090E3", " Ошибка в 5 октете информационного элемента (Идентификатор 1 уровня)."},
        {"809021", " Ошибка в октете 5a информационного элемента."},
        {"80902108", " Ошибка в октете 5b информационного элемента."},
        {"8090210838", " Ошибка в октете 5c информационного элемента."},
        {"80902108383B51", " Ошибка в октете 5d информационного элемента."},
        {"8090A3E2", " Ошибка в 6 октете информационного элемента."},
        {"8090A3C2C2", " Ошибка в 7 октете информационного элемента."},
    };
    // expectFaultBoxes gets the decoder, the language and the shared title, then checks each
    // prompt.
    test::expectFaultBoxes(BEARER_CAPABILITY, Lang::Ru, kTitleRu, cases);
}

// A length fault comes before any field line. The helper gets both titles, so English and Russian
// are covered.
TEST(BearerCapability, LengthFaultBeforeAnyLine) {
    // The message ended inside the contents: 4 digits where the length octet said 6.
    test::expectLengthFault(BEARER_CAPABILITY, {"8090", 6, "0801010504 03 80 90", 14, {kTitle, kTitleRu}});
    // Exactly DLEN digits: more is a fault as well.
    const auto longer = decodeElement(BEARER_CAPABILITY, "8090A3", Lang::En, MsgType::Isup, 4);
    // A length mismatch in this direction still prints no line at all, not even the heading, and
    // raises exactly one box.
    EXPECT_EQ(longer.out, "");
    EXPECT_EQ(longer.boxes.size(), 1u);
}

// ---- The octet-5 group, run here after octets 3 and 4 of a speech bearer ----------

struct GroupCase {
    // The octets after the fixed "8090" prefix: octet 5 onward, plus any octet 6 or 7 the walk
    // must still reach.
    std::string_view group;              // the group's octets, and what follows it
    std::vector<std::string_view> lines; // the lines from the layer 1 identification on
    // A default Box has an empty title, which expectGroups reads as no box expected.
    Box box = {};
};

// Puts 0x80 0x90 in front of every group. These are speech, circuit mode and 64 kbit/s, both with
// extension 1, so decoding reaches octet 5 at once. The before argument holds the lines those two
// octets print, and the ISUP walk adds no heading.
void expectGroups(Lang lang, std::vector<std::string_view> before, std::span<const GroupCase> cases) {
    for (const GroupCase& c : cases) {
        const std::string contents = "8090" + std::string(c.group);
        std::vector<std::string_view> lines = before;
        // The expected output is the fixed octet 3 and 4 lines, then the case's own lines, in that
        // order.
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const auto got = decodeElement(BEARER_CAPABILITY, contents, lang, MsgType::Isup);
        // A full-string comparison, so a missing, extra or reordered line in the group fails the
        // case.
        EXPECT_EQ(got.out, joinLines(lines)) << c.group;
        if (c.box.title.empty()) {
            EXPECT_TRUE(got.boxes.empty()) << c.group;
        } else {
            // ASSERT returns from expectGroups on a wrong box count, which skips the later cases
            // but never reads boxes[0] from an empty vector.
            ASSERT_EQ(got.boxes.size(), 1u) << c.group;
            EXPECT_EQ(got.boxes[0].title, c.box.title);
            // The prompt names the octet, so it shows which octet of the group the decoder blamed.
            EXPECT_EQ(got.boxes[0].prompt, c.box.prompt) << c.group;
        }
    }
}

// 0x88 closes 5a at once. 0xB8 = 1 01 1 1 0 0 0 and 0xC6 = 1 10 0 0 1 1 0 flip intermediate rate,
// NIC and flow control for V.110. 0xE0 and 0x9E flip all six V.120 bits of 5b, and 0x68 also sets
// asynchronous and in-band negotiation in 5a. Which 5b lines print depends on the layer 1
// protocol. G.711 (0x23) prints none, and 0x270D064180 ends without octet 6 and shows rows with no
// table entry.
TEST(BearerOctet5Group, EnglishWalks) {
    // Each group is followed by an octet 6 (C2) where the walk must find it.
    const GroupCase cases[] = {
        {"A3C2", {kLayer1, kALaw, kLayer2, kQ921}},
        {"2188C2", {kLayer1, kV110, kSync, kNoInBand, k9600, kLayer2, kQ921}},
        {"2108B8C2", {kLayer1, kV110, kSync, kNoInBand, k9600, " - Intermediate rate:  (01) 8 kbit/s",
                      " - Network Independent Clock (NIC) on Transmission (Tx):  (1) required to send data with Network Independent Clock",
                      " - Network Independent Clock (NIC) on  reception (Rx):  (1) can accept data with Network Independent Clock",
                      " - Flow control on transmission (Tx):  (0) not required to send data with flow control mechanism",
                      " - Flow control on reception (Rx):  (0) cannot accept data with flow control mechanism",
                      kLayer2, kQ921}},
        {"2108C6C2", {kLayer1, kV110, kSync, kNoInBand, k9600, " - Intermediate rate:  (10) 16 kbit/s",
                      " - Network Independent Clock (NIC) on Transmission (Tx):  (0) not required to send data with Network Independent Clock",
                      " - Network Independent Clock (NIC) on  reception (Rx):  (0) cannot accept data with Network Independent Clock",
                      " - Flow control on transmission (Tx):  (1) required to send data with flow control mechanism",
                      " - Flow control on reception (Rx):  (1) can accept data with flow control mechanism",
                      kLayer2, kQ921}},
        {"2808E0C2", {kLayer1, " - User information layer 1 protocol:  (01000) CCITT standardized rate adaption V.120",
                      kSync, kNoInBand, k9600,
                      " - Rate adaptation header/no header:  (1) rate adaptation header included",
                      " - Multiple frame establishment support in data link:  (1) multiple frame establishment supported",
                      " - Mode of operation:  (0) bit transparent mode of operation",
                      " - Logical link identifier negotiation:  (0) default, LLI=256 only",
                      " - Assignor/assignee:  (0) message originator is: DEFAULT ASSIGNEE",
                      " - In-band/Out-band negotiation:  (0) negotiation is done with USER INFORMATION messages on a temporary signalling connection",
                      kLayer2, kQ921}},
        {"28689EC2", {kLayer1, " - User information layer 1 protocol:  (01000) CCITT standardized rate adaption V.120",
                      " - Synchronous/asynchronous:  (1) asynchronous",
                      " - Negotiation:  (1) in-band negotiation possible", k9600,
                      " - Rate adaptation header/no header:  (0) rate adaptation header not included",
                      " - Multiple frame establishment support in data link:  (0) multiple frame establishment not supported. Only UI frames allowed.",
                      " - Mode of operation:  (1) protocol sensitive mode of operation",
                      " - Logical link identifier negotiation:  (1) full protocol negotiation",
                      " - Assignor/assignee:  (1) message originator is: ASSIGNOR ONLY",
                      " - In-band/Out-band negotiation:  (1) negotiation is done in-band using logical link zero",
                      kLayer2, kQ921}},
        // Octet 5b of a protocol without rate adaption: no line, its extension still read.
        {"230880C2", {kLayer1, kALaw, kSync, kNoInBand, k9600, kLayer2, kQ921}},
        // All five octets.
        {"2108383BD1C2", {kLayer1, kV110, kSync, kNoInBand, k9600, " - Intermediate rate:  (01) 8 kbit/s",
                          " - Network Independent Clock (NIC) on Transmission (Tx):  (1) required to send data with Network Independent Clock",
                          " - Network Independent Clock (NIC) on  reception (Rx):  (1) can accept data with Network Independent Clock",
                          " - Flow control on transmission (Tx):  (0) not required to send data with flow control mechanism",
                          " - Flow control on reception (Rx):  (0) cannot accept data with flow control mechanism",
                          " - Number of stop bits:  (01) 1 bit",
                          " - Number of data bits excluding parity bit if present:  (11) 8 bits",
                          " - Parity information:  (011) none", " - Duplex mode:  (1) full duplex",
                          " - Modem type:  (010001) V.21", kLayer2, kQ921}},
        // Values without a row print the defaults: user rate 01101, parity 001, modem 000000.
        {"270D064180", {kLayer1, " - User information layer 1 protocol:  (00111) Non-CCITT standardized rate adaption",
                        kSync, kNoInBand, " - User rate:  reserved", " - Number of stop bits:  (10) 1,5 bits",
                        " - Number of data bits excluding parity bit if present:  (00) not used",
                        " - Parity information:  reserved", " - Duplex mode:  (0) half duplex",
                        " - Modem type:  national use"}},
        {"24E0C2", {kLayer1,
                    " - User information layer 1 protocol:  (00100) Recommendation G.721 32 kbit/s ADPCM and  Recommendation I.460",
                    " - Synchronous/asynchronous:  (1) asynchronous", " - Negotiation:  (1) in-band negotiation possible",
                    " - User rate:  (00000) rate is indicated by E-bits specified in Recommendation I.460",
                    kLayer2, kQ921}},
        {"2597C2", {kLayer1, " - User information layer 1 protocol:  (00101) Recommendation G.722 and G.725 7 kHz audio",
                    kSync, kNoInBand, " - User rate:  (10111) 0.075/1.2 kbit/s Recommendation  V.6 and X.1",
                    kLayer2, kQ921}},
    };
    // Octets 3 and 4 print these four English lines before every group's lines.
    expectGroups(Lang::En, {kCcitt, kSpeech, kCircuit, k64}, cases);
}

// A group that stops early keeps its lines up to the broken octet. Fields of an announced but
// absent octet print "field absent". In "230800", 0x00 has extension 0 and announces a 5c that
// never comes, after a G.711 5b that printed nothing.
TEST(BearerOctet5Group, Faults) {
    const GroupCase cases[] = {
        // Layer 1 identification 11: no line of the group.
        {"E3", {}, {kTitle, " A mistake in 5 октете of an information element (Layer 1 identification). "}},
        // Contents that end inside the group: the missing octet's lines say their fields
        // are absent, then its fault.
        {"21", {kLayer1, kV110, " - Synchronous/asynchronous:  field absent", " - Negotiation:  field absent",
                " - User rate:  field absent"},
         {kTitle, " A mistake in 5a октете of an information element. "}},
        {"2108", {kLayer1, kV110, kSync, kNoInBand, k9600, " - Intermediate rate:  field absent",
                  " - Network Independent Clock (NIC) on Transmission (Tx):  field absent",
                  " - Network Independent Clock (NIC) on  reception (Rx):  field absent",
                  " - Flow control on transmission (Tx):  field absent",
                  " - Flow control on reception (Rx):  field absent"},
         {kTitle, " A mistake in 5b октете of an information element. "}},
        {"2808", {kLayer1, " - User information layer 1 protocol:  (01000) CCITT standardized rate adaption V.120",
                  kSync, kNoInBand, k9600, " - Rate adaptation header/no header:  field absent",
                  " - Multiple frame establishment support in data link:  field absent",
                  " - Mode of operation:  field absent", " - Logical link identifier negotiation:  field absent",
                  " - Assignor/assignee:  field absent", " - In-band/Out-band negotiation:  field absent"},
         {kTitle, " A mistake in 5b октете of an information element. "}},
        {"230800", {kLayer1, kALaw, kSync, kNoInBand, k9600, " - Number of stop bits:  field absent",
                    " - Number of data bits excluding parity bit if present:  field absent",
                    " - Parity information:  field absent"},
         {kTitle, " A mistake in 5c октете of an information element. "}},
        // Octet 5d with bit 8 at 0, or missing: the fault before any 5d line.
        {"2308003B51", {kLayer1, kALaw, kSync, kNoInBand, k9600, " - Number of stop bits:  (01) 1 bit",
                        " - Number of data bits excluding parity bit if present:  (11) 8 bits",
                        " - Parity information:  (011) none"},
         {kTitle, " A mistake in 5d октете of an information element. "}},
        {"2308003B", {kLayer1, kALaw, kSync, kNoInBand, k9600, " - Number of stop bits:  (01) 1 bit",
                      " - Number of data bits excluding parity bit if present:  (11) 8 bits",
                      " - Parity information:  (011) none"},
         {kTitle, " A mistake in 5d октете of an information element. "}},
    };
    // Same octet 3 and 4 lines as the English walks, so only the group's own lines differ.
    expectGroups(Lang::En, {kCcitt, kSpeech, kCircuit, k64}, cases);
}

// The 5b line set follows the layer 1 protocol as in English. 0x3A = 0 01 1 1 0 1 0 turns on only
// flow control on reception. In "21006044", 0x00 gives rate 00000, 0x60 gives intermediate rate
// 11, and 0x44 = 0 10 00 100 keeps extension 0 with no 5d after it, so the case ends in the
// Russian 5d box.
TEST(BearerOctet5Group, RussianWalks) {
    const GroupCase cases[] = {
        {"21083A3BD1", {" - Идентификатор 1 уровня: 01",
                        " - Протокол обработки информации пользователя, уровень 1:  (00001) стандартизованная CCITT адаптация скорости V.110/X.30.",
                        " - Синхронный/асинхронный:  (0) синхронность",
                        " - Переговоры:  (0) переговоры в диапазоне не возможны",
                        " - Скорость передачи информации терминалом пользователя:  (01000) 9.6 кБит/с Рекомендация V.6 и X.1",
                        " - Промежуточная скорость:  (01) 8 кБит/с",
                        " - Независимая синхронизация коммутационного поля (NIC) при передаче (Tx):  (1) требуется посылать данные с независимой синхронизацией коммутационного поля",
                        " - Независимая синхронизация коммутационного поля (NIC) при приеме (Rx):  (1) возможность принимать данные с независимой синхронизацией коммутационного поля",
                        " - Управление потоком данных передачи (Tx):  (0) не требуется посылать данные с помощью механизма управления потока данных",
                        " - Управление потоком данных приема (Rx):  (1) могут приниматься данные с помощью механизма управления потока данных",
                        " - Число стоповых битов:  (01) 1 бит",
                        " - Число информационных битов, исключая биты четности(если они пристствуют):  (11) 8 битов",
                        " - Информация четности:  (011) отсутствует",
                        " - Дуплексный режим:  (1) дуплексный",
                        " - Тип модема:  (010001) V.21"}},
        {"28689E", {" - Идентификатор 1 уровня: 01",
                    " - Протокол обработки информации пользователя, уровень 1:  (01000) адаптация скорости по V.120, стандартизованная CCITT ",
                    " - Синхронный/асинхронный:  (1) асинхронность",
                    " - Переговоры:  (1) переговоры в диапазоне возможны",
                    " - Скорость передачи информации терминалом пользователя:  (01000) 9.6 кБит/с Рекомендация V.6 и X.1",
                    " - Скорость адаптации заголовок/не заголовок:  (0) заголовок адаптации скорости не включен",
                    " - Поддержка многокадровой установки в звене данных:  (0) многокадровая установка не поддерживается. Разрешен только UI кадр",
                    " - Режим работы:  (1) протокол подстраиваемого режима работы",
                    " - Согласование идентификатора логического звена:  (1) полное согласование условий протокола",
                    " - Назначающий/назначенный:  (1) источник сообщения: ТОЛЬКО НАЗНАЧЕННЫЙ",
                    " - Согласование условий в диапазоне/вне диапазона:  (1) согласование условий осуществляется в диапазоне использованием логического нуля в звене"}},
        {"21006044", {" - Идентификатор 1 уровня: 01",
                      " - Протокол обработки информации пользователя, уровень 1:  (00001) стандартизованная CCITT адаптация скорости V.110/X.30.",
                      " - Синхронный/асинхронный:  (0) синхронность",
                      " - Переговоры:  (0) переговоры в диапазоне не возможны",
                      " - Скорость передачи информации терминалом пользователя:  (00000) скорость индицируется E-битами, указанными Рекомендации I.460",
                      " - Промежуточная скорость:  (11) 32 кБит/с",
                      " - Независимая синхронизация коммутационного поля (NIC) при передаче (Tx):  (0) не требуется посылать данные с независимой синхронизацией коммутационного поля",
                      " - Независимая синхронизация коммутационного поля (NIC) при приеме (Rx):  (0) нет возможности принимать данные с независимой синхронизацией коммутационного поля",
                      " - Управление потоком данных передачи (Tx):  (0) не требуется посылать данные с помощью механизма управления потока данных",
                      " - Управление потоком данных приема (Rx):  (0) не могут приниматься данные с помощью механизма управления потока данных",
                      " - Число стоповых битов:  (10) 1,5 бита",
                      " - Число информационных битов, исключая биты четности(если они пристствуют):  (00) не используется",
                      " - Информация четности:  (100) установлен принудительно равным 0"},
         {kTitleRu, " Ошибка в октете 5d информационного элемента."}},
    };
    // These are the Russian lines of octets 3 and 4, which come before each group's lines.
    expectGroups(Lang::Ru,
                 {" - Стандарт кодирования:  (00) стандарт CCITT", " - Вид информации:  (00000) речь",
                  " - Режим передачи:  (00) канальный режим",
                  " - Скорость передачи информации:  (10000) канальный режим 64 кБит/с"},
                 cases);
}

}  // namespace
}  // namespace velmora
