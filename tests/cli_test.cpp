// The headless driver: options, defaults, stdout, boxes on stderr, exit status.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // The name is written as given: a bare name gets no suffix.
    const std::string bare = dir.file("decoded");
    EXPECT_EQ(cli({"--output", bare, "C5"}, out, err), 0);
    EXPECT_TRUE(std::filesystem::exists(bare));
    EXPECT_FALSE(std::filesystem::exists(bare + ".txt"));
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

// What velmora-cli's stdout is when a test starts it.
enum class Stdout { Read, File, DevNull, Full, Closed, PipeWithoutReader, PipeWithoutReaderBySigpipe };

struct Ran {
    int status = -1;  // the exit status, or -1 when it did not exit of itself
    int signal = 0;   // the signal that ended it, if one did
    std::string out;  // with Stdout::Read
    std::string err;
};

// Reads the descriptor to its end and closes it.
std::string readToEnd(int fd) {
    std::string text;
    char piece[4096];
    for (ssize_t n; (n = ::read(fd, piece, sizeof piece)) != 0;) {
        if (n > 0) text.append(piece, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    }
    ::close(fd);
    return text;
}

// A library loaded into velmora-cli (tests/preload), with the environment it reads.
struct Preload {
    const char* library = nullptr;
    std::vector<std::pair<std::string, std::string>> environment;
};

// Every write to the file takes nothing.
Preload zeroWrites(const std::string& file) { return {VELMORA_ZERO_WRITE, {{"VELMORA_ZERO_WRITES", file}}}; }

// A shell command that starts the built velmora-cli with the arguments, each quoted.
std::string cliCommand(const std::vector<std::string>& args) {
    std::string command = std::string("'") + VELMORA_CLI + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    return command;
}

// Starts the built velmora-cli with the arguments, its stdout as `how` says (a file:
// `stdoutFile`), the file size limit given (a soft limit: a program it starts may raise
// it) and the library given loaded into it; and waits for it: its exit status, stdout
// and stderr. A run that has not ended after 30 seconds is ended, and did not exit of
// itself.
Ran startCli(const std::vector<std::string>& args, Stdout how, rlim_t fileSizeLimit = RLIM_INFINITY,
             const std::string& stdoutFile = {}, const Preload& preload = {}) {
    std::vector<std::string> all{VELMORA_CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int errPipe[2], outPipe[2];
    if (::pipe(errPipe) != 0 || ::pipe(outPipe) != 0) return {};
    // A stdout whose reader has gone: the reading end is closed before the start.
    if (how != Stdout::Read) ::close(outPipe[0]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileSizeLimit;
        if (fileSizeLimit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &limit);
        if (preload.library != nullptr) {
            ::setenv("LD_PRELOAD", preload.library, 1);
            for (const auto& [name, value] : preload.environment) ::setenv(name.c_str(), value.c_str(), 1);
            // Under the sanitizers, their runtime is not the first library loaded.
            const char* asan = std::getenv("ASAN_OPTIONS");
            ::setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        }
        ::alarm(30);
        ::dup2(errPipe[1], STDERR_FILENO);
        switch (how) {
            case Stdout::Read: ::dup2(outPipe[1], STDOUT_FILENO); break;
            case Stdout::File:
                ::dup2(::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
                break;
            case Stdout::DevNull: ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO); break;
            case Stdout::Full: ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
            case Stdout::Closed: ::close(STDOUT_FILENO); break;
            case Stdout::PipeWithoutReader:
            case Stdout::PipeWithoutReaderBySigpipe:
                // With SIGPIPE ignored, as a shell may leave it, the write fails and nothing
                // kills; by default the write raises SIGPIPE, which ends the program.
                ::signal(SIGPIPE, how == Stdout::PipeWithoutReader ? SIG_IGN : SIG_DFL);
                ::dup2(outPipe[1], STDOUT_FILENO);
                break;
        }
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        if (how == Stdout::Read) ::close(outPipe[0]);
        ::close(outPipe[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    ::close(outPipe[1]);
    Ran ran;
    // It writes stdout, closes it, then writes stderr: read in that order.
    if (how == Stdout::Read) ran.out = readToEnd(outPipe[0]);
    ran.err = readToEnd(errPipe[0]);
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(wstatus)) ran.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) ran.signal = WTERMSIG(wstatus);
    return ran;
}

// A stdout that cannot take the text (a full disk, closed, a reader that has gone while
// SIGPIPE is ignored) is a fault like any other: the system's reason on stderr after the
// boxes, and exit 1 (2 stays for bad usage). Nothing to write, nothing to fail.
TEST(Cli, StdoutThatCannotBeWrittenExitsOne) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    test::TempDir dir;
    const std::vector<std::string> decode{"--lang", "en", "C581400030D3000616140129010100"};
    const std::vector<std::string> help{"--help"};
    const std::vector<std::string> refused{"C5G1"};
    const std::string refusedBox = "[Некорректный ввод сообщения] Допустимые информационные символы: 0-9, A-F\n";
    const std::vector<std::string> toFile{"--output", dir.file("out.txt"), "C581400030D3000616140129010100"};
    struct Case {
        const std::vector<std::string>& args;
        Stdout how;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {decode, Stdout::DevNull, 0, ""},
        {decode, Stdout::Full, 1, "velmora-cli: No space left on device\n"},
        {decode, Stdout::Closed, 1, "velmora-cli: Bad file descriptor\n"},
        {decode, Stdout::PipeWithoutReader, 1, "velmora-cli: Broken pipe\n"},
        {help, Stdout::Full, 1, "velmora-cli: No space left on device\n"},
        {help, Stdout::Closed, 1, "velmora-cli: Bad file descriptor\n"},
        {help, Stdout::PipeWithoutReader, 1, "velmora-cli: Broken pipe\n"},
        // A refused message and output to a file put nothing on stdout.
        {refused, Stdout::Closed, 1, refusedBox},
        {toFile, Stdout::Closed, 0, ""},
        {toFile, Stdout::Full, 0, ""},
    };
    for (const Case& c : cases) {
        const Ran ran = startCli(c.args, c.how);
        EXPECT_EQ(ran.status, c.status) << c.args[0] << " " << static_cast<int>(c.how);
        EXPECT_EQ(ran.err, c.err) << c.args[0] << " " << static_cast<int>(c.how);
    }
    // Bad usage keeps its 2 whatever stdout is.
    const Ran bad = startCli({"--bogus"}, Stdout::Full);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.ends_with(kUsage)) << bad.err;
    // SIGPIPE left as it is by default ends it at the write, as it ends other tools:
    // stderr, written after stdout, gets nothing.
    const Ran ended = startCli(decode, Stdout::PipeWithoutReaderBySigpipe);
    EXPECT_EQ(ended.signal, SIGPIPE);
    EXPECT_EQ(ended.status, -1);
    EXPECT_EQ(ended.err, "");
    // A stdout that is a file past the file size limit: a fault named like the others.
    const Ran limited = startCli(decode, Stdout::File, 100, dir.file("stdout.txt"));
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(limited.err, "velmora-cli: File too large\n");
}

// The file size limit reached while the output file is written: the program is not
// ended by it; the file is left as it was, and the text goes to stdout from its start.
TEST(Cli, OutputFilePastTheSizeLimitIsLeftAsItWas) {
    test::TempDir dir;
    const std::string before(1000, 'e');
    const std::string out = dir.write("out.txt", before);
    const Ran ran = startCli({"--lang", "en", "--output", out, "--keep", "C581400030D3000616140129010100"}, Stdout::Read,
                             before.size() + 100);
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "[Velmora] Невозможно записать файл \"" + out +
                           "\": File too large. Декодированный текст выведен в окно INFO.\n");
    EXPECT_EQ(test::readAll(out), before);
    EXPECT_TRUE(ran.out.starts_with("\r\n INPUT MESSAGE:  C581400030D3000616140129010100\r\n")) << ran.out;
    EXPECT_TRUE(ran.out.ends_with(" END OF OPTIONAL PARAMETERS\r\n")) << ran.out;
}

// A write that takes nothing (as on some odd file systems) fails as on a full disk
// instead of being tried forever: to the output file, the run ends with the box and exit
// 1, the file left as it was found and the whole text on stdout; to stdout, with the
// reason on stderr and exit 1.
TEST(Cli, AWriteThatTakesNothingFailsInsteadOfHanging) {
    test::TempDir dir;
    const std::string message = "C581400030D3000616140129010100";
    const std::string before = "BEFORE\r\n";
    const std::string out = dir.file("out.txt");
    for (const bool keep : {false, true}) {
        dir.write("out.txt", before);
        std::vector<std::string> args{"--lang", "en", "--output", out, message};
        if (keep) args.insert(args.begin(), "--keep");
        const Ran ran = startCli(args, Stdout::Read, RLIM_INFINITY, {}, zeroWrites(out));
        EXPECT_EQ(ran.status, 1) << keep;
        EXPECT_EQ(ran.err, "[Velmora] Невозможно записать файл \"" + out +
                               "\": No space left on device. Декодированный текст выведен в окно INFO.\n")
            << keep;
        EXPECT_EQ(test::readAll(out), keep ? before : "");
        EXPECT_TRUE(ran.out.starts_with("\r\n INPUT MESSAGE:  " + message + "\r\n")) << ran.out;
        EXPECT_TRUE(ran.out.ends_with(" END OF OPTIONAL PARAMETERS\r\n")) << ran.out;
    }
    const std::string stdoutFile = dir.file("stdout.txt");
    const Ran ran = startCli({"--lang", "en", message}, Stdout::File, RLIM_INFINITY, stdoutFile, zeroWrites(stdoutFile));
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "velmora-cli: No space left on device\n");
    EXPECT_EQ(test::readAll(stdoutFile), "");
}

// A Keep-data run whose write fails keeps the file's lock until it has taken its bytes
// back: another run, waiting for the lock and taking it the moment it is let go after
// the failed write, appends after the cut. The file then holds its earlier text and the
// other run's text, with no torn piece between them, and the failed run's text is whole
// on stdout, from its start.
TEST(Cli, AnotherRunAppendsOnlyAfterAFailedRunsTakeBack) {
    test::TempDir dir;
    std::string many;
    while (many.size() < 60000) many += sampleReport();
    const std::string report = dir.write("rrn.txt", many);
    const std::string log = dir.file("log.txt");
    const std::vector<std::string> failing{"--lang", "en", "--keep", "--output", log, "--report", report};
    const std::vector<std::string> other{"--lang", "en", "--keep", "--output", log, "C581400030D3000616140129010100"};
    // What each run appends to an empty file on its own.
    const auto alone = [&](const std::vector<std::string>& args) {
        dir.write("log.txt", "");
        EXPECT_EQ(startCli(args, Stdout::DevNull).status, 0);
        return test::readAll(log);
    };
    const std::string failingText = alone(failing);
    const std::string otherText = alone(other);
    ASSERT_GT(failingText.size(), std::size_t{65536}) << "the failing write is not the last";
    const std::string before = "BEFORE\r\n";
    dir.write("log.txt", before);
    const Preload otherAtUnlock{VELMORA_RUN_AT_UNLOCK,
                                {{"VELMORA_UNLOCK_FILE", log}, {"VELMORA_UNLOCK_RUN", cliCommand(other)}}};
    const Ran ran = startCli(failing, Stdout::Read, before.size() + 1000, {}, otherAtUnlock);
    EXPECT_EQ(ran.status, 1);
    EXPECT_TRUE(ran.err.starts_with("[Velmora] Невозможно записать файл \"" + log + "\": File too large.")) << ran.err;
    const std::string file = test::readAll(log);
    EXPECT_TRUE(file == before + otherText) << file.size() << " bytes in the file";
    // At least the piece whose write failed, from the run's first byte.
    EXPECT_GE(ran.out.size() + 2, std::size_t{65536}) << ran.out.size() << " bytes on stdout";
    EXPECT_TRUE(failingText.starts_with(ran.out)) << ran.out.size() << " bytes on stdout";
}

}  // namespace
}  // namespace velmora
