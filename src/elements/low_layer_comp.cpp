// Low layer compatibility: EDSS1 element 7C. It shares the bearer capability's octet
// groups; octet 3 may carry an octet 3a, octet 4 is optional, and octets 6 and 7 may
// carry the user-specified octets 6a and 7a.
#include "elements/bearer_groups.h"
#include "elements/elements.h"
#include "elements/lines.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr Text kHeading = {" LOW LAYER COMPATIBILITY: ", " СОВМЕСТИМОСТЬ НИЗКОГО УРОВНЯ: "};
constexpr Text kNegotiationLabel = {" - Negotiation indicator: ", " - Индикатор переговоров: "};

constexpr Text kLayer2IdLabel = {" - Layer 2 identificator: ", " - Идентификатор 2 уровня: "};
constexpr Text kLayer2ProtocolLabel = {" - User information layer 2 protocol: ",
                                       " - Протокол 2 уровня обработки информации пользователя: "};
constexpr Text kLayer2OptionLabel = {
    " - Optional layer 2 protocol information (user specified to be specified): ",
    " - Необязательный протокол 2 уровня обработки информации пользователя (определяется пользователем): "};
constexpr Text kLayer3IdLabel = {" - Layer 3 identificator: ", " - Идентификатор 3 уровня: "};
constexpr Text kLayer3ProtocolLabel = {" - User information layer 3 protocol: ",
                                       " - Протокол 3 уровня обработки информации пользователя: "};
constexpr Text kLayer3OptionLabel = {
    " - Optional layer 3 protocol information (user specified to be specified): ",
    " - Необязательный протокол 3 уровня обработки информации пользователя (определяется пользователем): "};

constexpr auto kNegotiation = table({
    {"0", {" (0) out-band negotiation not possible", " (0) согласование вне разговорной полосе частот невозможно"}},
    {"1", {" (1) out-band negotiation possible", " (1) согласование вне разговорной полосе частот возможно"}},
});

constexpr auto kLayer2Protocol = table({
    {"00001", {" (00001) Basic mode ISO 1745", " (00001) основной режим ISO 1745"}},
    {"00010", {" (00010) CCITT Recommendation Q.921 (I.441)", " (00010) Рекомендация CCITT Q.921 (I.441)"}},
    {"00110", {" (00110) Recommendation X.25 link layer", " (00110) Рекомендация X.25, уровень звена"}},
    {"00111", {" (00111) Recommendation X.25 Multilink", " (00111) Рекомендация X.25, многозвенная"}},
    {"01000", {" (01000) Extended LAPB; for half duplex operation (T.71)",
               " (01000) расширенная LAPB; для полудуплексной работы (T.71)"}},
    {"01001", {" (01001) HDLC ARM (ISO 4335)", " (01001) HDLC ARM (ISO 4335)"}},
    {"01010", {" (01010) HDLC NRM (ISO 4335)", " (01010) HDLC NRM (ISO 4335)"}},
    {"01011", {" (01011) HDLC ABM (ISO 4335)", " (01011) HDLC ABM (ISO 4335)"}},
    {"01100", {" (01100) LAN Logical link control (ISO 8802/2)", " (01100) LAN Логическое управление звеном (ISO 8802/2)"}},
    {"10001", {" (10001) ISO 7776 DTE-DTE operation", " (10001) ISO 7776 DTE-DTE режим"}},
    {kAnyValue, {" reserved", " резервирован"}},
});
constexpr auto kLayer3Protocol = table({
    {"00010", {" (00010) CCITT Recommendation Q.931 (I.451)", " (00010) Рекомендация CCITT Q.931 (I.451)"}},
    {"00110", {" (00110) Recommendation X.25, packet layer", " (00110) Рекомендация X.25, пакетный уровень"}},
    {"00111", {" (00111) ISO 8208 (X.25 packet level protocol for data terminal equipment)",
               " (00111) ISO 8208 (X.25 протокол пакетного уровня для оборудования терминала данных)"}},
    {"01000", {" (01000) ISO 8348 (OSI connection oriented network service specific subset of ISO 8208 and CCITT X.25)",
               " (01000) ISO 8348 (особый субкомплект обслуживания сети из ISO 8208 и CCITT X.25, ориентированный на OSI с соединением)"}},
    {"01001", {" (01001) ISO 8473 (ISO connectionless service)", " (01001) ISO 8473 (обслуживание OSI без соединения)"}},
    {"01010", {" (01010) CCITT Recommendation T.70 minimum network layer",
               " (01010) Рекомендация CCITT  T.70 минимальный сетевой уровень"}},
    {kAnyValue, {" reserved", " зарезервированный"}},
});

// Octet 3a announced by octet 3's extension bit but missing from the contents. Like an
// octet 4a or 4b that the contents lack, it stops the element with its own fault.
constexpr Text kFault3a = {" A mistake in 3a октете of an information element. ",
                           " Ошибка в октете 3a информационного элемента."};

constexpr Text kFault6 = {octet::kEn6, octet::kRu6NoStop};
constexpr Text kFault6a = {octet::kEn6a, octet::kRu6a};
constexpr Text kFault7 = {octet::kEn7, octet::kRu7NoStop};
constexpr Text kFault7a = {octet::kEn7a, octet::kRu7a};

// What a layer octet (6 or 7) looks like to the walk.
struct LayerOctet {
    std::string_view id;  // bits 7-6
    Text idLabel;
    Text protocolLabel;
    std::span<const Row> protocols;
    Text optionLabel;     // its continuation, 6a or 7a
    Text fault;
    Text optionFault;
};

constexpr LayerOctet kOctet6 = {"10", kLayer2IdLabel, kLayer2ProtocolLabel, kLayer2Protocol,
                                kLayer2OptionLabel, kFault6, kFault6a};
constexpr LayerOctet kOctet7 = {"11", kLayer3IdLabel, kLayer3ProtocolLabel, kLayer3Protocol,
                                kLayer3OptionLabel, kFault7, kFault7a};

// Octet 6 or 7 at `pos`, with its continuation when bit 8 is 0. Returns the position of
// bit 8 of the next octet, or 0 after a fault.
long long layerOctet(DECODER& d, const BearerTexts& t, const LayerOctet& o, long long pos) {
    if (bitsAt(d, pos + 1, 2) != o.id) {
        bearerFault(d, t, o.fault);
        return 0;
    }
    plainLine(d, o.idLabel, o.id);
    fieldLine(d, o.protocolLabel, o.protocols, bitsAt(d, pos + 3, 5));
    if (bitsAt(d, pos) == "1") return pos + 8;
    if (bitsAt(d, pos + 8) != "1") {
        bearerFault(d, t, o.optionFault);
        return 0;
    }
    plainLine(d, o.optionLabel, bitsAt(d, pos + 9, 7));
    return pos + 16;
}

// Octets 4, 4a and 4b from `s`. Returns the position of bit 8 of octet 5, or 0 after a
// fault. The extension bit of octet 4b is not judged.
long long octets4(DECODER& d, const BearerTexts& t, long long s) {
    octet4Lines(d, t, s);
    if (bitsAt(d, s) == "1") return s + 8;
    octet4aLines(d, t, s);
    const std::string_view ext4a = bitsAt(d, s + 8);
    if (ext4a == "1") return s + 16;
    if (ext4a != "0") {
        bearerFault(d, t, kOctet4aFault);
        return 0;
    }
    octet4bLines(d, t, s);
    if (!reaches(d, s + 16)) {
        bearerFault(d, t, kOctet4bFault);
        return 0;
    }
    return s + 24;
}

}  // namespace

void LOW_LAYER_COMP(DECODER& d, std::string contents) {
    const BearerTexts& t = kLowLayerTexts;
    if (!lengthHolds(d, t.element, contents)) return;
    BIN(d, contents);
    plainLine(d, kHeading, contents);
    if (!reaches(d, 1)) {  // no octet 3 at all
        bearerFault(d, t, kOctet3Fault);
        return;
    }
    octet3Lines(d, t);

    long long s = 9;
    if (bitsAt(d, 1) == "0") {
        fieldLine(d, kNegotiationLabel, kNegotiation, bitsAt(d, 10));
        if (!reaches(d, 9)) {
            bearerFault(d, t, kFault3a);
            return;
        }
        s = 17;
    }
    if (!reaches(d, s)) return;  // octet 4 is optional

    const long long g = octets4(d, t, s);
    if (g == 0 || !reaches(d, g)) return;
    const LayerOctets layers = afterOctet4(d, t, s, g);
    if (layers.at == 0) return;
    long long m = layers.at;
    if (!layers.octet7) {
        m = layerOctet(d, t, kOctet6, layers.at);
        if (m == 0 || !reaches(d, m)) return;
    }
    layerOctet(d, t, kOctet7, m);
}

}  // namespace velmora
