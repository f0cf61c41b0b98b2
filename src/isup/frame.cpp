#include "isup/isup.h"

namespace velmora {

void DEC_SS(DECODER&, std::string) {}

}  // namespace velmora
