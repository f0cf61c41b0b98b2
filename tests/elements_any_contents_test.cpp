// Whatever contents a walk hands over, the shared element decoders end cleanly: no
// read outside the contents, lines that all end in CR LF, at most one box.
#include <gtest/gtest.h>

#include <random>

#include "elements_support.h"

namespace velmora {
namespace {

TEST(ElementsAnyContents, EndCleanly) {
    const test::ElementDecoder decoders[] = {BEARER_CAPABILITY, LOW_LAYER_COMP, HIGH_LAYER_COMP, subcl_20};
    std::mt19937 random(20240611);
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (int round = 0; round < 3000; ++round) {
        std::string contents;
        const int octets = static_cast<int>(random() % 16);
        for (int k = 0; k < 2 * octets; ++k) contents += kDigits[random() % 16];
        for (test::ElementDecoder decoder : decoders) {
            for (Lang lang : {Lang::En, Lang::Ru}) {
                const auto got = test::decodeElement(decoder, contents, lang);
                ASSERT_LE(got.boxes.size(), 1u) << contents;
                ASSERT_FALSE(got.out.empty()) << contents;
                ASSERT_TRUE(got.out.ends_with("\r\n")) << contents;
                ASSERT_EQ(got.out.find('\0'), std::string::npos) << contents;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
