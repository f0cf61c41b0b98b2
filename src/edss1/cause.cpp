// The cause element: coding standard, location, recommendation, cause value and the
// name of the diagnostic the cause value carries.
#include "edss1/decoders.h"

namespace velmora {

void CAUSE(DECODER&, std::string) {}

}  // namespace velmora
