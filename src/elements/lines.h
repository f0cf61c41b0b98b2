#pragma once
// What every shared element decoder prints with: field lines, bits read by position, and
// value tables derived from another table where a decoder words a few rows its own way.
//
// A field line is the field's label (" - Name: ") followed by its value text; value texts
// begin with one blank, so the line shows two blanks after the colon. A field cut past the
// end of the contents prints the one text for an absent field (services/fields.h).
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "services/cut.h"
#include "services/decoder.h"
#include "services/fields.h"
#include "services/text.h"

namespace velmora {

// The length test of the elements whose contents must hold exactly DLEN digits. On a
// mismatch it shows the length-fault box titled with the element's name, hands the
// contents to the error locator and returns false: the element prints nothing.
bool lengthHolds(DECODER& d, Text element, const std::string& contents);

// The label and the text that the field's bits select in `rows`.
void fieldLine(DECODER& d, Text label, std::span<const Row> rows, std::string_view bits);

// The label and a text of the decoder's own (a constant, or bits shown as they stand).
void plainLine(DECODER& d, Text label, std::string_view text);

// The field of `width` bits from position `pos` (1-based) of BITS; empty when BITS ends
// before the field is complete.
inline std::string_view bitsAt(const DECODER& d, long long pos, long long width = 1) {
    return fieldBits(d.BITS, pos, width);
}

// Whether the contents hold the octet whose bit 8 stands at `pos` of BITS.
inline bool reaches(const DECODER& d, long long pos) { return pos >= 1 && len(d.BITS) >= pos; }

// A table worded differently by one decoder: the rows of `base`, each row of `patch`
// replacing the text of the row with the same bits (kAnyValue: the default) in the
// language(s) where the patch gives one; an empty patch text keeps the base's. A patch
// row that matches no row of the base does not compile.
template <std::size_t N, std::size_t M>
consteval std::array<Row, N> patched(const std::array<Row, N>& base, const std::array<Row, M>& patch) {
    std::array<Row, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = base[i];
    for (const Row& p : patch) {
        bool found = false;
        for (Row& r : out) {
            if (r.bits != p.bits) continue;
            if (!p.text.en.empty()) r.text.en = p.text.en;
            if (!p.text.ru.empty()) r.text.ru = p.text.ru;
            found = true;
        }
        if (!found) throw "a patch row matches no row of its table";
    }
    return out;
}

}  // namespace velmora
