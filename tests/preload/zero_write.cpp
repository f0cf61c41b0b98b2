// Loaded into a program under test (LD_PRELOAD): every write to the file named by
// VELMORA_ZERO_WRITES takes nothing and returns 0, as a write on some odd file systems
// does. Writes to anything else go through.
#include <cstdlib>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

bool takesNothing(int fd) {
    const char* path = std::getenv("VELMORA_ZERO_WRITES");
    struct stat named {}, written {};
    return path != nullptr && ::stat(path, &named) == 0 && ::fstat(fd, &written) == 0 &&
           named.st_dev == written.st_dev && named.st_ino == written.st_ino;
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return takesNothing(fd) ? 0 : real(fd, bytes, size);
}

ssize_t writev(int fd, const iovec* pieces, int count) {
    static const auto real = next<ssize_t (*)(int, const iovec*, int)>("writev");
    return takesNothing(fd) ? 0 : real(fd, pieces, count);
}

ssize_t pwritev(int fd, const iovec* pieces, int count, off_t at) {
    static const auto real = next<ssize_t (*)(int, const iovec*, int, off_t)>("pwritev");
    return takesNothing(fd) ? 0 : real(fd, pieces, count, at);
}

}
