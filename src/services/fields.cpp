#include "services/fields.h"

namespace velmora {

const Row* findRow(std::span<const Row> rows, std::string_view bits) {
    if (bits.empty()) return nullptr;
    for (const Row& row : rows)
        if (row.bits == bits || row.bits == kAnyValue) return &row;
    return nullptr;
}

std::string absentText(Lang lang, FieldStyle style) {
    std::string out(static_cast<std::size_t>(style.blanks), ' ');
    out += pick(lang, kAbsentValue);
    return out;
}

std::string unlistedText(Lang lang, std::string_view bits, FieldStyle style) {
    std::string out(static_cast<std::size_t>(style.blanks), ' ');
    out += '(';
    if (!style.letters.empty()) {
        out += style.letters;
        out += '=';
    }
    out += bits;
    out += ") ";
    out += pick(lang, kUnlistedValue);
    return out;
}

std::string valueText(Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style) {
    if (bits.empty()) return absentText(lang, style);
    if (const Row* row = findRow(rows, bits)) return std::string(pick(lang, row->text));
    return unlistedText(lang, bits, style);
}

std::string otherwiseText(Lang lang, std::string_view bits, FieldStyle style, const Otherwise& other) {
    const Fallback& f = lang == Lang::En ? other.en : other.ru;
    if (f.text.empty()) return unlistedText(lang, bits, style);
    std::string out = f.afterBits ? std::string(bits) : std::string();
    out += f.text;
    return out;
}

std::string fieldText(Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style,
                      const Otherwise& other) {
    if (bits.empty()) return absentText(lang, style);
    for (const Row& row : rows) {
        if (row.bits != bits && row.bits != kAnyValue) continue;
        const std::string_view text = pick(lang, row.text);
        if (!text.empty()) return std::string(text);
        break;
    }
    return otherwiseText(lang, bits, style, other);
}

}  // namespace velmora
