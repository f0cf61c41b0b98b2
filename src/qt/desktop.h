#pragma once
// The desktop program: the shell model DECODER over the Qt platform, and the views
// of its windows. Every click or key press goes to the model's handler through
// call(), which first takes in what the user did in the views (typed text,
// selection, focus) and afterwards makes every view show the model again.
#include <functional>
#include <memory>

#include "qt/qt_platform.h"
#include "services/decoder.h"

class QWidget;

namespace velmora::qt {

class DecoderWindow;
class InformWindow;
class HelpWindow;
class SampleReportWindow;

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    DECODER& model() { return d_; }
    QtPlatform& platform() { return platform_; }

    // Shows the main window, as the program does when it starts.
    void start();

    // Runs a handler of the model on behalf of a view. A handler that another
    // handler sets off while it runs (a click inside a modal window) runs directly.
    void call(const std::function<void(DECODER&)>& handler);
    bool inHandler() const { return depth_ > 0; }

    // Makes every view show the model.
    void mirror();

    DecoderWindow& mainWindow() { return *main_; }
    InformWindow* outputWindow() { return inform_.get(); }    // none before its first use
    HelpWindow* helpWindow() { return help_.get(); }
    SampleReportWindow* sampleReportWindow() { return sample_.get(); }

    // What the platform does with the windows.
    void runModal(Window window);
    void unload(Window window);
    void unloadMain();
    // The parent of a message box or a file dialog.
    QWidget* dialogParent() const;
    // True while the program itself closes a window (not the user).
    bool unloading() const { return unloading_; }

private:
    QWidget* window(Window window) const;

    QtPlatform platform_;
    DECODER d_;
    std::unique_ptr<DecoderWindow> main_;
    std::unique_ptr<InformWindow> inform_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<SampleReportWindow> sample_;
    int depth_ = 0;
    bool unloading_ = false;
};

}  // namespace velmora::qt
