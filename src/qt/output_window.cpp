#include "qt/output_window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBlock>

#include "qt/desktop.h"
#include "qt/look.h"
#include "services/text.h"
#include "shell/shell.h"

namespace velmora::qt {

namespace {
constexpr QRect kSlider{8, 8, 209, 33};  // 120 twips in, 3135 by 495 twips
constexpr int kTextTop = 56;             // 840 twips below the top
}  // namespace

InformWindow::InformWindow(Desktop& desktop)
    : QWidget(nullptr, Qt::Window), desktop_(desktop), placement_(*this, desktop.mainWindow()) {
    setObjectName(QStringLiteral("INFORM"));
    setWindowTitle(QStringLiteral("INFO"));
    // Shown by a run, it leaves the keyboard focus in the main window's message box.
    setAttribute(Qt::WA_ShowWithoutActivating);

    Slid_ = new QSlider(Qt::Horizontal, this);
    Slid_->setObjectName(QStringLiteral("Slid"));
    Slid_->setGeometry(kSlider);
    Slid_->setToolTip(QStringLiteral("Size Screen's"));
    Slid_->setTickPosition(QSlider::TicksBelow);
    Slid_->setTickInterval(1);
    Slid_->setSingleStep(1);
    Slid_->setPageStep(1);
    // A drag changes the position once, when the slider is let go.
    Slid_->setTracking(false);
    connect(Slid_, &QSlider::valueChanged, this,
            [this](int value) { desktop_.call([value](DECODER& d) { Slid_Change(d, value); }); });

    txtScreen_ = new QPlainTextEdit(this);
    txtScreen_->setObjectName(QStringLiteral("txtScreen"));
    setUpTextBox(txtScreen_, true);
    txtScreen_->move(0, kTextTop);
}

QSize InformWindow::modelSize() const {
    const OutputWindowState& w = desktop_.model().INFORM();
    return {px(w.width), px(w.height)};
}

void InformWindow::mirror(const OutputWindowState& w) {
    if (!w.loaded) {
        hide();
        showText(txtScreen_, {}, shownText_);
        shows_ = w.shows;
        return;
    }
    {
        const QSignalBlocker quiet(Slid_);
        Slid_->setRange(w.sliderMin, w.sliderMax);
        Slid_->setValue(w.sliderValue);
    }
    if (w.fontPoints > 0) txtScreen_->setFont(sansFont(w.fontPoints));
    setTextColor(txtScreen_, QColor::fromRgb(static_cast<QRgb>(w.color)));
    const bool replaced = showText(txtScreen_, w.text, shownText_);

    // The model's own size: the first one, or the slider's.
    const QSize size = modelSize();
    const bool resized = size != size_;
    if (resized) {
        size_ = size;
        placement_.resizeOuter(size);
    }
    txtScreen_->resize(px(w.textWidth), px(w.textHeight));

    // Shown by a run, the window comes up before the user, also when it is shown already.
    const bool shownByRun = w.shows != shows_;
    shows_ = w.shows;
    if (w.visible && (shownByRun || !isVisible()))
        placement_.show();
    else if (w.visible && resized)
        placement_.place();
    else if (!w.visible && isVisible())
        hide();
    if (replaced) showRunStart(w);
}

void InformWindow::showRunStart(const OutputWindowState& w) {
    QTextCursor cursor(txtScreen_->document());
    cursor.setPosition(boxPosition(toU32(w.text), w.runStart));
    txtScreen_->setTextCursor(cursor);
    // Its line at the top of the box, from the left edge.
    txtScreen_->horizontalScrollBar()->setValue(txtScreen_->horizontalScrollBar()->minimum());
    txtScreen_->verticalScrollBar()->setValue(cursor.block().firstLineNumber());
}

void InformWindow::takeSize() {
    // Framed for the first time, the window has been sized anew by its frame.
    if (placement_.takeFirstFrame()) return;
    const QSize outer = placement_.outerSize();
    if (outer == size_) return;
    size_ = outer;
    desktop_.call([outer](DECODER& d) {
        d.INFORM().width = twips(outer.width());
        d.INFORM().height = twips(outer.height());
        INFORM_Form_Resize(d);
    });
}

void InformWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    takeSize();
}

void InformWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    takeSize();
}

void InformWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    takeSize();
}

void InformWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    placement_.hidden();
}

void InformWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (placement_.stateChanged(event)) takeSize();
}

void InformWindow::closeEvent(QCloseEvent* event) {
    // Closed by the user: the window is unloaded and its text is gone.
    if (!desktop_.unloading()) desktop_.call([](DECODER& d) { unloadWindow(d, Window::Output); });
    QWidget::closeEvent(event);
}

}  // namespace velmora::qt
