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

// Puts the text on stdout and closes it, as a command-line tool does: 0, or the
// system's error number of the write or the close that failed (a full disk, a reader
// that has gone). A stdout that was never open is a fault only when there was
// something to write.
int toStdout(std::string_view text) {
    int err = velmora::writeAll(STDOUT_FILENO, text) ? 0 : errno;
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
    velmora::writeAll(STDERR_FILENO, err);
    return status;
}
