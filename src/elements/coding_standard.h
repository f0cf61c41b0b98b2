#pragma once
// The coding standard of the Q.931-coded elements (bits 7-6 of octet 3): high layer
// compatibility and the EDSS1 call state word it so; the EDSS1 elements that word a row
// otherwise patch this table.
#include "services/fields.h"

namespace velmora {

inline constexpr auto kQ931CodingStandard = table({
    {"00", {" (00) CCITT standardized coding as described below", " (00) кодирование стандартизированное CCITT"}},
    {"01", {" (01) reserved for other international standards",
            " (01) зарезервированный для других международных стандартов"}},
    {"10", {" (10) national standard", " (10) национальный стандарт"}},
    {"11", {" (11) standard defined for the network (either public or private) present on the network side of the interface",
            " (11) стандарт, определенный для сети (или общей или частной), представленный на сетевой стороне интерфейса"}},
});

}  // namespace velmora
