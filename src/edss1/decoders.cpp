// What the EDSS1 element decoders share: the length test, the header and field
// lines, and value tables that differ from another table in a few rows.
#include "edss1/decoders.h"

#include "services/cut.h"
#include "services/services.h"

namespace velmora::edss1 {

bool lengthHolds(DECODER& d, Text name, const std::string& contents, long long expected) {
    if (len(contents) == expected) return true;
    lengthFault(d, name, contents);
    return false;
}

void addHeader(DECODER& d, Text name, std::string_view contents) {
    std::string line = " ";
    line += pick(d.lang(), name);
    line += ": ";
    line += contents;
    addLine(d, line);
}

void addField(DECODER& d, Text label, std::string_view value) {
    std::string line(pick(d.lang(), label));
    line += value;
    addLine(d, line);
}

std::string fieldText(const DECODER& d, std::span<const Row> rows, std::string_view bits) {
    return valueText(d.lang(), rows, bits, kQ931Style);
}

std::string_view variantText(Lang lang, const TableVariant& table, std::string_view bits) {
    if (bits.empty() || bits == kAnyValue) return {};
    if (const std::string_view text = cause::rowText(table.base, table.edits, lang, bits); !text.empty()) return text;
    // No row of its own: the variant's default, else the base's.
    for (const auto rows : {table.edits.overridden, table.base})
        for (const Row& row : rows)
            if (row.bits == kAnyValue && !pick(lang, row.text).empty()) return pick(lang, row.text);
    return {};
}

std::string fieldText(const DECODER& d, const TableVariant& table, std::string_view bits) {
    if (bits.empty()) return absentText(d.lang(), kQ931Style);
    const std::string_view text = variantText(d.lang(), table, bits);
    if (text.empty()) return unlistedText(d.lang(), bits, kQ931Style);
    return std::string(text);
}

}  // namespace velmora::edss1
