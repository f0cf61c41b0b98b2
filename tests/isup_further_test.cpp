// Further indicator parameters: remote operations, call diversion information, echo control
// information, MLPP precedence and generic digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isup/decoders.h"
#include "isup_support.h"

namespace velmora {
namespace {

using Case = test::IsupCase;

TEST(IsupFurther, RemoteOperations) {
    const Case cases[] = {
        {"three octets", subcl_32, Lang::En, "910211", 6,
         {" REMOTE OPERATIONS: 910211", "  - Extension indicator:   (1) last octet",
          "  - Protocol profile field:   (10001) remote operations protocol", "  - Components: 0000001000010001"}},
        {"three octets, Russian", subcl_32, Lang::Ru, "910211", 6,
         {" УДАЛЕННЫЕ ДЕЙСТВИЯ: 910211", "  - Индикатор расширения:   (1) последний октет",
          "  - Поле профиля протокола:   (10001) протокол удаленных действий", "  - Компоненты: 0000001000010001"}},
        {"11: more follows, no components", subcl_32, Lang::En, "11", 2,
         {" REMOTE OPERATIONS: 11", "  - Extension indicator:   (0) information  continues through the next octet",
          "  - Protocol profile field:   (10001) remote operations protocol", "  - Components: "}},
        {"93: spare profile, Russian", subcl_32, Lang::Ru, "93", 2,
         {" УДАЛЕННЫЕ ДЕЙСТВИЯ: 93", "  - Индикатор расширения:   (1) последний октет",
          "  - Поле профиля протокола:   пропущен", "  - Компоненты: "}},
        // No contents: the extension bit is absent; the profile takes its text for other values.
        {"no contents", subcl_32, Lang::En, "", 0,
         {" REMOTE OPERATIONS: ", "  - Extension indicator:   field absent", "  - Protocol profile field:   spare",
          "  - Components: "}},
        {"no contents, Russian", subcl_32, Lang::Ru, "", 0,
         {" УДАЛЕННЫЕ ДЕЙСТВИЯ: ", "  - Индикатор расширения:   поле отсутствует",
          "  - Поле профиля протокола:   пропущен", "  - Компоненты: "}},
        {"cut short, English", subcl_32, Lang::En, "91", 6, {}, "REMOTE OPERATIONS"},
        {"cut short, Russian", subcl_32, Lang::Ru, "91", 6, {}, "УДАЛЕННЫЕ ДЕЙСТВИЯ"},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupFurther, CallDiversionInformation) {
    const std::string options = "  - Notification subscription options: ";
    const std::string reason = "  - Redirecting reason: ";
    const Case cases[] = {
        {"23", subcl_36, Lang::En, "23", 2,
         {" CALL DIVERSION INFORMATION: 23", options + "  (CBA=011) presentation allowed without redirection number",
          reason + "  (GFED=0100) deflection during alerting"}},
        {"0F", subcl_36, Lang::En, "0F", 2,
         {" CALL DIVERSION INFORMATION: 0F", options + "  spare", reason + "  (GFED=0001) user busy"}},
        {"FE: bit H not shown", subcl_36, Lang::En, "FE", 2,
         {" CALL DIVERSION INFORMATION: FE", options + "  spare", reason + "  spare"}},
        {"no contents", subcl_36, Lang::En, "", 0, {" CALL DIVERSION INFORMATION: ", options + "  spare", reason + "  spare"}},
        {"Russian", subcl_36, Lang::Ru, "23", 2, {}},
        {"cut short, English", subcl_36, Lang::En, "2", 2, {}, "CALL DIVERSION INFORMATION"},
        {"cut short, Russian", subcl_36, Lang::Ru, "2", 2, {}},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupFurther, EchoControlInformation) {
    const Case cases[] = {
        {"1B, Russian", subcl_37, Lang::Ru, "1B", 2,
         {" ИНФОРМАЦИЯ УПРАВЛЕНИЯ ЭХОМ: 1B",
          "  - Индикатор ответа исходящего полукомплекта эхоканселлера:   (BA=11) свободен",
          "  - Индикатор ответа входящего полукомплекта эхоканселлера:   (DC=10) входящий полукомплект эхоканселлера "
          "включен",
          "  - Индикатор запроса исходящего полукомплекта эхоканселлера:   (FE=01) исходящий полукомплект "
          "эхоканселлера активизировал запрос",
          "  - Индикатор запроса входящего полукомплекта эхоканселлера:   (HG=00) нет информации"}},
        {"E4", subcl_37, Lang::En, "E4", 2,
         {" ECHO CONTROL INFORMATION: E4",
          "  - Outgoing half echo control device response indicator:   (BA=00) no information",
          "  - Incoming half echo control device response indicator:   (DC=01) incoming half echo control device not "
          "included",
          "  - Outgoing half echo control device request indicator:   (FE=10) outgoing half echo control device "
          "deactivation request",
          "  - Incoming half echo control device request indicator:   (HG=11) spare"}},
        {"no contents: every field absent", subcl_37, Lang::En, "", 0,
         {" ECHO CONTROL INFORMATION: ",
          "  - Outgoing half echo control device response indicator:   field absent",
          "  - Incoming half echo control device response indicator:   field absent",
          "  - Outgoing half echo control device request indicator:   field absent",
          "  - Incoming half echo control device request indicator:   field absent"}},
        {"cut short, English", subcl_37, Lang::En, "", 2, {}, "ECHO CONTROL INFORMATION"},
        {"cut short, Russian", subcl_37, Lang::Ru, "1", 2, {}, "ИНФОРМАЦИЯ УПРАВЛЕНИЯ ЭХОМ"},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupFurther, MlppPrecedence) {
    const Case cases[] = {
        {"six octets", subcl_3A, Lang::En, "241234010203", 12,
         {" MLPP PRECEDENCE: 241234010203", "  - LFB:   (01) path reserved", "  - Precedence level:   (0100) routine",
          "  - Network identity: 1234", "  - MLPP service domain: 010203"}},
        {"5F12: as far as the contents reach", subcl_3A, Lang::En, "5F12", 4,
         {" MLPP PRECEDENCE: 5F12", "  - LFB:   (10) LFB not allowed", "  - Precedence level:   spare",
          "  - Network identity: 12", "  - MLPP service domain: "}},
        {"E0: bits H and E not shown", subcl_3A, Lang::En, "E0", 2,
         {" MLPP PRECEDENCE: E0", "  - LFB:   (11) spare", "  - Precedence level:   (0000) flash override",
          "  - Network identity: ", "  - MLPP service domain: "}},
        {"no contents", subcl_3A, Lang::En, "", 0,
         {" MLPP PRECEDENCE: ", "  - LFB:   (11) spare", "  - Precedence level:   spare", "  - Network identity: ",
          "  - MLPP service domain: "}},
        {"Russian", subcl_3A, Lang::Ru, "241234010203", 12, {}},
        {"cut short, English", subcl_3A, Lang::En, "2412", 12, {}, "MLPP PRECEDENCE"},
        {"cut short, Russian", subcl_3A, Lang::Ru, "2412", 12, {}},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

TEST(IsupFurther, GenericDigits) {
    const Case cases[] = {
        {"2112: the digits on the header line only", subcl_C1, Lang::En, "2112", 4,
         {" GENERIC DIGITS: 2112", "  - Encoding scheme:   (001) BCD odd: (odd number of digits)",
          "  - Type of digits:   (00001) reserved for authorisation code"}},
        {"E4", subcl_C1, Lang::En, "E4", 2, {" GENERIC DIGITS: E4", "  - Encoding scheme:   spare", "  - Type of digits:   reserved"}},
        {"63", subcl_C1, Lang::En, "63", 2,
         {" GENERIC DIGITS: 63", "  - Encoding scheme:   (011) binary coded",
          "  - Type of digits:   (00011) reserved for business communication group identity"}},
        {"no contents", subcl_C1, Lang::En, "", 0,
         {" GENERIC DIGITS: ", "  - Encoding scheme:   spare", "  - Type of digits:   reserved"}},
        {"Russian", subcl_C1, Lang::Ru, "2112", 4, {}},
        {"cut short, English", subcl_C1, Lang::En, "21", 4, {}, "GENERIC DIGITS"},
        {"cut short, Russian", subcl_C1, Lang::Ru, "21", 4, {}},
    };
    for (const Case& c : cases) test::checkIsup(c);
}

}  // namespace
}  // namespace velmora
