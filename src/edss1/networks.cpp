// Network identification: transit network selection, and network-specific facilities
// (a network, then the facility it provides). Both name a network by the type and the
// plan of its identification, and by the identification in IA5 characters.
#include <algorithm>
#include <charconv>

#include "edss1/decoders.h"
#include "elements/lines.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using edss1::addHeader;
using edss1::addIa5Line;

constexpr Text kTransit = {"TRANSIT NETWORK SELECTION", "ВЫБОР ТРАНЗИТНОЙ СЕТИ"};
constexpr Text kFacilities = {"NETWORK SPECIFIC FACILITY", "УСЛУГИ СПЕЦИФИЧНОЙ СЕТИ"};

constexpr Text kTransitTypeLabel = {" - Type of network identification: ", " - Тип идентификации сети: "};
constexpr Text kFacilitiesTypeLabel = {" - Type of network identification: ", " - Тип сетевой идентификации: "};
constexpr Text kPlanLabel = {" - Network identification plan: ", " - План идентификации сети: "};
constexpr Text kIdentificationLabel = {" - Network identification: ", " - Идентификация сети: "};
constexpr Text kFacilityLabel = {" - Network-specific facilities: ", " - Услуги специфичной сети: "};

// Network-specific facilities without a network identification (its length octet 00).
constexpr std::string_view kDefaultProvided = "00";
constexpr Text kDefaultLine = {" NETWORK SPECIFIC FACILITY: default provided - 0000 0000",
                               " УСЛУГИ СПЕЦИФИЧНОЙ СЕТИ: обеспечиваются по умолчанию - 0000 0000"};

// Type of network identification (bits 7-5).
constexpr auto kNetworkType = table({
    {"000", {" (000) user specified", " (000) определяются пользователем"}},
    {"010", {" (010) national network identification", " (010) идентифицируются национальной сетью"}},
    {"011", {" (011) international network identification", " (011) идентифицируются международной сетью"}},
    {kAnyValue, {" reserved", " зарезервирован"}},
});

// Network identification plan (bits 4-1).
constexpr auto kNetworkPlan = table({
    {"0000", {" (0000) unknown", " (0000) неизвестен"}},
    {"0001", {" (0001) Carrier Identification Code", " (0001) Код Идентификации Несущей"}},
    {"0011", {" (0011) data network identification code", " (0011) код идентификации сети передачи данных"}},
    {kAnyValue, {" reserved", " зарезервирован"}},
});

// Type and plan of the octet whose bit 7 stands at `pos` of BITS.
void addTypeAndPlan(DECODER& d, Text typeLabel, long long pos) {
    fieldLine(d, typeLabel, kNetworkType, bitsAt(d, pos, 3));
    fieldLine(d, kPlanLabel, kNetworkPlan, bitsAt(d, pos + 3, 4));
}

// The value of an octet of two hexadecimal digits; 0 when it is not a whole octet.
long long octetValue(std::string_view hex) {
    unsigned value = 0;
    if (len(hex) != 2) return 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    return value;
}

}  // namespace

void TRANSIT_NETWORK_SELECTION(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kTransit, contents)) return;
    BIN(d, contents);
    if (!edss1::octetEnds(d, 1, kTransit, {octet::kEn3, octet::kRu3})) return;
    addHeader(d, kTransit, contents);
    addTypeAndPlan(d, kTransitTypeLabel, 2);
    addIa5Line(d, kIdentificationLabel, mid(contents, 3));
}

void NETWORK_SPECIFIC_FAC(DECODER& d, std::string contents) {
    if (!lengthHolds(d, kFacilities, contents)) return;
    const std::string_view length = left(contents, 2);
    if (length == kDefaultProvided) {
        addLine(d, pick(d.lang(), kDefaultLine));
        return;
    }
    BIN(d, contents);
    addHeader(d, kFacilities, contents);
    addTypeAndPlan(d, kFacilitiesTypeLabel, 10);
    // Octet 3 counts the octets of the network identification, octet 3.1 (type and plan)
    // included; its characters are the octets after 3.1, and the facility itself
    // is the rest of the contents. The count is this element's own: the walk's position
    // and the length it reads for the next element stay as they are.
    const long long characters = 2 * std::max(octetValue(length) - 1, 0LL);
    addIa5Line(d, kIdentificationLabel, mid(contents, 5, characters));
    addIa5Line(d, kFacilityLabel, mid(contents, 5 + characters));
}

}  // namespace velmora
