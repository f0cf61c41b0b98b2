// The small handlers of the main window's controls: option groups, enabling,
// locking, focus, the output file dialog, the menu and "&Close".
#include "shell/common.h"
#include "shell/shell.h"

namespace velmora {

namespace {
constexpr std::string_view kOutputFilterClick = "Text (*.txt)| *.txt";
constexpr std::string_view kOutputFilterKey = "Text (*.*)| *.txt*";

void focusMessage(DECODER& d) { d.ctl.focus = Control::txtMessage; }

// The filter is stored before the dialog opens, so it stays recorded even when the dialog is
// cancelled. Focus returns to the message box either way.
void chooseOutputFile(DECODER& d, std::string_view filter) {
    d.ctl.dialog1Filter = std::string(filter);
    // A cancelled dialog (no name) changes nothing: the file chosen before stays chosen.
    if (std::string chosen = d.platform().fileDialog(filter, FileDialogPurpose::Output); !chosen.empty()) {
        // The chosen path also becomes the option's tip text, so the tip names the file that will
        // be written.
        d.ctl.dialog1FileName = chosen;
        d.ctl.optOUTPUTTip = std::move(chosen);
    }
    focusMessage(d);
}
}  // namespace

void Form_Activate(DECODER& d) { focusMessage(d); }
void Form_Click(DECODER& d) { focusMessage(d); }

void chkKeep_Click(DECODER& d) {
    // This toggles between 0 and 1. Any value other than 1, such as 2, becomes 1.
    d.ctl.chkKeep = d.ctl.chkKeep == 1 ? 0 : 1;
    focusMessage(d);
}

// Unlike the other option handlers, this one leaves focus where it is.
void optSS7_Click(DECODER& d) { d.ctl.type = MsgType::Isup; }

void optDSS_Click(DECODER& d) {
    d.ctl.type = MsgType::Dss1;
    focusMessage(d);
}
void optDSS_KeyPress(DECODER& d, int) { optDSS_Click(d); }

void optE_Click(DECODER& d) {
    d.ctl.lang = Lang::En;
    focusMessage(d);
    // The language choice also switches the ISUP option's tip to the matching text.
    d.ctl.optSS7Tip = std::string(kTipIsup);
}
void optE_KeyPress(DECODER& d, int) { optE_Click(d); }

void optR_Click(DECODER& d) {
    d.ctl.lang = Lang::Ru;
    d.ctl.optSS7Tip = std::string(kTipIsupR);
    focusMessage(d);
}
void optR_KeyPress(DECODER& d, int) { optR_Click(d); }

// Single-message input starts with an empty, unlocked message box. The input-file button is
// disabled and cmdAs is enabled.
void optSINGLE_Click(DECODER& d) {
    d.ctl.input = InputKind::Single;
    focusMessage(d);
    setBoxText(d.txtMessage(), {});
    d.ctl.cmdINPUTEnabled = false;
    d.ctl.cmdAsEnabled = true;
    d.txtMessage().locked = false;
}
void optSINGLE_KeyPress(DECODER& d, int) { optSINGLE_Click(d); }

void optS_Click(DECODER& d) {
    d.ctl.output = OutputKind::Screen;
    focusMessage(d);
    d.ctl.cmdSelEnabled = false;
    d.ctl.cmdAsEnabled = true;
}
void optS_KeyPress(DECODER& d, int) { optS_Click(d); }

// The output window is loaded here but kept hidden.
void optOUTPUT_Click(DECODER& d) {
    d.ctl.output = OutputKind::File;
    focusMessage(d);
    d.ctl.cmdSelEnabled = true;
    loadOutputWindow(d);
    d.INFORM().visible = false;
}
void optOUTPUT_KeyPress(DECODER& d, int) { optOUTPUT_Click(d); }

void cmdSel_Click(DECODER& d) { chooseOutputFile(d, kOutputFilterClick); }
void cmdSel_KeyPress(DECODER& d, int) { chooseOutputFile(d, kOutputFilterKey); }

// Each window's state is reset to its default, so the next use starts afresh.
void unloadWindow(DECODER& d, Window window) {
    switch (window) {
    case Window::Output: d.ctl.INFORM = {}; break;
    case Window::Help: d.ctl.frmDESCR = {}; break;
    case Window::SampleReport: d.ctl.frmRRN = {}; break;
    case Window::About: d.ctl.frmAbout = {}; break;
    case Window::Picture: d.ctl.frmI = {}; break;
    }
}

void cmdCancel_Click(DECODER& d) {
    Platform& p = d.platform();
    // The main window is marked not loaded before the platform unloads it.
    d.ctl.mainLoaded = false;
    p.unloadMain();
    // A window not created yet is created and unloaded at once.
    for (Window w : {Window::Output, Window::SampleReport, Window::Help}) {
        unloadWindow(d, w);
        p.unload(w);
    }
}
void cmdCancel_KeyPress(DECODER& d, int) { cmdCancel_Click(d); }

void itmProgram_Click(DECODER& d) { d.ctl.frmDESCR = {true, true}; }

void itmAuthor_Click(DECODER& d) {
    // The state is set before the modal show and reset once showModal returns.
    d.ctl.frmAbout = {true, true};
    d.platform().showModal(Window::About);
    unloadWindow(d, Window::About);
}

void RRN_Click(DECODER& d) { d.ctl.frmRRN = {true, true}; }

void Image1_Click(DECODER& d) {
    d.ctl.frmI = {true, true};
    d.platform().showModal(Window::Picture);
    unloadWindow(d, Window::Picture);
}

}  // namespace velmora
