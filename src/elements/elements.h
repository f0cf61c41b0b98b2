#pragma once
// Element decoders that both protocols call. Each takes the element's contents
// (hexadecimal digits, its own copy; the caller has set DLEN) and appends its lines.
#include <string>

#include "services/decoder.h"

namespace velmora {

void BEARER_CAPABILITY(DECODER& d, std::string contents);
void LOW_LAYER_COMP(DECODER& d, std::string contents);
void HIGH_LAYER_COMP(DECODER& d, std::string contents);
// ISUP parameter 20, user-to-user information.
void subcl_20(DECODER& d, std::string contents);

}  // namespace velmora
