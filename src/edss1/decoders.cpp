// What the EDSS1 element decoders share: the length test, the header and field
// lines, and value tables that differ from another table in a few rows.
#include "edss1/decoders.h"

#include <algorithm>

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

namespace {

const Row* exactRow(std::span<const Row> rows, std::string_view bits) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.bits == bits; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::string_view variantText(Lang lang, const TableVariant& table, std::string_view bits) {
    if (bits.empty() || bits == kAnyValue) return {};
    const bool leftOut = std::find(table.leftOut.begin(), table.leftOut.end(), bits) != table.leftOut.end();
    // A row of its own: a changed text, else the base's.
    if (const Row* row = exactRow(table.changed, bits); row && !pick(lang, row->text).empty())
        return pick(lang, row->text);
    if (!leftOut)
        if (const Row* row = exactRow(table.base, bits)) return pick(lang, row->text);
    // The default: the variant's own, else the base's.
    if (const Row* row = exactRow(table.changed, kAnyValue); row && !pick(lang, row->text).empty())
        return pick(lang, row->text);
    if (const Row* row = exactRow(table.base, kAnyValue)) return pick(lang, row->text);
    return {};
}

std::string fieldText(const DECODER& d, const TableVariant& table, std::string_view bits) {
    if (bits.empty()) return absentText(d.lang(), kQ931Style);
    const std::string_view text = variantText(d.lang(), table, bits);
    if (text.empty()) return unlistedText(d.lang(), bits, kQ931Style);
    return std::string(text);
}

}  // namespace velmora::edss1
