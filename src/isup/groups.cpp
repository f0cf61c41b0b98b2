// Circuit-group supervision: the range and status of the six circuit-group messages (one
// decoder; each message has its own status legend), the circuit group supervision message
// type indicator, and two other one-octet indicators of the same kind: suspend/resume
// indicators and event information.
#include <string>

#include "isup/decoders.h"
#include "isup/parameter.h"
#include "services/cut.h"
#include "services/services.h"

namespace velmora {

namespace {

using isup::Field;
using isup::Parameter;

// ---- Range and status --------------------------------------------------------------------
constexpr Parameter kRangeAndStatus = {{" RANGE AND STATUS: ", " ДИАПАЗОН И СОСТОЯНИЕ: "},
                                       {"RANGE AND STATUS", "ДИАПАЗОН И СОСТОЯНИЕ"}};
constexpr Text kRangeLabel = {"  - Range (in binary code): ", "  - Диапазон (в двоичном коде): "};

// What a message says about its status bits: the legend that begins every status line; a
// message whose parameter has no status field has one whole line instead.
struct StatusField {
    Text legend;
    bool present = true;
};

constexpr StatusField kNoStatusGRS = {
    {"  - Status: The status subfield is not present", "  - Состояние: состояние подполя не представлено"}, false};
constexpr StatusField kStatusGRA = {
    {"  - Status (0 - not blocked for maintenance reasons, 1 - blocked for maintenance reasons): ",
     "  - Состояние (0 - нет блокировки для технического обслуживания, 1 - блокировка для технического "
     "обслуживания): "}};
constexpr StatusField kStatusCGB = {
    {"  - Status (0 - no indication, 1 - blocking): ", "  - Состояние (0 - нет индикации, 1 - блокировка): "}};
constexpr StatusField kStatusCGBA = {{"  - Status (0 - no indication, 1 - blocking asknowledgement): ",
                                      "  - Состояние (0 - нет индикации, 1 - подтверждение блокировки): "}};
constexpr StatusField kStatusCGU = {
    {"  - Status (0 - no indication, 1 - unblocking): ", "  - Состояние (0 - нет индикации, 1 - разблокировка): "}};
constexpr StatusField kStatusCGUA = {{"  - Status (0 - no indication, 1 - unblocking acknowledgement): ",
                                      "  - Состояние (0 - нет индикации, 1 - подтверждение разблокировки): "}};

constexpr long long kOctetBits = 8;

// The octet of BITS from `start`: its eight bits as they stand; nothing when the contents
// end before it; an octet the contents hold only half of is absent (never shown as whole).
std::string octetText(Lang lang, std::string_view bits, long long start) {
    const std::string_view octet = mid(bits, start, kOctetBits);
    if (octet.empty()) return {};
    if (len(octet) < kOctetBits) return absentText(lang, isup::kStyle);
    return std::string(octet);
}

// The number of status lines: the status field's bits divided by 8, halves rounded to
// even (the bits are whole hexadecimal digits, so the only fraction is a half), and at
// least one line, which for a range octet alone is the legend with nothing after it.
long long statusLines(long long statusBits) {
    if (statusBits <= 0) return 1;
    long long octets = statusBits / kOctetBits;
    const long long rest = statusBits % kOctetBits;
    if (rest * 2 > kOctetBits || (rest * 2 == kOctetBits && octets % 2 == 1)) ++octets;
    return octets < 1 ? 1 : octets;
}

void rangeAndStatus(DECODER& d, const std::string& contents, const StatusField& status) {
    if (!isup::opens(d, kRangeAndStatus, contents)) return;
    BIN(d, contents);
    const Lang lang = d.lang();
    isup::headerLine(d, kRangeAndStatus, contents);
    addLine(d, pick(lang, kRangeLabel), octetText(lang, d.BITS, 1));
    const std::string_view legend = pick(lang, status.legend);
    if (!status.present) {
        addLine(d, legend);
        return;
    }
    const long long lines = statusLines(len(d.BITS) - kOctetBits);
    for (long long k = 0; k < lines; ++k)
        addLine(d, legend, octetText(lang, d.BITS, kOctetBits * (k + 1) + 1));
}

// ---- Circuit group supervision message type indicator -----------------------------------
constexpr Parameter kSupervisionType = {
    {" CIRCUIT GROUP SUPERVISION MESSAGE TYPE: ", " ТИП СООБЩЕНИЯ ПО НАБЛЮДЕНИЮ ЗА ГРУППОЙ КАНАЛОВ: "},
    {"CIRCUIT GROUP SUPERVISION MESSAGE TYPE", "ТИП СООБЩЕНИЯ ПО НАБЛЮДЕНИЮ ЗА ГРУППОЙ КАНАЛОВ"}, 2};

constexpr auto kSupervisionTypes = table({
    {"00", {"  (BA=00) maintenance oriented", "  (BA=00) ориентированность на техническое обслуживание"}},
    {"01", {"  (BA=01) hardware failure oriented", "  (BA=01) ориентированность на отказ аппаратной части"}},
    {"10", {"  (BA=10) reserved for national use (used in 1984 version)", "  (BA=10) не используется"}},
    {"11", {"  (BA=11) spare", "  (BA=11) резерв"}},
});
constexpr auto kSupervisionTypeFields = isup::fields({
    {{"  - Circuit group supervision message type indicator: ",
      "  - Индикатор типа сообщения по наблюдению за группой каналов: "},
     7, 2, kSupervisionTypes},
});

// ---- Suspend/resume indicators ----------------------------------------------------------
constexpr Parameter kSuspendResume = {{" SUSPEND/RESUME INDICATORS: ", " ИНДИКАТОРЫ ПРИОСТАНОВКИ/ВОЗОБНОВЛЕНИЯ: "},
                                      {"SUSPEND/RESUME INDICATORS", "ИНДИКАТОРЫ ПРИОСТАНОВКИ/ВОЗОБНОВЛЕНИЯ"}, 2};

constexpr auto kSuspendResumeInitiators = table({
    {"0", {"  (A=0) ISDN subscriber initiated", "  (A=0) инициировано абонентом ISDN"}},
    {"1", {"  (A=1) network initiated", "  (A=1) инициировано сетью"}},
});
constexpr auto kSuspendResumeFields = isup::fields({
    {{"  - Suspend/resume indicator: ", "  - Индикатор приостановки/возобновления: "}, 8, 1, kSuspendResumeInitiators},
});

// ---- Event information ------------------------------------------------------------------
constexpr Parameter kEventInformation = {{" EVENT INFORMATION: ", " ИНФОРМАЦИЯ СОБЫТИЯ: "},
                                         {"EVENT INFORMATION", "ИНФОРМАЦИЯ СОБЫТИЯ"}, 2};

// ISUP-R has the first three events only.
constexpr auto kEvents = table({
    {"0000001", {"  (GFEDCBA=0000001) ALERTING", "  (GFEDCBA=0000001) ALERTING"}},
    {"0000010", {"  (GFEDCBA=0000010) PROGRESS", "  (GFEDCBA=0000010) PROGRESS"}},
    {"0000011", {"  (GFEDCBA=0000011) in-band information or an appropriate pattern is now available",
                 "  (GFEDCBA=0000011) возможность передачи внутриполосной информации"}},
    {"0000100", {"  (GFEDCBA=0000100) call forwarded on busy (national use)", ""}},
    {"0000101", {"  (GFEDCBA=0000101) call forwarded on no reply (national use)", ""}},
    {"0000110", {"  (GFEDCBA=0000110) call forwarded unconditional (national use)", ""}},
});
constexpr auto kEventPresentation = table({
    {"0", {"  (H=0) no indication", "  (H=0) нет индикации"}},
    {"1", {"  (H=1) presentation restricted", "  (H=1) не используется в ISUP-R"}},
});
constexpr auto kEventFields = isup::fields({
    {{"  - Event indicator: ", "  - Индикатор события: "}, 2, 7, kEvents,
     {{"  spare"}, {"  не используется в ISUP-R", true}}},
    {{"  - Event presentation restricted indicator: ", "  - Индикатор ограничивающий представление события: "}, 1, 1,
     kEventPresentation},
});

}  // namespace

void subcl_16_CGR(DECODER& d, std::string contents) { rangeAndStatus(d, contents, kNoStatusGRS); }
void subcl_16_GRA(DECODER& d, std::string contents) { rangeAndStatus(d, contents, kStatusGRA); }
void subcl_16_CGB(DECODER& d, std::string contents) { rangeAndStatus(d, contents, kStatusCGB); }
void subcl_16_CGU(DECODER& d, std::string contents) { rangeAndStatus(d, contents, kStatusCGU); }
void subcl_16_CGBA(DECODER& d, std::string contents) { rangeAndStatus(d, contents, kStatusCGBA); }
void subcl_16_CGUA(DECODER& d, std::string contents) { rangeAndStatus(d, contents, kStatusCGUA); }

void subcl_15(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kSupervisionType, kSupervisionTypeFields);
}

void subcl_22(DECODER& d, std::string contents) {
    isup::decodeFields(d, contents, kSuspendResume, kSuspendResumeFields);
}

void subcl_24(DECODER& d, std::string contents) { isup::decodeFields(d, contents, kEventInformation, kEventFields); }

}  // namespace velmora
