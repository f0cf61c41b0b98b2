#pragma once
// Fixtures for the ISUP parameter decoders' tests: tables of cases, each giving the
// contents, the length the frame announced (DLEN) and the lines the decoder must append,
// written out in full, with the title of the box it must show, if any.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace velmora::test {

using IsupDecoder = void (*)(DECODER&, std::string);

struct IsupCase {
    const char* name;
    IsupDecoder decode;
    Lang lang;
    std::string contents;
    long long dlen;
    std::vector<std::string> lines;  // expected, without CR LF
    std::string box = {};             // expected box title, empty: no box
};

inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

inline void checkIsup(const IsupCase& c) {
    Bench b;
    b.d.ctl.lang = c.lang;
    b.d.txtMessage().text = "8500" + c.contents;
    b.d.DLEN = c.dlen;
    b.d.POS = 77;
    b.d.PARAM = "PARAM";
    c.decode(b.d, c.contents);
    EXPECT_EQ(b.d.OUTTEXT, joined(c.lines)) << c.name;
    if (c.box.empty()) {
        EXPECT_TRUE(b.platform.boxes.empty()) << c.name;
        EXPECT_EQ(b.d.txtMessage().selLength, 0) << c.name << ": no box, no selection of the input";
    } else {
        ASSERT_EQ(b.platform.boxes.size(), 1u) << c.name;
        EXPECT_EQ(b.platform.boxes[0].title, c.box) << c.name;
        EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Exclamation) << c.name;
    }
    // No decoder moves the walk or changes the length it was given.
    EXPECT_EQ(b.d.DLEN, c.dlen) << c.name;
    EXPECT_EQ(b.d.POS, 77) << c.name;
    EXPECT_EQ(b.d.PARAM, "PARAM") << c.name;
}

}  // namespace velmora::test
