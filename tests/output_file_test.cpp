// The output file of a run: what the file holds after the steps, whatever they hand it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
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

}  // namespace
}  // namespace velmora
