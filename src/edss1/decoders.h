#pragma once
// The EDSS1 element decoders and what they share. Each decoder takes the element's
// contents (hexadecimal digits after the length octet, its own copy; the walk has set
// DLEN) or, for a single-octet element, the octet itself, and appends its lines.
#include <string>
#include <string_view>

#include "elements/coding_standard.h"
#include "elements/lines.h"
#include "services/decoder.h"
#include "services/fields.h"
#include "services/text.h"

namespace velmora {

// Party numbers and subaddresses.
void CALLED_PARTY_NUMBER(DECODER& d, std::string contents);
void CALLING_PARTY_NUMBER(DECODER& d, std::string contents);
void CALLED_PARTY_SUB(DECODER& d, std::string contents);
void CALLING_PARTY_SUB(DECODER& d, std::string contents);

// Cause.
void CAUSE(DECODER& d, std::string contents);

// Channel identification.
void CHANNEL_IDENTIFICATION(DECODER& d, std::string contents);

// Facility, progress, notification, restart and date/time.
void FACILITY(DECODER& d, std::string contents);
void PROGRESS_INDICATOR(DECODER& d, std::string contents);
void NOTIFICATION_INDICATOR(DECODER& d, std::string contents);
void RESTART_INDICATOR(DECODER& d, std::string contents);
void DATA_TIME(DECODER& d, std::string contents);

// Network identification: network-specific facilities and transit network selection.
void NETWORK_SPECIFIC_FAC(DECODER& d, std::string contents);
void TRANSIT_NETWORK_SELECTION(DECODER& d, std::string contents);

// Elements that no message type hands over; their decoders stand ready for one.
void END_TO_END(DECODER& d, std::string contents);
void INFORMATION_RATE(DECODER& d, std::string contents);
void PACKET_LAYER_BINARY(DECODER& d, std::string contents);
void PACKET_LAYER_WINDOW(DECODER& d, std::string contents);
void PACKET_SIZE(DECODER& d, std::string contents);
void REDIRECTING_NUMBER(DECODER& d, std::string contents);
void TRANSIT_DELAY(DECODER& d, std::string contents);
void SIGNAL(DECODER& d, std::string contents);
void USER_USER(DECODER& d, std::string contents);
void SEGMENTED_MESSAGE(DECODER& d, std::string contents);

// Small elements: IA5 texts, single octets, call state.
void CALL_IDENTITY(DECODER& d, std::string contents);
void DISPLAY(DECODER& d, std::string contents);
void KEYPAD_FACILITY(DECODER& d, std::string contents);
void MORE_DATA(DECODER& d, std::string octet);
void SENDING_COMPLETE(DECODER& d, std::string octet);
void CONGESTION_LEVEL(DECODER& d, std::string octet);
void CALL_STATE(DECODER& d, std::string contents);

namespace edss1 {

// The header line of an element: a blank, its name, a colon, a blank and `contents`.
void addHeader(DECODER& d, Text name, std::string_view contents);

// The label and the octets of `hex` as IA5 characters (through IA5 and IA5TEXT).
// Every control character shows as its visible sign, as in user-to-user information:
// no character of a message may end, break or hide the lines of the output.
void addIa5Line(DECODER& d, Text label, std::string_view hex);

// A field shown as its bits as they stand: `width` bits from `pos` (1-based) of BITS,
// or the absent text when BITS ends before the field is complete.
std::string bitsText(const DECODER& d, long long pos, long long width);

// Bit 8 of the octet whose bits begin at `pos` of BITS must be 1 (the last octet of its
// group). Otherwise, the contents ending before it included, the octet-fault box with
// `prompt` titled with the element's name, and false: the element stops there.
bool octetEnds(DECODER& d, long long pos, Text name, Text prompt);

// Coding standard of channel identification (octet 3.2) and the progress indicator: the
// Russian text of 11 is worded otherwise.
inline constexpr auto kCodingStandardRu = table({
    {"11", {"", " (11) стандарт, определенный для сети (или общий или частный), представленный на сетевой стороне интерфейса"}},
});
inline constexpr auto kCodingStandard = patched(kQ931CodingStandard, kCodingStandardRu);

}  // namespace edss1
}  // namespace velmora
