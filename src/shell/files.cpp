#include "shell/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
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

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

namespace {
// Pending bytes are written once they reach this size.
constexpr std::size_t kWriteAt = std::size_t{64} << 10;
constexpr std::string_view kCrLf = "\r\n";

// The reason given for a named pipe that no process has open for reading.
constexpr std::string_view kPipeWithoutReader = "это именованный канал, из которого никто не читает";

// Writes all of `first` and then `second`, at `at` when it is 0 or more, else where the
// file stands.
bool writePieces(int fd, std::string_view first, std::string_view second, long long at) {
    iovec pieces[2] = {{const_cast<char*>(first.data()), first.size()},
                       {const_cast<char*>(second.data()), second.size()}};
    iovec* next = pieces;
    int count = 2;
    while (count > 0) {
        if (next->iov_len == 0) {
            ++next;
            --count;
            continue;
        }
        const ssize_t n = at >= 0 ? ::pwritev(fd, next, count, static_cast<off_t>(at)) : ::writev(fd, next, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (at >= 0) at += n;
        for (auto left = static_cast<std::size_t>(n); left > 0;) {
            const std::size_t taken = std::min(left, next->iov_len);
            next->iov_base = static_cast<char*>(next->iov_base) + taken;
            next->iov_len -= taken;
            left -= taken;
            if (next->iov_len == 0 && left > 0) {
                ++next;
                --count;
            }
        }
    }
    return true;
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) { return writePieces(fd, bytes, {}, -1); }

namespace {
// writeAll() on a pipe, a socket or a device: a reader that has gone is a write error
// (EPIPE) here, not a signal that ends the program.
bool writeStream(int fd, std::string_view bytes) {
    sigset_t pipe, old, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigpending(&pending);
    const bool pipePending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    const bool ok = writeAll(fd, bytes);
    const int err = errno;
    if (!ok && err == EPIPE && !pipePending) {
        // Take back the signal this write raised, so that unblocking does not deliver it.
        const timespec now{};
        while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return ok;
}
}  // namespace

void ignoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

OutputFile::OutputFile(Closer closer) : close_(closer != nullptr ? closer : ::close) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0) close_(fd_);
}

FileResult OutputFile::open(const std::string& path, bool append) {
    append_ = append;
    // Without waiting: a named pipe that nobody reads fails at once (ENXIO).
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    fd_ = ::open(path.c_str(), flags, 0666);
    if (fd_ < 0) {
        const int err = errno;
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
            return {false, std::string(kPipeWithoutReader)};
        return failure(err);
    }
    struct stat st {};
    const int mode = ::fcntl(fd_, F_GETFL);
    if (::fstat(fd_, &st) != 0 || mode < 0 || ::fcntl(fd_, F_SETFL, mode & ~O_NONBLOCK) != 0) return failure(errno);
    stream_ = !S_ISREG(st.st_mode);
    if (!stream_) {
        // What a failed run cuts the file back to: the text it held before (with
        // "Keep data"), or nothing (it was replaced).
        path_ = path;
        device_ = st.st_dev;
        inode_ = st.st_ino;
        startSize_ = st.st_size;
    }
    return {true, {}};
}

void OutputFile::cutBack() const {
    if (startSize_ < 0) return;
    // Once closed, the file is opened again by its name, and cut only where that name
    // still leads to the same file.
    const int fd = fd_ >= 0 ? fd_ : ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
        ::ftruncate(fd, static_cast<off_t>(startSize_));
    if (fd != fd_) ::close(fd);
}

void OutputFile::takeBack() {
    std::size_t size = pending_.size();
    for (const std::string& piece : taken_) size += piece.size();
    std::string all;
    all.reserve(size);
    for (const std::string& piece : taken_) all += piece;
    all += pending_;
    pending_ = std::move(all);
    taken_.clear();
}

FileResult OutputFile::step(const std::string& path, std::string_view text, bool append) {
    if (fd_ < 0 && !failed_) {
        errno = 0;
        if (FileResult r = open(path, append); !r.ok) {
            collect(text);
            fail(0);
            return r;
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
        taken_.clear();
        taken_.shrink_to_fit();
        rewrite_ = true;
    }
}

FileResult OutputFile::fail(int err) {
    if (fd_ >= 0) {
        // A file is left as the run found it, and all that the run wrote counts as
        // unwritten; what a pipe or a device took is gone and stays taken.
        if (!stream_) {
            cutBack();
            takeBack();
        }
        close_(fd_);  // nothing more goes to this file
    }
    fd_ = -1;
    failed_ = true;
    return failure(err);
}

FileResult OutputFile::flush() {
    if (fd_ < 0) return {true, {}};
    errno = 0;
    bool ok = true;
    if (stream_) {
        ok = writeStream(fd_, pending_);
    } else if (append_) {
        ok = writeAll(fd_, pending_);
    } else {
        // The text's new end goes where the last CR LF stood, and CR LF after it.
        const std::size_t at = textSize_ - pending_.size();
        ok = writePieces(fd_, pending_, kCrLf, static_cast<long long>(at));
        if (ok && rewrite_) ok = ::ftruncate(fd_, static_cast<off_t>(textSize_ + kCrLf.size())) == 0;
    }
    if (!ok) return fail(errno);
    rewrite_ = false;
    // Kept, without copying, until the file is closed without fault.
    if (!pending_.empty()) taken_.push_back(std::move(pending_));
    pending_.clear();
    // Room for the next piece as the steps fill it: a piece is written once it holds
    // kWriteAt bytes, so it seldom grows past this and is never copied while it fills.
    pending_.reserve(kWriteAt + kWriteAt / 4);
    return {true, {}};
}

FileResult OutputFile::finish() {
    FileResult r = flush();
    if (r.ok && fd_ >= 0 && stream_ && !append_ && !writeStream(fd_, kCrLf)) r = fail(errno);
    if (fd_ >= 0) {
        errno = 0;
        const bool closed = close_(fd_) == 0;
        const int err = errno;
        fd_ = -1;
        if (!closed) {
            // What the file took may not be stored: all of it counts as unwritten, and
            // a file is cut back to what it held before the run.
            failed_ = true;
            cutBack();
            takeBack();
            r = failure(err);
        }
    }
    taken_.clear();
    return r;
}

std::string_view OutputFile::unwritten() const {
    std::string_view text = pending_;
    if (append_ && text.ends_with(kCrLf)) text.remove_suffix(kCrLf.size());
    return text;
}

}  // namespace velmora
