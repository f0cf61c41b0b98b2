// The report path over a report of about 64000 characters: load, tokenize, close
// and decode each message, output to the window.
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
std::string bigReport() {
    const std::string sample(sampleReport());
    const auto from = sample.find("       IAM ");
    const auto to = sample.find("       UNSOLICITED");
    const std::string table = sample.substr(from, to - from);
    std::string out = sample.substr(0, from);
    const std::string tail = sample.substr(to);
    while (out.size() + table.size() + tail.size() < 64000) out += table;
    return out + tail;
}

void run(benchmark::State& state, MsgType type, Lang lang, int keep) {
    const auto path = std::filesystem::temp_directory_path() / "velmora-bench-report.txt";
    const std::string report = bigReport();
    std::ofstream(path, std::ios::binary) << report;
    long long messages = 0;
    for (auto _ : state) {
        ScriptedPlatform platform;
        DECODER d(platform);
        d.ctl.type = type;
        d.ctl.lang = lang;
        d.ctl.chkKeep = keep;
        optINPUT_Click(d);
        platform.dialogAnswers.push_back(path.string());
        cmdINPUT_Click(d);
        cmdAs_Click(d);
        benchmark::DoNotOptimize(d.INFORM().text.data());
        messages = static_cast<long long>(d.INFORM().text.size());
    }
    state.counters["report_chars"] = static_cast<double>(report.size());
    state.counters["window_bytes"] = static_cast<double>(messages);
    std::filesystem::remove(path);
}

void BM_ReportIsupRussian(benchmark::State& s) { run(s, MsgType::Isup, Lang::Ru, 1); }
void BM_ReportIsupEnglish(benchmark::State& s) { run(s, MsgType::Isup, Lang::En, 1); }
void BM_ReportDss1English(benchmark::State& s) { run(s, MsgType::Dss1, Lang::En, 1); }
BENCHMARK(BM_ReportIsupRussian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportIsupEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportDss1English)->Unit(benchmark::kMillisecond);

}  // namespace
