// The headless driver: options, defaults, stdout, boxes on stderr, exit status.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmora
