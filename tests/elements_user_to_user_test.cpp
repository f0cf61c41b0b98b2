// User-to-user information.
#include <gtest/gtest.h>

#include "elements_support.h"

namespace velmora {
namespace {

using test::Case;
using test::decodeElement;
using test::expectCases;

constexpr std::string_view kIA5 = " - Protocol discriminator:  (00000100) IA5 characters";

TEST(UserToUser, Lines) {
    const Case cases[] = {
        {"0448454C4C4F", {" USER TO USER INFORMATION: 0448454C4C4F", kIA5, " - User information: H'48454C4C4F", "  (HELLO)"}},
        // The same from ISUP parameter 20.
        {"0448454C4C4F", {" USER TO USER INFORMATION: 0448454C4C4F", kIA5, " - User information: H'48454C4C4F", "  (HELLO)"},
         {}, Lang::En, MsgType::Isup},
        {"04", {" USER TO USER INFORMATION: 04", kIA5, " - User information: H'", "  ()"}},
        {"080102", {" USER TO USER INFORMATION: 080102",
                    " - Protocol discriminator:  (00001000) Q.931 (I.451) user-network call control messages",
                    " - User information: H'0102"}},
        {"05AA", {" USER TO USER INFORMATION: 05AA", " - Protocol discriminator:  reserved", " - User information: H'AA"}},
        {"40", {" USER TO USER INFORMATION: 40", " - Protocol discriminator:  reserved", " - User information: H'"}},
        {"00", {" USER TO USER INFORMATION: 00", " - Protocol discriminator:  (00000000) user-specific protocol",
                " - User information: H'"}},
        {"01", {" USER TO USER INFORMATION: 01", " - Protocol discriminator:  (00000001) OSI high layer protocol",
                " - User information: H'"}},
        {"02", {" USER TO USER INFORMATION: 02", " - Protocol discriminator:  (00000010) X.244", " - User information: H'"}},
        {"03", {" USER TO USER INFORMATION: 03",
                " - Protocol discriminator:  (00000011) reserved for system management convergence function",
                " - User information: H'"}},
        {"07", {" USER TO USER INFORMATION: 07",
                " - Protocol discriminator:  (00000111) CCITT Recommendation V.120 rate adaption", " - User information: H'"}},
        // A zero length: no discriminator to look up.
        {"", {" USER TO USER INFORMATION: ", " - Protocol discriminator:  field absent", " - User information: H'"}},
        {"0441C0E1", {" ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: 0441C0E1",
                      " - Дискриминатор протокола:  (00000100) характеристика IA5",
                      " - Информация пользователя: H'41C0E1", "  (AАб)"},
         {}, Lang::Ru},
        {"0301", {" ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: 0301",
                  " - Дискриминатор протокола:  (00000011) резервирован для систем управления сходной функции",
                  " - Информация пользователя: H'01"},
         {}, Lang::Ru},
        {"07", {" ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: 07",
                " - Дискриминатор протокола:  (00000111) скорость адаптации согласно CCITT Рекомендации V.120",
                " - Информация пользователя: H'"},
         {}, Lang::Ru},
        {"08", {" ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: 08",
                " - Дискриминатор протокола:  (00001000) Q.931 (I.451) сообщения управления вызова пользователь-сеть",
                " - Информация пользователя: H'"},
         {}, Lang::Ru},
        {"00", {" ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: 00",
                " - Дискриминатор протокола:  (00000000) протокол, определяемый пользователем",
                " - Информация пользователя: H'"},
         {}, Lang::Ru},
        {"FF", {" ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: FF", " - Дискриминатор протокола:  резервирован",
                " - Информация пользователя: H'"},
         {}, Lang::Ru},
    };
    expectCases(subcl_20, cases);
}

// Characters of the message never end, break or hide the output: each control
// character shows as a visible sign in its place, and what follows stays.
TEST(UserToUser, ControlCharactersStayVisibleAndHideNothing) {
    test::Bench b;
    b.d.ctl.lang = Lang::En;
    b.d.DLEN = 18;
    subcl_20(b.d, "044100420D0A437F98");
    b.d.DLEN = 4;
    subcl_20(b.d, "0400");
    EXPECT_EQ(b.d.OUTTEXT, " USER TO USER INFORMATION: 044100420D0A437F98\r\n"
                           " - Protocol discriminator:  (00000100) IA5 characters\r\n"
                           " - User information: H'4100420D0A437F98\r\n"
                           "  (A␀B␍␊C␡�)\r\n"
                           " USER TO USER INFORMATION: 0400\r\n"
                           " - Protocol discriminator:  (00000100) IA5 characters\r\n"
                           " - User information: H'00\r\n"
                           "  (␀)\r\n");
    EXPECT_EQ(b.d.OUTTEXT.find('\0'), std::string::npos);
    EXPECT_TRUE(b.platform.boxes.empty());
}

TEST(UserToUser, LengthFaultOnlyWhenShorter) {
    test::expectLengthFault(subcl_20, {"0441", 6, "20 03 04 41", 6,
                                       {"USER TO USER INFORMATION", "ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ"}});
    // Contents longer than the length pass.
    const auto longer = decodeElement(subcl_20, "044142", Lang::En, MsgType::Dss1, 4);
    EXPECT_TRUE(longer.boxes.empty());
    EXPECT_EQ(longer.out, test::joinLines({" USER TO USER INFORMATION: 044142", kIA5, " - User information: H'4142", "  (AB)"}));
}

}  // namespace
}  // namespace velmora
