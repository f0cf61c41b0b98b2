// The decode run: typed input, the output step and the routing to the window or a file.
#include <algorithm>

#include "edss1/edss1.h"
#include "isup/isup.h"
#include "services/cut.h"
#include "shell/common.h"
#include "shell/files.h"
#include "shell/shell.h"

namespace velmora {

namespace {

constexpr std::string_view kBadCharPrompt = "Допустимые информационные символы: 0-9, A-F";
constexpr std::string_view kBadCharTitle = "Некорректный ввод сообщения";
constexpr std::string_view kScreenFullPrompt = " Размер данных не должен превышать 34 КБ";
constexpr std::string_view kScreenFullTitle = "  Превышение объема информации";

// Removes the typed text's leading and trailing blanks (blanks only, not tabs or
// line breaks). The caret and the selection stay on the characters they were on,
// or at the nearer end of the text when those were blanks that went.
void trimBlanks(TextBoxState& box) {
    const std::string_view s = box.text;
    const auto first = s.find_first_not_of(' ');
    const auto kept =
        first == std::string_view::npos ? std::string_view() : s.substr(first, s.find_last_not_of(' ') - first + 1);
    if (kept.size() == s.size()) return;
    const auto lead = static_cast<long long>(first == std::string_view::npos ? s.size() : first);
    const auto length = static_cast<long long>(charCount(kept));
    auto within = [&](long long at) { return std::clamp(at - lead, 0LL, length); };
    const long long start = within(box.selStart);
    const long long end = within(box.selStart + box.selLength);
    box.text = std::string(kept);
    box.selStart = start;
    box.selLength = end - start;
}

}  // namespace

bool screenFull(DECODER& d, RunOutput& run) {
    if (!d.optS() && !run.file.failed()) return false;
    const std::string_view text = d.INFORM().text;
    // Counted afresh when the text is shorter than what was counted, or when the count
    // might have stopped inside a character.
    if (run.countedBytes > text.size() ||
        (run.countedBytes > 0 && static_cast<unsigned char>(text[run.countedBytes - 1]) >= 0x80)) {
        run.countedBytes = 0;
        run.countedChars = 0;
    }
    run.countedChars += charCount(text.substr(run.countedBytes));
    run.countedBytes = text.size();
    if (static_cast<long long>(run.countedChars) <= kScreenLimit) return false;
    d.platform().msgBox(kScreenFullPrompt, BoxStyle::Exclamation, kScreenFullTitle);
    return true;
}

namespace {

// A typed message: the text is trimmed and checked, then decoded as one message and
// output once (after the output window's size test).
void typedRun(DECODER& d, RunOutput& run) {
    TextBoxState& box = d.txtMessage();
    trimBlanks(box);

    std::string hex;
    hex.reserve(box.text.size());
    for (char c : box.text)
        if (c != ' ' && c != '\r' && c != '\n') hex += c;
    d.MSGHEX = upperAscii(hex);

    for (char32_t c : toU32(d.MSGHEX)) {
        if (c >= 0x80 || !isHexDigit(static_cast<char>(c))) {
            d.platform().msgBox(kBadCharPrompt, BoxStyle::Exclamation, kBadCharTitle);
            d.ctl.focus = Control::txtMessage;
            d.MSGHEX.clear();
            return;
        }
    }

    if (d.optOUTPUT() && d.ctl.optOUTPUTTip.empty()) {
        d.platform().msgBox(kChooseOutputPrompt, BoxStyle::Information, "");
        d.MSGHEX.clear();
        return;
    }

    d.MSGFIRST = 0;
    d.MSGLAST = 0;
    decodeMessage(d);

    if (!screenFull(d, run)) outputStep(d, run);
}

}  // namespace


void decodeMessage(DECODER& d) {
    if (d.optSS7()) {
        if (d.isupDecoder) d.isupDecoder(d, d.MSGHEX);
        else DEC_SS(d, d.MSGHEX);
    } else if (d.optDSS()) {
        if (d.dss1Decoder) d.dss1Decoder(d, d.MSGHEX);
        else DEC_DSS(d, d.MSGHEX);
    }
    d.MSGHEX.clear();
}

namespace {

// An output step shows the output window.
OutputWindowState& showWindow(DECODER& d) {
    loadOutputWindow(d);
    OutputWindowState& w = d.INFORM();
    w.visible = true;
    ++w.shows;
    return w;
}

// The text goes to the output window: it replaces the window's text or, with
// "Keep data", is added to it.
void toWindow(DECODER& d, std::string_view text) {
    OutputWindowState& w = showWindow(d);
    if (d.chkKeep() == 1)
        w.text += text;
    else
        w.text = text;
}

// Once the output file has failed, the text that did not reach it shows in the output
// window: after what the window held before (with "Keep data"), or in its place.
void showUnwritten(DECODER& d, RunOutput& run) {
    OutputWindowState& w = showWindow(d);
    if (!run.windowKept) run.windowKept = d.chkKeep() == 1 ? w.text.size() : 0;
    w.text.resize(*run.windowKept);
    w.text += run.file.unwritten();
}

// The output file could not be opened or written: the text it did not get goes to the
// output window, shown before the box that says so, and the rest of the run follows it.
void fileFault(DECODER& d, RunOutput& run, const FileResult& r) {
    showUnwritten(d, run);
    d.platform().msgBox("Невозможно записать файл \"" + d.ctl.optOUTPUTTip + "\": " + r.reason +
                            ". Декодированный текст выведен в окно INFO.",
                        BoxStyle::Exclamation, "");
}

}  // namespace

void outputStep(DECODER& d, RunOutput& run) {
    if (d.optS()) {
        toWindow(d, d.OUTTEXT);
        return;
    }
    if (!d.optOUTPUT()) return;
    const bool failedBefore = run.file.failed();
    if (!failedBefore) {
        loadOutputWindow(d);
        d.INFORM().visible = false;
    }
    const FileResult r = run.file.step(d.ctl.optOUTPUTTip, d.OUTTEXT, d.chkKeep() == 1);
    if (!r.ok) fileFault(d, run, r);
    else if (failedBefore) showUnwritten(d, run);
}

void cmdAs_Click(DECODER& d) {
    d.ctl.focus = Control::txtMessage;
    loadOutputWindow(d);
    d.INFORM().fontPoints = 10;
    d.INFORM().color = 0x0000FF;
    setWait(d, true);
    d.ERRPOS = 0;
    d.OUTTEXT.clear();
    if (d.optS() && d.chkKeep() == 0) d.INFORM().text.clear();

    RunOutput run(d.closeOutputFile);
    // With "Keep data" the run's output goes after the text the window keeps; the
    // count of that text serves the 32000-character test as well.
    if (d.chkKeep() == 1) {
        run.countedBytes = d.INFORM().text.size();
        run.countedChars = charCount(d.INFORM().text);
    }
    d.INFORM().runStart = static_cast<long long>(run.countedChars);
    if (d.optSINGLE())
        typedRun(d, run);
    else if (d.optINPUT())
        reportRun(d, run);
    if (const FileResult r = run.file.finish(); !r.ok) fileFault(d, run, r);

    setWait(d, false);
}

void cmdAs_KeyPress(DECODER& d, int) { cmdAs_Click(d); }

}  // namespace velmora
