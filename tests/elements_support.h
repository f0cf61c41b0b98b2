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

}  // namespace velmora::test
