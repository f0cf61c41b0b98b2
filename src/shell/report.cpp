// Report intake: choosing and loading a report, and the report path of the run:
// the tokenizer that gathers the 16-digit blocks into messages, and the close of
// each message (decode, fault stop, output).
#include "services/cut.h"
#include "shell/common.h"
#include "shell/files.h"
#include "shell/shell.h"

namespace velmora {

namespace {

constexpr std::string_view kReportFilter = "Text (*.txt*)| *.txt*";
constexpr std::string_view kTooBigPrompt = "Размер исходного файла не должен превышать 64 KB.";
constexpr std::string_view kChooseReportPrompt = "Выберите исходный файл";

// A character takes at most four bytes, so a file of more bytes than this holds
// more characters than a report may; the rest of such a file is never read.
constexpr std::size_t kReportMaxBytes = 4 * kReportLimit;

// Round half to even of n / 16.
long long blocksRounded(long long n) {
    const long long q = n / 16;
    const long long r = n % 16;
    if (r > 8) return q + 1;
    if (r == 8) return q + (q % 2);
    return q;
}

// The report path: words taken from the front of the (transformed) report text,
// which is consumed through the cursor `b` up to `e`.
class Tokenizer {
public:
    explicit Tokenizer(DECODER& d) : d_(d) {
        text_ = toU32(d.txtMessage().text);
        for (char32_t& c : text_) {
            if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
            if (c == U'\r' || c == U'\n' || c == 3) c = U' ';
        }
        e_ = text_.size();
    }

    void run() {
        d_.MSGHEX.clear();
        for (;;) {
            while (b_ < e_ && text_[b_] == U' ') ++b_;
            while (e_ > b_ && text_[e_ - 1] == U' ') --e_;
            if (e_ - b_ < 16) {
                closePending();
                return;
            }
            std::size_t space = b_;
            while (space < e_ && text_[space] != U' ') ++space;
            if (space == e_) {  // the last word of the text
                if (e_ - b_ == 16 && !ROUND(b_, e_)) return;
                closePending();
                return;
            }
            if (space - b_ == 16) {
                if (!ROUND(b_, space)) return;
            } else {
                b_ = space;
                if (!closePending()) return;
            }
        }
    }

private:
    // The word step over the 16-character word [from, to). False when the run ends.
    bool ROUND(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const char32_t c = text_[i];
            if (c < 0x80 && isHexDigit(static_cast<char>(c))) {
                if (d_.MSGHEX.empty()) d_.MSGFIRST = static_cast<long long>(i) + 1;
                d_.MSGLAST = static_cast<long long>(i) + 1;
                d_.MSGHEX += static_cast<char>(c);
                continue;
            }
            b_ = to;  // the rest of the word is dropped
            // A message is closed at such a character only when it holds at least
            // two octets; fewer digits stay pending for the next message.
            if (len(d_.MSGHEX) > 3) return closeMessage();
            return true;
        }
        b_ = to;
        return true;
    }

    bool closePending() { return len(d_.MSGHEX) >= 2 ? closeMessage() : true; }

    // Closes the pending message: echo, decode, fault stop, output. False when the
    // run ends here.
    bool closeMessage() {
        const std::string copy = d_.MSGHEX;
        d_.MSGECHO.clear();
        const long long nblock = blocksRounded(len(copy));
        for (long long k = 0; k <= nblock; ++k) {
            d_.MSGECHO += ' ';
            d_.MSGECHO += mid(copy, 16 * k + 1, 16);
        }

        // With "Keep data" each message's text starts afresh; a message that adds
        // no line then has nothing to output, rather than the one before it again.
        if (d_.chkKeep() == 1) d_.OUTTEXT.clear();
        const std::size_t before = d_.OUTTEXT.size();
        decodeMessage(d_);

        if (d_.ERRPOS > 0) {
            if (d_.optS()) d_.INFORM().visible = false;
            return false;
        }
        if (d_.OUTTEXT.size() == before) return true;
        if (screenFull(d_)) return false;
        return outputStep(d_);
    }

    DECODER& d_;
    std::u32string text_;
    std::size_t b_ = 0;
    std::size_t e_ = 0;
};

}  // namespace

void loadReport(DECODER& d, const std::string& path) {
    setWait(d, true);
    std::string bytes;
    bool truncated = false;
    const FileResult r = readFileBytes(path, kReportMaxBytes, bytes, truncated);
    if (!r.ok) {
        setWait(d, false);
        d.platform().msgBox("Невозможно прочитать файл \"" + path + "\": " + r.reason, BoxStyle::Exclamation, "");
        setBoxText(d.txtMessage(), {});
        d.ctl.optINPUTTip.clear();
        return;
    }
    std::string text = decodeFileBytes(bytes);
    if (truncated || static_cast<long long>(charCount(text)) > kReportLimit) {
        d.platform().msgBox(kTooBigPrompt, BoxStyle::Information, "");
        setWait(d, false);
        setBoxText(d.txtMessage(), {});
        d.ctl.optINPUTTip.clear();
        return;
    }
    setBoxText(d.txtMessage(), std::move(text));
    d.ctl.focus = Control::txtMessage;
    setWait(d, false);
}

void cmdINPUT_Click(DECODER& d) {
    setBoxText(d.txtMessage(), {});
    d.ctl.dialog2Filter = std::string(kReportFilter);
    d.ctl.dialog2FileName = d.platform().fileDialog(kReportFilter, FileDialogPurpose::Report);
    if (d.ctl.dialog2FileName.empty()) {
        d.ctl.optINPUTTip.clear();
        return;
    }
    d.ctl.optINPUTTip = d.ctl.dialog2FileName;
    loadReport(d, d.ctl.optINPUTTip);
}

void cmdINPUT_KeyPress(DECODER& d, int) { cmdINPUT_Click(d); }

void optINPUT_Click(DECODER& d) {
    d.ctl.input = InputKind::File;
    d.ctl.cmdINPUTEnabled = true;
    d.txtMessage().locked = true;
    if (!d.ctl.optINPUTTip.empty()) {
        const std::string path = d.ctl.optINPUTTip;
        loadReport(d, path);
    } else {
        d.ctl.focus = Control::txtMessage;
    }
}

void optINPUT_KeyPress(DECODER& d, int) { optINPUT_Click(d); }

void reportRun(DECODER& d) {
    if (d.ctl.optINPUTTip.empty()) {
        d.platform().msgBox(kChooseReportPrompt, BoxStyle::Information, "");
        return;
    }
    if (d.optOUTPUT() && d.ctl.optOUTPUTTip.empty()) {
        d.platform().msgBox(kChooseOutputPrompt, BoxStyle::Information, "");
        return;
    }
    Tokenizer(d).run();
    d.MSGFIRST = 0;
    d.MSGLAST = 0;
}

}  // namespace velmora
