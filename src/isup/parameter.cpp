#include "isup/parameter.h"

#include "services/cut.h"
#include "services/services.h"

namespace velmora::isup {

bool opens(DECODER& d, const Parameter& p, const std::string& contents) {
    if (pick(d.lang(), p.header).empty()) return false;
    const long long needed = p.minDigits == kAnnounced ? d.DLEN : p.minDigits;
    if (len(contents) >= needed) return true;
    lengthFault(d, p.title, contents);
    return false;
}

void headerLine(DECODER& d, const Parameter& p, std::string_view contents) {
    addLine(d, pick(d.lang(), p.header), contents);
}

void appendFieldValue(std::string& out, Lang lang, const Field& field, std::string_view bits) {
    const std::string_view own = fieldBits(bits, field.start, field.width);
    switch (field.shape) {
    case Shape::Raw:
        out += mid(bits, field.start, field.width);
        return;
    case Shape::AbsentIsOther:
        if (own.empty()) return appendOtherwise(out, lang, own, kStyle, field.other);
        break;
    case Shape::Lettered:
        if (const Row* row = findRow(field.rows, own)) {
            out.append(static_cast<std::size_t>(kStyle.blanks), ' ');
            out += '(';
            out += field.letters;
            out += '=';
            out += own;
            out += ") ";
            out += pick(lang, row->text);
            return;
        }
        return appendValue(out, lang, {}, own, FieldStyle{kStyle.blanks, field.letters});
    case Shape::Table:
        break;
    }
    appendField(out, lang, field.rows, own, kStyle, field.other);
}

std::string fieldValue(Lang lang, const Field& field, std::string_view bits) {
    std::string out;
    appendFieldValue(out, lang, field, bits);
    return out;
}

void fieldLines(DECODER& d, std::span<const Field> fields, std::string_view bits) {
    for (const Field& field : fields) {
        const std::string_view label = pick(d.lang(), field.label);
        if (label.empty()) continue;
        d.OUTTEXT += label;
        appendFieldValue(d.OUTTEXT, d.lang(), field, bits);
        d.OUTTEXT += kCrLf;
    }
}

void decodeFields(DECODER& d, const std::string& contents, const Parameter& p, std::span<const Field> fields) {
    if (!opens(d, p, contents)) return;
    BIN(d, contents);
    headerLine(d, p, contents);
    fieldLines(d, fields, d.BITS);
}

}  // namespace velmora::isup
