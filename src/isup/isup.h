#pragma once
// The ISUP decoder.
#include <string_view>

#include "services/decoder.h"

namespace velmora {

// Decodes one ISUP message (MSGHEX, which stays as it is while it is decoded) and
// appends its lines to OUTTEXT.
void DEC_SS(DECODER& d, std::string_view message);

}  // namespace velmora
