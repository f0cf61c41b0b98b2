#pragma once
// What the ISUP parameter decoders share: the length test that opens them, and fields
// described as data (label, place in the contents' bits, value table) printed by one walker.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "services/decoder.h"
#include "services/fields.h"
#include "services/text.h"

namespace velmora::isup {

// The ISUP parameter decoders open their value texts with two blanks.
inline constexpr FieldStyle kStyle = kIsupStyle;

// The least number of digits a parameter's contents must hold: a fixed count, or
// kAnnounced for as many as its length octet announced (DLEN).
inline constexpr long long kAnnounced = -1;

struct Parameter {
    Text header;  // header line text, followed by the contents; no Russian text: English only
    Text title;   // title of the length-fault box
    long long minDigits = kAnnounced;
};

// The start every parameter decoder shares. A parameter with an English text only does
// nothing at all with Russian chosen (not even its length test). Contents shorter than
// the parameter needs get the length-fault box and the error locator. False: stop.
bool opens(DECODER& d, const Parameter& p, const std::string& contents);

// The header line: the header text and the contents, all their digits.
void headerLine(DECODER& d, const Parameter& p, std::string_view contents);

// How a field turns its bits into its value text.
enum class Shape {
    Table,         // its row, else the table's text for values without a row; absent: absentText
    AbsentIsOther, // the same, but absent bits take the text for values without a row
    Raw,           // the bits as they stand (nothing when absent)
    Lettered,      // the rows hold names only: "  (CB=10) " and the name
};

struct Field {
    Text label;  // "  - Satellite indicator: "; no Russian text: printed in English only
    long long start = 1;  // first position in the contents' bits (1 = bit 8 of octet 1)
    long long width = 1;
    std::span<const Row> rows = {};
    Otherwise other = {};
    Shape shape = Shape::Table;
    std::string_view letters = {};  // Lettered: the field's bit letters
};

// The simple segmentation indicator (bit C of octet 1) of the optional forward and backward
// call indicators. ISUP-R has none: it is printed in English only.
inline constexpr auto kSimpleSegmentation = table({
    {"0", {"  (C=0) no additional information will be sent", ""}},
    {"1", {"  (C=1) additional information will be sent in a segmentation message", ""}},
});
inline constexpr Field kSimpleSegmentationField = {{"  - Simple segmentation indicator: ", ""}, 6, 1,
                                                   kSimpleSegmentation};

// A field list as the decoders declare it: `constexpr auto kName = isup::fields({...});`. Built
// when compiling, it fails the build when a key of a field's table is not as wide as the
// field.
template <std::size_t N>
consteval std::array<Field, N> fields(const Field (&list)[N]) {
    std::array<Field, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        for (const Row& row : list[i].rows)
            if (row.bits != kAnyValue && static_cast<long long>(row.bits.size()) != list[i].width)
                throw "a key of a field's table that is not as wide as the field";
        out[i] = list[i];
    }
    return out;
}

// The value text of `field` in the bit string `bits`, appended to `out` or on its own.
void appendFieldValue(std::string& out, Lang lang, const Field& field, std::string_view bits);
std::string fieldValue(Lang lang, const Field& field, std::string_view bits);

// One line per field, label and value text, in the chosen language.
void fieldLines(DECODER& d, std::span<const Field> fields, std::string_view bits);

// A whole parameter of indicator fields: the length test, the contents into BITS, the
// header line and one line per field.
void decodeFields(DECODER& d, const std::string& contents, const Parameter& p, std::span<const Field> fields);

}  // namespace velmora::isup
