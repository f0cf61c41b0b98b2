#pragma once
// The tables of the cause decoders: coding standard, location, cause value (number and
// name) and the name of the diagnostic that each cause value carries, in English and in
// Russian, with the texts the decoders print for values without a row.
//
// The ISUP cause indicators print the tables as they stand. A second protocol (the EDSS1
// cause element) uses the same tables and writes down only where it differs, as data in
// an Edits value: the keys of the shared rows it leaves out, the rows it adds, and the
// rows whose texts it overrides (an overriding row may give one language only: an empty
// text keeps the shared text of that language). Where its two languages differ in which
// rows exist, it passes one Edits for each language.
#include <span>
#include <string>
#include <string_view>

#include "services/fields.h"
#include "services/text.h"

namespace velmora::cause {

// The cause decoders open their value texts with one blank.
inline constexpr FieldStyle kStyle = kQ931Style;

// A protocol's differences from the shared rows of one table.
struct Edits {
    std::span<const std::string_view> leftOut;  // keys of shared rows it does not have
    std::span<const Row> added;                 // rows it has and the shared table has not
    std::span<const Row> overridden;            // shared rows whose texts it replaces
};
inline constexpr Edits kNoEdits{};

// The shared rows, keyed by the field's bits.
std::span<const Row> codingStandards();  // bits 7-6 of the first octet: 4 rows
std::span<const Row> locations();        // bits 4-1 of the first octet: 8 rows
std::span<const Row> causeValues();      // the seven bits of the cause value: 67 rows
std::span<const Row> diagnostics();      // diagnostic names, keyed by the cause value: 27 rows

// The text of the row for `bits` in `lang`, after `edits`; empty when there is none.
std::string_view rowText(std::span<const Row> rows, const Edits& edits, Lang lang, std::string_view bits);

// The value texts as the cause decoders print them. Absent bits (the contents end before
// the field) print absentText() in either language.
//   coding standard: every value has a row;
//   location: a value without a row is " reserved" (Russian: its bits, " резервировано");
//   cause value: a Russian value without a row is its bits followed by `ruOther` (" - не
//     принадлежит ISUP-R"); an English one shows its bits and says it is not in the table;
//   diagnostic name: a cause value without a row is " is absent" / " не представлена".
std::string codingStandardText(Lang lang, std::string_view bits, const Edits& edits = kNoEdits);
std::string locationText(Lang lang, std::string_view bits, const Edits& edits = kNoEdits);
// The location as another element prints it: its values without a row print `other`.
std::string locationText(Lang lang, std::string_view bits, const Edits& edits, const Otherwise& other);
std::string causeValueText(Lang lang, std::string_view bits, std::string_view ruOther,
                           const Edits& edits = kNoEdits);
std::string diagnosticText(Lang lang, std::string_view bits, const Edits& edits = kNoEdits);

}  // namespace velmora::cause
