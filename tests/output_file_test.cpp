// The output file of a run: what the file holds after the steps, whatever they hand it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/files.h"
#include "support.h"

namespace velmora {
namespace {

TEST(OutputFile, HoldsWhatItsStepsPut) {
    struct Case {
        std::string name;
        bool append;
        std::vector<std::string> steps;
        std::string want;  // after the file's earlier contents "OLD\r\n"
    };
    const std::vector<Case> cases = {
        {"replaced: the last step's text and CR LF", false, {"A\r\n", "A\r\nB\r\n", "A\r\nB\r\nC\r\n"},
         "A\r\nB\r\nC\r\n\r\n"},
        {"replaced by a shorter text than the step before", false, {"A\r\nB\r\n", "X\r\n"}, "X\r\n\r\n"},
        {"replaced by an empty text", false, {""}, "\r\n"},
        {"appended: every step's text and CR LF", true, {"A\r\n", "B\r\n"}, "OLD\r\nA\r\n\r\nB\r\n\r\n"},
        {"no step: as it was", false, {}, "OLD\r\n"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.write("out.txt", "OLD\r\n");
        OutputFile file;
        for (const std::string& text : c.steps) ASSERT_TRUE(file.step(path, text, c.append).ok) << c.name;
        ASSERT_TRUE(file.finish().ok) << c.name;
        EXPECT_EQ(test::readAll(path), c.want) << c.name;
    }
}

// Texts far beyond one piece of writing: written as they come, the file still holds
// exactly the last step's text.
TEST(OutputFile, LongTextsGoOutInPieces) {
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    OutputFile file;
    std::string text;
    for (int k = 0; k < 3000; ++k) {
        text += "LINE " + std::to_string(k) + std::string(100, '.') + "\r\n";
        ASSERT_TRUE(file.step(path, text, false).ok);
    }
    ASSERT_TRUE(file.finish().ok);
    EXPECT_EQ(test::readAll(path), text + "\r\n");
}

// A pipe whose reader goes away during the run: the write fails (its reason named) and
// the program goes on; what the pipe did not take is kept.
TEST(OutputFile, PipeWhoseReaderLeavesIsAWriteFault) {
    test::TempDir dir;
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    OutputFile file;
    ASSERT_TRUE(file.step(pipe, "A\r\n", false).ok);
    ::close(reader);
    const std::string text = "A\r\n" + std::string(100000, 'x');
    const FileResult r = file.step(pipe, text, false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, "Broken pipe");
    EXPECT_TRUE(file.failed());
    EXPECT_EQ(file.unwritten(), text);
}

// A piece of text that is written as soon as a step puts it (it is longer than 64 KB).
std::string piece(char c) { return std::string(70000, c); }

// What another program does to the file: empties it (a log rotated by copy and truncate).
void empty(const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 0), 0); }

// The file of the test whose close fails, and what another program does to it while the
// run closes it.
std::string closedPath;
void (*whileClosing)(const std::string& path) = nullptr;
int failingClose(int fd) {
    ::close(fd);
    if (whileClosing != nullptr) whileClosing(closedPath);
    errno = EIO;
    return -1;
}

// How the run fails after its first piece went out: its second piece stops part way
// (the file size limit), or its last one is written and the close fails.
enum class Fault { WriteStopsPartWay, CloseFails };

// The run appends piece A, another program then does `meanwhile`, and the run fails on
// piece B: what the file and the unwritten text then hold.
struct Outcome {
    std::string file;
    std::string unwritten;
    std::string reason;
};
Outcome appendAndFail(const std::string& path, Fault fault, void (*meanwhile)(const std::string&),
                      void (*whileClosingB)(const std::string&) = nullptr) {
    closedPath = path;
    whileClosing = whileClosingB;
    OutputFile file(fault == Fault::CloseFails ? failingClose : nullptr);
    EXPECT_TRUE(file.step(path, piece('a'), true).ok);
    meanwhile(path);
    FileResult r;
    if (fault == Fault::WriteStopsPartWay) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        test::FileSizeLimit limit(static_cast<rlim_t>(st.st_size) + 1000);
        r = file.step(path, piece('b'), true);
        EXPECT_TRUE(file.finish().ok);
    } else {
        EXPECT_TRUE(file.step(path, "B\r\n", true).ok);
        r = file.finish();
    }
    whileClosing = nullptr;
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(file.failed());
    return {test::readAll(path), std::string(file.unwritten()), r.reason};
}

// Another program appends to the file while the run writes it, and the run fails: the
// run takes back only its own bytes that still stand at the file's end, never the other
// program's text or anything below it; what the file keeps of the run is not unwritten
// text, and the rest of the run's text is, once.
TEST(OutputFile, AFailedRunLeavesAnotherWritersTextAlone) {
    const std::string before = "BEFORE\r\n";
    const std::string a = piece('a') + "\r\n";
    const std::string other = "OTHER\r\n";
    test::TempDir dir;
    const auto otherAppends = [](const std::string& path) { test::appendTo(path, "OTHER\r\n"); };
    struct Case {
        std::string name;
        Fault fault;
        void (*whileClosing)(const std::string&);
        std::string file, unwritten;
    };
    const Case cases[] = {
        {"piece B stops part way", Fault::WriteStopsPartWay, nullptr, before + a + other, piece('b')},
        {"the close fails", Fault::CloseFails, nullptr, before + a + other, "B\r\n"},
        {"the close fails after another append", Fault::CloseFails, otherAppends, before + a + other + "B\r\n\r\n" + other, ""},
    };
    for (const Case& c : cases) {
        const std::string path = dir.write("log.txt", before);
        const Outcome o = appendAndFail(path, c.fault, otherAppends, c.whileClosing);
        EXPECT_TRUE(o.file == c.file) << c.name << ": " << o.file.size() << " bytes in the file";
        EXPECT_TRUE(o.unwritten == c.unwritten) << c.name << ": " << o.unwritten.size() << " bytes unwritten";
        EXPECT_EQ(o.reason, c.fault == Fault::CloseFails ? "Input/output error" : "File too large") << c.name;
    }
}

// The file is emptied while the run writes it (a log rotated by copy and truncate), then
// the run fails: the cut takes back what the run wrote since, and never makes the file
// longer; what went out before the rotation is not unwritten text.
TEST(OutputFile, AFileEmptiedDuringTheRunIsNeverMadeLonger) {
    std::string before;
    while (before.size() < 30000) before += "EARLIER " + std::to_string(before.size()) + "\r\n";
    test::TempDir dir;
    for (const Fault fault : {Fault::WriteStopsPartWay, Fault::CloseFails}) {
        const std::string path = dir.write("log.txt", before);
        const Outcome o = appendAndFail(path, fault, empty);
        EXPECT_EQ(o.file.size(), 0u) << static_cast<int>(fault);
        EXPECT_TRUE(o.unwritten == (fault == Fault::CloseFails ? "B\r\n" : piece('b')))
            << static_cast<int>(fault) << ": " << o.unwritten.size() << " bytes unwritten";
    }
}

// The close fails and by then another file stands under the name (which may have taken
// the old file's inode number): that file is not touched, and all the run's text is
// unwritten text.
TEST(OutputFile, AFailedCloseLeavesANewFileUnderTheNameAlone) {
    test::TempDir dir;
    whileClosing = [](const std::string& path) {
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "STRANGER\r\n", 10), 10);
        ::close(fd);
    };
    for (const bool append : {false, true}) {
        const std::string path = dir.write("out.txt", "BEFORE\r\n");
        closedPath = path;
        OutputFile file(failingClose);
        ASSERT_TRUE(file.step(path, "A\r\n", append).ok);
        EXPECT_FALSE(file.finish().ok);
        EXPECT_EQ(test::readAll(path), "STRANGER\r\n") << append;
        EXPECT_EQ(file.unwritten(), "A\r\n") << append;
    }
    whileClosing = nullptr;
}

// A file that refuses the cut (append-only): what it keeps of the run stays there and
// only the rest is unwritten text, so that no text is both in the file and unwritten.
TEST(OutputFile, ARefusedCutLeavesTheRestUnwritten) {
    test::TempDir dir;
    const std::string before = "BEFORE\r\n";
    const std::string path = dir.write("log.txt", before);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 || (flags |= FS_APPEND_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags)) != 0) {
        ::close(fd);
        GTEST_SKIP() << "the file cannot be made append-only here: " << std::strerror(errno);
    }
    struct Clear {
        int fd, flags;
        ~Clear() {
            int cleared = flags & ~FS_APPEND_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &cleared);
            ::close(fd);
        }
    } clear{fd, flags};
    {
        OutputFile file;
        test::FileSizeLimit limit(before.size() + 1000);
        const FileResult r = file.step(path, piece('a'), true);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason, "File too large");
        EXPECT_EQ(test::readAll(path), before + std::string(1000, 'a'));
        EXPECT_EQ(file.unwritten(), std::string(69000, 'a'));
    }
    {
        closedPath = path;
        OutputFile file(failingClose);
        ASSERT_TRUE(file.step(path, "B\r\n", true).ok);
        EXPECT_FALSE(file.finish().ok);
        EXPECT_EQ(test::readAll(path), before + std::string(1000, 'a') + "B\r\n\r\n");
        EXPECT_EQ(file.unwritten(), "");
    }
}

// Another program holds the file's lock all along: the run's write goes ahead after a
// moment, and the failed run, which cannot know what stands at the end, leaves the file
// as it is, torn piece and all, its text once between the file and the unwritten text.
// So does a run that replaces the file, whose take-back alone asks for the lock.
TEST(OutputFile, ALockHeldElsewhereDelaysButDoesNotStopTheRun) {
    test::TempDir dir;
    const std::string path = dir.write("log.txt", "BEFORE\r\n");
    const int holder = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    for (const bool append : {true, false}) {
        SCOPED_TRACE(append ? "appended" : "replaced");
        dir.write("log.txt", "BEFORE\r\n");
        OutputFile file;
        test::FileSizeLimit limit(8 + 1000);
        EXPECT_FALSE(file.step(path, piece('a'), append).ok);
        EXPECT_EQ(test::readAll(path), append ? "BEFORE\r\n" + std::string(1000, 'a') : std::string(1008, 'a'));
        EXPECT_EQ(file.unwritten(), std::string(append ? 69000 : 68992, 'a'));
    }
    ::close(holder);
}

}  // namespace
}  // namespace velmora
