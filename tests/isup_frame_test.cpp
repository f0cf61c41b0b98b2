// The ISUP message frame: the service indicator, the label guards, the layouts of the
// message types, the dispatch table and the walk's robustness.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "isup/decoders.h"
#include "isup/isup.h"
#include "support.h"

namespace velmora {
namespace {

struct Typed {
    test::Bench b;
    explicit Typed(Lang lang = Lang::En) { b.d.ctl.lang = lang; }
    // As the run does it: the typed text as given, its digits without blanks.
    std::string decode(const std::string& typed) {
        b.d.OUTTEXT.clear();
        b.d.txtMessage().text = typed;
        std::string message = typed;
        std::erase(message, ' ');
        b.d.MSGHEX = message;
        DEC_SS(b.d, message);
        return b.d.OUTTEXT;
    }
};

std::string lines(const std::vector<std::string>& ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\r\n";
    return out;
}

const std::string kLabel = " DESTINATION POINT CODE: DPC=H'2B1A";

TEST(IsupFrame, AcceptedOptionalCodesPerMessageType) {
    struct Accepts { std::string_view type, codes; };
    const Accepts table[] = {
        {"01", "01 03 08 0A 0B 0D 13 1A 1D 20 23 27 28 2A 2B 2C 2E 2F 30 31 32 33 34 37 39 3A 3E 3F C0 C1"},
        {"03", "01 2F 39"},
        {"04", "01 09 0A 0D 2F 39"},
        {"06", "01 03 0C 12 20 29 2A 2C 2E 2F 32 33 35 36 37 39 40"},
        {"07", "01 03 0C 20 21 29 2A 2C 2D 2E 2F 32 33 35 37 39 40 C0"},
        {"08", "01"},
        {"09", "01 03 0C 11 20 21 29 2A 2C 2D 2E 2F 32 33 35 37 39 40 73 C0"},
        {"0C", "03 0C 13 1E 20 27 2A 2E 2F 32 39 73"},
        {"0D", "01"},
        {"0E", "01"},
        {"10", "12"},
        {"2C", "01 03 0C 11 12 20 21 29 2A 2C 2D 2E 32 33 35 36 37 39 40 C0"},
        {"02", ""}, {"05", ""}, {"17", ""}, {"31", ""}, {"FF", ""},
    };
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const Accepts& a : table) {
        for (int v = 0; v < 256; ++v) {
            const std::string code{kHex[v >> 4], kHex[v & 15]};
            const bool listed = a.codes.find(code) != std::string_view::npos && a.codes.find(code) % 3 == 0;
            EXPECT_EQ(acceptsOptional(a.type, code), listed) << a.type << " " << code;
        }
    }
}

TEST(IsupFrame, LabelLinesOnlyWhereTheMessageHoldsThem) {
    struct Case { std::string message; std::vector<std::string> tail; };
    const std::string ssf = " NETWORK INDICATOR:  10 - National";
    const Case cases[] = {
        {"85", {ssf}},
        {"851A2", {ssf}},
        {"851A2B", {ssf, " DESTINATION POINT CODE: DPC=H'2B1A"}},
        {"851A2B3C4", {ssf, kLabel, " SIGNALLING LINK SELECTION: SLS=0100 (in binary code)"}},
        {"851A2B3C4D1F0", {ssf, kLabel, " ORIGINATION POINT CODE: OPC=H'34F0",
                           " SIGNALLING LINK SELECTION: SLS=0100 (in binary code)"}},
        {"851A2B3C4D1F000", {ssf, kLabel, " ORIGINATION POINT CODE: OPC=H'34F0",
                             " SIGNALLING LINK SELECTION: SLS=0100 (in binary code)",
                             " CIRCUIT IDENTIFICATION CODE: CIC=H'001F ( if used E1: trunk # 0, channel # 31 )"}},
        {"85FFFFFFFF23F1", {ssf, " DESTINATION POINT CODE: DPC=H'3FFF", " ORIGINATION POINT CODE: OPC=H'3FFF",
                            " SIGNALLING LINK SELECTION: SLS=1111 (in binary code)",
                            " CIRCUIT IDENTIFICATION CODE: CIC=H'F123 ( if used E1: trunk # 9, channel # 3 )"}},
    };
    for (const Case& c : cases) {
        Typed t;
        std::vector<std::string> want = {"", " INPUT MESSAGE:  " + c.message,
                                         " SERVICE INFORMATION: SI=H'5   -  ISUP ISDN user part"};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(t.decode(c.message), lines(want)) << c.message;
    }
}

TEST(IsupFrame, NetworkIndicatorFromTheFirstDigit) {
    struct Case { char first; std::string_view line; };
    const Case cases[] = {{'8', " NETWORK INDICATOR:  10 - National"},
                          {'0', " NETWORK INDICATOR:  00 - International"},
                          {'4', " NETWORK INDICATOR:  01 - International (spare)"},
                          {'C', " NETWORK INDICATOR:  11 - Local"},
                          {'7', " NETWORK INDICATOR:  01 - International (spare)"}};
    for (const Case& c : cases) {
        Typed t;
        const std::string out = t.decode(std::string{c.first, '5'});
        EXPECT_NE(out.find(std::string(c.line) + "\r\n"), std::string::npos) << c.first;
    }
    Typed ru(Lang::Ru);
    EXPECT_NE(ru.decode("45").find(" ПОДСЛУЖБА SSF:  01 - Международная (свободная)\r\n"), std::string::npos);
}

// The end of a message by its type; `message` follows the label and circuit 851A2B3C4D1F00.
TEST(IsupFrame, HowEachLayoutEnds) {
    struct Case { std::string rest; std::vector<std::string> tail; };
    const std::string end = " END OF PARAMETERS";
    const std::string end00 = " END OF OPTIONAL PARAMETERS";
    const Case cases[] = {
        {"FF00", {" TYPE MESSAGE:  FF - Ring (RNG)", end00}},
        {"FF01", {" TYPE MESSAGE:  FF - Ring (RNG)", end}},
        {"FF", {" TYPE MESSAGE:  FF - Ring (RNG)", end}},
        {"31", {" TYPE MESSAGE:  31 - Charge information (CRG)"}},
        {"3100", {" TYPE MESSAGE:  31 - Charge information (CRG)"}},
        {"0501", {" TYPE MESSAGE:  05 - Continuty (COT)", " CONTINUTY INDICATORS: 01",
                  "  - Continuity indicator:   (A=1) continuity check successful", end}},
        {"12", {" TYPE MESSAGE:  12 - Reset circuit (RSC)", end}},
        {"FC00", {" TYPE MESSAGE:  FC - Clear calling line message (CCL)", end}},
        {"1A", {" TYPE MESSAGE:  1A - Circuit group blocking asknowledgement (CGBA)", end}},
        // Range and status cut short (its length octet announces two octets, one is there).
        {"1800010203", {" TYPE MESSAGE:  18 - Circuit group blocking (CGB)",
                        " CIRCUIT GROUP SUPERVISION MESSAGE TYPE: 00",
                        "  - Circuit group supervision message type indicator:   (BA=00) maintenance oriented", end}},
        // A length of 00: contents without a range or status octet.
        {"2900", {" TYPE MESSAGE:  29 - Circuit group reset asknowledgement (GRA)", " RANGE AND STATUS: ",
                  "  - Range (in binary code): ",
                  "  - Status (0 - not blocked for maintenance reasons, 1 - blocked for maintenance reasons): ", end}},
        {"080000", {" TYPE MESSAGE:  08 - Forward transfer (FOT)", end00}},
        {"0E0000", {" TYPE MESSAGE:  0E - Resume (RES)", " SUSPEND/RESUME INDICATORS: 00",
                    "  - Suspend/resume indicator:   (A=0) ISDN subscriber initiated", end}},
        {"0E010000", {" TYPE MESSAGE:  0E - Resume (RES)", " SUSPEND/RESUME INDICATORS: 01",
                      "  - Suspend/resume indicator:   (A=1) network initiated", end00}},
        // A lone digit where a code is expected is no 00: the walk ends at the missing length.
        {"09000", {" TYPE MESSAGE:  09 - Answer (ANM)", end}},
        // Optional parameters the type does not list are stepped over by their length.
        {"0900120282900C", {" TYPE MESSAGE:  09 - Answer (ANM)", end}},
        {"090012028290 00", {" TYPE MESSAGE:  09 - Answer (ANM)", end00}},
    };
    for (const Case& c : cases) {
        Typed t;
        const std::string out = t.decode("851A2B3C4D1F00" + c.rest);
        const std::string cic = " CIRCUIT IDENTIFICATION CODE: CIC=H'001F ( if used E1: trunk # 0, channel # 31 )\r\n";
        const auto at = out.find(cic);
        ASSERT_NE(at, std::string::npos) << c.rest;
        EXPECT_EQ(out.substr(at + cic.size()), lines(c.tail)) << c.rest;
    }
}

TEST(IsupFrame, CalledPartyNumberThroughItsPointer) {
    Typed t;
    // Pointer 03: one octet more before the number; its length octet is digits 33-34.
    const std::string out = t.decode("851A2B3C4D1F0001 1E20010918 03 07 EE 02 0110 0A020313 00");
    EXPECT_NE(out.find(" CALLED PARTY NUMBER: 0110\r\n"), std::string::npos);
    EXPECT_NE(out.find(" CALLING PARTY NUMBER: 0313\r\n"), std::string::npos);
    EXPECT_TRUE(out.ends_with(" END OF OPTIONAL PARAMETERS\r\n"));
}

TEST(IsupFrame, ServiceIndicatorNotices) {
    struct Case { std::string message; std::string_view notice; };
    const Case cases[] = {
        {"80", "Данное сообщение принадлежит службе управления сети сигнализации"},
        {"C1", "Данное сообщение принадлежит службе тестирования сети сигнализации"},
        {"8381400030D30006", "Данное сообщение принадлежит подсистеме SCCP"},
        {"04", "Данное сообщение принадлежит подсистеме TUP"},
        {"86", "Данное сообщение принадлежит подсистеме DUP"},
        {"82", "Неприменяемый тип индикатора службы SI"},
        {"0F", "Неприменяемый тип индикатора службы SI"},
    };
    for (Lang lang : {Lang::En, Lang::Ru}) {
        for (const Case& c : cases) {
            Typed t(lang);
            t.b.d.ctl.focus = Control::cmdAs;
            EXPECT_EQ(t.decode(c.message), "") << c.message;
            ASSERT_EQ(t.b.platform.boxes.size(), 1u) << c.message;
            EXPECT_EQ(t.b.platform.boxes[0].prompt, c.notice);
            EXPECT_EQ(t.b.platform.boxes[0].style, BoxStyle::Information);
            EXPECT_EQ(t.b.platform.boxes[0].title, "");
            EXPECT_EQ(t.b.d.ctl.focus, Control::txtMessage);
        }
    }
    // Report input: no notice, no line. A message without a second digit: nothing at all.
    Typed report;
    report.b.d.ctl.input = InputKind::File;
    EXPECT_EQ(report.decode("8381400030D30006"), "");
    Typed empty;
    EXPECT_EQ(empty.decode(""), "");
    EXPECT_EQ(empty.decode("8"), "");
    EXPECT_TRUE(report.b.platform.boxes.empty());
    EXPECT_TRUE(empty.b.platform.boxes.empty());
}

TEST(IsupFrame, HeaderEmptiesTheTextOnlyForKeptReports) {
    Typed report;
    report.b.d.ctl.input = InputKind::File;
    report.b.d.ctl.chkKeep = 1;
    report.b.d.MSGECHO = " 85 ";
    report.b.d.OUTTEXT = "earlier\r\n";
    report.b.d.MSGHEX = "85";
    DEC_SS(report.b.d, "85");
    EXPECT_EQ(report.b.d.OUTTEXT.rfind("\r\n INPUT MESSAGE:   85 \r\n", 0), 0u);

    Typed typed;
    typed.b.d.ctl.chkKeep = 1;
    typed.b.d.OUTTEXT = "earlier\r\n";
    typed.b.d.txtMessage().text = "85";
    DEC_SS(typed.b.d, "85");
    EXPECT_EQ(typed.b.d.OUTTEXT.rfind("earlier\r\n\r\n INPUT MESSAGE:  85\r\n", 0), 0u);
}

// Nothing of one message may stand in for the next: a length missing from the second is
// never the length an earlier parameter or message left behind.
TEST(IsupFrame, MissingLengthIsContentsCutShort) {
    Typed t;
    // An answer whose access delivery information has the length 00 leaves DLEN at 0 ...
    const std::string first = t.decode("851A2B3C4D1F0009002E0000");
    EXPECT_NE(first.find(" ACCESS DELIVERY INFORMATION: \r\n"), std::string::npos);
    EXPECT_TRUE(t.b.platform.boxes.empty());
    // ... and a release that ends after its type must still report its cause cut short.
    const std::string second = t.decode("851A2B3C4D1F000C");
    ASSERT_EQ(t.b.platform.boxes.size(), 1u);
    EXPECT_EQ(t.b.platform.boxes[0].title, "CAUSE INDICATORS");
    EXPECT_EQ(second.substr(second.find(" TYPE MESSAGE:")),
              lines({" TYPE MESSAGE:  0C - Release (REL)", " END OF PARAMETERS"}));

    // A lone digit of a length octet in the optional part: the same.
    Typed lone(Lang::Ru);
    const std::string out = lone.decode("851A2B3C4D1F0009002A0");
    ASSERT_EQ(lone.b.platform.boxes.size(), 1u);
    EXPECT_EQ(lone.b.platform.boxes[0].title, "ИНДИКАТОРЫ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ");
    EXPECT_TRUE(out.ends_with("\r\n КОНЕЦ ПАРАМЕТРОВ\r\n"));
}

// A parameter is measured by its own length octet or fixed size, never by a length that an
// earlier parameter or message left behind.
TEST(IsupFrame, EachParameterIsMeasuredByItsOwnLength) {
    Typed t;
    // An answer whose redirection number (six octets) comes before a one-octet restriction.
    const std::string answer = t.decode("851A2B3C4D1F0009 01 0C06831321436507 400101 00");
    EXPECT_NE(answer.find(" REDIRECTION NUMBER: 8313\r\n"), std::string::npos);
    EXPECT_NE(answer.find(" REDIRECTION NUMBER RESTRICTION: 01\r\n"
                          "  - Presentation restricted indicator:   (BA=01) presentation restricted\r\n"),
              std::string::npos);
    // An information request next: its indicators are four digits, whatever was read last.
    const std::string request = t.decode("851A2B3C4D1F0003 0100 01 00");
    EXPECT_NE(request.find(" INFORMATION REQUEST INDICATORS: 0100\r\n"), std::string::npos);
    EXPECT_TRUE(t.b.platform.boxes.empty());

    // A restriction whose length octet announces more than the message holds.
    const std::string cut = t.decode("851A2B3C4D1F0009 01 0C06831321436507 400201");
    ASSERT_EQ(t.b.platform.boxes.size(), 1u);
    EXPECT_EQ(t.b.platform.boxes[0].title, "REDIRECTION NUMBER RESTRICTION INDICATOR");
    EXPECT_EQ(cut.find(" REDIRECTION NUMBER RESTRICTION:"), std::string::npos);
    EXPECT_TRUE(cut.ends_with(" END OF PARAMETERS\r\n"));
}

// A mandatory fixed parameter cut short by the end of the message: its box, and the typed
// digits it got are selected.
TEST(IsupFrame, CutFixedParameterIsSelected) {
    struct Case { std::string typed, title; long long start, length; };
    const Case cases[] = {
        {"851A2B3C4D1F00 03 010", "NFORMATION REQUEST INDICATORS", 18, 3},
        {"851A2B3C4D1F00 04 2", "INFORMATION INDICATORS", 18, 1},
        {"851A2B3C4D1F00 07 16 1", "BACKWARD CALL INDICATORS", 18, 4},
        {"851A2B3C4D1F00 05 0", "CONTINUITY INDICATORS", 18, 1},
    };
    for (const Case& c : cases) {
        Typed t;
        const std::string out = t.decode(c.typed);
        ASSERT_EQ(t.b.platform.boxes.size(), 1u) << c.typed;
        EXPECT_EQ(t.b.platform.boxes[0].title, c.title);
        EXPECT_EQ(t.b.d.txtMessage().selStart, c.start) << c.typed;
        EXPECT_EQ(t.b.d.txtMessage().selLength, c.length) << c.typed;
        EXPECT_TRUE(out.ends_with(" END OF PARAMETERS\r\n")) << c.typed;
    }
}

// Every prefix of rich messages and a run of random ones, in both languages: the decode
// ends, and every message of service indicator 5 that has a type line has an end line or
// is a charge information message.
TEST(IsupFrame, AnyInputEndsCleanly) {
    std::vector<std::string> messages = {
        "851A2B3C4D1F00011E2001091802070701102143658709 0A020313 13020301 2A0115 12028090 270103 2C01E0 "
        "23022313 3E0102 2803031421 C0021234",
        "851A2B3C4D1F000C 0205 02868A 270101 2E00 1302FFFF 2AFF",
        "851A2B3C4D1F0001 1E200109180 2FF",
        "851A2B3C4D1F0006 9A0D 01 2901050C06831321436507 400101 00",
        "851A2B3C4D1F0001 0060000A00020A08831094755634120F 3F067E1752001032 C00706859121436507",
        "851A2B3C4D1F00011E2001091802070701102143658709 1D038090A3 30028890 34029181 C1022112 3A06241234010203 "
        "37011B 3203910211 0D070A0B0C1234030A 1A0412345678 00",
        "851A2B3C4D1F001A 0001030F8140",
        "851A2B3C4D1F0029 01051F00FF0FA5",
        "851A2B3C4D1F002C 81 01 360123 37011B",
    };
    std::mt19937 random(121);
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int n = 0; n < 300; ++n) {
        std::string m = "85";
        const int size = static_cast<int>(random() % 80);
        for (int k = 0; k < size; ++k) m += kHex[random() % 16];
        messages.push_back(m);
    }
    for (Lang lang : {Lang::En, Lang::Ru}) {
        for (const std::string& whole : messages) {
            for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
                Typed t(lang);
                const std::string out = t.decode(whole.substr(0, cut));
                if (cut < 16 || out.find(lang == Lang::En ? " TYPE MESSAGE:" : " ТИП СООБЩЕНИЯ:") == std::string::npos)
                    continue;
                const bool ends = out.ends_with(lang == Lang::En ? " PARAMETERS\r\n" : " ПАРАМЕТРОВ\r\n") ||
                                  whole.substr(14, 2) == "31";
                EXPECT_TRUE(ends) << whole.substr(0, cut);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
