#pragma once
// The EDSS1 decoder.
#include <string>

#include "services/decoder.h"

namespace velmora {

// Decodes one EDSS1 message (a copy of MSGHEX) and appends its lines to OUTTEXT.
void DEC_DSS(DECODER& d, std::string message);

}  // namespace velmora
