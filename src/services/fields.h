#pragma once
// Value tables as data, and the walker that turns a field's bits into its text.
//
// A table is an array of rows: the field's bits as text ("0101") and the two value
// texts. A row whose bits are kAnyValue is the table's default: it matches any value
// the rows before it do not. One rule holds for every decoder when a table has no
// text for a field:
//  - the field's bits are absent (the contents end before it): absentText();
//  - the value has no row and the table no default: unlistedText(), which shows the
//    field's bits and says that the value is not in the table.
// No text of another field or parameter can ever stand in for either.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "services/cut.h"
#include "services/text.h"

namespace velmora {

inline constexpr std::string_view kAnyValue = "*";

// A field's value as a number: its digits ("0101" as bits, or hexadecimal digits) four
// bits each, with their count, so that a table row is found by comparing numbers. A text
// of other characters, or of more than 16 digits, has no number (width 0).
struct Key {
    std::uint64_t value = 0;
    int width = 0;

    static constexpr Key of(std::string_view digits) {
        if (digits.size() > 16) return {};
        Key k{0, static_cast<int>(digits.size())};
        for (char c : digits) {
            int v = 0;
            if (c >= '0' && c <= '9') v = c - '0';
            else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
            else return {};
            k.value = k.value << 4 | static_cast<std::uint64_t>(v);
        }
        return k;
    }
    friend constexpr bool operator==(const Key&, const Key&) = default;
};

// A row of a value table: the field's bits as text ("0101", or kAnyValue for the table's
// default) and the two value texts.
struct Row {
    std::string_view bits;
    Text text;
    Key key;

    constexpr Row() = default;
    constexpr Row(std::string_view rowBits, Text rowText) : bits(rowBits), text(rowText), key(Key::of(rowBits)) {}
};

// A value table as the decoders declare it: `inline constexpr auto kName = table({...});`.
// Built when compiling, it fails the build when two rows share a key, when its keys are
// not all as wide as each other, or when a default row is not the last.
template <std::size_t N>
consteval std::array<Row, N> table(const Row (&rows)[N]) {
    std::array<Row, N> out{};
    std::size_t width = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Row& row = rows[i];
        if (row.bits == kAnyValue) {
            if (i + 1 != N) throw "a default row that is not the last of its table";
        } else {
            if (row.bits.empty()) throw "a row without bits";
            if (width == 0) width = row.bits.size();
            if (row.bits.size() != width) throw "keys of different widths in one table";
            for (std::size_t j = 0; j < i; ++j)
                if (rows[j].bits == row.bits) throw "two rows of one table with the same key";
        }
        out[i] = row;
    }
    return out;
}

// How a decoder writes its value texts: the blanks that open them (two in the ISUP
// parameter decoders, one elsewhere) and, for ISUP indicator fields, the octet's
// bit letters shown before the bits ("BA").
struct FieldStyle {
    int blanks = 1;
    std::string_view letters = {};
};

inline constexpr FieldStyle kIsupStyle{2, {}};
inline constexpr FieldStyle kQ931Style{1, {}};

inline constexpr Text kAbsentValue = {"field absent", "поле отсутствует"};
inline constexpr Text kUnlistedValue = {"value not in the table", "значение не предусмотрено"};

// The bits of a field of `width` characters from `start` (1-based) of `bits`; empty
// when the string ends before the field is complete.
constexpr std::string_view fieldBits(std::string_view bits, long long start, long long width) {
    const std::string_view f = mid(bits, start, width);
    return len(f) == width ? f : std::string_view{};
}

// The row that `bits` selects, or nullptr. An empty field matches no row.
const Row* findRow(std::span<const Row> rows, std::string_view bits);

// Each value text below is appended to a line being built (`out`) by appendX(), or
// returned by X() where a decoder needs it on its own.

// "  field absent" in the decoder's blank style.
void appendAbsent(std::string& out, Lang lang, FieldStyle style);
std::string absentText(Lang lang, FieldStyle style);
// "  (BA=11) value not in the table" in the decoder's blank style.
void appendUnlisted(std::string& out, Lang lang, std::string_view bits, FieldStyle style);
std::string unlistedText(Lang lang, std::string_view bits, FieldStyle style);

// The value text of a field: its row's text, or the rule above.
void appendValue(std::string& out, Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style);
std::string valueText(Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style);

// Tables whose values without a row print a text of their own, which may differ between
// the languages: a constant shown alone ("  spare") or after the value's bits, without
// parentheses ("0000010  не используется"). A language whose text is empty has no such
// text: its values without a row follow the rule above (unlistedText).
struct Fallback {
    std::string_view text;
    bool afterBits = false;
};
struct Otherwise {
    Fallback en, ru;
};

// The text of a value that has no row, as `other` says for the chosen language.
void appendOtherwise(std::string& out, Lang lang, std::string_view bits, FieldStyle style, const Otherwise& other);
std::string otherwiseText(Lang lang, std::string_view bits, FieldStyle style, const Otherwise& other);

// The value text of a field of such a table. A row whose text is empty in the chosen
// language is no row in that language. Absent bits print absentText(), as everywhere.
void appendField(std::string& out, Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style,
                 const Otherwise& other);
std::string fieldText(Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style,
                      const Otherwise& other);

}  // namespace velmora
