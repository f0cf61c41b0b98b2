#include "shell/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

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
    // Read in pieces: one byte more than the limit tells that the file holds more.
    std::size_t got = 0;
    char piece[64 * 1024];
    while (got <= maxBytes) {
        const std::size_t want = std::min(sizeof piece, maxBytes + 1 - got);
        const std::size_t n = std::fread(piece, 1, want, f);
        bytes.append(piece, n);
        got += n;
        if (n < want) break;
    }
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

namespace {
// Pending bytes are written once they reach this size.
constexpr std::size_t kWriteAt = std::size_t{64} << 10;
constexpr std::string_view kCrLf = "\r\n";
}  // namespace

OutputFile::~OutputFile() {
    if (file_ != nullptr) std::fclose(file_);
}

FileResult OutputFile::step(const std::string& path, std::string_view text, bool append) {
    if (file_ == nullptr) {
        errno = 0;
        file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
        append_ = append;
        if (file_ == nullptr) {
            pending_.assign(text);
            if (append) pending_ += kCrLf;
            return failure(errno);
        }
    }
    if (append_) {
        pending_ += text;
        pending_ += kCrLf;
    } else if (text.size() >= textSize_) {
        pending_ += text.substr(textSize_);
        textSize_ = text.size();
    } else {
        // Not the text so far and more: the whole file is written anew.
        pending_.assign(text);
        textSize_ = text.size();
        written_ = 0;
        rewrite_ = true;
    }
    if (pending_.size() >= kWriteAt) return flush();
    return {true, {}};
}

FileResult OutputFile::flush() {
    if (file_ == nullptr) return {true, {}};
    errno = 0;
    bool ok = true;
    if (append_) {
        ok = std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size();
    } else {
        // The text's new end goes where the last CR LF stood, and CR LF after it.
        ok = std::fseek(file_, static_cast<long>(written_), SEEK_SET) == 0 &&
             std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size() &&
             std::fwrite(kCrLf.data(), 1, kCrLf.size(), file_) == kCrLf.size();
    }
    ok = ok && std::fflush(file_) == 0;
    if (ok && rewrite_) {
        ok = ftruncate(fileno(file_), static_cast<off_t>(textSize_ + kCrLf.size())) == 0;
        rewrite_ = !ok;
    }
    if (!ok) {
        const int err = errno;
        std::fclose(file_);  // the run ends here: nothing more goes to this file
        file_ = nullptr;
        return failure(err);
    }
    if (!append_) written_ += static_cast<long long>(pending_.size());
    pending_.clear();
    return {true, {}};
}

FileResult OutputFile::finish() {
    FileResult r = flush();
    if (file_ != nullptr) {
        errno = 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (r.ok && !closed) r = failure(errno);
    }
    return r;
}

std::string OutputFile::takeUnwritten() {
    std::string text = std::move(pending_);
    pending_.clear();
    if (append_ && text.ends_with(kCrLf)) text.resize(text.size() - kCrLf.size());
    return text;
}

}  // namespace velmora
