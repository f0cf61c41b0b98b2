#pragma once
// Where the output, help and sample-report windows stand beside the main window.
// Each of them has a Placement, which keeps what the window system has told of the
// window's frame and where the window stood when it was last hidden, and which
// places the window clear of the main window. It places a window only in its
// normal state: a window that is maximized or minimized, or that the user brings
// back from either, stands where the window system and the user put it.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QEvent;
class QWidget;

namespace velmora::qt {

class DecoderWindow;

// Where on the screen the main window's controls below its message box lie: what
// a window placed beside it leaves in sight where the screen allows, the column of
// buttons and check box before the row of option frames.
struct ControlsInSight {
    QRect column;
    QRect frames;
};

// Where a window of the outer size `outer` goes beside the window whose frame is
// `anchor`: clear of it where the screen allows, to the right, else below, else to
// the left, else above. Where no side has room, above the controls (over the
// message box) as far as the screen allows, on the side with more room or else on
// the other: the first of these places that leaves all the controls in sight, else
// the first that leaves the column in sight, else the first.
QPoint placeBeside(QSize outer, const QRect& anchor, const ControlsInSight& controls, const QRect& screen);

class Placement {
public:
    Placement(QWidget& window, const DecoderWindow& main);
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    // The window's measures are those of its outer size, with the frame that the
    // window system puts round it. In its normal state (or hidden) that is the frame
    // it got when first framed; before that, the main window's.
    QSize outerSize() const;
    // Sizes the window to the outer size `outer`. A maximized window is brought back
    // to its normal state first, and place() then puts it beside the main window.
    void resizeOuter(QSize outer);

    // Shows the window, or brings up the shown one: out of minimized, into the state
    // it had before; in its normal state placed by place(); raised, without taking
    // the keyboard.
    void show();
    // Keeps the window, in its normal state, clear of the main window: the first
    // time, and whenever its frame where it stands (or stood when it was hidden)
    // would cover the main window's frame, it goes beside the main window by
    // placeBeside; else a hidden window goes back where it stood and a shown one
    // stays where it is.
    void place();

    // From the window's show, move and resize events: true when the window system
    // has just framed the window for the first time. The window is then sized (to
    // the outer size last asked for) and placed anew by its real frame.
    bool takeFirstFrame();
    // From the window's hide event: notes where its frame stands, to show it there
    // again (once hidden, the window system may forget the place of its frame).
    void hidden();
    // From the window's change events: true for a change of the window's state, after
    // noting whether the user has the window maximized, to bring it back so from
    // minimized. Only a change between states that are not minimized counts: while the
    // window is being minimized the window system reports passing states (maximized,
    // then none, then minimized alone).
    bool stateChanged(const QEvent* event);

private:
    bool normal() const;
    QMargins normalFrame() const;
    void moveFrame(QPoint at);

    QWidget& window_;
    const DecoderWindow& main_;
    bool placed_ = false;
    std::optional<QMargins> frame_;  // the frame it got when first framed
    std::optional<QSize> asked_;     // the outer size last asked for
    std::optional<QPoint> hiddenAt_;
    bool maximized_ = false;  // the state the window comes back to from minimized
};

}  // namespace velmora::qt
