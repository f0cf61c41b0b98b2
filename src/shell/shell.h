#pragma once
// The main window's logic, with no GUI in it: the handlers of every control, the
// decode run, the report intake and the output routing. The Qt views call these
// handlers and mirror the model in DECODER::ctl.
#include <optional>
#include <string>
#include <string_view>

#include "services/decoder.h"
#include "shell/files.h"

namespace velmora {

// ---- Main window DECODER ----------------------------------------------------
void Form_Activate(DECODER& d);
void Form_Click(DECODER& d);
void chkKeep_Click(DECODER& d);  // the click toggles "Keep data"
void optSS7_Click(DECODER& d);
void optDSS_Click(DECODER& d);
void optDSS_KeyPress(DECODER& d, int key);
void optE_Click(DECODER& d);
void optE_KeyPress(DECODER& d, int key);
void optR_Click(DECODER& d);
void optR_KeyPress(DECODER& d, int key);
void optSINGLE_Click(DECODER& d);
void optSINGLE_KeyPress(DECODER& d, int key);
void optINPUT_Click(DECODER& d);
void optINPUT_KeyPress(DECODER& d, int key);
void optS_Click(DECODER& d);
void optS_KeyPress(DECODER& d, int key);
void optOUTPUT_Click(DECODER& d);
void optOUTPUT_KeyPress(DECODER& d, int key);
void cmdSel_Click(DECODER& d);
void cmdSel_KeyPress(DECODER& d, int key);
void cmdINPUT_Click(DECODER& d);
void cmdINPUT_KeyPress(DECODER& d, int key);
void cmdAs_Click(DECODER& d);  // the decode run
void cmdAs_KeyPress(DECODER& d, int key);
void cmdCancel_Click(DECODER& d);
void cmdCancel_KeyPress(DECODER& d, int key);
void itmProgram_Click(DECODER& d);
void itmAuthor_Click(DECODER& d);
// A window other than the main one is unloaded (by "&Close", or by the user through
// its title-bar button): its contents are gone, its next use creates it afresh.
void unloadWindow(DECODER& d, Window window);

// ---- The decode run's parts -------------------------------------------------
// What a decode run carries from one output step to the next.
struct RunOutput {
    explicit RunOutput(OutputFile::Closer closer = nullptr) : file(closer) {}
    OutputFile file;  // the output file, opened by the first step
    // The output window's text as the run has counted it. During a run the text only
    // grows (each step adds to it, or replaces it by the run's text so far), so a step
    // counts only the characters after the first `countedBytes` bytes.
    std::size_t countedBytes = 0;
    std::size_t countedChars = 0;
    // Once the output file has failed: how much of the output window's text stays before
    // the text that did not reach the file.
    std::optional<std::size_t> windowKept;
};

// Decodes MSGHEX with the chosen protocol's decoder, then empties MSGHEX.
void decodeMessage(DECODER& d);
// Shows OUTTEXT in the output window or puts it in the run's output file. Once the file
// has failed (its box names it), what it did not get shows in the output window, and so
// does the rest of the run.
void outputStep(DECODER& d, RunOutput& run);
// With screen output, or once the output file has failed: true, after the " Размер
// данных ..." box, when the output window already holds more than 32000 characters.
bool screenFull(DECODER& d, RunOutput& run);
// The report path of the run (File input).
void reportRun(DECODER& d, RunOutput& run);
// Reads the report at `path` into txtMessage (the 64000-character limit applies).
void loadReport(DECODER& d, const std::string& path);

// ---- Output window INFORM ---------------------------------------------------
void loadOutputWindow(DECODER& d);  // created on first use: Form_Load
void INFORM_Form_Resize(DECODER& d);
void Slid_Change(DECODER& d, int value);

// ---- Help, sample-report and About windows ---------------------------------
void RRN_Click(DECODER& d);
void Image1_Click(DECODER& d);
// Text box size in a window: the window's size less the margin, never negative.
long long fitted(long long windowSize, long long margin);

// ---- Fixed texts ------------------------------------------------------------
inline constexpr long long kScreenLimit = 32000;   // characters in the output window
inline constexpr long long kReportLimit = 64000;   // characters in a report
// What separates the words of a report: blanks, line breaks and characters of code 3.
inline constexpr std::string_view kReportBlanks = " \r\n\x03";
std::string_view sampleReport();  // the "RRN=121" sample, lines ending in CR LF
std::string_view helpText();      // the help window's text, lines ending in CR LF
std::string versionText();        // "Version " and the program's version, as the About window shows it

}  // namespace velmora
