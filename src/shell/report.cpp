// Report intake: choosing and loading a report, and the report path of the run:
// the tokenizer that gathers the 16-digit blocks into messages, and the close of
// each message (decode, fault stop, output).
#include <array>
#include <cstring>
#include <string_view>

#include "services/cut.h"
#include "shell/common.h"
#include "shell/files.h"
#include "shell/shell.h"

namespace velmora {

namespace {

constexpr std::string_view kReportFilter = "Text (*.txt*)| *.txt*";
constexpr std::string_view kTooBigPrompt = "Размер исходного файла не должен превышать 64 KB.";
constexpr std::string_view kChooseReportPrompt = "Выберите исходный файл";

// A character takes at most four bytes, so a file of more bytes than this (a byte-order
// mark aside) holds more characters than a report may; the rest of such a file is never read.
constexpr std::size_t kReportMaxBytes = kUtf8Bom.size() + 4 * kReportLimit;

// Round half to even of n / 16.
long long blocksRounded(long long n) {
    const long long q = n / 16;
    const long long r = n % 16;
    if (r > 8) return q + 1;
    if (r == 8) return q + (q % 2);
    return q;
}

// The report path over the report text's own bytes (UTF-8). Only ASCII characters
// matter to the words: lower-case letters count as upper-case, carriage returns, line
// feeds and characters of code 3 as blanks; any other character is one character of a
// word, however many bytes it takes. Positions and word lengths are counted in
// characters, as the error locator counts them.
class Tokenizer {
public:
    Tokenizer(DECODER& d, RunOutput& run) : d_(d), run_(run), text_(d.txtMessage().text) {
        e_ = text_.size();
        while (e_ > 0 && isBlank(text_[e_ - 1])) --e_;
        eChar_ = static_cast<long long>(charCount(text_.substr(0, e_)));
    }

    void run() {
        d_.MSGHEX.clear();
        for (;;) {
            skipBlanks();
            if (eChar_ - bChar_ < 16) {
                closePending();
                return;
            }
            // The word from b_: its end and its length in characters.
            std::size_t space = b_;
            long long chars = 0;
            while (space < e_ && !isBlank(text_[space])) {
                space += charBytes(text_, space);
                ++chars;
            }
            if (space == e_) {  // the last word of the text
                if (chars == 16 && !ROUND(space)) return;
                closePending();
                return;
            }
            if (chars == 16) {
                if (!ROUND(space)) return;
            } else {
                bChar_ += chars;
                b_ = space;
                if (!closePending()) return;
            }
        }
    }

private:
    // What a byte is to the words: a blank, a hexadecimal digit (either case), or any
    // other (a byte of a character beyond ASCII among them).
    enum Kind : unsigned char { kOther, kBlank, kDigit };
    static constexpr std::array<Kind, 256> kKinds = [] {
        std::array<Kind, 256> kinds{};
        for (unsigned char c : kReportBlanks) kinds[c] = kBlank;
        for (unsigned char c : std::string_view("0123456789ABCDEFabcdef")) kinds[c] = kDigit;
        return kinds;
    }();
    static Kind kind(char c) { return kKinds[static_cast<unsigned char>(c)]; }
    static bool isBlank(char c) { return kind(c) == kBlank; }

    static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    // Moves b_ over the blanks before the next word (a blank is one byte), eight at a
    // time across the runs of spaces that lay a report out.
    void skipBlanks() {
        static constexpr char kEightSpaces[] = "        ";
        const std::size_t from = b_;
        while (b_ + 8 <= e_ && std::memcmp(text_.data() + b_, kEightSpaces, 8) == 0) b_ += 8;
        while (b_ < e_ && isBlank(text_[b_])) ++b_;
        bChar_ += static_cast<long long>(b_ - from);
    }

    // Moves b_ over one character.
    void step() {
        b_ += charBytes(text_, b_);
        ++bChar_;
    }

    // The word step over the 16-character word from b_ to `to`. False when the run ends.
    bool ROUND(std::size_t to) {
        // Its hexadecimal digits up to the first other character (a byte of a character
        // beyond ASCII is never a digit), taken in upper case.
        std::size_t digits = b_;
        while (digits < to && kind(text_[digits]) == kDigit) ++digits;
        if (digits > b_) {
            const std::size_t n = digits - b_;
            if (d_.MSGHEX.empty()) d_.MSGFIRST = bChar_ + 1;
            d_.MSGLAST = bChar_ + static_cast<long long>(n);
            const std::size_t at = d_.MSGHEX.size();
            d_.MSGHEX.append(text_, b_, n);
            for (std::size_t k = at; k < d_.MSGHEX.size(); ++k) d_.MSGHEX[k] = upper(d_.MSGHEX[k]);
            b_ = digits;
            bChar_ += static_cast<long long>(n);
        }
        if (b_ == to) return true;
        // The rest of the word is dropped.
        while (b_ < to) step();
        // A message is closed at such a character only when it holds at least
        // two octets; fewer digits stay pending for the next message.
        if (len(d_.MSGHEX) > 3) return closeMessage();
        return true;
    }

    bool closePending() { return len(d_.MSGHEX) >= 2 ? closeMessage() : true; }

    // Closes the pending message: echo, decode, fault stop, output. False when the
    // run ends here.
    bool closeMessage() {
        const std::string_view message = d_.MSGHEX;
        d_.MSGECHO.clear();
        const long long nblock = blocksRounded(len(message));
        for (long long k = 0; k <= nblock; ++k) {
            d_.MSGECHO += ' ';
            d_.MSGECHO += mid(message, 16 * k + 1, 16);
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
        if (screenFull(d_, run_)) return false;
        outputStep(d_, run_);
        return true;
    }

    DECODER& d_;
    RunOutput& run_;
    const std::string text_;       // a copy of txtMessage's text
    std::size_t b_ = 0;            // the cursor, in bytes
    long long bChar_ = 0;          // the cursor, in characters
    std::size_t e_ = 0;            // the end of the text less its trailing blanks
    long long eChar_ = 0;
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
    if (std::string chosen = d.platform().fileDialog(kReportFilter, FileDialogPurpose::Report); !chosen.empty()) {
        d.ctl.dialog2FileName = chosen;
        d.ctl.optINPUTTip = std::move(chosen);
    }
    // A cancelled dialog (no name) keeps the report chosen before, read again as when its
    // name is chosen again, so that a change on disk is seen.
    if (d.ctl.optINPUTTip.empty()) return;
    const std::string path = d.ctl.optINPUTTip;
    loadReport(d, path);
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

void reportRun(DECODER& d, RunOutput& run) {
    if (d.ctl.optINPUTTip.empty()) {
        d.platform().msgBox(kChooseReportPrompt, BoxStyle::Information, "");
        return;
    }
    if (d.optOUTPUT() && d.ctl.optOUTPUTTip.empty()) {
        d.platform().msgBox(kChooseOutputPrompt, BoxStyle::Information, "");
        return;
    }
    // Writing the text over the report it comes from would destroy the report.
    if (d.optOUTPUT() && sameFile(d.ctl.optOUTPUTTip, d.ctl.optINPUTTip)) {
        d.platform().msgBox("Файл для записи \"" + d.ctl.optOUTPUTTip +
                                "\" совпадает с исходным файлом. Выберите другой файл для записи.",
                            BoxStyle::Exclamation, "");
        return;
    }
    Tokenizer(d, run).run();
    d.MSGFIRST = 0;
    d.MSGLAST = 0;
}

}  // namespace velmora
