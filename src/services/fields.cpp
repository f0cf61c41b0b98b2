#include "services/fields.h"

namespace velmora {

namespace {
// A value text on its own: what `append` puts in an empty line.
template <typename Append>
std::string alone(Append append) {
    std::string out;
    append(out);
    return out;
}
}  // namespace

const Row* findRow(std::span<const Row> rows, std::string_view bits) {
    if (bits.empty()) return nullptr;
    const Key key = Key::of(bits);
    for (const Row& row : rows) {
        if (key.width != 0 ? row.key == key : row.bits == bits) return &row;
        if (row.bits == kAnyValue) return &row;
    }
    return nullptr;
}

void appendAbsent(std::string& out, Lang lang, FieldStyle style) {
    out.append(static_cast<std::size_t>(style.blanks), ' ');
    out += pick(lang, kAbsentValue);
}

std::string absentText(Lang lang, FieldStyle style) {
    return alone([&](std::string& out) { appendAbsent(out, lang, style); });
}

void appendUnlisted(std::string& out, Lang lang, std::string_view bits, FieldStyle style) {
    out.append(static_cast<std::size_t>(style.blanks), ' ');
    out += '(';
    if (!style.letters.empty()) {
        out += style.letters;
        out += '=';
    }
    out += bits;
    out += ") ";
    out += pick(lang, kUnlistedValue);
}

std::string unlistedText(Lang lang, std::string_view bits, FieldStyle style) {
    return alone([&](std::string& out) { appendUnlisted(out, lang, bits, style); });
}

void appendValue(std::string& out, Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style) {
    if (bits.empty()) return appendAbsent(out, lang, style);
    if (const Row* row = findRow(rows, bits)) {
        out += pick(lang, row->text);
        return;
    }
    appendUnlisted(out, lang, bits, style);
}

std::string valueText(Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style) {
    return alone([&](std::string& out) { appendValue(out, lang, rows, bits, style); });
}

void appendOtherwise(std::string& out, Lang lang, std::string_view bits, FieldStyle style, const Otherwise& other) {
    const Fallback& f = lang == Lang::En ? other.en : other.ru;
    if (f.text.empty()) return appendUnlisted(out, lang, bits, style);
    if (f.afterBits) out += bits;
    out += f.text;
}

std::string otherwiseText(Lang lang, std::string_view bits, FieldStyle style, const Otherwise& other) {
    return alone([&](std::string& out) { appendOtherwise(out, lang, bits, style, other); });
}

void appendField(std::string& out, Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style,
                 const Otherwise& other) {
    if (bits.empty()) return appendAbsent(out, lang, style);
    if (const Row* row = findRow(rows, bits)) {
        const std::string_view text = pick(lang, row->text);
        if (!text.empty()) {
            out += text;
            return;
        }
    }
    appendOtherwise(out, lang, bits, style, other);
}

std::string fieldText(Lang lang, std::span<const Row> rows, std::string_view bits, FieldStyle style,
                      const Otherwise& other) {
    return alone([&](std::string& out) { appendField(out, lang, rows, bits, style, other); });
}

}  // namespace velmora
