#pragma once
// Fixtures for the shared element decoders' tests: an element decoded as a protocol
// walk hands it over (DLEN set, language and message type chosen), and tables of cases
// with the lines and the box each must give.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "elements/elements.h"
#include "services/cut.h"
#include "support.h"

namespace velmora::test {

// English lines that the bearer capability and low layer compatibility cases share.
namespace bearer_lines {
inline constexpr std::string_view kCcitt = " - Coding standard:  (00) CCITT standardized coding as described below";
inline constexpr std::string_view kUnrestricted = " - Information transfer capability:  (01000) unrestricted digital information";
inline constexpr std::string_view kCircuit = " - Transfer mode:  (00) circuit mode";
inline constexpr std::string_view k64 = " - Information transfer rate:  (10000) 64 kbits/s (circuit mode)";
inline constexpr std::string_view kPointToPoint = " - Configuration:  (00) point-to-point";
inline constexpr std::string_view kDemand = " - Establishment:  (00) demand";
inline constexpr std::string_view kLayer1 = " - Layer 1 identification: 01";
inline constexpr std::string_view kALaw = " - User information layer 1 protocol:  (00011) Recommendation G.711 A-law";
inline constexpr std::string_view kLayer2 = " - Layer 2 identificator: 10";
inline constexpr std::string_view kLayer3 = " - Layer 3 identificator: 11";
inline constexpr std::string_view kPacket = " - Transfer mode:  (10) packet mode";
inline constexpr std::string_view kPacketRate = " - Information transfer rate:  (00000) this code shall be used for packet-mode calls";

// The bearer capability's packet-mode walk 88C0C6E6 (X.25 at layers 2 and 3, octet 5 left
// out) after its heading, as the bearer capability and ISUP user service information
// print it.
inline const std::vector<std::string_view> kPacketX25 = {
    kCcitt, kUnrestricted, kPacket, kPacketRate, kLayer2,
    " - User information layer 2 protocol:  (00110) Recommendation X.25, link level", kLayer3,
    " - User information layer 3 protocol:  (00110) Recommendation X.25, packet layer"};
inline const std::vector<std::string_view> kPacketX25Ru = {
    " - Стандарт кодирования:  (00) стандарт CCITT",
    " - Вид информации:  (01000) неограниченная цифровая информация",
    " - Режим передачи:  (10) пакетный режим",
    " - Скорость передачи информации:  (00000) пакетный режим",
    " - Идентификатор 2 уровня: 10",
    " - Протокол обработки информации пользователя, уровень 2:  (00110) Рекомендация X.25, уровень звена передачи данных",
    " - Идентификатор 3 уровня: 11",
    " - Протокол обработки информации пользователя, уровень 3:  (00110) Рекомендация X.25, пакетный уровень"};
}  // namespace bearer_lines

// A heading line, then `lines`.
template <typename Line>
std::vector<Line> headed(std::string_view heading, const std::vector<std::string_view>& lines) {
    std::vector<Line> all = {Line(heading)};
    for (std::string_view l : lines) all.emplace_back(l);
    return all;
}

using ElementDecoder = void (*)(DECODER&, std::string);

struct Decoded {
    std::string out;
    std::vector<RecordedBox> boxes;
    long long dlen = 0;
    TextBoxState txtMessage;
};

// `typed` is the text of txtMessage (typed input), for the error locator.
inline Decoded decodeElement(ElementDecoder decoder, std::string_view contents, Lang lang,
                             MsgType type = MsgType::Dss1, long long dlen = -1, std::string_view typed = {}) {
    Bench b;
    b.d.ctl.lang = lang;
    b.d.ctl.type = type;
    b.d.ctl.txtMessage.text = std::string(typed);
    b.d.DLEN = dlen < 0 ? len(contents) : dlen;
    decoder(b.d, std::string(contents));
    return {b.d.OUTTEXT, b.platform.boxes, b.d.DLEN, b.d.ctl.txtMessage};
}

// The lines as OUTTEXT holds them, each ended by CR LF.
inline std::string joinLines(const std::vector<std::string_view>& lines) {
    std::string out;
    for (std::string_view l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

struct Box {
    std::string_view title;
    std::string_view prompt;
};

struct Case {
    std::string_view contents;
    std::vector<std::string_view> lines;
    Box box = {};  // no title: no box at all
    Lang lang = Lang::En;
    MsgType type = MsgType::Dss1;
};

inline void expectCase(ElementDecoder decoder, const Case& c) {
    SCOPED_TRACE(std::string("contents ") + std::string(c.contents) + (c.lang == Lang::En ? " (en)" : " (ru)"));
    // The contents stand typed in the input box, so a call of the error locator would show.
    const Decoded got = decodeElement(decoder, c.contents, c.lang, c.type, -1, c.contents);
    EXPECT_EQ(got.out, joinLines(c.lines));
    if (c.box.title.empty()) {
        EXPECT_TRUE(got.boxes.empty()) << got.boxes.front().prompt;
        return;
    }
    ASSERT_EQ(got.boxes.size(), 1u);
    EXPECT_EQ(got.boxes[0].title, c.box.title);
    EXPECT_EQ(got.boxes[0].prompt, c.box.prompt);
    EXPECT_EQ(got.boxes[0].style, BoxStyle::Exclamation);
    EXPECT_EQ(got.txtMessage.selLength, 0) << "an octet fault does not locate the input";
}

inline void expectCases(ElementDecoder decoder, std::span<const Case> cases) {
    for (const Case& c : cases) expectCase(decoder, c);
}

// The octet-fault box that each contents gives, in one language.
struct FaultBox {
    std::string_view contents;
    std::string_view prompt;
};

inline void expectFaultBoxes(ElementDecoder decoder, Lang lang, std::string_view title,
                             std::span<const FaultBox> cases) {
    for (const FaultBox& c : cases) {
        const Decoded got = decodeElement(decoder, c.contents, lang);
        ASSERT_EQ(got.boxes.size(), 1u) << c.contents;
        EXPECT_EQ(got.boxes[0].title, title) << c.contents;
        EXPECT_EQ(got.boxes[0].prompt, c.prompt) << c.contents;
    }
}

// Contents that do not have the length DLEN announces, as typed at the end of the input.
struct LengthFault {
    std::string_view contents;
    long long dlen;
    std::string_view typed;
    long long selStart;   // where the error locator's selection must begin
    Text title;           // the element's name
};

// In both languages: the length-fault box titled with the element's name, the
// contents selected in the typed text, no line at all, DLEN unchanged.
inline void expectLengthFault(ElementDecoder decoder, const LengthFault& f) {
    for (Lang lang : {Lang::En, Lang::Ru}) {
        const Decoded got = decodeElement(decoder, f.contents, lang, MsgType::Dss1, f.dlen, f.typed);
        EXPECT_EQ(got.out, "");
        ASSERT_EQ(got.boxes.size(), 1u);
        EXPECT_EQ(got.boxes[0].style, BoxStyle::Exclamation);
        EXPECT_EQ(got.boxes[0].title, pick(lang, f.title));
        EXPECT_EQ(got.boxes[0].prompt,
                  lang == Lang::En
                      ? " Length of an information element does not correspond(meet) to the indicator of length for the given element. "
                      : " Длина информационного элемента не соответствует индикатору длины для данного элемента.");
        EXPECT_EQ(got.txtMessage.selStart, f.selStart);
        EXPECT_EQ(got.txtMessage.selLength, len(f.typed) - f.selStart);
        EXPECT_EQ(got.dlen, f.dlen);
    }
}

}  // namespace velmora::test
