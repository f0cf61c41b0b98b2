// Cause indicators: coding standard, location, cause value and the name of the diagnostic
// the cause value carries. Unlike the other parameters, its lines open with one blank
// before the hyphen, and its value texts with a blank of their own.
#include <string>

#include "elements/cause_tables.h"
#include "isup/decoders.h"
#include "isup/parameter.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr isup::Parameter kCause = {{" CAUSE INDICATORS: ", " ИНДИКАТОРЫ ПРИЧИН: "},
                                    {"CAUSE INDICATORS", "ИНДИКАТОРЫ ПРИЧИН"}};

// The Russian text after the bits of a cause value that ISUP-R does not have.
constexpr std::string_view kNotInIsupR = " - не принадлежит ISUP-R";

}  // namespace

void subcl_12(DECODER& d, std::string contents) {
    if (!isup::opens(d, kCause, contents)) return;
    BIN(d, contents);
    const Lang lang = d.lang();
    // Octet 2 is taken as the cause value whatever the extension bit of octet 1 says.
    const std::string_view value = fieldBits(d.BITS, 10, 7);
    isup::headerLine(d, kCause, contents);
    addLine(d, pick(lang, {" - Coding standard: ", " - Стандарт кодирования: "}), cause::codingStandardText(lang, fieldBits(d.BITS, 2, 2)));
    addLine(d, pick(lang, {" - Location: ", " - Определение места: "}), cause::locationText(lang, fieldBits(d.BITS, 5, 4)));
    addLine(d, pick(lang, {" - Cause Value: cause number #", " - Значение причины: номер причины #"}), cause::causeValueText(lang, value, kNotInIsupR));
    // Only the presence of diagnostics counts: their name follows from the cause value.
    if (len(contents) > 4)
        addLine(d, pick(lang, {" - Diagnostic(s): ", " - Диагностика: "}), cause::diagnosticText(lang, value));
}

}  // namespace velmora
