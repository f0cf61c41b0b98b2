#pragma once
// The EDSS1 decoder.
#include <string_view>

#include "services/decoder.h"

namespace velmora {

// Decodes one EDSS1 message (MSGHEX, which stays as it is while it is decoded) and
// appends its lines to OUTTEXT.
void DEC_DSS(DECODER& d, std::string_view message);

}  // namespace velmora
