// The decode run as the main window drives it: a typed message, and every message of a
// report, for both protocols and both languages, to the output window and to a file,
// with and without "Keep data". Each benchmark reports its cost per decoded message
// ("per_msg"). The report sizes show whether the cost of a report is linear in its size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/scripted.h"
#include "shell/shell.h"

namespace {

using namespace velmora;

enum Output : int { kScreen, kFile };
enum Keep : int { kReplace, kKeep };

// Typed messages taken from everyday traffic: an initial address message with a
// dozen optional parameters, and a SETUP with its usual elements.
constexpr std::string_view kTypedIsup =
    "851A2B3C4D1F00011E2001091802070701102143658709 0A020313 13020301 2A0115 12028090 270103 "
    "2C01E0 23022313 3E0102 2803031421 C0021234";
constexpr std::string_view kTypedDss1 =
    "08 01 05 05 A1 04 03 80 90 A3 18 01 89 6C 06 01 80 31 32 33 34 70 04 A1 35 36 37";

// The sample report's message table repeated up to `chars` characters.
std::string isupReport(std::size_t chars) {
    const std::string sample(sampleReport());
    const auto from = sample.find("       IAM ");
    const auto to = sample.find("       UNSOLICITED");
    const std::string table = sample.substr(from, to - from);
    std::string out = sample.substr(0, from);
    const std::string tail = sample.substr(to);
    while (out.size() + table.size() + tail.size() < chars) out += table;
    return out + tail;
}

// A report of EDSS1 messages in the same layout: SETUP, ALERTING, CONNECT, DISCONNECT,
// RELEASE.
std::string edss1Report(std::size_t chars) {
    const std::string blocks =
        "       SETUP                SENT           0H  0M  9S  1         41\r\n"
        "\r\n"
        "       0801010504038090 A31803A983816C0C 0083343935313131 32323333700BA134\r\n"
        "       3935373635343332 31FFFFFFFFFFFFFF\r\n"
        "\r\n"
        "       ALERTING             RECEIVED       0H  0M 10S  0          7\r\n"
        "\r\n"
        "       080181011E028288 FFFFFFFFFFFFFFFF\r\n"
        "\r\n"
        "       CONNECT              RECEIVED       0H  0M 11S  0          4\r\n"
        "\r\n"
        "       08018107FFFFFFFF\r\n"
        "\r\n"
        "       DISCONNECT           RECEIVED       0H  0M 29S  1          8\r\n"
        "\r\n"
        "       0801814508028090\r\n"
        "\r\n"
        "       RELEASE              SENT           0H  0M 29S  1          8\r\n"
        "\r\n"
        "       0801014D08028090\r\n"
        "\r\n";
    std::string out = "       OBSERVATION/CALL SAMPLING\r\n       OTG SIG TYPE = EDSS1\r\n";
    const std::string tail = "       UNSOLICITED REPORT   NO = 00121\r\n";
    while (out.size() + blocks.size() + tail.size() < chars) out += blocks;
    return out + tail;
}

// The number of decoded messages in an output text: one input echo line each.
long long messagesIn(std::string_view text) {
    long long n = 0;
    for (std::string_view head : {" INPUT MESSAGE:  ", " ВВЕДЕННОЕ СООБЩЕНИЕ:  "})
        for (auto at = text.find(head); at != std::string_view::npos; at = text.find(head, at + 1)) ++n;
    return n;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One main window set up as a user sets it up: type, language, output, "Keep data".
struct Window {
    ScriptedPlatform platform;
    DECODER d{platform};
    std::filesystem::path outPath;

    Window(MsgType type, Lang lang, Output output, Keep keep, const char* name) {
        d.ctl.type = type;
        d.ctl.lang = lang;
        d.ctl.chkKeep = keep == kKeep ? 1 : 0;
        if (output == kFile) {
            outPath = std::filesystem::temp_directory_path() / (std::string("velmora-bench-") + name + ".txt");
            std::filesystem::remove(outPath);
            optOUTPUT_Click(d);
            platform.dialogAnswers.push_back(outPath.string());
            cmdSel_Click(d);
        }
    }
    ~Window() {
        if (!outPath.empty()) std::filesystem::remove(outPath);
    }

    // What the user can read after the run: the file, or the output window.
    std::string output() const { return outPath.empty() ? d.ctl.INFORM.text : readAll(outPath); }
};

void perMessage(benchmark::State& state, long long messages) {
    state.counters["msgs"] = static_cast<double>(messages);
    state.counters["per_msg"] =
        benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

// One typed message, decoded again and again.
void typed(benchmark::State& state, MsgType type, Lang lang, Output output, Keep keep) {
    Window w(type, lang, output, keep, "typed");
    w.d.ctl.txtMessage.text = std::string(type == MsgType::Isup ? kTypedIsup : kTypedDss1);
    for (auto _ : state) {
        // "Keep data" on the screen would fill the window up to its limit.
        if (output == kScreen) w.d.ctl.INFORM.text.clear();
        w.d.ctl.txtMessage.text = std::string(type == MsgType::Isup ? kTypedIsup : kTypedDss1);
        cmdAs_Click(w.d);
        if (!w.platform.boxes.empty()) state.SkipWithError("the run showed a box");
    }
    perMessage(state, 1);
}

// Every message of a report. To the screen the report is kept small enough for its text
// to stay under the output window's limit; to a file it may take all 64000 characters.
void report(benchmark::State& state, MsgType type, Lang lang, Output output, Keep keep, std::size_t chars) {
    const std::string text = type == MsgType::Isup ? isupReport(chars) : edss1Report(chars);
    const auto path = std::filesystem::temp_directory_path() / "velmora-bench-input.txt";
    std::ofstream(path, std::ios::binary) << text;
    Window w(type, lang, output, keep, "report");
    optINPUT_Click(w.d);
    w.platform.dialogAnswers.push_back(path.string());
    cmdINPUT_Click(w.d);
    for (auto _ : state) {
        if (output == kScreen) w.d.ctl.INFORM.text.clear();
        if (output == kFile) {
            // Each run starts without the file, so that both ways write the same bytes
            // (appending to the runs before would grow it; replacing would free them).
            state.PauseTiming();
            std::filesystem::remove(w.outPath);
            state.ResumeTiming();
        }
        cmdAs_Click(w.d);
        if (!w.platform.boxes.empty()) state.SkipWithError("the run showed a box");
    }
    perMessage(state, messagesIn(w.output()));
    state.counters["report_chars"] = static_cast<double>(text.size());
    std::filesystem::remove(path);
}

constexpr std::size_t kFullReport = 64000;
constexpr std::size_t kScreenReport = 4000;  // its text stays under 32000 characters

#define VELMORA_CASES(NAME, FN, ...)                                                                 \
    BENCHMARK_CAPTURE(FN, NAME##_isup_en, MsgType::Isup, Lang::En, __VA_ARGS__)->UseRealTime();        \
    BENCHMARK_CAPTURE(FN, NAME##_isup_ru, MsgType::Isup, Lang::Ru, __VA_ARGS__)->UseRealTime();        \
    BENCHMARK_CAPTURE(FN, NAME##_dss1_en, MsgType::Dss1, Lang::En, __VA_ARGS__)->UseRealTime();        \
    BENCHMARK_CAPTURE(FN, NAME##_dss1_ru, MsgType::Dss1, Lang::Ru, __VA_ARGS__)->UseRealTime()

VELMORA_CASES(screen, typed, kScreen, kReplace);
VELMORA_CASES(screen_keep, typed, kScreen, kKeep);
VELMORA_CASES(file, typed, kFile, kReplace);
VELMORA_CASES(file_keep, typed, kFile, kKeep);

VELMORA_CASES(screen, report, kScreen, kReplace, kScreenReport);
VELMORA_CASES(screen_keep, report, kScreen, kKeep, kScreenReport);
VELMORA_CASES(file, report, kFile, kReplace, kFullReport);
VELMORA_CASES(file_keep, report, kFile, kKeep, kFullReport);

// Times are wall-clock times: writing the output file is part of the cost.

// Linear cost: a report of N and of 4N characters to a file without "Keep data" (the
// case whose cost grew with the square of the report) and with it. The time per message
// of the two should be about the same.
BENCHMARK_CAPTURE(report, linear_n_file, MsgType::Isup, Lang::En, kFile, kReplace, kFullReport / 4)->UseRealTime();
BENCHMARK_CAPTURE(report, linear_4n_file, MsgType::Isup, Lang::En, kFile, kReplace, kFullReport)->UseRealTime();
BENCHMARK_CAPTURE(report, linear_n_file_keep, MsgType::Isup, Lang::En, kFile, kKeep, kFullReport / 4)->UseRealTime();
BENCHMARK_CAPTURE(report, linear_4n_file_keep, MsgType::Isup, Lang::En, kFile, kKeep, kFullReport)->UseRealTime();

}  // namespace
