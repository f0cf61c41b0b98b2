#pragma once
// A desktop program for the window tests: its message boxes and file dialogs are
// answered here instead of by a user, and everything they showed is kept.
#include <QApplication>
#include <QFileDialog>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <deque>
#include <vector>

#include "qt/desktop.h"
#include "qt/main_window.h"
#include "qt/output_window.h"
#include "services/services.h"

namespace velmora::qt::test {

struct ShownBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    // What the output window showed while the box was up.
    bool outputShown;
    QString outputText;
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

// The output window's text that a golden case under tests/data expects (its
// "stdout:" part), as the window's text box shows it: one line break a line.
inline QString goldenOutput(const QString& name) {
    QFile file(QStringLiteral(VELMORA_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(name));
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("\nstdout:\n"));
    if (at < 0) qFatal("no stdout in %s", qPrintable(name));
    return text.mid(at + 9);
}

class DesktopBench {
public:
    DesktopBench() {
        desktop.platform().presentBox = [this](QMessageBox& box) {
            const QWidget* output = desktop.outputWindow();
            const auto* screen = output != nullptr ? output->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen")) : nullptr;
            boxes.push_back({box.icon(), box.windowTitle(), box.text(), output != nullptr && output->isVisible(),
                             screen != nullptr ? screen->toPlainText() : QString()});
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
