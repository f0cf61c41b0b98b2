#pragma once
// DECODER: the main window object. It owns the decoding state that every decoder
// reads and writes, and the model of every control of the windows (the Qt views
// mirror it; tests and velmora-cli drive it directly).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "services/text.h"

namespace velmora {

enum class MsgType { Isup, Dss1 };           // optSS7 / optDSS
enum class InputKind { Single, File };        // optSINGLE / optINPUT
enum class OutputKind { Screen, File };       // optS / optOUTPUT

// Controls of the main window that can hold the keyboard focus.
enum class Control {
    txtMessage, optSS7, optDSS, optR, optE, optSINGLE, optINPUT, cmdINPUT,
    optS, optOUTPUT, cmdSel, chkKeep, cmdAs, cmdCancel
};

struct TextBoxState {
    std::string text;         // UTF-8
    long long selStart = 0;   // characters, from 0
    long long selLength = 0;  // characters
    bool locked = false;
};

// The output window INFORM: the text box txtScreen and the slider Slid. Sizes in twips.
struct OutputWindowState {
    bool loaded = false;
    bool visible = false;
    // How many times output steps have shown the window: each one brings the window
    // up before the user, also when it is shown already.
    long long shows = 0;
    std::string text;            // txtScreen
    // Where in txtScreen's text (characters, from 0) the output of the last run begins:
    // 0 when the run replaced the text, its former length when it added to it ("Keep
    // data"). The box shows new output from there.
    long long runStart = 0;
    int fontPoints = 0;          // set to 10 by every run
    std::uint32_t color = 0;     // 0xRRGGBB; blue (0x0000FF) after every run
    int sliderMin = 4;
    int sliderMax = 10;
    int sliderValue = 6;
    long long width = 0;
    long long height = 0;
    long long textWidth = 0;
    long long textHeight = 0;
};

struct WindowState {
    bool loaded = false;
    bool visible = false;
};

inline constexpr std::string_view kTipIsupR = " ISUP-R (Q.767 White Book, ISUP-R) ";
inline constexpr std::string_view kTipIsup = " ISUP (Q.767 White Book) ";
inline constexpr std::string_view kTipDss1 = " EDSS1 (ETS 300 102-1) ";

struct Controls {
    MsgType type = MsgType::Isup;
    Lang lang = Lang::Ru;
    InputKind input = InputKind::Single;
    OutputKind output = OutputKind::Screen;
    int chkKeep = 0;  // "Keep data": 0 clear, 1 set

    TextBoxState txtMessage;

    // Tooltips; those of optINPUT and optOUTPUT hold the chosen paths (empty: none).
    std::string optSS7Tip{kTipIsupR};
    std::string optDSSTip{kTipDss1};
    std::string optINPUTTip;
    std::string optOUTPUTTip;

    bool cmdINPUTEnabled = false;
    bool cmdSelEnabled = false;
    bool cmdAsEnabled = true;

    Control focus = Control::txtMessage;
    bool waitPointer = false;

    // The two file dialogs: CommonDialog1 picks the output file, CommonDialog2 the report.
    std::string dialog1Filter, dialog1FileName;
    std::string dialog2Filter, dialog2FileName;

    bool mainLoaded = true;
    OutputWindowState INFORM;
    WindowState frmDESCR, frmRRN, frmAbout, frmI;
};

class DECODER;

// A protocol decoder: takes a copy of MSGHEX and appends the message's lines.
using MessageDecoder = std::function<void(DECODER&, std::string)>;

class DECODER {
public:
    explicit DECODER(Platform& platform) : platform_(&platform) {}

    Platform& platform() const { return *platform_; }

    // ---- Controls ----------------------------------------------------------
    Controls ctl;

    bool optSS7() const { return ctl.type == MsgType::Isup; }
    bool optDSS() const { return ctl.type == MsgType::Dss1; }
    bool optE() const { return ctl.lang == Lang::En; }
    bool optR() const { return ctl.lang == Lang::Ru; }
    bool optSINGLE() const { return ctl.input == InputKind::Single; }
    bool optINPUT() const { return ctl.input == InputKind::File; }
    bool optS() const { return ctl.output == OutputKind::Screen; }
    bool optOUTPUT() const { return ctl.output == OutputKind::File; }
    int chkKeep() const { return ctl.chkKeep; }
    Lang lang() const { return ctl.lang; }
    TextBoxState& txtMessage() { return ctl.txtMessage; }
    OutputWindowState& INFORM() { return ctl.INFORM; }

    // The protocol decoders the run calls for ISUP and EDSS1; empty means the
    // built-in DEC_SS and DEC_DSS (tests put their own here to drive the run).
    MessageDecoder isupDecoder;
    MessageDecoder dss1Decoder;
    // What closes the run's output file; empty means close(2) (tests put one here that
    // fails, as a full disk or a lost network share makes it fail).
    int (*closeOutputFile)(int) = nullptr;

    // ---- Decoding state (the shared members every decoder uses) ------------
    std::string MSGHEX;   // the message being decoded: upper-case hexadecimal digits
    std::string MSGECHO;  // report input: the message as its header line echoes it
    std::string OUTTEXT;  // the decoded-output text, lines ending in CR LF
    long long ERRPOS = 0; // report input: position of the faulty message; above 0 stops the run

    // Report input: where the current message stands in txtMessage (characters,
    // from 1): its first and its last digit. 0 when not known.
    long long MSGFIRST = 0;
    long long MSGLAST = 0;

    long long POS = 1;    // walk position in MSGHEX, from 1
    std::string CODE;     // current parameter code / element identifier
    long long DLEN = 0;   // length of the current contents in hexadecimal digits
    std::string PARAM;    // contents of the current parameter or element
    std::string BITS;     // bit string made by BIN
    std::string IA5TEXT;  // the characters IA5 made

    // ---- ISUP decoder state ------------------------------------------------
    std::string ADRES;    // the address signals AdrS put in dialling order

private:
    Platform* platform_;
};

}  // namespace velmora
