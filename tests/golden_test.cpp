// Golden texts: whole decoded messages, checked byte for byte. Each file
// tests/data/**/*.golden holds one case:
//
//   # comment lines
//   args: --lang en C581400030D3000616140129010100
//   exit: 1                      (optional; 0 when absent)
//   stderr:                      (optional; the message boxes, one "[TITLE] PROMPT" a line)
//   [Velmora] ...
//   stdout:
//   <the output window's text, one line a line; each line ends in CR LF>
//
// In args, "@sample" stands for the sample report and "@name" for tests/data/name.
// The expected texts are written by hand from the protocol tables, never captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "shell/headless.h"
#include "shell/shell.h"
#include "support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Golden {
    std::string name;
    std::vector<std::string> args;
    int exit = 0;
    bool checkErr = false;
    std::string err;
    std::string out;
};

Golden parseGolden(const fs::path& file) {
    Golden g;
    g.name = fs::relative(file, VELMORA_TEST_DATA).string();
    std::istringstream in(test::readAll(file.string()));
    std::string line;
    enum { Head, Err, Out } part = Head;
    while (std::getline(in, line)) {
        if (part == Out) {
            g.out += line + "\r\n";
        } else if (line.rfind("stdout:", 0) == 0) {
            part = Out;
        } else if (line.rfind("stderr:", 0) == 0) {
            part = Err;
            g.checkErr = true;
        } else if (part == Err) {
            g.err += line + "\n";
        } else if (line.rfind("args:", 0) == 0) {
            std::istringstream words(line.substr(5));
            for (std::string w; words >> w;) g.args.push_back(w);
        } else if (line.rfind("exit:", 0) == 0) {
            g.exit = std::stoi(line.substr(5));
        }
    }
    return g;
}

std::vector<fs::path> goldenFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(VELMORA_TEST_DATA))
        if (e.is_regular_file() && e.path().extension() == ".golden") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Golden, EveryCaseDecodesByteForByte) {
    test::TempDir dir;
    const std::string sample = dir.write("rrn121.txt", std::string(sampleReport()));
    for (const fs::path& file : goldenFiles()) {
        Golden g = parseGolden(file);
        for (std::string& a : g.args) {
            if (a == "@sample") a = sample;
            else if (a.size() > 1 && a[0] == '@') a = (fs::path(VELMORA_TEST_DATA) / a.substr(1)).string();
        }
        std::string out, err;
        const int status = runHeadless(g.args, out, err);
        EXPECT_EQ(out, g.out) << g.name;
        if (g.checkErr) {
            EXPECT_EQ(err, g.err) << g.name;
        }
        EXPECT_EQ(status, g.exit) << g.name << "\n" << err;
    }
}

}  // namespace
}  // namespace velmora
