#pragma once
// Whole-file reading and writing for the report and the output file.
#include <optional>
#include <string>

namespace velmora {

struct FileResult {
    bool ok = false;
    std::string reason;  // the system's reason when not ok
};

// Reads at most `maxBytes` bytes of the file; `truncated` tells whether it holds more.
FileResult readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& truncated);

// Writes `text` to the file, replacing it or appending to it; the file is created
// when it does not exist.
FileResult writeFile(const std::string& path, const std::string& text, bool append);

}  // namespace velmora
