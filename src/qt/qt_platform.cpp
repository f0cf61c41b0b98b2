#include "qt/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "qt/desktop.h"
#include "qt/look.h"

namespace velmora::qt {

namespace {

// While a box or a dialog waits for the user during a run, the pointer over it is
// the ordinary one.
class OrdinaryPointer {
public:
    explicit OrdinaryPointer(bool waiting) : active_(waiting) {
        if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~OrdinaryPointer() {
        if (active_) QApplication::restoreOverrideCursor();
    }
    OrdinaryPointer(const OrdinaryPointer&) = delete;
    OrdinaryPointer& operator=(const OrdinaryPointer&) = delete;

private:
    bool active_;
};

}  // namespace

QString QtPlatform::nameFilters(std::string_view filter) {
    const QStringList parts = qtText(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString QtPlatform::defaultSuffix(std::string_view filter) {
    const QStringList parts = qtText(filter).split(QLatin1Char('|'));
    if (parts.size() < 2) return {};
    const QStringList patterns = parts[1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (patterns.isEmpty()) return {};
    QString pattern = patterns[0].trimmed();
    if (!pattern.startsWith(QStringLiteral("*."))) return {};
    pattern = pattern.mid(2);
    pattern.remove(QLatin1Char('*'));
    if (pattern.isEmpty() || pattern.contains(QLatin1Char('?')) || pattern.contains(QLatin1Char('['))) return {};
    return pattern;
}

void QtPlatform::msgBox(std::string_view prompt, BoxStyle style, std::string_view title) {
    desktop_.mirror();
    QMessageBox box(style == BoxStyle::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
                    qtText(shownTitle(title)), qtText(prompt), QMessageBox::Ok, desktop_.dialogParent());
    box.setTextFormat(Qt::PlainText);
    OrdinaryPointer pointer(waiting_);
    if (presentBox)
        presentBox(box);
    else
        box.exec();
}

std::string QtPlatform::fileDialog(std::string_view filter, FileDialogPurpose purpose) {
    desktop_.mirror();
    QFileDialog dialog(desktop_.dialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(nameFilters(filter));
    QString& last = lastChoice_[purpose == FileDialogPurpose::Report ? 0 : 1];
    if (purpose == FileDialogPurpose::Report) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        // The output file may be new; an existing one is replaced or, with "Keep
        // data", appended to, so nothing is asked before choosing it.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A bare name gets the filter's suffix: "out" is written as "out.txt".
        dialog.setDefaultSuffix(defaultSuffix(filter));
    }
    if (!last.isEmpty()) dialog.selectFile(last);

    OrdinaryPointer pointer(waiting_);
    const bool chosen = presentFileDialog ? presentFileDialog(dialog) : dialog.exec() == QDialog::Accepted;
    const QString path = chosen ? dialog.selectedFiles().value(0) : QString();
    if (path.isEmpty()) return {};  // cancelled: no file chosen
    last = path;
    return QFile::encodeName(path).toStdString();
}

void QtPlatform::waitPointer(bool on) {
    if (on == waiting_) return;
    waiting_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::showModal(Window window) {
    desktop_.mirror();
    desktop_.runModal(window);
}

void QtPlatform::unload(Window window) { desktop_.unload(window); }

void QtPlatform::unloadMain() { desktop_.unloadMain(); }

}  // namespace velmora::qt
