// High layer compatibility.
#include <gtest/gtest.h>

#include "elements_support.h"

namespace velmora {
namespace {

using test::Case;
using test::decodeElement;
using test::expectCases;

// Shared expected lines for octet 3 = 0x91, binary 1 00 100 01. Bits 7-6 give coding standard 00,
// bits 5-3 give interpretation 100, and bits 2-1 give presentation method 01.
constexpr std::string_view kCcitt = " - Coding standard:  (00) CCITT standardized coding as described below";
constexpr std::string_view kFirst =
    " - Interpretation:  (100) First (primary only) high layer characteristics identification (in octet 4) to be used in the call";
constexpr std::string_view kProfile =
    " - Presentation method of protocol profile:  (01) High layer protocol profile (without specification of attributes)";
// Octet 4 = 0x81 (1 0000001) has bit 8 at 1 and bits 7-1 at 0000001. In 91015E, octet 4 = 0x01 has
// bit 8 at 0, so 0x5E is read as octet 4a and its bits 7-1 print 1011110.
constexpr std::string_view kTelephony = " - High layer characteristics identification:  (0000001) Telephony (Recommendation G.711)";

// Every case prints the heading with the contents in hex, then one line per field. The fields are
// coding standard, interpretation, presentation method and characteristics identification, plus an
// extended line only when octet 4a is read.
TEST(HighLayerCompatibility, Walks) {
    // Each entry gives the contents in hex and the expected lines. The optional trailing fields
    // are the fault box (empty here), the language and the message type, as the ISUP and Russian
    // entries show.
    const Case cases[] = {
        {"9181", {" HIGH LAYER COMPATIBILITY: 9181", kCcitt, kFirst, kProfile, kTelephony}},
        // The same from the ISUP user teleservice information: the header all the same.
        {"9181", {" HIGH LAYER COMPATIBILITY: 9181", kCcitt, kFirst, kProfile, kTelephony}, {}, Lang::En, MsgType::Isup},
        {"91015E", {" HIGH LAYER COMPATIBILITY: 91015E", kCcitt, kFirst, kProfile, kTelephony,
                    " - Extended high layer characteristics identification:  (1011110) Not available for assignment"}},
        {"9E81", {" HIGH LAYER COMPATIBILITY: 9E81", kCcitt, " - Interpretation:  reserved",
                  " - Presentation method of protocol profile:  reserved", kTelephony}},
        {"91DE", {" HIGH LAYER COMPATIBILITY: 91DE", kCcitt, kFirst, kProfile,
                  " - High layer characteristics identification:  (1011110) Reserved for Maintenance"}},
        {"FE5F5F", {" HIGH LAYER COMPATIBILITY: FE5F5F",
                    " - Coding standard:  (11) standard defined for the network (either public or private) present on the network side of the interface",
                    " - Interpretation:  reserved", " - Presentation method of protocol profile:  reserved",
                    " - High layer characteristics identification:  (1011111) Reserved for Management",
                    " - Extended high layer characteristics identification:  (1011111) Not available for assignment"}},
        // Bit 8 of octet 4a is not examined; values without a row print the default.
        {"A100FF", {" HIGH LAYER COMPATIBILITY: A100FF",
                    " - Coding standard:  (01) reserved for other international standards",
                    " - Interpretation:  reserved", kProfile,
                    " - High layer characteristics identification:  reserved",
                    " - Extended high layer characteristics identification:  reserved"}},
        {"C1A8", {" HIGH LAYER COMPATIBILITY: C1A8", " - Coding standard:  (10) national standard",
                  " - Interpretation:  reserved", kProfile,
                  " - High layer characteristics identification:  (0101000) Document application profile for Processable- form (Recommendation T.502) Teletex service, basic and processable mode of operation (Recommendation F.220)"}},
        {"91A4", {" HIGH LAYER COMPATIBILITY: 91A4", kCcitt, kFirst, kProfile,
                  " - High layer characteristics identification:  (0100100) Document application profile for formatted mixed-mode (Recommendation T.501) Teletex service, basic and mixed mode of operation (Recommendation F.230) and facsimile service Group 4, Classes II and III (Recommendation F.184)"}},
        {"91B3", {" HIGH LAYER COMPATIBILITY: 91B3", kCcitt, kFirst, kProfile,
                  " - High layer characteristics identification:  (0110011) International videotex interworking via gateways or interworking units (Recommendations F.300 and T.101)"}},
        {"9184", {" СОВМЕСТИМОСТЬ ВЫСОКОГО УРОВНЯ: 9184", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
                  " - Интерпретация:  (100) идентификатор первого (только первичного) высокого уровня характеристики (в октете 4) использовать в вызове",
                  " - Способ представления профиля протокола:  (01) профиль протокола высокого уровня (без спецификации атрибутов)",
                  " - Идентификация характеристики высокого уровня:  (0000100) 2/3 группа устройств факсимильной связи (Рекомендация T.62 F.182)"},
         {}, Lang::Ru},
        {"FE5F5F", {" СОВМЕСТИМОСТЬ ВЫСОКОГО УРОВНЯ: FE5F5F",
                    " - Стандарт кодирования:  (11) стандарт, определенный для сети (или общей или частной), представленный на сетевой стороне интерфейса",
                    " - Интерпретация:  зарезервирована", " - Способ представления профиля протокола:  зарезервирован",
                    " - Идентификация характеристики высокого уровня:  (1011111) зарезервирована для управления",
                    " - Расширенная идентификация характеристики высокого уровня:  (1011111) Не доступный для назначения"},
         {}, Lang::Ru},
        {"C124A4", {" СОВМЕСТИМОСТЬ ВЫСОКОГО УРОВНЯ: C124A4", " - Стандарт кодирования:  (10) национальный стандарт",
                    " - Интерпретация:  зарезервирована",
                    " - Способ представления профиля протокола:  (01) профиль протокола высокого уровня (без спецификации атрибутов)",
                    " - Идентификация характеристики высокого уровня:  (0100100) Документ прикладного профиля для форматированного смешанного режима (Рекомендация F.230) и устройств факсимильной связи группы 4, классы II and III (Рекомендация F.184)",
                    " - Расширенная идентификация характеристики высокого уровня:  (0100100) Документ прикладного профиля для форматированного смешанного режима (Рекомендация F.230) и устройств факсимильной связи группы 4, классы II and III (Рекомендация F.184)"},
         {}, Lang::Ru},
    };
    // In 9E81, octet 3 = 1 00 111 10, so interpretation 111 and presentation 10 have no row and
    // print reserved. In FE5F5F, 0xFE gives coding 11, and octet 4 = 0x5F has bit 8 at 0, so 0x5F
    // is also read as octet 4a. In A100FF, octet 4 is 0x00, so 0xFF becomes octet 4a; its set bit
    // 8 changes nothing.
    expectCases(HIGH_LAYER_COMP, cases);
}

// Contents shorter than octets 3 and 4 (a length octet of 0 or 1), or an octet 4a that
// bit 8 of octet 4 announces but the contents lack: every line of the element stands,
// and those of missing fields say so. No box: this element reports no octet fault.
TEST(HighLayerCompatibility, MissingOctets) {
    // Empty contents print every field as absent. 91 has octet 3 but no octet 4. In 9101, octet 4
    // = 0x01 prints telephony but has bit 8 at 0, so octet 4a is announced and its line says
    // absent.
    const Case cases[] = {
        {"", {" HIGH LAYER COMPATIBILITY: ", " - Coding standard:  field absent", " - Interpretation:  field absent",
              " - Presentation method of protocol profile:  field absent",
              " - High layer characteristics identification:  field absent"}},
        {"91", {" HIGH LAYER COMPATIBILITY: 91", kCcitt, kFirst, kProfile,
                " - High layer characteristics identification:  field absent"}},
        {"9101", {" HIGH LAYER COMPATIBILITY: 9101", kCcitt, kFirst, kProfile, kTelephony,
                  " - Extended high layer characteristics identification:  field absent"}},
        {"", {" СОВМЕСТИМОСТЬ ВЫСОКОГО УРОВНЯ: ", " - Стандарт кодирования:  поле отсутствует",
              " - Интерпретация:  поле отсутствует", " - Способ представления профиля протокола:  поле отсутствует",
              " - Идентификация характеристики высокого уровня:  поле отсутствует"},
         {}, Lang::Ru},
    };
    expectCases(HIGH_LAYER_COMP, cases);
}

// Both titles are given, so the same length fault is expected under the English and the Russian
// heading.
TEST(HighLayerCompatibility, LengthFaultBeforeAnyLine) {
    // A length octet announcing three octets, two in the message.
    test::expectLengthFault(HIGH_LAYER_COMP,
                            {"9181", 6, "7D03 91 81", 5, {"HIGH LAYER COMPATIBILITY", "СОВМЕСТИМОСТЬ ВЫСОКОГО УРОВНЯ"}});
    // Decoding three octets of contents (0x91, 0x81, 0x00) with a last argument of 4 must yield
    // exactly one box, unlike the truncated cases above, which yield none.
    EXPECT_EQ(decodeElement(HIGH_LAYER_COMP, "918100", Lang::En, MsgType::Dss1, 4).boxes.size(), 1u);
}

}  // namespace
}  // namespace velmora
