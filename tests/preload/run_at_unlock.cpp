// Loaded into a program under test (LD_PRELOAD): once a write to the file named by
// VELMORA_UNLOCK_FILE has failed (a writev, as appends are made), the first time the
// program lets that file's lock go (flock LOCK_UN), the shell command VELMORA_UNLOCK_RUN
// is run and waited for before the program goes on. It stands for another run that was
// waiting for the lock and takes it the moment it is free. The command runs without this
// library and without the program's file size limit.
#include <cerrno>
#include <cstdlib>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "interpose.h"

namespace {

using velmora::preload::next;

bool writeFailed = false;
bool ran = false;

bool named(int fd) { return velmora::preload::isNamedFile(fd, "VELMORA_UNLOCK_FILE"); }

ssize_t noted(int fd, ssize_t result) {
    if (result < 0) {
        const int err = errno;
        if (named(fd)) writeFailed = true;
        errno = err;
    }
    return result;
}

void runTheOther() {
    const char* command = std::getenv("VELMORA_UNLOCK_RUN");
    if (command == nullptr) return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::unsetenv("LD_PRELOAD");
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    while (pid > 0 && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

extern "C" {

ssize_t writev(int fd, const iovec* pieces, int count) {
    static const auto real = next<ssize_t (*)(int, const iovec*, int)>("writev");
    return noted(fd, real(fd, pieces, count));
}

int flock(int fd, int operation) {
    static const auto real = next<int (*)(int, int)>("flock");
    const int result = real(fd, operation);
    if (operation == LOCK_UN && writeFailed && !ran && named(fd)) {
        const int err = errno;
        ran = true;
        runTheOther();
        errno = err;
    }
    return result;
}

}
