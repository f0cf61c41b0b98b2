#include "qt/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "qt/main_window.h"

namespace velmora::qt {

namespace {
// Room that a window needs between itself and the window it is placed beside.
constexpr int kGap = 8;

// `r` moved into `room` as far as it fits there (its top left kept in when it is
// larger).
QRect keptIn(QRect r, const QRect& room) {
    if (r.right() > room.right()) r.moveRight(room.right());
    if (r.bottom() > room.bottom()) r.moveBottom(room.bottom());
    if (r.left() < room.left()) r.moveLeft(room.left());
    if (r.top() < room.top()) r.moveTop(room.top());
    return r;
}

// The frame that the window system has put round a window; none while it is not framed.
QMargins marginsOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// What a frame adds to a window's size.
QSize extra(const QMargins& frame) { return {frame.left() + frame.right(), frame.top() + frame.bottom()}; }

// A shown window's frame as the window system has put it (the widget's own record of
// its frame can lag behind); a hidden one's as it was last known.
QRect frameRect(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && window.isVisible() ? handle->frameGeometry() : window.frameGeometry();
}
}  // namespace

QPoint placeBeside(QSize outer, const QRect& anchor, const ControlsInSight& controls, const QRect& screen) {
    const QRect right(QPoint(anchor.right() + 1 + kGap, anchor.top()), outer);
    const QRect below(QPoint(anchor.left(), anchor.bottom() + 1 + kGap), outer);
    const QRect left(QPoint(anchor.left() - kGap - outer.width(), anchor.top()), outer);
    const QRect above(QPoint(anchor.left(), anchor.top() - kGap - outer.height()), outer);
    for (const QRect& side : {right, below, left, above}) {
        const QRect r = keptIn(side, screen);
        if (screen.contains(r) && !r.intersects(anchor)) return r.topLeft();
    }
    // No side has room for the whole window: above the controls, on either side.
    const QRect all = controls.column | controls.frames;
    const bool leftFirst = anchor.left() - screen.left() > screen.right() - anchor.right();
    QRect places[] = {leftFirst ? left : right, leftFirst ? right : left};
    for (QRect& r : places) {
        if (r.bottom() >= all.top() - kGap) r.moveBottom(all.top() - 1 - kGap);
        r = keptIn(r, screen);
    }
    for (const QRect& inSight : {all, controls.column})
        for (const QRect& r : places)
            if (!r.intersects(inSight)) return r.topLeft();
    return places[0].topLeft();
}

Placement::Placement(QWidget& window, const DecoderWindow& main) : window_(window), main_(main) {}

QMargins Placement::normalFrame() const { return frame_ ? *frame_ : marginsOf(main_); }

QSize Placement::outerSize() const {
    // The frame of a maximized window is its own; a window in its normal state has
    // the frame it got when first framed (while the window system changes the frame
    // as the window leaves that state, the frame it reports lags behind).
    const QMargins frame = marginsOf(window_);
    return window_.size() + extra(normal() || frame.isNull() ? normalFrame() : frame);
}

void Placement::resizeOuter(QSize outer) {
    asked_ = outer;
    // Sized by the program, a maximized window comes back to its normal state, to be
    // placed beside the main window as when first shown.
    const Qt::WindowStates state = window_.windowState();
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (state & large) {
        window_.setWindowState(state & ~large);
        placed_ = false;
    }
    window_.resize((outer - extra(normalFrame())).expandedTo(QSize(1, 1)));
}

bool Placement::normal() const {
    return !(window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Placement::moveFrame(QPoint at) {
    // A window that has been framed is placed by its client area within its frame,
    // since the window system may have lost the frame of a hidden window; one never
    // framed, by the frame's corner.
    if (!frame_) {
        window_.move(at);
        return;
    }
    const QRect r(at + QPoint(frame_->left(), frame_->top()), window_.size());
    window_.setGeometry(r);
    // The window system is told the client area's place, also when the widget has it already.
    if (QWindow* handle = window_.windowHandle()) handle->setGeometry(r);
}

void Placement::place() {
    if (!normal()) return;
    const bool first = !placed_;
    placed_ = true;
    // Hidden after it was shown, it is put back where it stood.
    const bool comesBack = !window_.isVisible() && hiddenAt_;
    QPoint at = comesBack ? *hiddenAt_ : frameRect(window_).topLeft();
    bool move = comesBack;
    const QSize outer = outerSize();
    if (main_.isVisible()) {
        const QRect main = frameRect(main_);
        if (first || QRect(at, outer).intersects(main)) {
            at = placeBeside(outer, main, main_.controlsInSight(), main_.screen()->availableGeometry());
            move = true;
        }
    }
    if (move) moveFrame(at);
}

void Placement::show() {
    QWidget* const active = QApplication::activeWindow();
    const Qt::WindowStates state = window_.windowState();
    const bool minimized = state & Qt::WindowMinimized;
    if (minimized) window_.setWindowState(maximized_ ? Qt::WindowMaximized : Qt::WindowNoState);
    place();
    window_.show();
    window_.raise();
    // Brought out of minimized, the window is given the keyboard by the window
    // system: the window that had it takes it back.
    if (minimized && active != nullptr && active != &window_) active->activateWindow();
}

bool Placement::takeFirstFrame() {
    const QMargins frame = marginsOf(window_);
    if (frame_ || frame.isNull() || !normal()) return false;
    frame_ = frame;
    if (asked_) resizeOuter(*asked_);
    placed_ = false;
    place();
    return true;
}

bool Placement::stateChanged(const QEvent* event) {
    if (event->type() != QEvent::WindowStateChange) return false;
    const Qt::WindowStates old = static_cast<const QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = window_.windowState();
    if (!((old | now) & Qt::WindowMinimized)) maximized_ = now & Qt::WindowMaximized;
    return true;
}

void Placement::hidden() {
    if (const QWindow* handle = window_.windowHandle()) hiddenAt_ = handle->frameGeometry().topLeft();
}

}  // namespace velmora::qt
