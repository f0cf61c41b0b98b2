/*
 * Owns the model and all of its views, and turns each user action into one cycle: pull what the
 * user did from the main window into the model, run the handler, then mirror the model back into
 * every view. The secondary windows are created the first time the model marks them loaded, and
 * they then live as long as the Desktop. Modal windows exist only on runModal's stack. The
 * unloading_ flag marks closes that the program starts itself, so the windows' close handlers do
 * not report them as user closes.
 */
#include "qt/desktop.h"

#include <QApplication>

#include "qt/about_window.h"
#include "qt/help_windows.h"
#include "qt/main_window.h"
#include "qt/output_window.h"

namespace velmora::qt {

// Members are initialised in declaration order, so platform_ exists before d_ is built over it,
// and main_ is created last.
Desktop::Desktop() : platform_(*this), d_(platform_), main_(std::make_unique<DecoderWindow>(*this)) {}

Desktop::~Desktop() = default;

void Desktop::start() {
    main_->show();
    mirror();
}

void Desktop::call(const std::function<void(DECODER&)>& handler) {
    // This is a nested call, for example a click in a modal window opened by a running handler. It
    // skips pull and mirror, because pulling here would overwrite the model in the middle of that
    // handler; the outer call mirrors once it ends.
    if (depth_ > 0) {
        handler(d_);
        return;
    }
    ++depth_;
    main_->pull(d_);
    handler(d_);
    mirror();
    --depth_;
}

void Desktop::mirror() {
    const Controls& c = d_.ctl;
    // Windows are created before the views are mirrored, so a window that a handler has just
    // loaded gets its first mirror in the same pass.
    if (c.INFORM.loaded && !inform_) inform_ = std::make_unique<InformWindow>(*this);
    if (c.frmDESCR.loaded && !help_) help_ = std::make_unique<HelpWindow>(*this);
    if (c.frmRRN.loaded && !sample_) sample_ = std::make_unique<SampleReportWindow>(*this);

    main_->mirror(d_);
    if (inform_) inform_->mirror(c.INFORM);
    if (help_) help_->mirror(c.frmDESCR);
    if (sample_) sample_->mirror(c.frmRRN);
}

void Desktop::runModal(Window window) {
    if (window == Window::About) {
        AboutWindow about(*this, dialogParent());
        about.exec();
    } else if (window == Window::Picture) {
        PictureWindow picture(dialogParent());
        picture.exec();
    }
}

QWidget* Desktop::window(Window window) const {
    switch (window) {
    case Window::Output: return inform_.get();
    case Window::Help: return help_.get();
    case Window::SampleReport: return sample_.get();
    case Window::About:
    case Window::Picture: return nullptr;  // modal: closed before any other window takes input
    }
    return nullptr;
}

void Desktop::unload(Window which) {
    QWidget* w = window(which);
    if (w == nullptr) return;
    unloading_ = true;
    // close() runs the window's closeEvent synchronously, and that handler reads unloading() to
    // tell this close apart from one by the user.
    w->close();
    unloading_ = false;
}

void Desktop::unloadMain() {
    unloading_ = true;
    main_->close();
    unloading_ = false;
}

QWidget* Desktop::dialogParent() const {
    // An open modal window is preferred as the parent, so a message box raised from inside it
    // stacks above it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (main_->isVisible()) return main_.get();
    return QApplication::activeWindow();
}

}  // namespace velmora::qt
