#include "edss1/edss1.h"

namespace velmora {

void DEC_DSS(DECODER&, std::string) {}

}  // namespace velmora
