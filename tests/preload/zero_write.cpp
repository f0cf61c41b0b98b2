// Loaded into a program under test (LD_PRELOAD): every write to the file named by
// VELMORA_ZERO_WRITES takes nothing and returns 0, as a write on some odd file systems
// does. Writes to anything else go through.
#include <sys/uio.h>
#include <unistd.h>

#include "interpose.h"

namespace {

using velmora::preload::next;

bool takesNothing(int fd) { return velmora::preload::isNamedFile(fd, "VELMORA_ZERO_WRITES"); }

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
