#pragma once
// A desktop program for the window tests: its message boxes and file dialogs are
// answered here instead of by a user, and everything they showed is kept.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <deque>
#include <vector>

#include "qt/desktop.h"
#include "qt/main_window.h"
#include "services/services.h"

namespace velmora::qt::test {

struct ShownBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

struct ShownDialog {
    QString nameFilters;
    QFileDialog::AcceptMode mode;
};

// A window's outer size, frame included, which the windows' measures are of.
inline QSize outerSize(const QWidget* window) { return window->frameGeometry().size(); }
// Resizes a window as the user does by its frame, to the given outer size.
inline void resizeOuter(QWidget* window, QSize outer) {
    window->resize(outer - (window->frameGeometry().size() - window->size()));
}

// The pointer that the program has put over its windows: a Qt::CursorShape, or
// -1 for none of its own (the default pointer).
inline int pointer() {
    const QCursor* shown = QApplication::overrideCursor();
    return shown != nullptr ? static_cast<int>(shown->shape()) : -1;
}

class DesktopBench {
public:
    DesktopBench() {
        desktop.platform().presentBox = [this](QMessageBox& box) {
            boxes.push_back({box.icon(), box.windowTitle(), box.text()});
            pointerOverBoxes.push_back(pointer());
        };
        desktop.platform().presentFileDialog = [this](QFileDialog& dialog) {
            dialogs.push_back({dialog.nameFilters().join(QStringLiteral(";;")), dialog.acceptMode()});
            if (answers.empty()) return false;
            const QString answer = answers.front();
            answers.pop_front();
            if (answer.isEmpty()) return false;  // cancelled
            dialog.selectFile(answer);
            return true;
        };
        desktop.start();
    }

    template <class T>
    T* control(const char* name) {
        T* found = desktop.mainWindow().findChild<T*>(QLatin1String(name));
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    }

    // A protocol decoder that prints one line for each message it is given.
    void decodeAsLines() {
        desktop.model().isupDecoder = [](DECODER& d, std::string message) { addLine(d, "MSG " + message); };
    }

    Desktop desktop;
    std::vector<ShownBox> boxes;
    std::vector<int> pointerOverBoxes;  // pointer() while each box was shown
    std::vector<ShownDialog> dialogs;
    std::deque<QString> answers;  // for the coming file dialogs; an empty one cancels
};

}  // namespace velmora::qt::test
