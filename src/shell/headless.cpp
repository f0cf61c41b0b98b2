#include "shell/headless.h"

#include <algorithm>

#include "platform/scripted.h"
#include "services/text.h"
#include "shell/shell.h"

namespace velmora {

namespace {
constexpr std::string_view kUsage =
    "usage: velmora-cli [--type isup|dss1] [--lang ru|en] [--report FILE] [--output FILE] [--keep] [HEX...]\n"
    "       velmora-cli --help | -h\n";

struct Options {
    MsgType type = MsgType::Isup;
    Lang lang = Lang::Ru;
    std::string report;
    std::string output;
    bool keep = false;
    bool help = false;  // --help or -h: the usage, and nothing run
    std::vector<std::string> hex;
};

// Parses the arguments; false for bad usage (with the reason in `why`).
bool parse(const std::vector<std::string>& args, Options& o, std::string& why) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                why = "missing value after " + a;
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--type") {
            if (!value(v)) return false;
            if (v == "isup") o.type = MsgType::Isup;
            else if (v == "dss1") o.type = MsgType::Dss1;
            else { why = "unknown type " + v; return false; }
        } else if (a == "--lang") {
            if (!value(v)) return false;
            if (v == "ru") o.lang = Lang::Ru;
            else if (v == "en") o.lang = Lang::En;
            else { why = "unknown language " + v; return false; }
        } else if (a == "--report") {
            if (!value(o.report)) return false;
            if (o.report.empty()) { why = "empty report path"; return false; }
        } else if (a == "--output") {
            if (!value(o.output)) return false;
            if (o.output.empty()) { why = "empty output path"; return false; }
        } else if (a == "--keep") {
            o.keep = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
            return true;
        } else if (a.size() > 1 && a[0] == '-') {
            // No hexadecimal message begins with a hyphen: an option this driver does not know.
            why = "unknown option " + a;
            return false;
        } else {
            o.hex.push_back(a);
        }
    }
    if (!o.report.empty() && !o.hex.empty()) {
        why = "give either --report or a typed message, not both";
        return false;
    }
    return true;
}
}  // namespace

int runHeadless(const std::vector<std::string>& args, std::string& out, std::string& err) {
    Options o;
    std::string why;
    if (!parse(args, o, why)) {
        err += "velmora-cli: " + why + "\n";
        err += kUsage;
        return 2;
    }
    if (o.help) {
        out += kUsage;
        return 0;
    }

    ScriptedPlatform platform;
    platform.onBox = [&](const RecordedBox& box) {
        err += "[";
        err += shownTitle(box.title);
        err += "] ";
        err += box.prompt;
        err += "\n";
    };

    DECODER d(platform);
    // The user's choices, made through the window's own handlers.
    if (o.type == MsgType::Dss1) optDSS_Click(d);
    if (o.lang == Lang::En) optE_Click(d);
    if (!o.output.empty()) {
        optOUTPUT_Click(d);
        platform.dialogAnswers.push_back(o.output);
        cmdSel_Click(d);
    }
    if (o.keep) chkKeep_Click(d);
    if (!o.report.empty()) {
        optINPUT_Click(d);
        platform.dialogAnswers.push_back(o.report);
        cmdINPUT_Click(d);
    } else {
        std::string typed;
        for (const std::string& h : o.hex) {
            if (!typed.empty()) typed += ' ';
            typed += h;
        }
        d.txtMessage().text = typed;
    }

    cmdAs_Click(d);

    // A report message cut short: the window selects it; here its place is named.
    if (d.optINPUT() && d.ERRPOS > 0) {
        const TextBoxState& box = d.txtMessage();
        const std::size_t from = byteOffsetOfChar(box.text, static_cast<std::size_t>(d.ERRPOS - 1));
        const std::size_t to =
            byteOffsetOfChar(box.text, static_cast<std::size_t>(d.ERRPOS - 1 + std::clamp(box.selLength, 0LL, 16LL)));
        // Its first block: up to 16 characters, and never past the end of their word.
        std::string_view block = std::string_view(box.text).substr(from, to - from);
        block = block.substr(0, block.find_first_of(kReportBlanks));
        err += "velmora-cli: the faulty message begins at character " + std::to_string(d.ERRPOS) +
               " of the report: " + std::string(block) + "\n";
    }

    // Screen output: the window's final text. File output whose write failed shows
    // the decoded text in the window instead; that goes out too.
    if (d.optS() || d.INFORM().visible) out += d.INFORM().text;
    // Any box, a notice among them, means the run did not do all that was asked.
    return platform.boxes.empty() ? 0 : 1;
}

}  // namespace velmora
