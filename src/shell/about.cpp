// The About window's version line, from the program's version.
#include "shell/shell.h"
#include "velmora_version.h"

namespace velmora {

std::string versionText() {
    return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

}  // namespace velmora
