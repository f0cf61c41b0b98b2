#include "shell/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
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

// How long a run waits for the lock of a file that another holds: a run holds it for one
// write or one take-back, far less than this.
constexpr long kLockPatienceNs = 1'000'000'000;

// Writes all of `first` and then `second`, at `at` when it is 0 or more, else where the
// file stands, telling `landed` the size of each write as it goes. Returns how many bytes
// went out: all of them, or fewer with the system's reason in errno. A write that takes
// nothing fails as a full disk does: tried again, it could take nothing forever.
template <class Landed>
std::size_t writePieces(int fd, std::string_view first, std::string_view second, long long at, Landed landed) {
    iovec pieces[2] = {{const_cast<char*>(first.data()), first.size()},
                       {const_cast<char*>(second.data()), second.size()}};
    iovec* next = pieces;
    int count = 2;
    std::size_t done = 0;
    while (count > 0) {
        if (next->iov_len == 0) {
            ++next;
            --count;
            continue;
        }
        const ssize_t n = at >= 0 ? ::pwritev(fd, next, count, static_cast<off_t>(at)) : ::writev(fd, next, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            return done;
        }
        if (n == 0) {
            errno = ENOSPC;
            return done;
        }
        landed(static_cast<std::size_t>(n));
        done += static_cast<std::size_t>(n);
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
    return done;
}

void noLanding(std::size_t) {}

}  // namespace

bool writeAll(int fd, std::string_view bytes) { return writePieces(fd, bytes, {}, -1, noLanding) == bytes.size(); }

namespace {
// writeAll() on a pipe, a socket or a device, telling how many bytes it took: a reader
// that has gone is a write error (EPIPE) here, not a signal that ends the program.
std::size_t writeStream(int fd, std::string_view bytes) {
    sigset_t pipe, old, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigpending(&pending);
    const bool pipePending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    const std::size_t done = writePieces(fd, bytes, {}, -1, noLanding);
    const int err = errno;
    if (done < bytes.size() && err == EPIPE && !pipePending) {
        // Take back the signal this write raised, so that unblocking does not deliver it.
        const timespec now{};
        while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return done;
}

// Takes the file's lock, waiting at most kLockPatienceNs while another holds it: 0, or
// EWOULDBLOCK when another holds it still, or the reason it cannot be had there.
int lockFile(int fd) {
    long waited = 0;
    long pause = 50'000;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || waited >= kLockPatienceNs) return errno;
        const timespec wait{0, pause};
        ::nanosleep(&wait, nullptr);
        waited += pause;
        pause = std::min(pause * 2, 10'000'000L);
    }
}

// Whether the file holds, at `at`, exactly `bytes`.
bool fileHolds(int fd, long long at, std::string_view bytes) {
    char piece[64 * 1024];
    while (!bytes.empty()) {
        const ssize_t n = ::pread(fd, piece, std::min(sizeof piece, bytes.size()), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || std::memcmp(piece, bytes.data(), static_cast<std::size_t>(n)) != 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}
}  // namespace

void ignoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

OutputFile::OutputFile(Closer closer) : close_(closer != nullptr ? closer : ::close) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0) close_(fd_);
    closeKeep();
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
    if (::fstat(fd_, &st) != 0) return failure(errno);
    stream_ = !S_ISREG(st.st_mode);
    if (stream_) {
        // A pipe or a device is written waiting for its reader. (On a file, O_NONBLOCK
        // changes nothing.)
        const int mode = ::fcntl(fd_, F_GETFL);
        if (mode < 0 || ::fcntl(fd_, F_SETFL, mode & ~O_NONBLOCK) != 0) return failure(errno);
    } else {
        // Without it, a failed close leaves the file as it is.
        keep_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    }
    return {true, {}};
}

bool OutputFile::lock(bool forWrite) {
    if (forWrite && lockless_) return false;
    const int err = lockFile(fileFd());
    if (err == 0) return true;
    if (forWrite) lockless_ = true;
    errno = err;
    return false;
}

void OutputFile::unlock() {
    ::flock(fileFd(), LOCK_UN);
    locked_ = false;
}

std::size_t OutputFile::keptAfterCut(std::string_view output) {
    const int fd = fileFd();
    if (fd < 0 || !placesKnown_ || stretches_.empty()) return written_;
    // The lock, still held since a failed write or taken now. Another run holding it is
    // writing this file or taking its text back: what stands at the end now may change
    // under the cut, so the file is left alone.
    const bool locked = locked_ || lock(false);
    if (!locked && errno == EWOULDBLOCK) return written_;
    std::size_t kept = written_;
    // Read back through the open file itself, whatever its name leads to now.
    const int reader = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat found {};
    if (reader >= 0 && ::fstat(fd, &found) == 0) {
        long long end = found.st_size;
        std::size_t k = stretches_.size();
        for (; k > 0; --k) {
            const Stretch& s = stretches_[k - 1];
            if (s.end != end || !fileHolds(reader, s.at, output.substr(s.from, s.size))) break;
            end = s.at;
        }
        // Cut only when nothing was added while the run's bytes were read back, and only
        // where the cut succeeds does the file keep less.
        struct stat now {};
        if (k < stretches_.size() && ::fstat(fd, &now) == 0 && now.st_size == found.st_size &&
            ::ftruncate(fd, static_cast<off_t>(end)) == 0)
            kept = stretches_[k].from;
    }
    if (reader >= 0) ::close(reader);
    if (locked) unlock();
    return kept;
}

void OutputFile::takeBack(std::size_t streamKept) {
    const std::string all = output();
    const std::size_t kept = stream_ ? streamKept : keptAfterCut(all);
    pending_ = all.substr(std::min(kept, all.size()));
    taken_.clear();
}

void OutputFile::closeKeep() {
    if (keep_ >= 0) ::close(keep_);
    keep_ = -1;
    locked_ = false;  // the lock went with the open file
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
    if (pending_.size() >= kWriteAt) return flush(false);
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
        // Not the text so far and more: the whole file is written anew, and until then
        // it holds none of this text.
        pending_.assign(text);
        textSize_ = text.size();
        taken_.clear();
        taken_.shrink_to_fit();
        rewrite_ = true;
        written_ = 0;
        if (!stretches_.empty()) stretches_.front().size = 0;
    }
}

std::string OutputFile::output() const {
    std::size_t size = pending_.size();
    for (const std::string& piece : taken_) size += piece.size();
    std::string all;
    all.reserve(size);
    for (const std::string& piece : taken_) all += piece;
    all += pending_;
    return all;
}

FileResult OutputFile::fail(int err) {
    if (fd_ >= 0) {
        // A file gives back what the run can take back of it; what a pipe or a device
        // took is gone and stays taken.
        takeBack(written_);
        close_(fd_);  // nothing more goes to this file
    }
    closeKeep();
    fd_ = -1;
    failed_ = true;
    return failure(err);
}

std::size_t OutputFile::writeAppended(bool last) {
    const bool locked = lock(true);
    const std::size_t done = writePieces(fd_, pending_, {}, -1, [this](std::size_t n) {
        // Where the write landed: it ends where the descriptor now stands.
        const off_t end = ::lseek(fd_, 0, SEEK_CUR);
        if (end < 0) placesKnown_ = false;
        if (!placesKnown_) {
            written_ += n;
            return;
        }
        const long long at = static_cast<long long>(end) - static_cast<long long>(n);
        if (!stretches_.empty() && stretches_.back().end == at) {
            stretches_.back().size += n;
            stretches_.back().end = end;
        } else {
            stretches_.push_back({at, written_, n, end});
        }
        written_ += n;
    });
    const int err = errno;
    // A write that fails keeps the lock through the take-back that follows, so that no
    // other run appends between the two; the last write keeps it until the close.
    locked_ = locked && (last || done < pending_.size());
    if (locked && !locked_) unlock();
    errno = err;
    return done;
}

FileResult OutputFile::flush(bool last) {
    if (fd_ < 0) return {true, {}};
    errno = 0;
    bool ok = true;
    if (stream_) {
        const std::size_t done = writeStream(fd_, pending_);
        written_ += done;
        ok = done == pending_.size();
    } else if (append_) {
        ok = writeAppended(last) == pending_.size();
    } else {
        // The text's new end goes where the last CR LF stood, and CR LF after it.
        const std::size_t at = textSize_ - pending_.size();
        const std::size_t done = writePieces(fd_, pending_, kCrLf, static_cast<long long>(at), noLanding);
        ok = done == pending_.size() + kCrLf.size();
        if (stretches_.empty()) stretches_.push_back({});
        Stretch& text = stretches_.front();
        text.size = at + std::min(done, pending_.size());
        text.end = std::max(text.end, static_cast<long long>(at + done));
        written_ = text.size;
        if (ok && rewrite_) {
            ok = ::ftruncate(fd_, static_cast<off_t>(textSize_ + kCrLf.size())) == 0;
            if (ok) text.end = static_cast<long long>(textSize_ + kCrLf.size());
        }
    }
    if (!ok) return fail(errno);
    rewrite_ = false;
    // Kept, without copying, until the file is closed without fault.
    if (!pending_.empty()) taken_.push_back(std::move(pending_));
    pending_.clear();
    // Room for the next piece as the steps fill it: a piece is written once it holds
    // kWriteAt bytes, so it seldom grows past this and is never copied while it fills.
    if (!last) pending_.reserve(kWriteAt + kWriteAt / 4);
    return {true, {}};
}

FileResult OutputFile::finish() {
    FileResult r = flush(true);
    if (r.ok && fd_ >= 0 && stream_ && !append_ && writeStream(fd_, kCrLf) != kCrLf.size()) r = fail(errno);
    if (fd_ >= 0) {
        errno = 0;
        const bool closed = close_(fd_) == 0;
        const int err = errno;
        fd_ = -1;
        if (!closed) {
            // What the file took may not be stored: a file gives back what the run can
            // take back of it (through the second descriptor), and all that a pipe or a
            // device took counts as unwritten.
            failed_ = true;
            takeBack(0);
            r = failure(err);
        }
    }
    closeKeep();
    taken_.clear();
    return r;
}

std::string_view OutputFile::unwritten() const {
    std::string_view text = pending_;
    if (append_ && text.ends_with(kCrLf)) text.remove_suffix(kCrLf.size());
    return text;
}

}  // namespace velmora
