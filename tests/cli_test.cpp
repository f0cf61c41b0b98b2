// The headless driver: options, defaults, stdout, boxes on stderr, exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "shell/headless.h"
#include "shell/shell.h"
#include "support.h"

namespace velmora {
namespace {

int cli(std::vector<std::string> args, std::string& out, std::string& err) {
    out.clear();
    err.clear();
    return runHeadless(args, out, err);
}

constexpr std::string_view kUsage =
    "usage: velmora-cli [--type isup|dss1] [--lang ru|en] [--report FILE] [--output FILE] [--keep] [HEX...]\n"
    "       velmora-cli --help | -h\n";

TEST(Cli, HelpPrintsTheUsageAndRunsNothing) {
    std::string out, err;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--lang", "en", "--help", "C5"}, {"-h", "--report", "/nonexistent/r.txt"}}) {
        EXPECT_EQ(cli(args, out, err), 0) << args[0];
        EXPECT_EQ(out, kUsage) << args[0];
        EXPECT_EQ(err, "") << args[0];
    }
}

TEST(Cli, BadUsageExitsTwo) {
    std::string out, err;
    for (const auto& args : std::vector<std::vector<std::string>>{{"--type", "x25"},
                                                                  {"--lang"},
                                                                  {"--bogus"},
                                                                  {"-x"},
                                                                  {"C5", "-help"},
                                                                  {"--report", "r.txt", "C5"},
                                                                  {"--output", ""}}) {
        EXPECT_EQ(cli(args, out, err), 2) << args[0];
        EXPECT_TRUE(err.ends_with(kUsage)) << err;
        EXPECT_EQ(out, "");
    }
}

TEST(Cli, BoxesGoToStderrWithTheirTitles) {
    std::string out, err;
    EXPECT_EQ(cli({"C5", "G1"}, out, err), 1);
    EXPECT_EQ(err, "[Некорректный ввод сообщения] Допустимые информационные символы: 0-9, A-F\n");
    EXPECT_EQ(cli({"--report", "/nonexistent/velmora/report.txt"}, out, err), 1);
    EXPECT_NE(err.find("[Velmora] Невозможно прочитать файл \"/nonexistent/velmora/report.txt\""),
              std::string::npos);
    EXPECT_NE(err.find("[Velmora] Выберите исходный файл\n"), std::string::npos);
}

TEST(Cli, ReportAndOutputFile) {
    test::TempDir dir;
    const std::string report = dir.write("rrn.txt", std::string(sampleReport()));
    const std::string output = dir.file("out.txt");
    std::string out, err;
    EXPECT_EQ(cli({"--report", report, "--output", output}, out, err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "") << "file output prints nothing";
    EXPECT_EQ(cli({"--output", output, "--keep", "C5"}, out, err), 0);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(cli({"--type", "dss1", "--lang", "en", "--keep", "--report", report}, out, err), 0);
}

// Exit 0 only when the run showed no box: a notice (a report too big, no report chosen,
// a message of another service) is no success either.
TEST(Cli, AnyBoxMeansExitOne) {
    test::TempDir dir;
    const std::string big = dir.write("big.txt", std::string(64001, 'A'));
    const std::string report = dir.write("rrn.txt", std::string(sampleReport()));
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"--report", big}, 1,
         "[Velmora] Размер исходного файла не должен превышать 64 KB.\n[Velmora] Выберите исходный файл\n"},
        {{"8381400030D3000616140129010100"}, 1, "[Velmora] Данное сообщение принадлежит подсистеме SCCP\n"},
        {{"--report", report}, 0, ""},
        {{"C581400030D3000616140129010100"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(cli(c.args, out, err), c.exit) << c.args[0];
        EXPECT_EQ(err, c.err) << c.args[0];
    }
}

// After a report message cut short, stderr names where it begins (in characters, as the
// window counts them: the Cyrillic letters before it count one each) and its first block.
TEST(Cli, NamesTheReportMessageCutShort) {
    test::TempDir dir;
    const std::string report = dir.write("rrn.txt",
                                         "ВЫЗОВ\r\nACM  C581400030D30006 16140129010100FF\r\n"
                                         "REL  c581400030d3000c 02\r\nRLC  C501402030D30010 00FFFFFFFFFFFFFF\r\n");
    std::string out, err;
    EXPECT_EQ(cli({"--lang", "en", "--report", report}, out, err), 1);
    EXPECT_TRUE(err.ends_with("velmora-cli: the faulty message begins at character 53 of the report: "
                              "c581400030d3000c\n"))
        << err;
    EXPECT_NE(out.find("C581400030D30006"), std::string::npos) << "the message before it stays";
    EXPECT_EQ(out.find("C501402030D30010"), std::string::npos) << "the run ends at the faulty message";
}

// A named pipe that nobody reads: the run ends at once with the box, and the text goes
// to the window (stdout) instead.
TEST(Cli, OutputToAPipeWithoutReaderDoesNotWait) {
    test::TempDir dir;
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--output", pipe, "C581400030D3000616140129010100"},
             {"--output", pipe, "--keep", "--report", dir.write("rrn.txt", std::string(sampleReport()))}}) {
        std::string out, err;
        EXPECT_EQ(cli(args, out, err), 1);
        EXPECT_EQ(err, "[Velmora] Невозможно записать файл \"" + pipe +
                           "\": это именованный канал, из которого никто не читает. Декодированный текст выведен в "
                           "окно INFO.\n");
        EXPECT_NE(out.find("C581400030D30006"), std::string::npos);
    }
}

}  // namespace
}  // namespace velmora
