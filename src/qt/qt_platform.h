#pragma once
// The platform interface on Qt: modal message boxes, the file dialogs, the wait
// pointer, and the windows' modal showing and unloading (through the Desktop).
// A handler may put a box, a dialog or a modal window before the user halfway
// through; the windows then show the model as it stands at that moment (the
// output window emptied by a run, the output shown so far), not as it stood
// before the handler began.
#include <QString>
#include <functional>

#include "platform/platform.h"

class QFileDialog;
class QMessageBox;

namespace velmora::qt {

class Desktop;

class QtPlatform : public Platform {
public:
    explicit QtPlatform(Desktop& desktop) : desktop_(desktop) {}

    void msgBox(std::string_view prompt, BoxStyle style, std::string_view title) override;
    std::string fileDialog(std::string_view filter, FileDialogPurpose purpose) override;
    void waitPointer(bool on) override;
    void showModal(Window window) override;
    void unload(Window window) override;
    void unloadMain() override;

    // How a message box is put before the user: by default it is run modal. Tests
    // put their own here to look at the box and answer it.
    std::function<void(QMessageBox&)> presentBox;
    // How a file dialog is put before the user: true when a file was chosen. By
    // default it is run modal.
    std::function<bool(QFileDialog&)> presentFileDialog;

    // A file dialog's filter in Qt's form: "Text (*.txt)| *.txt" becomes
    // "Text (*.txt) (*.txt)"; the dialog shows the description and filters by the
    // pattern.
    static QString nameFilters(std::string_view filter);
    // The suffix a save dialog adds to a bare name: the first pattern's, without
    // its wildcards ("Text (*.txt)| *.txt" and "Text (*.*)| *.txt*" give "txt").
    static QString defaultSuffix(std::string_view filter);

private:
    Desktop& desktop_;
    bool waiting_ = false;
    QString lastChoice_[2];  // the last file chosen for each purpose
};

}  // namespace velmora::qt
