#pragma once
// The octet groups that bearer capability and low layer compatibility share: octet 3
// (coding standard, information transfer capability), octet 4 with its continuations 4a
// and 4b, and the octet-5 group (user information layer 1 protocol with octets 5a to 5d).
//
// Both decoders read the same bit positions; they differ in a few texts and in the walk
// around the groups. The texts are data (BearerTexts, one instance per decoder); the
// steps below are written once and run by both walks. Positions are those of BITS, made
// from the contents by BIN: position 1 is bit 8 of octet 3.
#include <span>
#include <string_view>

#include "services/decoder.h"
#include "services/fields.h"
#include "services/services.h"
#include "services/text.h"

namespace velmora {

// The structure value 000 of octet 4a, read with the transfer mode and the information
// transfer capability: the first row whose mode and capability both match gives the
// text. kAnyValue matches any value; `capabilities` lists five-bit codes separated by
// blanks.
struct StructureDefault {
    std::string_view mode;
    std::string_view capabilities;
    Text text;
};

// Everything a decoder words its own way in the shared groups.
struct BearerTexts {
    Text element;                  // the element's name: the title of its boxes
    Text capabilityLabel;
    std::span<const Row> codingStandard;
    std::span<const Row> capability;
    std::span<const Row> rate;       // octet 4
    std::span<const Row> rateBack;   // octet 4b, destination to origination
    std::span<const Row> structure;  // all values but 000
    std::span<const StructureDefault> structureDefault;
    std::span<const Row> configuration;
    std::span<const Row> establishment;
    std::span<const Row> symmetry;
    std::span<const Row> layer1Protocol;
    std::span<const Row> userRate;
    std::span<const Row> parity;
    // Octets 6 and 7 may go on in 6a and 7a (bit 8 at 0): low layer compatibility.
    bool layerContinuations = false;
};

// The faults of octets 3, 4a and 4b, which both elements word alike.
inline constexpr Text kOctet3Fault = {octet::kEn3, octet::kRu3};
inline constexpr Text kOctet4aFault = {octet::kEn4a, octet::kRu4a};
inline constexpr Text kOctet4bFault = {octet::kEn4b, octet::kRu4b};

extern const BearerTexts kBearerCapabilityTexts;
extern const BearerTexts kLowLayerTexts;

// The octet-fault box of the element, titled with its name.
void bearerFault(DECODER& d, const BearerTexts& t, Text prompt);

// Octet 3: the coding standard and information transfer capability lines.
void octet3Lines(DECODER& d, const BearerTexts& t);
// Octet 4 at `s` (position of its bit 8): transfer mode and information transfer rate.
void octet4Lines(DECODER& d, const BearerTexts& t, long long s);
// Octet 4a (after octet 4 at `s`): structure, configuration and establishment.
void octet4aLines(DECODER& d, const BearerTexts& t, long long s);
// Octet 4b (after octet 4 at `s`): symmetry and the rate from destination to origination.
void octet4bLines(DECODER& d, const BearerTexts& t, long long s);

// The octet-5 group from `g` (position of bit 8 of octet 5, which the contents reach).
// Returns the position of bit 8 of the octet after the group, or 0 when an octet fault
// has been shown and the element stops.
long long octet5Group(DECODER& d, const BearerTexts& t, long long g);

// Where octets 6 and 7 are looked for: `at`, the position of bit 8 of the first of them;
// `octet7` when that octet is octet 7, octet 6 being left out.
struct LayerOctets {
    long long at = 0;  // 0: the element ends (an octet fault, or no octet after the group)
    bool octet7 = false;
};

// What follows octet 4 (at `s`), 4a or 4b from `g`, which the contents reach. Octet 5 is
// optional: a packet-mode element (X.31, transfer mode 10) may go on with octet 6 (layer
// 2) or octet 7 (layer 3), bits 7-6 at 10 or 11, and bit 8 at 1 (or at 0 too where the
// element's layer octets have continuations); such an octet at `g` is taken for that
// octet. Any other octet starts the octet-5 group, and the layer octets follow the group.
LayerOctets afterOctet4(DECODER& d, const BearerTexts& t, long long s, long long g);

}  // namespace velmora
