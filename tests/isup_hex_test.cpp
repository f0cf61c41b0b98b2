// The ISUP parameters shown in hexadecimal and the hand-offs of user service and
// teleservice information to the shared decoders: edge cases and faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements_support.h"
#include "isup/decoders.h"
#include "isup_support.h"

namespace velmora {
namespace {

using Case = test::IsupCase;
using namespace test::bearer_lines;

const std::string kLengthFault =
    " Length of an information element does not correspond(meet) to the indicator of length for the given element. ";

TEST(IsupHex, ContentsOnTheHeaderLine) {
    const Case cases[] = {
        {"call reference", subcl_01, Lang::En, "0102030405", 10, {" CALL REFERENCE (national use): 0102030405"}},
        {"call reference, Russian", subcl_01, Lang::Ru, "0102030405", 10, {}},
        {"propagation delay counter, no decimal value", subcl_31, Lang::En, "0064", 4,
         {" PROPAGATION DELAY COUNTER (in ms): H'0064"}},
        {"access transport, Russian", subcl_03, Lang::Ru, "A1B2", 4,
         {" ПОСЫЛКА ДОСТУПА (Формат приводится в Recommendation Q.931): A1B2"}},
        {"parameter compatibility information, contents longer than announced", subcl_39, Lang::En, "010203", 4,
         {" PARAMETER  COMPATIBILITY INFORMATION (The format  is coded  in Recommendation Q.763 (Figure 41/Q.763)): "
          "010203"}},
        {"display information and its note", subcl_73, Lang::En, "4142", 4,
         {" DISPLAY INFORMATION: 4142", " The display information is coded as described in Recommendation Q.931."}},
        {"signalling point code and its note", subcl_1E, Lang::En, "1234", 4,
         {" SIGNALLING POINT CODE (national use): 1234",
          "  - The format of the signalling point code parameter field is shown in Figure 50/Q.763."}},
        {"call history information, no contents", subcl_2D, Lang::En, "", 0, {" CALL HISTORY INFORMATION: H'"}},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupHex, ConnectionRequestAndInterlockCode) {
    const Case cases[] = {
        {"connection request", subcl_0D, Lang::En, "0A0B0C1234030A", 14,
         {" CONNECTION REQUEST: 0A0B0C1234030A", "  - Local reference: 0A0B0C", "  - Signalling point code: 1234",
          "  - Protocol class: 03", "  - Credit: 0A"}},
        {"connection request of six octets: no credit", subcl_0D, Lang::En, "0A0B0C123403", 12,
         {" CONNECTION REQUEST: 0A0B0C123403", "  - Local reference: 0A0B0C", "  - Signalling point code: 1234",
          "  - Protocol class: 03", "  - Credit: "}},
        {"connection request, extra digits on the header line only", subcl_0D, Lang::En, "0A0B0C1234030AFF", 16,
         {" CONNECTION REQUEST: 0A0B0C1234030AFF", "  - Local reference: 0A0B0C", "  - Signalling point code: 1234",
          "  - Protocol class: 03", "  - Credit: 0A"}},
        {"connection request, Russian", subcl_0D, Lang::Ru, "0A0B0C1234030A", 14, {}},
        {"interlock code", subcl_1A, Lang::En, "12345678", 8,
         {" CLOSED USER GROUP INTERLOOK CODE: 5678", "  - Network identity: H'1234",
          "  - Binary code: 0101011001111000"}},
        {"interlock code, Russian, extra digits not shown", subcl_1A, Lang::Ru, "12345678AB", 10,
         {" КОД ВЗАИМОБЛОКИРОВКИ В ЗАМКНУТОЙ ГРУППЕ ПОЛЬЗОВАТЕЛЕЙ: 5678", "  - Идентификатор сети: H'1234",
          "  - Двоичный код: 0101011001111000"}},
        {"interlock code, no contents", subcl_1A, Lang::En, "", 0,
         {" CLOSED USER GROUP INTERLOOK CODE: ", "  - Network identity: H'", "  - Binary code: "}},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupHex, HandOffsToTheSharedDecoders) {
    const std::vector<std::string> speechEn = {
        " - Coding standard:  (00) CCITT standardized coding as described below",
        " - Information transfer capability:  (00000) speech",
        " - Transfer mode:  (00) circuit mode",
        " - Information transfer rate:  (10000) 64 kbits/s (circuit mode)",
        " - Layer 1 identification: 01",
        " - User information layer 1 protocol:  (00011) Recommendation G.711 A-law",
    };
    auto after = [](std::string header, const std::vector<std::string>& lines) {
        std::vector<std::string> all = {std::move(header)};
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    };
    const Case cases[] = {
        {"user service information: no bearer capability heading", subcl_1D, Lang::En, "8090A3", 6,
         after(" USER SERVICE INFORMATION: 8090A3", speechEn)},
        {"user service information prime", subcl_30, Lang::En, "8090A3", 6,
         after(" USER SERVICE INFORMATION PRIME: 8090A3", speechEn)},
        {"user service information, Russian", subcl_1D, Lang::Ru, "8090A3", 6,
         {" ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ: 8090A3",
          " - Стандарт кодирования:  (00) стандарт CCITT",
          " - Вид информации:  (00000) речь",
          " - Режим передачи:  (00) канальный режим",
          " - Скорость передачи информации:  (10000) канальный режим 64 кБит/с",
          " - Идентификатор 1 уровня: 01",
          " - Протокол обработки информации пользователя, уровень 1:  (00011) Рекомендация G.711 A-закон"}},
        // A packet-mode bearer without octet 5: octets 6 and 7 follow octet 4.
        {"user service information, packet mode", subcl_1D, Lang::En, "88C0C6E6", 8,
         test::headed<std::string>(" USER SERVICE INFORMATION: 88C0C6E6", kPacketX25)},
        {"user service information, packet mode, Russian", subcl_1D, Lang::Ru, "88C0C6E6", 8,
         test::headed<std::string>(" ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ: 88C0C6E6", kPacketX25Ru)},
        // Its octets 6 and 7 have no continuations: an octet with bit 8 at 0 after octet 4
        // starts the octet-5 group, whose fault stops the element.
        {"user service information, packet mode, bit 8 at 0", subcl_1D, Lang::En, "88C04680E6", 10,
         test::headed<std::string>(" USER SERVICE INFORMATION: 88C04680E6",
                                   {kCcitt, kUnrestricted, kPacket, kPacketRate}),
         "BEARER CAPABILITY"},
        // A fault the bearer capability finds is its own; the ISUP header line stays.
        {"user service information, octet 3 fault", subcl_1D, Lang::En, "0890A3", 6,
         {" USER SERVICE INFORMATION: 0890A3"}, "BEARER CAPABILITY"},
        {"user service information prime, longer than announced", subcl_30, Lang::Ru, "8090A3", 4,
         {" ОСНОВНАЯ ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ: 8090A3"}, "СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ"},
        // Cut short: the parameter's own box, and the shared decoder is not called.
        {"user service information, cut short", subcl_1D, Lang::En, "8090", 6, {}, "USER SERVICE INFORMATION"},
        {"user teleservice information", subcl_34, Lang::En, "9181", 4,
         {" USER TELESERVICE INFORMATION: 9181", " HIGH LAYER COMPATIBILITY: 9181",
          " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Interpretation:  (100) First (primary only) high layer characteristics identification (in octet 4) to "
          "be used in the call",
          " - Presentation method of protocol profile:  (01) High layer protocol profile (without specification of attributes)",
          " - High layer characteristics identification:  (0000001) Telephony (Recommendation G.711)"}},
        {"user teleservice information, Russian", subcl_34, Lang::Ru, "9181", 4, {}},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupHex, CutShort) {
    const Case cases[] = {
        {"call reference", subcl_01, Lang::En, "01", 4, {}, "CALL REFERENCE"},
        {"access transport, English", subcl_03, Lang::En, "A1", 4, {}, "ACCESS TRANSPORT"},
        {"access transport, Russian", subcl_03, Lang::Ru, "A1", 4, {}, "ПОСЫЛКА ДОСТУПА"},
        {"interlock code, English", subcl_1A, Lang::En, "123456", 8, {}, "CLOSED USER GROUP INTERLOOK CODE"},
        {"interlock code, Russian", subcl_1A, Lang::Ru, "", 8, {}, "КОД ВЗАИМОБЛОКИРОВКИ В ЗАМКНУТОЙ ГРУППЕ ПОЛЬЗОВАТЕЛЕЙ"},
        {"user service information prime, Russian", subcl_30, Lang::Ru, "80", 6, {},
         "ОСНОВНАЯ ИНФОРМАЦИЯ ПО УСЛУГЕ ПОЛЬЗОВАТЕЛЮ"},
        {"parameter compatibility information", subcl_39, Lang::En, "", 2, {}, "PARAMETER  COMPATIBILITY INFORMATION"},
        {"connection request", subcl_0D, Lang::En, "0A0B", 14, {}, "CONNECTION REQUEST"},
        {"user teleservice information", subcl_34, Lang::En, "91", 4, {}, "USER TELESERVICE INFORMATION"},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

// The English-only members with Russian chosen: no line, no box, no selection, whatever
// the length.
TEST(IsupHex, EnglishOnlyMembersDoNothingInRussian) {
    const test::IsupDecoder englishOnly[] = {subcl_01, subcl_0D, subcl_1E, subcl_2B, subcl_2D, subcl_2F,
                                             subcl_31, subcl_33, subcl_34, subcl_39, subcl_73};
    for (test::IsupDecoder decode : englishOnly) {
        test::checkIsup({"cut short, Russian", decode, Lang::Ru, "12", 8, {}});
        test::checkIsup({"whole, Russian", decode, Lang::Ru, "1234", 4, {}});
    }
}

TEST(IsupHex, LengthFaultSelectsTheContents) {
    test::Bench b;
    b.d.ctl.lang = Lang::En;
    b.d.txtMessage().text = "8500 1D03 8090";
    b.d.DLEN = 6;
    subcl_1D(b.d, "8090");
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt, kLengthFault);
    EXPECT_EQ(b.d.txtMessage().selStart, 10);
    EXPECT_EQ(b.d.txtMessage().selLength, 4);
}

}  // namespace
}  // namespace velmora
