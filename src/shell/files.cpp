#include "shell/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velmora {

namespace {
FileResult failure(int err) { return {false, std::strerror(err != 0 ? err : EIO)}; }
}  // namespace

FileResult readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& truncated) {
    bytes.clear();
    truncated = false;
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return failure(errno);
    bytes.resize(maxBytes + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    const bool bad = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (bad) {
        bytes.clear();
        return failure(err);
    }
    truncated = got > maxBytes;
    bytes.resize(truncated ? maxBytes : got);
    return {true, {}};
}

FileResult writeFile(const std::string& path, const std::string& text, bool append) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), append ? "ab" : "wb");
    if (f == nullptr) return failure(errno);
    const std::size_t put = std::fwrite(text.data(), 1, text.size(), f);
    int err = errno;
    const bool flushed = std::fflush(f) == 0;
    if (!flushed) err = errno;
    const bool closed = std::fclose(f) == 0;
    if (!closed && err == 0) err = errno;
    if (put != text.size() || !flushed || !closed) return failure(err);
    return {true, {}};
}

}  // namespace velmora
