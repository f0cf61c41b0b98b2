#pragma once
// What the main window's logic needs from a window system. Two implementations:
// the Qt desktop program and the scripted one (tests and velmora-cli).
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kProgramTitle = "Velmora";

// Message box styles: the exclamation and the information icon.
enum class BoxStyle : int { Exclamation = 48, Information = 64 };

// The windows besides the main one.
enum class Window { Output, Help, SampleReport, About, Picture };

// What a file dialog chooses: a report to read, or the file the output goes to
// (which need not exist yet).
enum class FileDialogPurpose { Report, Output };

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; an empty title shows the program's title.
    virtual void msgBox(std::string_view prompt, BoxStyle style, std::string_view title) = 0;

    // A file dialog with the given filter ("Text (*.txt)| *.txt"); returns the chosen
    // path, or an empty text when the user cancels it.
    virtual std::string fileDialog(std::string_view filter, FileDialogPurpose purpose) = 0;

    // The hourglass pointer over the main window, on or off.
    virtual void waitPointer(bool on) = 0;

    // Shows a modal window (About, picture); returns when the user closes it.
    virtual void showModal(Window window) = 0;

    // A window is unloaded ("&Close" unloads them in turn).
    virtual void unload(Window window) = 0;

    // The main window is unloaded: the program ends once no window is left.
    virtual void unloadMain() = 0;
};

// The title that a box shows: its own, or the program's when it has none.
inline std::string_view shownTitle(std::string_view title) { return title.empty() ? kProgramTitle : title; }

}  // namespace velmora
