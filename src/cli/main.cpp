// velmora-cli: the headless driver of the decode run.
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "shell/files.h"
#include "shell/headless.h"

namespace {

// Writes all of `bytes` to the descriptor: 0, or the system's error number.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Puts the text on stdout and closes it, as a command-line tool does: 0, or the
// system's error number of the write or the close that failed (a full disk, a reader
// that has gone). A stdout that was never open is a fault only when there was
// something to write.
int toStdout(std::string_view text) {
    int err = writeAll(STDOUT_FILENO, text);
    if (::close(STDOUT_FILENO) != 0 && err == 0 && !(errno == EBADF && text.empty())) err = errno;
    return err;
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file size limit is a fault named like any other.
    velmora::ignoreFileSizeSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    int status = velmora::runHeadless(args, out, err);
    if (const int fault = toStdout(out); fault != 0) {
        // The text did not reach its reader: the run did not do what was asked.
        err += "velmora-cli: ";
        err += std::strerror(fault);
        err += "\n";
        if (status != 2) status = 1;
    }
    writeAll(STDERR_FILENO, err);
    return status;
}
