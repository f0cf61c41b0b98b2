// Real messages: the ISUP and EDSS1 messages of tests/corpus/*.txt, taken from public
// captures and from other signalling stacks' test suites (each group names its source
// there). Every one is typed into the main window and decoded by the whole run, in
// English and in Russian: none may show a message box. For a few of them the decoded
// values are checked against what the octets mean after ITU-T Q.704/Q.763 and Q.931 /
// ETS 300 102-1, worked out by hand from the octets.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "support.h"

namespace velmora {
namespace {

struct CorpusMessage {
    int line = 0;         // line number in the corpus file
    std::string comment;  // the comment line just above it
    std::string hex;
};

// Reads a corpus file: one message a line in hexadecimal, # starts a comment line.
std::vector<CorpusMessage> readCorpus(const std::string& name) {
    std::vector<CorpusMessage> messages;
    std::istringstream in(test::readAll(std::string(VELMORA_TEST_CORPUS) + "/" + name));
    std::string line, comment;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            comment = line;
            continue;
        }
        messages.push_back({number, comment, line});
    }
    return messages;
}

struct Decoded {
    std::string text;  // the output window's text
    std::vector<RecordedBox> boxes;
};

// Types `hex` into the main window with the given protocol and language and runs the
// decode, as a user does.
Decoded decodeTyped(MsgType type, Lang lang, const std::string& hex) {
    test::Bench b;
    if (type == MsgType::Dss1) optDSS_Click(b.d);
    if (lang == Lang::En) optE_Click(b.d);
    else optR_Click(b.d);
    b.d.txtMessage().text = hex;
    cmdAs_Click(b.d);
    return {b.d.INFORM().text, b.platform.boxes};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        out.push_back(text.substr(at, end - at));
    if (at < text.size()) out.push_back(text.substr(at));
    return out;
}

std::string describe(const std::vector<RecordedBox>& boxes) {
    std::string out;
    for (const RecordedBox& box : boxes) out += "[" + box.title + "] " + box.prompt + "\n";
    return out;
}

void expectEveryMessageDecodesWithoutABox(const std::string& file, MsgType type, std::size_t atLeast) {
    const std::vector<CorpusMessage> messages = readCorpus(file);
    ASSERT_GE(messages.size(), atLeast) << file << " not found or not read whole";
    for (const CorpusMessage& m : messages) {
        for (Lang lang : {Lang::En, Lang::Ru}) {
            SCOPED_TRACE(file + ":" + std::to_string(m.line) + " " + m.comment + "\n" + m.hex +
                         (lang == Lang::En ? " (English)" : " (Russian)"));
            const Decoded run = decodeTyped(type, lang, m.hex);
            EXPECT_TRUE(run.boxes.empty()) << describe(run.boxes);
            const std::string header = lang == Lang::En ? " INPUT MESSAGE:  " : " ВВЕДЕННОЕ СООБЩЕНИЕ:  ";
            EXPECT_EQ(run.text.rfind("\r\n" + header + m.hex + "\r\n", 0), 0u) << run.text;
        }
    }
}

TEST(Corpus, EveryIsupMessageDecodesWithoutABoxInBothLanguages) {
    expectEveryMessageDecodesWithoutABox("isup.txt", MsgType::Isup, 50);
}

TEST(Corpus, EveryEdss1MessageDecodesWithoutABoxInBothLanguages) {
    expectEveryMessageDecodesWithoutABox("edss1.txt", MsgType::Dss1, 24);
}

// A corpus message whose decoded values were worked out by hand.
struct HandChecked {
    const char* file;
    const char* what;
    MsgType type;
    Lang lang;
    const char* hex;
    std::vector<std::string> lines;  // each must be a whole line of the output
};

const std::vector<HandChecked>& handChecked() {
    static const std::vector<HandChecked> cases = {
        // Label 02 40 00 90 read as Q.704 packs it (little-endian, DPC in bits 1-14, OPC
        // in bits 15-28, SLS in bits 29-32): DPC 2, OPC 1, SLS 9. CIC 0E 00 = 14, on an E1
        // trunk 0 (14 div 32), channel 14. Nature of connection 11: one satellite circuit,
        // echo control device included. Called number 03 90 40 38 09 82 99: even, national
        // number, INN 1 (not allowed), E.164, digits in octet order low semi-octet first.
        // Calling number 03 13 ...: screening 11 network provided, digits 71375480.
        {"isup.txt", "load generator IAM, frame 1", MsgType::Isup, Lang::En,
         "85024000900E00011100000A03020907039040380982990A0603131773450800",
         {" NETWORK INDICATOR:  10 - National",
          " DESTINATION POINT CODE: DPC=H'0002",
          " ORIGINATION POINT CODE: OPC=H'0001",
          " SIGNALLING LINK SELECTION: SLS=1001 (in binary code)",
          " CIRCUIT IDENTIFICATION CODE: CIC=H'000E ( if used E1: trunk # 0, channel # 14 )",
          " TYPE MESSAGE:  01 - Initial address (IAM)",
          "  - Satellite indicator:   (BA=01) one satellite circuit in the connection",
          "  - Echo control device indicator:   (E=1) outgoing echo control device included",
          " CALLING PARTY'S CATEGORY: 0A -   (00001010) ordinary calling subscriber",
          " TRANSMISSION MEDIUM REQUIREMENT (TMR): 03 -   (00000011) 3.1 kHz audio",
          " CALLED PARTY NUMBER: 03904038098299",
          "  - Odd/even indicator:   (0) even number of address signals",
          "  - Nature of address indicator:   (0000011) national (significant) number",
          "  - Internal network number indicator:   (1) routing to internal network number not allowed",
          "  - Address signal: 0483902899",
          " CALLING PARTY NUMBER: 031317734508",
          "  - Screening indicator:   (11) network provided",
          "  - Address signal: 71375480",
          " END OF OPTIONAL PARAMETERS"}},
        {"isup.txt", "load generator IAM, frame 1, in Russian", MsgType::Isup, Lang::Ru,
         "85024000900E00011100000A03020907039040380982990A0603131773450800",
         {" КОД ПУНКТА НАЗНАЧЕНИЯ: DPC=H'0002",
          " КОД ИСХОДНОГО ПУНКТА СИГНАЛИЗАЦИИ: OPC=H'0001",
          " КОД ИДЕНТИФИКАЦИИ КАНАЛА: CIC=H'000E ( если используется E1: номер цифрового потока # 0, канал # 14 )",
          "  - Адресные сигналы: 0483902899",
          "  - Адресные сигналы: 71375480"}},
        // Label 83 AF 40 5B: DPC 12163 (H'2F83), OPC 11522 (H'2D02), SLS 5; CIC D5 00 = 213 =
        // trunk 6, channel 21. Forward call indicators A0 01: ISUP used and required all the
        // way, originating access ISDN. TMR 02: 64 kbit/s unrestricted. Called number
        // 81 90 84 19 0F: odd, subscriber number, digits 4 8 9 1 and ST (code 15), then the
        // filler. Calling number 03 17 ...: presentation restricted, digits 3933399708.
        {"isup.txt", "isup.cap IAM, frame 1", MsgType::Isup, Lang::En,
         "C583AF405BD5000100A0010A02020705819084190F0A070317933393798008018003057C038890A61D038890A6310200643F0603930006"
         "0010F4056476C328813902F49000",
         {" DESTINATION POINT CODE: DPC=H'2F83",
          " ORIGINATION POINT CODE: OPC=H'2D02",
          " SIGNALLING LINK SELECTION: SLS=0101 (in binary code)",
          " CIRCUIT IDENTIFICATION CODE: CIC=H'00D5 ( if used E1: trunk # 6, channel # 21 )",
          "  - ISDN user part indicator:   (F=1) ISDN user part used all the way",
          "  - ISDN access indicator:   (I=1) originating access ISDN",
          " TRANSMISSION MEDIUM REQUIREMENT (TMR): 02 -   (00000010) 64 kbit/s unrestricted",
          "  - Odd/even indicator:   (1) odd number of address signals",
          "  - Nature of address indicator:   (0000001) subscriber number",
          "  - Address signal: 4891F0",
          "  - Address presentation restricted indicator:   (01) presentation restricted",
          "  - Address signal: 3933399708"}},
        // Release, cause 80 93: ITU-T coding, location user, cause value 19 (no answer from
        // user, user alerted); no optional part follows.
        {"isup.txt", "load generator REL, frame 3", MsgType::Isup, Lang::En, "850240009006000C0200028093",
         {" CIRCUIT IDENTIFICATION CODE: CIC=H'0006 ( if used E1: trunk # 0, channel # 6 )",
          " TYPE MESSAGE:  0C - Release (REL)",
          " CAUSE INDICATORS: 8093",
          " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0000) user",
          " - Cause Value: cause number #19 - No answer from user (user alerted)",
          " END OF PARAMETERS"}},
        // Label rebuilt from M3UA (NI 2, DPC 2, OPC 1, SLS 0); cause 84 90: location 4
        // (public network serving the remote user), cause 16; then the octet 00.
        {"isup.txt", "m3ua_isup.cap REL, frame 434", MsgType::Isup, Lang::Ru, "850240000001000C020402849000",
         {" ПОДСЛУЖБА SSF:  10 - Национальная",
          " КОД ПУНКТА НАЗНАЧЕНИЯ: DPC=H'0002",
          " КОД ИСХОДНОГО ПУНКТА СИГНАЛИЗАЦИИ: OPC=H'0001",
          " - Определение места:  (0100) сеть общего пользования, обслуживающая удаленного пользователя",
          " - Значение причины: номер причины #16 - нормальное освобождение",
          " КОНЕЦ НЕОБЯЗАТЕЛЬНЫХ ПАРАМЕТРОВ"}},
        // SETUP on a primary rate interface: call reference 00 41 (flag 0, value 41).
        // Bearer capability 80 90 A3: speech, circuit mode 64 kbit/s, G.711 A-law. Channel
        // identification A9 83 81: primary rate, exclusive, B-channel units, channel 1.
        // Calling number 21 80 "4830258590": national, E.164, presentation allowed, user
        // provided not screened. Called number A1 "32248580". Sending complete at the end.
        {"edss1.txt", "Asterisk guide SETUP, call 65", MsgType::Dss1, Lang::En,
         "080200410504038090A31803A98381280E466C6176696F204564756172646F6C0C2180343833303235383539307009A13332323438"
         "353830A1",
         {" CALL REFERENCE: H' 0041 - the message is sent from the side that originates the call reference",
          " TYPE MESSAGE: 05 - SETUP",
          " BEARER CAPABILITY: 8090A3",
          " - Information transfer capability:  (00000) speech",
          " - Transfer mode:  (00) circuit mode",
          " - Information transfer rate:  (10000) 64 kbits/s (circuit mode)",
          " - User information layer 1 protocol:  (00011) Recommendation G.711 A-law",
          " CHANNEL IDENTIFICATION: A98381",
          " - Interface type:  (1) other interface: e.g. primary rate",
          " - Preferred/exclusive:  (1) exclusive: only the indicated channel is acceptable",
          " - D-channel indicator:  (0) the channel identified is not the D-channel",
          " - Channel type/map element type:  (0011) B-channel units",
          " - Channel number (in binary. See Recommendation I.431): 0000001",
          " CALLING PARTY NUMBER: 218034383330323538353930",
          " - Type of number:  (010) national number",
          " - Numbering plan:  (0001) ISDN/Telephony numbering plan (CCITT Recommendation E.164/E.163)",
          " - Presentation indicator:  (00) presentation allowed",
          " - Screening indicator:  (00) user-provided, not screened",
          " - Number digits: 4830258590",
          " CALLED PARTY NUMBER: A13332323438353830",
          " - Number digits: 32248580",
          " SENDING COMPLETE: A1",
          " END OF PARAMETERS"}},
        // DISCONNECT with cause 81 90: location 1 (private network serving the local user),
        // cause 16 normal call clearing.
        {"edss1.txt", "Asterisk guide DISCONNECT, call 65", MsgType::Dss1, Lang::En, "080200414508028190",
         {" TYPE MESSAGE: 45 - DISCONNECT",
          " CAUSE: 8190",
          " - Location:  (0001) private network serving the local user",
          " - Cause Value: cause number #16 - Normal call clearing"}},
        // CALL PROCEEDING on a basic rate interface: call reference B0 (flag 1, value 30);
        // channel identification 8A: basic interface, exclusive, B2.
        {"edss1.txt", "i4b.trace CALL PROCEEDING, frame 9", MsgType::Dss1, Lang::En, "0801B00218018A",
         {" CALL REFERENCE: H' 30 - the message is sent to the side that originates the call reference",
          " TYPE MESSAGE: 02 - CALL PROCEEDING",
          " - Interface type:  (0) basic interface",
          " - Preferred/exclusive:  (1) exclusive: only the indicated channel is acceptable",
          " - Information channel selection:  (10) basic interface - B2 channel, other interfaces - reserved"}},
        // SETUP from the D2 trace: bearer capability 88 90 (unrestricted digital
        // information, 64 kbit/s); called number 80 "01736233106", unknown type and plan.
        {"edss1.txt", "D2 trace SETUP, frame 3", MsgType::Dss1, Lang::En,
         "08010105040288901801836C03008030700C803031373336323333313036",
         {" BEARER CAPABILITY: 8890",
          " - Information transfer capability:  (01000) unrestricted digital information",
          " - Information channel selection:  (11) basic interface - any channel, other interfaces - any channel",
          " - Type of number:  (000) unknown",
          " - Number digits: 01736233106"}},
    };
    return cases;
}

TEST(Corpus, HandCheckedValuesMatchTheRecommendations) {
    for (const HandChecked& c : handChecked()) {
        SCOPED_TRACE(c.what);
        const std::vector<CorpusMessage> corpus = readCorpus(c.file);
        EXPECT_TRUE(std::any_of(corpus.begin(), corpus.end(), [&](const CorpusMessage& m) { return m.hex == c.hex; }))
            << "the message is one of " << c.file;
        const Decoded run = decodeTyped(c.type, c.lang, c.hex);
        EXPECT_TRUE(run.boxes.empty()) << describe(run.boxes);
        const std::vector<std::string> got = lines(run.text);
        for (const std::string& want : c.lines)
            EXPECT_NE(std::find(got.begin(), got.end(), want), got.end()) << "missing line:\n" << want << "\nin:\n"
                                                                          << run.text;
    }
}

}  // namespace
}  // namespace velmora
