// The code-table parameters: calling party's category, transmission medium requirement,
// automatic congestion level, generic notification indicator, transmission medium
// requirement prime and transmission medium used. Each looks one code up in its table.
#include <string>

#include "isup/decoders.h"
#include "isup/parameter.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using isup::Field;
using isup::Parameter;

// A parameter with one value, printed on its header line after the contents.
void valueLine(DECODER& d, const Parameter& p, std::string_view contents, const std::string& value) {
    addLine(d, pick(d.lang(), p.header), contents, " - ", value);
}

// ---- Calling party's category: the key is the bits of the whole contents -------------
constexpr Parameter kCategory = {{" CALLING PARTY'S CATEGORY: ", " КАТЕГОРИЯ ВЫЗЫВАЮЩЕЙ СТОРОНЫ: "},
                                 {"CALLING PARTY'S CATEGORY", "КАТЕГОРИЯ ВЫЗЫВАЮЩЕЙ СТОРОНЫ"}, 2};

// ISUP-R has no operator row of its own for 00001001 and adds the semi-automatic categories.
constexpr auto kCategories = table({
    {"00000000", {"  (00000000) calling party's category unknown as this time ",
                  "  (00000000) категория вызывающей стороны в настоящее время неизвестна"}},
    {"00000001", {"  (00000001) operator, language French", "  (00000001) оператор, французский язык"}},
    {"00000010", {"  (00000010) operator, language English", "  (00000010) оператор, английский язык"}},
    {"00000011", {"  (00000011) operator, language German", "  (00000011) оператор, немецкий язык"}},
    {"00000100", {"  (00000100) operator, language Russian", "  (00000100) оператор, русский язык"}},
    {"00000101", {"  (00000101) operator, language Spanish", "  (00000101) оператор, испанский язык"}},
    {"00000110", {"00000110  available to Administrations for selection a particular language by mutual agreement",
                  "00000110  доступна для администрирования"}},
    {"00000111", {"00000111  available to Administrations for selection a particular language by mutual agreement",
                  "00000111  доступна для администрирования"}},
    {"00001000", {"00001000  available to Administrations for selection a particular language by mutual agreement",
                  "00001000  доступна для администрирования"}},
    {"00001001", {"  (00001001) reserved (see Recommendation Q.104)", "  (00001001) оператор национальной сети"}},
    {"00001010", {"  (00001010) ordinary calling subscriber", "  (00001010) обычный вызывающий абонент"}},
    {"00001011", {"  (00001011) calling subscriber with priority", "  (00001011) вызывающий абонент с приоритетом"}},
    {"00001100", {"  (00001100) data call (voice band data)", "  (00001100) передача данных"}},
    {"00001101", {"  (00001101) test call", "  (00001101) тестовый вызов"}},
    {"00001111", {"  (00001111) payphone", "  (00001111) таксофон"}},
    {"11110001", {"", "  (11110001) полуавтоматический вызов 1 категории"}},
    {"11110011", {"", "  (11110011) полуавтоматический вызов 2 категории"}},
    {"11110101", {"", "  (11110101) полуавтоматический вызов 3 категории"}},
    {"11110111", {"", "  (11110111) полуавтоматический вызов 4 категории"}},
});
constexpr Otherwise kOtherCategory = {{"  spare", true}, {"  неизвестная категория", true}};

// ---- Transmission medium requirement: the key is the first octet ----------------------
constexpr Parameter kMediumRequirement = {
    {" TRANSMISSION MEDIUM REQUIREMENT (TMR): ", " ТРЕБОВАНИЯ К СРЕДЕ ПЕРЕДАЧИ: "},
    {"TRANSMISSION MEDIUM REQUIREMENT", "ТРЕБОВАНИЯ К СРЕДЕ ПЕРЕДАЧИ"}, 2};

// ISUP-R uses only the first three; 13 and 25 have no row.
constexpr auto kMediumRequirements = table({
    {"00000000", {"  (00000000) speech", "  (00000000) речь"}},
    {"00000010", {"  (00000010) 64 kbit/s unrestricted", "  (00000010) 64 kbit/s неограниченный"}},
    {"00000011", {"  (00000011) 3.1 kHz audio", "  (00000011) 3.1 kHz аудио"}},
    {"00000100", {"  (00000100) reserved for alternate speech (service 2)/64 kbit/s unrestricted (service 1)", ""}},
    {"00000101", {"  (00000101) reserved for alternate 64 kbit/s unrestricted (service 1)/speech (service 2)", ""}},
    {"00000110", {"  (00000110) 64 kbit/s preferred", ""}},
    {"00000111", {"  (00000111) 2 * 64 kbit/s unrestricted", ""}},
    {"00001000", {"  (00001000) 384 kbit/s unrestricted", ""}},
    {"00001001", {"  (00001001) 1536 kbit/s unrestricted", ""}},
    {"00001010", {"  (00001010) 1920 kbit/s unrestricted", ""}},
    {"00010000", {"  (00010000) 3 * 64 kbit/s unrestricted", ""}},
    {"00010001", {"  (00010001) 4 * 64 kbit/s unrestricted", ""}},
    {"00010010", {"  (00010010) 5 * 64 kbit/s unrestricted", ""}},
    {"00010100", {"  (00010100) 7 * 64 kbit/s unrestricted", ""}},
    {"00010101", {"  (00010101) 8 * 64 kbit/s unrestricted", ""}},
    {"00010110", {"  (00010110) 9 * 64 kbit/s unrestricted", ""}},
    {"00010111", {"  (00010111) 10 * 64 kbit/s unrestricted", ""}},
    {"00011000", {"  (00011000) 11 * 64 kbit/s unrestricted", ""}},
    {"00011001", {"  (00011001) 12 * 64 kbit/s unrestricted", ""}},
    {"00011010", {"  (00011010) 13 * 64 kbit/s unrestricted", ""}},
    {"00011011", {"  (00011011) 14 * 64 kbit/s unrestricted", ""}},
    {"00011100", {"  (00011100) 15 * 64 kbit/s unrestricted", ""}},
    {"00011101", {"  (00011101) 16 * 64 kbit/s unrestricted", ""}},
    {"00011110", {"  (00011110) 17 * 64 kbit/s unrestricted", ""}},
    {"00011111", {"  (00011111) 18 * 64 kbit/s unrestricted", ""}},
    {"00100000", {"  (00100000) 19 * 64 kbit/s unrestricted", ""}},
    {"00100001", {"  (00100001) 20 * 64 kbit/s unrestricted", ""}},
    {"00100010", {"  (00100010) 21 * 64 kbit/s unrestricted", ""}},
    {"00100011", {"  (00100011) 22 * 64 kbit/s unrestricted", ""}},
    {"00100100", {"  (00100100) 23 * 64 kbit/s unrestricted", ""}},
    {"00100110", {"  (00100110) 25 * 64 kbit/s unrestricted", ""}},
    {"00100111", {"  (00100111) 26 * 64 kbit/s unrestricted", ""}},
    {"00101000", {"  (00101000) 27 * 64 kbit/s unrestricted", ""}},
    {"00101001", {"  (00101001) 28 * 64 kbit/s unrestricted", ""}},
    {"00101010", {"  (00101010) 29 * 64 kbit/s unrestricted", ""}},
});
constexpr Field kMediumRequirementField = {{}, 1, 8, kMediumRequirements, {{"  unknown"}, {"  не используется"}}};

// ---- Automatic congestion level -------------------------------------------------------
constexpr Parameter kCongestion = {{" AUTOMATIC CONGESTION LEVEL: ", " УРОВЕНЬ АВТОМАТИЧЕСКОЙ ПЕРЕГРУЗКИ: "},
                                   {"AUTOMATIC CONGESTION LEVEL", "УРОВЕНЬ АВТОМАТИЧЕСКОЙ ПЕРЕГРУЗКИ"}, 2};

constexpr auto kCongestionLevels = table({
    {"00000001", {"  (00000001) congestion level 1 exceeded", "  (00000001) превышение уровня перегрузки 1"}},
    {"00000010", {"  (00000010) congestion level 2 exceeded", "  (00000010) превышение уровня перегрузки 2"}},
});
constexpr Field kCongestionField = {{}, 1, 8, kCongestionLevels, {{"  spare"}, {"  резерв"}}};

// ---- Generic notification indicator: only the first octet ------------------------------
constexpr Parameter kNotification = {{" GENERIC NOTIFICATION INDICATOR: ", " ИНДИКАТОР РОДОВОГО УВЕДОМЛЕНИЯ: "},
                                     {"GENERIC NOTIFICATION INDICATOR", "ИНДИКАТОР РОДОВОГО УВЕДОМЛЕНИЯ"}, 2};

// As every extension bit: 0 announces another octet, 1 marks the last.
constexpr auto kExtension = table({
    {"0", {"  (0) information continues in the next octet", "  (0) информация продолжается в следующем октете"}},
    {"1", {"  (1) last octet", "  (1) последний октет"}},
});
constexpr auto kNotifications = table({
    {"0000000", {"  (0000000) user suspended", ""}},
    {"0000001", {"  (0000001) user resumed", ""}},
    {"0000010", {"  (0000010) bearer service change", ""}},
    {"0000011", {"  (0000011) discriminator for extension to ASN.1 encoded component", ""}},
    {"0000100", {"  (0000100) call complection delay", ""}},
    {"1000010", {"  (1000010) conference established", ""}},
    {"1000011", {"  (1000011) conference disconnected", ""}},
    {"1000100", {"  (1000100) other party added", ""}},
    {"1000101", {"  (1000101) Isolated", ""}},
    {"1000110", {"  (1000110) reattached", ""}},
    {"1000111", {"  (1000111) other party isolated", ""}},
    {"1001000", {"  (1001000) other party reattached", ""}},
    {"1001001", {"  (1001001) other party split", ""}},
    {"1001010", {"  (1001010) other party disconnected", ""}},
    {"1001011", {"  (1001011) conference floating", ""}},
    {"1100000", {"  (1100000) call is a waiting call", "  (1100000) вызов в стадии ожидания"}},
    {"1101000", {"  (1101000) Diversion activated (used in DSS 1)", ""}},
    {"1101001", {"  (1101001) call transfer, alerting", "  (1101001) вызов передан"}},
    {"1101010", {"  (1101010) call transfer, active", ""}},
    {"1111001", {"  (1111001) remote hold", ""}},
    {"1111010", {"  (1111010) remote retrieval", ""}},
    {"1111011", {"  (1111011) call is divertind", "  (1111011) вызов отведен"}},
});
constexpr auto kNotificationFields = isup::fields({
    {{"  - Extension indicator: ", "  - Индикатор расширения: "}, 1, 1, kExtension},
    {{"  - Notification indicator: ", "  - Индикатор уведомления: "}, 2, 7, kNotifications,
     {{"   not used"}, {"   не используется в ISUP-R"}}},
});

// ---- Transmission medium requirement prime and transmission medium used (English only) --
constexpr Parameter kMediumRequirementPrime = {{" TRANSMISSION MEDIUM REQUIREMENT PRIME: ", ""},
                                               {"TRANSMISSION MEDIUM REQUIREMENT PRIME", ""}, 2};
constexpr Parameter kMediumUsed = {{" TRANSMISSION MEDIUM USED: ", ""}, {"TRANSMISSION MEDIUM USED", ""}, 2};

constexpr auto kMediaPrime = table({
    {"00000000", {"  (00000000) speech", ""}},
    {"00000010", {"  (00000010) reserved for 64 kbit/s unrestricted", ""}},
    {"00000011", {"  (00000011) 3.1 kHz audio", ""}},
    {"00000100", {"  (00000100) reserved for alternate speech (service 2)/64 kbit/s unrestricted (service 1)", ""}},
    {"00000101", {"  (00000101) reserved for alternate 64 kbit/s unrestricted (service 1)/speech (service 2)", ""}},
    {"00000110", {"  (00000110) reserved for 64 kbit/s preferred", ""}},
    {"00000111", {"  (00000111) reserved for 2 * 64 kbit/s unrestricted", ""}},
    {"00001000", {"  (00001000) reserved for 384 kbit/s unrestricted", ""}},
    {"00001001", {"  (00001001) reserved for 1536 kbit/s unrestricted", ""}},
    {"00001010", {"  (00001010) reserved for 1920 kbit/s unrestricted", ""}},
});
constexpr auto kMediumPrimeFields = isup::fields({
    {{"  - Transmission medium requirement: ", ""}, 1, 8, kMediaPrime, {{"  reserved"}, {}}},
});

// A parameter with one value on its header line, read from its first octet.
void decodeValue(DECODER& d, const std::string& contents, const Parameter& p, const Field& field) {
    if (!isup::opens(d, p, contents)) return;
    BIN(d, contents);
    valueLine(d, p, contents, isup::fieldValue(d.lang(), field, d.BITS));
}

}  // namespace

void subcl_09(DECODER& d, std::string contents) {
    if (!isup::opens(d, kCategory, contents)) return;
    BIN(d, contents);
    // Contents longer than one octet match no row: their bits, all of them, show instead.
    valueLine(d, kCategory, contents, fieldText(d.lang(), kCategories, d.BITS, isup::kStyle, kOtherCategory));
}

void subcl_02(DECODER& d, std::string contents) { decodeValue(d, contents, kMediumRequirement, kMediumRequirementField); }
void subcl_27(DECODER& d, std::string contents) { decodeValue(d, contents, kCongestion, kCongestionField); }
void subcl_2C(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kNotification, kNotificationFields); }
void subcl_3E(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kMediumRequirementPrime, kMediumPrimeFields); }
void subcl_35(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kMediumUsed, kMediumPrimeFields); }

}  // namespace velmora
