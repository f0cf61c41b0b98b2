#pragma once
// Characters taken from the message (IA5 octets) made safe to stand in the output text.
#include <string>
#include <string_view>

namespace velmora {

// The text with every control character replaced by a visible sign: codes 00-1F by
// their control pictures (U+2400-U+241F: NUL shows as "␀", CR as "␍"), DEL by "␡", and
// the C1 controls (only the unassigned Windows-1251 code 98 gives one) by "�". So no
// character of a message can end, break or hide the lines that follow it in the output.
std::string printable(std::string_view utf8);

}  // namespace velmora
