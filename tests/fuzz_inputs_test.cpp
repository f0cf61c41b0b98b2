// Every input the fuzz targets keep (their seeds, and each input that once found a
// fault) goes through its target again, with the target's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets.h"

namespace velmora {
namespace {

std::vector<std::filesystem::path> inputsOf(std::string_view target) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(VELMORA_FUZZ_INPUTS) / kind / target;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

TEST(FuzzInputs, EveryKeptInputPassesItsTarget) {
    for (const fuzz::Target& t : fuzz::kTargets) {
        const auto files = inputsOf(t.name);
        EXPECT_FALSE(files.empty()) << t.name << " has no seeds";
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            t.fn(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        }
    }
}

}  // namespace
}  // namespace velmora
