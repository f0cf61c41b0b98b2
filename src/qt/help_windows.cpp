#include "qt/help_windows.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "qt/desktop.h"
#include "qt/look.h"
#include "qt/main_window.h"
#include "shell/shell.h"

namespace velmora::qt {

namespace {

constexpr double kTextPoints = 9.75;
// The text boxes' margins: the window's size less these is the box's (twips).
constexpr long long kHelpMarginHeight = 750;
constexpr long long kSampleMarginHeight = 400;
constexpr long long kMarginWidth = 150;
// First sizes of the windows (pixels, outer).
constexpr QSize kHelpSize{800, 560};
constexpr QSize kSampleSize{760, 640};

QPlainTextEdit* fixedTextBox(QWidget* parent, const char* name, std::string_view contents, const QColor& color) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    setUpTextBox(box, true);
    box->setFont(sansFont(kTextPoints, true));
    setTextColor(box, color);
    box->setPlainText(qtText(contents));
    return box;
}

// Fits a text box to its window: the window's outer size less the margins, never
// less than nothing.
void fit(QPlainTextEdit* box, const QWidget* window, long long marginHeight) {
    const QSize outer = outerSize(window);
    box->resize(px(fitted(twips(outer.width()), kMarginWidth)), px(fitted(twips(outer.height()), marginHeight)));
}

// Shows or hides a window as the model says; a window shown for the first time
// is placed beside `anchor`.
void showAsModel(QWidget* window, const WindowState& w, bool& placed, const QWidget* anchor) {
    if (w.visible && !window->isVisible()) {
        if (!placed) placeBeside(window, anchor);
        placed = true;
        window->show();
        window->raise();
    } else if (!w.visible && window->isVisible()) {
        window->hide();
    }
}

}  // namespace

HelpWindow::HelpWindow(Desktop& desktop) : desktop_(desktop) {
    setObjectName(QStringLiteral("frmDESCR"));
    setWindowTitle(QStringLiteral("About ") + qtText(kProgramTitle));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    txtDESCR_ = fixedTextBox(client, "txtDESCR", helpText(), kDarkBlue);
    txtDESCR_->move(0, 0);

    QAction* rrn = menuBar()->addAction(QStringLiteral("RRN=121"));
    rrn->setObjectName(QStringLiteral("RRN"));
    connect(rrn, &QAction::triggered, this, [this] {
        desktop_.call(RRN_Click);
        if (SampleReportWindow* sample = desktop_.sampleReportWindow()) bringUp(sample);
    });
    resize(kHelpSize);
}

void HelpWindow::mirror(const WindowState& w) { showAsModel(this, w, placed_, &desktop_.mainWindow()); }

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fit(txtDESCR_, this, kHelpMarginHeight);
}

void HelpWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fit(txtDESCR_, this, kHelpMarginHeight);
}

void HelpWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fit(txtDESCR_, this, kHelpMarginHeight);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    if (!desktop_.unloading()) desktop_.call([](DECODER& d) { unloadWindow(d, Window::Help); });
    QMainWindow::closeEvent(event);
}

SampleReportWindow::SampleReportWindow(Desktop& desktop) : QWidget(nullptr, Qt::Window), desktop_(desktop) {
    setObjectName(QStringLiteral("frmRRN"));
    setWindowTitle(QStringLiteral(" RRN=121"));
    txtRRN_ = fixedTextBox(this, "txtRRN", sampleReport(), kBlue);
    txtRRN_->move(0, 0);
    resize(kSampleSize);
}

void SampleReportWindow::mirror(const WindowState& w) {
    QWidget* anchor = desktop_.helpWindow();
    showAsModel(this, w, placed_, anchor != nullptr ? anchor : &desktop_.mainWindow());
}

void SampleReportWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit(txtRRN_, this, kSampleMarginHeight);
}

void SampleReportWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fit(txtRRN_, this, kSampleMarginHeight);
}

void SampleReportWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fit(txtRRN_, this, kSampleMarginHeight);
}

void SampleReportWindow::closeEvent(QCloseEvent* event) {
    if (!desktop_.unloading()) desktop_.call([](DECODER& d) { unloadWindow(d, Window::SampleReport); });
    QWidget::closeEvent(event);
}

}  // namespace velmora::qt
