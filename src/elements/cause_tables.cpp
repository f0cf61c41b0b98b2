// The tables of the cause decoders, which ISUP and EDSS1 share: coding standard, location,
// the cause values with their numbers, and the diagnostics, each row with its English and
// Russian text.
#include "elements/cause_tables.h"

namespace velmora::cause {

namespace {

// Two-bit coding standards, keyed by the bit string exactly as read. Every text starts with a
// blank and the code in parentheses, so the caller appends it straight after its own label. All
// four two-bit values have a row, so a two-bit code only misses this table when the edits leave it
// out.
constexpr auto kCodingStandards = table({
    {"00", {" (00) CCITT standardized coding as described below", " (00) кодирование стандартизированное CCITT"}},
    {"01", {" (01) ISO/IEC standard", " (01) стандарт ISO/IEC"}},
    {"10", {" (10) national standard", " (10) национальный стандарт"}},
    {"11", {" (11) standard specific to identified location", " (11) специфический стандарт для идентифицированного места определения"}},
});

// Four-bit locations. The codes without a row (0110, 1000, 1001 and 1011 to 1111) are not errors:
// editedText passes them to otherwiseText with kLocationOther, or with the caller's own Otherwise.
constexpr auto kLocations = table({
    {"0000", {" (0000) user", " (0000) пользователь"}},
    {"0001", {" (0001) private network serving the local user", " (0001) частная сеть, обслуживающая локального пользователя"}},
    {"0010", {" (0010) public network serving the local user", " (0010) сеть общего пользования, обслуживающая локального пользователя"}},
    {"0011", {" (0011) transit network", " (0011) транзитная сеть"}},
    {"0100", {" (0100) public network serving the remote user", " (0100) сеть общего пользования, обслуживающая удаленного пользователя"}},
    {"0101", {" (0101) private network serving the remote user", " (0101) частная сеть, обслуживающая удаленного пользователя"}},
    {"0111", {" (0111) international network", " (0111) международная сеть"}},
    {"1010", {" (1010) network beyond interworking point", " (1010) пункт взаимодействия"}},
});

// Each text is the cause number, a blank, a hyphen, a blank and the cause's name.
constexpr auto kCauseValues = table({
    {"0000001", {"1 - Unallocated (unassigned) number",
                 "1 - несуществующий номер абонента"}},
    {"0000010", {"2 - No route to specified transit network",
                 "2 - нет маршрута к описанной транзитной сети"}},
    {"0000011", {"3 - No route to destination",
                 "3 - нет маршрута к пункту назначения"}},
    {"0000100", {"4 - Send special information tone",
                 "4 - посылка специального тонального сигнала"}},
    {"0000101", {"5 - Misdialled trunk prefix",
                 "5 - ошибка в наборе префикса канала"}},
    {"0000110", {"6 - Channel unacceptable",
                 "6 - канал недопустим"}},
    {"0000111", {"7 - Call awarded and being delivered in an established channel",
                 "7 - вызов по ведомственному каналу"}},
    {"0001000", {"8 - Preemption",
                 "8 - откачка"}},
    {"0001001", {"9 - Preemption - circuit reserved for reuse",
                 "9 - откачка - цепь резервирована для дальнейшего использования"}},
    {"0010000", {"16 - Normal call clearing",
                 "16 - нормальное освобождение"}},
    {"0010001", {"17 - User busy",
                 "17 - абонент занят"}},
    {"0010010", {"18 - No user responded",
                 "18 - нет отклика от абонентской установки"}},
    {"0010011", {"19 - No answer from user (user alerted)",
                 "19 - абонент не отвечает"}},
    {"0010100", {"20 - Subscriber absent",
                 "20 - абонент отсутствует"}},
    {"0010101", {"21 - Call rejected",
                 "21 - отказ от вызова"}},
    {"0010110", {"22 - Number changed",
                 "22 - номер изменен"}},
    {"0011010", {"26 - Non-selected user clearing",
                 "26 - снимается вызов с не выбранного абонента"}},
    {"0011011", {"27 - Destination out of order",
                 "27 - пункт назначения не работает"}},
    {"0011100", {"28 - Invalid number format (address incomplete)",
                 "28 - недопустимый формат номера (неполный адрес)"}},
    {"0011101", {"29 - Facility rejected",
                 "29 - нет соответствующего оборудования (услуга отвергнута)"}},
    {"0011110", {"30 - Response to STATUS ENQUIRY",
                 "30 - ответ на статистический опрос"}},
    {"0011111", {"31 - Normal, unspecified",
                 "31 - нормальное освобождение, неспецифицировано"}},
    {"0100010", {"34 - No circuit/channel available",
                 "34 - нет доступных каналов"}},
    {"0100110", {"38 - Network out of order",
                 "38 - сеть неработоспособна"}},
    {"0100111", {"39 - Permanent frame mode connection out of service",
                 "39 - постоянное соединение режима передачи данных не в обслуживании"}},
    {"0101000", {"40 - Permanent frame mode connection operational",
                 "40 - постоянное соединение режима передачи данных действует"}},
    {"0101001", {"41 - Temporary failure",
                 "41 - временное повреждение"}},
    {"0101010", {"42 - Switching equipment congestion",
                 "42 - перегрузка коммутационного оборудования"}},
    {"0101011", {"43 - Access information discarded",
                 "43 - информация доступа сброшена"}},
    {"0101100", {"44 - Requested circuit/channel not available",
                 "44 - запрашиваемый канал недоступен"}},
    {"0101110", {"46 - Precedence call blocked",
                 "46 - предшествующий вызов блокирован"}},
    {"0101111", {"47 - Resourses unavailable, unspecified",
                 "47 - ресурс недоступен, неспецифицировано"}},
    {"0110001", {"49 - Quality of service unavailable",
                 "49 - служба контроля качества недоступна"}},
    {"0110010", {"50 - Requested facility not subscribed",
                 "50 - запрошенные средства не абонированы"}},
    {"0110101", {"53 - Outgoing calls barred within CUG",
                 "53 - исходящие вызовы блокированы в CUG"}},
    {"0110111", {"55 - Incoming calls barred within CUG",
                 "55 - входящие вызовы блокированы в CUG"}},
    {"0111001", {"57 - Bearer capability not authorized",
                 "57 - пользование данной основной услугой не разрешено"}},
    {"0111010", {"58 - Bearer capability not presently available",
                 "58 - данная основная услуга недоступна"}},
    {"0111110", {"62 - Inconsistency in designated outgoing access information and subscriber class",
                 "62 - несогласованность в обозначенной исходящей информации доступа и категорией абонента"}},
    {"0111111", {"63 - Service or option not available, unspecified",
                 "63 - услуга/опция недоступна, неспецифицировано"}},
    {"1000001", {"65 - Bearer capability not implemented",
                 "65 - основная услуга не реализована"}},
    {"1000010", {"66 - Channel type not implemented",
                 "66 - тип канала не реализован"}},
    {"1000101", {"69 - Requested facility not implemented",
                 "69 - запрошенные средства не реализованы"}},
    {"1000110", {"70 - Only restricted digital information bearer capability is available",
                 "70 - возможности носителя цифровой информации доступны только в ограниченном объеме"}},
    {"1001111", {"79 - Service or option not implemented, unspecified",
                 "79 - услуга или опции не реализуются, неспецифицировано"}},
    {"1010001", {"81 - Invalid call reference value",
                 "81 - недопустимый указатель вызова"}},
    {"1010010", {"82 - Identified channel does not exist",
                 "82 - канал не существует"}},
    {"1010011", {"83 - A suspend call exists, but this call identity does not",
                 "83 - идентификатор вызов не существует"}},
    {"1010100", {"84 - Call identity in use",
                 "84 - идентификатор вызова используется"}},
    {"1010101", {"85 - No call suspended",
                 "85 - нет приостановленного вызова"}},
    {"1010110", {"86 - Call having the requested call identity has been cleared",
                 "86 - приостановленный тест снят"}},
    {"1010111", {"87 - User not member of CUG",
                 "87 - вызываемый пользователь не является членом замкнутой группы пользователей"}},
    {"1011000", {"88 - Incompatible destination",
                 "88 - несовместимое назначение"}},
    {"1011010", {"90 - Non-existent CUG",
                 "90 - несуществующий CUG"}},
    {"1011011", {"91 - Invalid transit network selection",
                 "91 - недопустимый выбор транзитной сети"}},
    {"1011111", {"95 - Invalid message, unspecified",
                 "95 - неправильное сообщение, неспецифицировано"}},
    {"1100000", {"96 - Mandatory information element is missing",
                 "96 - пропущен обязательный информационный элемент"}},
    {"1100001", {"97 - Message type non-existent or not implemented",
                 "97 - не существующий или не реализованный тип сообщения"}},
    {"1100010", {"98 - Message not compatible with call state or message type non-existent or not implemented",
                 "98 - сообщение не полностью имеющейся реализации"}},
    {"1100011", {"99 - Information element/parameter non-existent or not implemented",
                 "99 - отвергнутый не существующий или не реализованный параметр"}},
    {"1100100", {"100 - Invalid information element contents",
                 "100 - недопустимое содержание информационного элемента"}},
    {"1100101", {"101 - Message not compatible with call state",
                 "101 - сообщение состояния неполного вызова"}},
    {"1100110", {"102 - Recovery on timer expiry",
                 "102 - восстановление по исходу таймера"}},
    {"1100111", {"103 - Parameter non-existent or not implemented, passed on",
                 "103 - передан не существующий или не реализованный параметр"}},
    {"1101110", {"110 - Message with unrecognized parameter, discarded",
                 "110 - сообщение с неопознанным параметром, отброшено"}},
    {"1101111", {"111 - Protocol error, unspecified",
                 "111 - ошибка протокола, неспецифицировано"}},
    {"1111111", {"127 - Interworking, unspecified",
                 "127 - взаимодействие неспецифицировано"}},
});

// The name of the diagnostic that each cause value carries (the octets themselves are
// never shown). The cause value 104 has a diagnostic name but no row of its own above.
constexpr auto kDiagnostics = table({
    {"0000001", {" Condition", " перегрузка рабочих условий"}},  // 1
    {"0000010", {" Transit network identity", " тождественность транзитной сети"}},  // 2
    {"0000011", {" Condition", " перегрузка рабочих условий"}},  // 3
    {"0010000", {" Condition", " перегрузка рабочих условий"}},  // 16
    {"0010001", {" CCBS Indicator", " индикатор CCBS"}},  // 17
    {"0010101", {" Call rejected condition", " состояние отклоненного вызова"}},  // 21
    {"0010110", {" Called party number", " номер вызывающей стороны"}},  // 22
    {"0011101", {" Parameter name", " наименование параметра"}},  // 29
    {"0101011", {" Discarded information element identifier(s)", " идентификатор информационного элемента сброшен"}},  // 43
    {"0110001", {" Condition", " состояние"}},  // 49
    {"0110010", {" Parameter name", " наименование параметра"}},  // 50
    {"0111001", {" Attribute identity", " тождественность свойств"}},  // 57
    {"0111010", {" Attribute identity", " тождественность свойств"}},  // 58
    {"1000001", {" Attribute identity", " тождественность свойств"}},  // 65
    {"1000010", {" Channel type", " тип канала"}},  // 66
    {"1000101", {" Parameter name", " наименование параметра"}},  // 69
    {"1010010", {" Channel identity", " тождественность канала"}},  // 82
    {"1010110", {" Clearing cause", " очистка причины"}},  // 86
    {"1100000", {" Information element identifier", " информационный элемент опознан"}},  // 96
    {"1100001", {" Message type", " тип сообщения"}},  // 97
    {"1100010", {" Message type", " тип сообщения"}},  // 98
    {"1100011", {" Parameter name", " наименование параметра"}},  // 99
    {"1100100", {" Information element identifier(s)", " информационный элемент опознан"}},  // 100
    {"1100101", {" Message type", " тип сообщения"}},  // 101
    {"1100110", {" Timer number", " номер таймера"}},  // 102
    {"1100111", {" Parameter name(s)", " наименование параметра(ов)"}},  // 103
    {"1101000", {" Parameter name(s), message name", " наименование параметра(ов), наименования сообщения"}},  // 104
});

// What a location code with no row prints: the English text, and the Russian one with its flag
// set, in the same shape causeValueText builds for its Russian fallback.
constexpr Otherwise kLocationOther = {{" reserved"}, {" резервировано", true}};
// What a cause value with no diagnostic row prints. For example, cause 18 ("0010010") has a cause
// row but no row below, so diagnosticText gives " is absent" for it.
constexpr Otherwise kDiagnosticOther = {{" is absent"}, {" не представлена"}};

// Linear scan that returns the first row whose key equals `bits` character for character. When
// keys are duplicated, the earlier row wins. It gives nullptr for an empty span or when nothing
// matches. The pointer points into the span's storage, so it lives only as long as that storage
// does.
const Row* findIn(std::span<const Row> rows, std::string_view bits) {
    for (const Row& row : rows)
        if (row.bits == bits) return &row;
    return nullptr;
}

// The text of a field of an edited table, or what its values without a row print.
std::string editedText(std::span<const Row> rows, const Edits& edits, Lang lang, std::string_view bits,
                       const Otherwise& other) {
    // An empty bit string goes straight to absentText, before any lookup. The absent case
    // therefore never reaches `other`, and no empty key is ever looked for in a table.
    if (bits.empty()) return absentText(lang, kStyle);
    // rowText returns an empty view both when no row applies and when the row it finds has no text
    // in this language. Both cases fall through to the otherwise text.
    const std::string_view text = rowText(rows, edits, lang, bits);
    if (!text.empty()) return std::string(text);
    // Only codes with no usable row get here. The code itself is passed along with `other`, so the
    // fallback text can be built around the value that was read.
    return otherwiseText(lang, bits, kStyle, other);
}

}  // namespace

// The four accessors hand out spans over the static constexpr tables. These spans stay valid for
// the whole run, and the tables cannot be changed through them.
std::span<const Row> codingStandards() { return kCodingStandards; }
std::span<const Row> locations() { return kLocations; }
std::span<const Row> causeValues() { return kCauseValues; }
std::span<const Row> diagnostics() { return kDiagnostics; }

// Looks a code up in four steps, and the first hit wins: overridden rows, then added rows, then
// the left-out keys, then the base table. It returns a view into whichever row matched, or an
// empty view when there is none.
std::string_view rowText(std::span<const Row> rows, const Edits& edits, Lang lang, std::string_view bits) {
    // An empty code never matches any row, and the caller takes the empty result as "no text".
    if (bits.empty()) return {};
    // An override counts only if it has text in the requested language. Take an override of
    // "0010000" that has English text only. English gets the override. Russian skips it, goes
    // through the later steps and ends at the base row "16 - нормальное освобождение".
    if (const Row* row = findIn(edits.overridden, bits)) {
        const std::string_view text = pick(lang, row->text);
        // When the override's text is empty, control falls through, so an added row or the base
        // row can still give this language its text.
        if (!text.empty()) return text;
    }
    // An added row is returned even when its text in this language is empty. Unlike an override,
    // it never falls through to the base table.
    if (const Row* row = findIn(edits.added, bits)) return pick(lang, row->text);
    // Left-out keys hide base rows only. Overridden and added rows were already checked above, so
    // an edit that both adds and leaves out a key still shows the added text.
    for (std::string_view key : edits.leftOut)
        if (key == bits) return {};
    // The base table is the last step, so any edit above takes precedence over a built-in row.
    if (const Row* row = findIn(rows, bits)) return pick(lang, row->text);
    // An empty result means no text. The callers in this file turn it into the otherwise text.
    return {};
}

// Passes an empty Otherwise. Because every two-bit code has a row, that fallback is reached only
// for codes the edits leave out, or for input that is not two characters long.
std::string codingStandardText(Lang lang, std::string_view bits, const Edits& edits) {
    return editedText(kCodingStandards, edits, lang, bits, {});
}

// Uses the file's kLocationOther, so that a code without a row reads as reserved.
std::string locationText(Lang lang, std::string_view bits, const Edits& edits) {
    return locationText(lang, bits, edits, kLocationOther);
}

// Same lookup as the overload above, but the caller chooses what a location without a row prints.
std::string locationText(Lang lang, std::string_view bits, const Edits& edits, const Otherwise& other) {
    return editedText(kLocations, edits, lang, bits, other);
}

// Cause values without a row get no English fallback text. In Russian they get the caller's
// `ruOther`, with its flag set the same way kLocationOther sets it. For example, "0001010" (10)
// has no row, so it goes to this fallback.
std::string causeValueText(Lang lang, std::string_view bits, std::string_view ruOther, const Edits& edits) {
    return editedText(kCauseValues, edits, lang, bits, Otherwise{{}, {ruOther, true}});
}

// Looks up the diagnostic's name by the seven-bit cause value, not by any diagnostic octet. The
// cause value 104 ("1101000") is found here even though causeValueText has no row for it.
std::string diagnosticText(Lang lang, std::string_view bits, const Edits& edits) {
    return editedText(kDiagnostics, edits, lang, bits, kDiagnosticOther);
}

}  // namespace velmora::cause
