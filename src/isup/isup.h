#pragma once
// The ISUP decoder.
#include <string>

#include "services/decoder.h"

namespace velmora {

// Decodes one ISUP message (a copy of MSGHEX) and appends its lines to OUTTEXT.
void DEC_SS(DECODER& d, std::string message);

}  // namespace velmora
