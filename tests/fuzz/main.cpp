// One libFuzzer target; VELMORA_FUZZ_TARGET names its function in targets.h.
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::VELMORA_FUZZ_TARGET(data, size);
    return 0;
}
