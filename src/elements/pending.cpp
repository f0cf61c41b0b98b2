// Element decoders not written yet: they add nothing, so the walks step over them.
#include "elements/elements.h"

namespace velmora {

void HIGH_LAYER_COMP(DECODER&, std::string) {}
void subcl_20(DECODER&, std::string) {}

}  // namespace velmora
