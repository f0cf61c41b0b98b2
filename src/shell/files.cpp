#include "shell/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
FileResult failure(int err) { return {false, std::strerror(err != 0 ? err : EIO)}; }

// The reason given for a path that names a pipe, a device or a socket rather than a file.
constexpr std::string_view kNotRegularFile = "это не обычный файл";
}  // namespace

FileResult readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& truncated) {
    bytes.clear();
    truncated = false;
    // Opened without waiting: a named pipe or a device opens at once, and is refused below
    // before anything is read from it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failure(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return failure(err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        // A folder is named as the system names it.
        return S_ISDIR(st.st_mode) ? failure(EISDIR) : FileResult{false, std::string(kNotRegularFile)};
    }
    // Read in pieces: one byte more than the limit tells that the file holds more.
    std::size_t got = 0;
    char piece[64 * 1024];
    int err = 0;
    while (got <= maxBytes) {
        const std::size_t want = std::min(sizeof piece, maxBytes + 1 - got);
        const ssize_t n = ::read(fd, piece, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        if (n == 0) break;
        bytes.append(piece, static_cast<std::size_t>(n));
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (err != 0) {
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
    if (file_ == nullptr && !failed_) {
        errno = 0;
        file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
        append_ = append;
        if (file_ == nullptr) {
            collect(text);
            return fail(errno);
        }
    }
    collect(text);
    if (pending_.size() >= kWriteAt) return flush();
    return {true, {}};
}

void OutputFile::collect(std::string_view text) {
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
}

FileResult OutputFile::fail(int err) {
    if (file_ != nullptr) std::fclose(file_);  // nothing more goes to this file
    file_ = nullptr;
    failed_ = true;
    return failure(err);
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
    if (!ok) return fail(errno);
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
        if (r.ok && !closed) {
            failed_ = true;
            r = failure(errno);
        }
    }
    return r;
}

std::string_view OutputFile::unwritten() const {
    std::string_view text = pending_;
    if (append_ && text.ends_with(kCrLf)) text.remove_suffix(kCrLf.size());
    return text;
}

}  // namespace velmora
