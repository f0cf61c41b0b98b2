// The report path over a report of about 64000 characters: load, tokenize, close
// and decode each message, output each to a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scripted.h"
#include "shell/shell.h"

namespace {

using namespace velmora;

// The sample report's message table repeated up to just under 64000 characters.
std::string isupReport() {
    const std::string sample(sampleReport());
    const auto from = sample.find("       IAM ");
    const auto to = sample.find("       UNSOLICITED");
    const std::string table = sample.substr(from, to - from);
    std::string out = sample.substr(0, from);
    const std::string tail = sample.substr(to);
    while (out.size() + table.size() + tail.size() < 64000) out += table;
    return out + tail;
}

// A report of EDSS1 messages in the same layout: SETUP, CONNECT, DISCONNECT, RELEASE.
std::string edss1Report() {
    const std::string blocks =
        "       SETUP                SENT           0H  0M  9S  1         41\r\n"
        "\r\n"
        "       0801010504038090 A31803A983816C0C 0083343935313131 32323333700BA134\r\n"
        "       3935373635343332 31FFFFFFFFFFFFFF\r\n"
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
    while (out.size() + blocks.size() + tail.size() < 64000) out += blocks;
    return out + tail;
}

// Output to a file with "Keep data": each message is appended as it is decoded, so the
// whole report goes through (the output window would stop the run at 32000 characters).
void run(benchmark::State& state, MsgType type, Lang lang) {
    const std::string report = type == MsgType::Isup ? isupReport() : edss1Report();
    const auto dir = std::filesystem::temp_directory_path();
    const auto path = dir / "velmora-bench-report.txt";
    const auto out = dir / "velmora-bench-output.txt";
    std::ofstream(path, std::ios::binary) << report;
    double written = 0;
    for (auto _ : state) {
        std::filesystem::remove(out);
        ScriptedPlatform platform;
        DECODER d(platform);
        d.ctl.type = type;
        d.ctl.lang = lang;
        d.ctl.chkKeep = 1;
        optOUTPUT_Click(d);
        platform.dialogAnswers.push_back(out.string());
        cmdSel_Click(d);
        optINPUT_Click(d);
        platform.dialogAnswers.push_back(path.string());
        cmdINPUT_Click(d);
        cmdAs_Click(d);
        if (!platform.boxes.empty()) state.SkipWithError("the run showed a box");
        std::error_code ec;
        written = static_cast<double>(std::filesystem::file_size(out, ec));
    }
    state.counters["report_chars"] = static_cast<double>(report.size());
    state.counters["output_bytes"] = written;
    std::filesystem::remove(path);
    std::filesystem::remove(out);
}

void BM_ReportIsupRussian(benchmark::State& s) { run(s, MsgType::Isup, Lang::Ru); }
void BM_ReportIsupEnglish(benchmark::State& s) { run(s, MsgType::Isup, Lang::En); }
void BM_ReportDss1English(benchmark::State& s) { run(s, MsgType::Dss1, Lang::En); }
void BM_ReportDss1Russian(benchmark::State& s) { run(s, MsgType::Dss1, Lang::Ru); }
BENCHMARK(BM_ReportIsupRussian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportIsupEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportDss1English)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportDss1Russian)->Unit(benchmark::kMillisecond);

}  // namespace
