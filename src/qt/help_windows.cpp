/*
 * Implements a main window holding a locked, unwrapped text box. The help window and the
 * sample-report window are two instances of it that differ only in their Look. Visibility follows
 * the model through mirror, while Placement shows the window, learns the frame the window system
 * adds, and reports the outer size. After each resize, move, show or state change, the text box is
 * refitted to that outer size less the margins, which are counted in twips. A close by the user is
 * reported to the model as an unload of this window. The help window's menu runs RRN_Click and
 * then brings the sample report to the front.
 */
#include "qt/help_windows.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "qt/desktop.h"
#include "qt/look.h"
#include "shell/shell.h"

namespace velmora::qt {

namespace {
constexpr double kTextPoints = 9.75;
constexpr long long kMarginWidth = 150;  // twips, as the heights below
}  // namespace

TextWindow::TextWindow(Desktop& desktop, Window which, const Look& look)
    : desktop_(desktop), which_(which), marginHeight_(look.marginHeight), placement_(*this, desktop.mainWindow()) {
    setObjectName(QLatin1String(look.window));
    setWindowTitle(look.caption);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    box_ = new QPlainTextEdit(client);
    box_->setObjectName(QLatin1String(look.box));
    setUpTextBox(box_, true);
    box_->setFont(sansFont(kTextPoints, true));
    setTextColor(box_, look.color);
    box_->setPlainText(qtText(look.text));
    box_->move(0, 0);
    resize(look.firstSize);
}

void TextWindow::mirror(const WindowState& w) {
    if (w.visible && !isVisible()) {
        placement_.show();
    } else if (!w.visible && isVisible()) {
        hide();
    }
}

void TextWindow::fit() {
    // The window's outer size less the margins, never less than nothing.
    const QSize outer = placement_.outerSize();
    // For example, an outer width of 800 pixels is 12000 twips; less the 150-twip margin that
    // leaves 11850 twips, which is 790 pixels.
    box_->resize(px(fitted(twips(outer.width()), kMarginWidth)), px(fitted(twips(outer.height()), marginHeight_)));
}

void TextWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    takeFrame();
}

void TextWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    takeFrame();
}

void TextWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    takeFrame();
}

void TextWindow::takeFrame() {
    placement_.takeFirstFrame();
    fit();
}

void TextWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    placement_.hidden();
}

void TextWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (placement_.stateChanged(event)) takeFrame();
}

void TextWindow::closeEvent(QCloseEvent* event) {
    // Closed by the user: the window is unloaded.
    if (!desktop_.unloading()) desktop_.call([which = which_](DECODER& d) { unloadWindow(d, which); });
    QMainWindow::closeEvent(event);
}

HelpWindow::HelpWindow(Desktop& desktop)
    : TextWindow(desktop, Window::Help,
                 {"frmDESCR", "txtDESCR", QStringLiteral("About ") + qtText(kProgramTitle), helpText(), kDarkBlue, 750,
                  QSize(800, 560)}) {
    QAction* rrn = menuBar()->addAction(QStringLiteral("RRN=121"));
    rrn->setObjectName(QStringLiteral("RRN"));
    connect(rrn, &QAction::triggered, this, [this] {
        // Once the handler has run, the desktop's mirror may have just created the sample window.
        // bringUp leaves it alone if the model left it hidden.
        desktop_.call(RRN_Click);
        if (SampleReportWindow* sample = desktop_.sampleReportWindow()) bringUp(sample);
    });
}

SampleReportWindow::SampleReportWindow(Desktop& desktop)
    : TextWindow(desktop, Window::SampleReport,
                 {"frmRRN", "txtRRN", QStringLiteral(" RRN=121"), sampleReport(), kBlue, 400, QSize(760, 640)}) {}

}  // namespace velmora::qt
