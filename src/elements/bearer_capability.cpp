// Bearer capability: EDSS1 element 04, and the contents of the ISUP user service
// information parameters, which print their own header line and hand the contents on.
#include "elements/bearer_groups.h"
#include "elements/elements.h"
#include "elements/lines.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr Text kHeading = {" BEARER CAPABILITY: ", " СРЕДСТВА ДОСТАВКИ ИНФОРМАЦИИ: "};

constexpr Text kLayer2IdLabel = {" - Layer 2 identificator: ", " - Идентификатор 2 уровня: "};
constexpr Text kLayer2ProtocolLabel = {" - User information layer 2 protocol: ",
                                       " - Протокол обработки информации пользователя, уровень 2: "};
constexpr Text kLayer3IdLabel = {" - Layer 3 identificator: ", " - Идентификатор 3 уровня: "};
constexpr Text kLayer3ProtocolLabel = {" - User information layer 3 protocol: ",
                                       " - Протокол обработки информации пользователя, уровень 3: "};

constexpr auto kLayer2Protocol = table({
    {"00010", {" (00010) Recommendation Q.921(I.441)", " (00010) Рекомендация Q.921(I.441)"}},
    {"00110", {" (00110) Recommendation X.25, link level", " (00110) Рекомендация X.25, уровень звена передачи данных"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kLayer3Protocol = table({
    {"00010", {" (00010) Recommendation Q.931(I.451)", " (00010) Рекомендация Q.931(I.451)"}},
    {"00110", {" (00110) Recommendation X.25, packet layer", " (00110) Рекомендация X.25, пакетный уровень"}},
    {kAnyValue, {" reserved", " резервирован"}},
});

constexpr Text kFault4 = {octet::kEn4, octet::kRuOctet4};
constexpr Text kFault6 = {octet::kEn6, octet::kRu6};
constexpr Text kFault7 = {octet::kEn7, octet::kRu7};

// Octet 4 stands right after octet 3.
constexpr long long kOctet4 = 9;

// Octets 4, 4a and 4b. Returns the position of bit 8 of octet 5, or 0 after a fault.
long long octets4(DECODER& d, const BearerTexts& t) {
    constexpr long long s = kOctet4;
    octet4Lines(d, t, s);
    const std::string_view ext4 = bitsAt(d, s);
    if (ext4 == "1") return s + 8;
    if (ext4 != "0") {
        bearerFault(d, t, kFault4);
        return 0;
    }
    octet4aLines(d, t, s);
    const std::string_view ext4a = bitsAt(d, s + 8);
    if (ext4a == "1") return s + 16;
    if (ext4a != "0") {
        bearerFault(d, t, kOctet4aFault);
        return 0;
    }
    if (bitsAt(d, s + 16) != "1") {
        bearerFault(d, t, kOctet4bFault);
        return 0;
    }
    octet4bLines(d, t, s);
    return s + 24;
}

}  // namespace

void BEARER_CAPABILITY(DECODER& d, std::string contents) {
    const BearerTexts& t = kBearerCapabilityTexts;
    if (!lengthHolds(d, t.element, contents)) return;
    // From ISUP the caller's header line stands for the heading.
    if (d.optDSS()) plainLine(d, kHeading, contents);
    BIN(d, contents);

    if (bitsAt(d, 1) != "1") {
        bearerFault(d, t, kOctet3Fault);
        return;
    }
    octet3Lines(d, t);
    const long long g = octets4(d, t);
    if (g == 0 || !reaches(d, g)) return;

    const LayerOctets layers = afterOctet4(d, t, kOctet4, g);
    const long long n = layers.at;
    if (n == 0) return;

    long long m = n;
    if (!layers.octet7) {
        // Octet 6 is taken when its bit 8 is 1; octet 7 is looked for after it either way.
        if (bitsAt(d, n) == "1") {
            if (bitsAt(d, n + 1, 2) != "10") {
                bearerFault(d, t, kFault6);
                return;
            }
            plainLine(d, kLayer2IdLabel, "10");
            fieldLine(d, kLayer2ProtocolLabel, kLayer2Protocol, bitsAt(d, n + 3, 5));
        }
        m = n + 8;
    }
    if (!reaches(d, m) || bitsAt(d, m) != "1") return;
    if (bitsAt(d, m + 1, 2) != "11") {
        bearerFault(d, t, kFault7);
        return;
    }
    plainLine(d, kLayer3IdLabel, "11");
    fieldLine(d, kLayer3ProtocolLabel, kLayer3Protocol, bitsAt(d, m + 3, 5));
}

}  // namespace velmora
