// Circuit-group supervision parameters: range and status with each message's legend, the
// supervision message type, suspend/resume indicators and event information.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isup/decoders.h"
#include "isup_support.h"

namespace velmora {
namespace {

using Case = test::IsupCase;

const std::string kGRA = "  - Status (0 - not blocked for maintenance reasons, 1 - blocked for maintenance reasons): ";
const std::string kCGB = "  - Status (0 - no indication, 1 - blocking): ";
const std::string kCGBA = "  - Status (0 - no indication, 1 - blocking asknowledgement): ";
const std::string kCGU = "  - Status (0 - no indication, 1 - unblocking): ";
const std::string kCGUA = "  - Status (0 - no indication, 1 - unblocking acknowledgement): ";
const std::string kRange = "  - Range (in binary code): ";

TEST(IsupGroups, RangeAndStatus) {
    const Case cases[] = {
        {"blocking", subcl_16_CGB, Lang::En, "0705", 4,
         {" RANGE AND STATUS: 0705", kRange + "00000111", kCGB + "00000101"}},
        {"reset acknowledgement, four status octets", subcl_16_GRA, Lang::En, "1F00FF0FA5", 10,
         {" RANGE AND STATUS: 1F00FF0FA5", kRange + "00011111", kGRA + "00000000", kGRA + "11111111",
          kGRA + "00001111", kGRA + "10100101"}},
        {"blocking acknowledgement, two status octets", subcl_16_CGBA, Lang::En, "0F8140", 6,
         {" RANGE AND STATUS: 0F8140", kRange + "00001111", kCGBA + "10000001", kCGBA + "01000000"}},
        {"unblocking", subcl_16_CGU, Lang::En, "0001", 4, {" RANGE AND STATUS: 0001", kRange + "00000000", kCGU + "00000001"}},
        {"unblocking acknowledgement", subcl_16_CGUA, Lang::En, "01C0", 4,
         {" RANGE AND STATUS: 01C0", kRange + "00000001", kCGUA + "11000000"}},
        {"reset: no status, whatever follows the range", subcl_16_CGR, Lang::En, "1F0102", 6,
         {" RANGE AND STATUS: 1F0102", kRange + "00011111", "  - Status: The status subfield is not present"}},
        {"reset, Russian", subcl_16_CGR, Lang::Ru, "1F", 2,
         {" ДИАПАЗОН И СОСТОЯНИЕ: 1F", "  - Диапазон (в двоичном коде): 00011111",
          "  - Состояние: состояние подполя не представлено"}},
        {"blocking acknowledgement, Russian", subcl_16_CGBA, Lang::Ru, "0F8140", 6,
         {" ДИАПАЗОН И СОСТОЯНИЕ: 0F8140", "  - Диапазон (в двоичном коде): 00001111",
          "  - Состояние (0 - нет индикации, 1 - подтверждение блокировки): 10000001",
          "  - Состояние (0 - нет индикации, 1 - подтверждение блокировки): 01000000"}},
        {"cut short, English", subcl_16_GRA, Lang::En, "07", 4, {}, "RANGE AND STATUS"},
        {"cut short, Russian", subcl_16_CGR, Lang::Ru, "", 2, {}, "ДИАПАЗОН И СОСТОЯНИЕ"},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

// The range octet alone: one status line, the legend with nothing after it.
TEST(IsupGroups, RangeAloneGivesOneEmptyStatusLine) {
    struct Variant { test::IsupDecoder decode; std::string legend; };
    const Variant variants[] = {{subcl_16_GRA, kGRA}, {subcl_16_CGB, kCGB}, {subcl_16_CGBA, kCGBA},
                                {subcl_16_CGU, kCGU}, {subcl_16_CGUA, kCGUA}};
    for (const Variant& v : variants)
        test::checkIsup({"range alone", v.decode, Lang::En, "07", 2, {" RANGE AND STATUS: 07", kRange + "00000111", v.legend}});
    test::checkIsup({"range alone, Russian", subcl_16_CGU, Lang::Ru, "07", 2,
                     {" ДИАПАЗОН И СОСТОЯНИЕ: 07", "  - Диапазон (в двоичном коде): 00000111",
                      "  - Состояние (0 - нет индикации, 1 - разблокировка): "}});
}

// Contents of a whole number of digits but not of octets (longer than announced): the
// number of status lines is the status bits divided by 8, halves rounded to even; an octet
// the contents hold only half of is never shown as whole: its line says it is absent.
TEST(IsupGroups, StatusFieldNotOfWholeOctets) {
    const Case cases[] = {
        {"a half octet of status: one line, absent", subcl_16_CGB, Lang::En, "070", 2,
         {" RANGE AND STATUS: 070", kRange + "00000111", kCGB + "  field absent"}},
        {"one and a half octets: two lines", subcl_16_CGB, Lang::En, "07050", 4,
         {" RANGE AND STATUS: 07050", kRange + "00000111", kCGB + "00000101", kCGB + "  field absent"}},
        {"two and a half octets: two lines", subcl_16_CGB, Lang::En, "0705010", 6,
         {" RANGE AND STATUS: 0705010", kRange + "00000111", kCGB + "00000101", kCGB + "00000001"}},
        {"three and a half octets: four lines", subcl_16_CGB, Lang::Ru, "070501020", 8,
         {" ДИАПАЗОН И СОСТОЯНИЕ: 070501020", "  - Диапазон (в двоичном коде): 00000111",
          "  - Состояние (0 - нет индикации, 1 - блокировка): 00000101",
          "  - Состояние (0 - нет индикации, 1 - блокировка): 00000001",
          "  - Состояние (0 - нет индикации, 1 - блокировка): 00000010",
          "  - Состояние (0 - нет индикации, 1 - блокировка):   поле отсутствует"}},
        {"a half range octet", subcl_16_GRA, Lang::En, "1", 0, {" RANGE AND STATUS: 1", kRange + "  field absent", kGRA}},
        {"no contents at all", subcl_16_CGR, Lang::En, "", 0,
         {" RANGE AND STATUS: ", kRange, "  - Status: The status subfield is not present"}},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupGroups, SupervisionTypeFromTheLowBitsOfTheSecondDigit) {
    const std::string texts[] = {"  (BA=00) maintenance oriented", "  (BA=01) hardware failure oriented",
                                 "  (BA=10) reserved for national use (used in 1984 version)", "  (BA=11) spare"};
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int v = 0; v < 16; ++v) {
        const std::string contents{'F', kHex[v]};
        test::checkIsup({"supervision type", subcl_15, Lang::En, contents, 0,
                         {" CIRCUIT GROUP SUPERVISION MESSAGE TYPE: " + contents,
                          "  - Circuit group supervision message type indicator: " + texts[v % 4]}});
    }
    const Case cases[] = {
        {"02, Russian", subcl_15, Lang::Ru, "02", 2,
         {" ТИП СООБЩЕНИЯ ПО НАБЛЮДЕНИЮ ЗА ГРУППОЙ КАНАЛОВ: 02",
          "  - Индикатор типа сообщения по наблюдению за группой каналов:   (BA=10) не используется"}},
        {"03, Russian", subcl_15, Lang::Ru, "03", 2,
         {" ТИП СООБЩЕНИЯ ПО НАБЛЮДЕНИЮ ЗА ГРУППОЙ КАНАЛОВ: 03",
          "  - Индикатор типа сообщения по наблюдению за группой каналов:   (BA=11) резерв"}},
        {"one digit, English", subcl_15, Lang::En, "0", 6, {}, "CIRCUIT GROUP SUPERVISION MESSAGE TYPE"},
        {"nothing, Russian", subcl_15, Lang::Ru, "", 0, {}, "ТИП СООБЩЕНИЯ ПО НАБЛЮДЕНИЮ ЗА ГРУППОЙ КАНАЛОВ"},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupGroups, SuspendResumeFromTheLowBitOfTheSecondDigit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int v = 0; v < 16; ++v) {
        const std::string contents{'0', kHex[v]};
        test::checkIsup({"suspend/resume", subcl_22, Lang::Ru, contents, 0,
                         {" ИНДИКАТОРЫ ПРИОСТАНОВКИ/ВОЗОБНОВЛЕНИЯ: " + contents,
                          v % 2 ? "  - Индикатор приостановки/возобновления:   (A=1) инициировано сетью"
                                : "  - Индикатор приостановки/возобновления:   (A=0) инициировано абонентом ISDN"}});
    }
    const Case cases[] = {
        {"01", subcl_22, Lang::En, "01", 2,
         {" SUSPEND/RESUME INDICATORS: 01", "  - Suspend/resume indicator:   (A=1) network initiated"}},
        {"FE", subcl_22, Lang::En, "FE", 2,
         {" SUSPEND/RESUME INDICATORS: FE", "  - Suspend/resume indicator:   (A=0) ISDN subscriber initiated"}},
        {"one digit, English", subcl_22, Lang::En, "F", 2, {}, "SUSPEND/RESUME INDICATORS"},
        {"one digit, Russian", subcl_22, Lang::Ru, "F", 2, {}, "ИНДИКАТОРЫ ПРИОСТАНОВКИ/ВОЗОБНОВЛЕНИЯ"},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupGroups, EventInformation) {
    const std::string event = "  - Event indicator: ";
    const std::string restricted = "  - Event presentation restricted indicator: ";
    const std::string eventRu = "  - Индикатор события: ";
    const std::string restrictedRu = "  - Индикатор ограничивающий представление события: ";
    const Case cases[] = {
        {"81", subcl_24, Lang::En, "81", 2,
         {" EVENT INFORMATION: 81", event + "  (GFEDCBA=0000001) ALERTING",
          restricted + "  (H=1) presentation restricted"}},
        {"81, Russian", subcl_24, Lang::Ru, "81", 2,
         {" ИНФОРМАЦИЯ СОБЫТИЯ: 81", eventRu + "  (GFEDCBA=0000001) ALERTING", restrictedRu + "  (H=1) не используется в ISUP-R"}},
        {"04", subcl_24, Lang::En, "04", 2,
         {" EVENT INFORMATION: 04", event + "  (GFEDCBA=0000100) call forwarded on busy (national use)",
          restricted + "  (H=0) no indication"}},
        {"04, Russian", subcl_24, Lang::Ru, "04", 2,
         {" ИНФОРМАЦИЯ СОБЫТИЯ: 04", eventRu + "0000100  не используется в ISUP-R", restrictedRu + "  (H=0) нет индикации"}},
        {"03, Russian", subcl_24, Lang::Ru, "03", 2,
         {" ИНФОРМАЦИЯ СОБЫТИЯ: 03", eventRu + "  (GFEDCBA=0000011) возможность передачи внутриполосной информации",
          restrictedRu + "  (H=0) нет индикации"}},
        {"7F", subcl_24, Lang::En, "7F", 2,
         {" EVENT INFORMATION: 7F", event + "  spare", restricted + "  (H=0) no indication"}},
        {"00, Russian", subcl_24, Lang::Ru, "00", 2,
         {" ИНФОРМАЦИЯ СОБЫТИЯ: 00", eventRu + "0000000  не используется в ISUP-R", restrictedRu + "  (H=0) нет индикации"}},
        {"cut short, Russian", subcl_24, Lang::Ru, "8", 2, {}, "ИНФОРМАЦИЯ СОБЫТИЯ"},
        {"cut short, English", subcl_24, Lang::En, "", 0, {}, "EVENT INFORMATION"},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

}  // namespace
}  // namespace velmora
