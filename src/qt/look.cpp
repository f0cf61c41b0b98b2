#include "qt/look.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <QVariant>
#include <QWindow>
#include <cmath>

namespace velmora::qt {

QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

int px(long long twips) {
    return static_cast<int>(std::llround(static_cast<double>(twips) / kTwipsPerPixel));
}

long long twips(int pixels) { return static_cast<long long>(pixels) * kTwipsPerPixel; }

QFont sansFont(double points, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(palette);
}

void setUpTextBox(QPlainTextEdit* box, bool locked) {
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setTabChangesFocus(true);
    box->setUndoRedoEnabled(true);
    // A selection stays plainly visible when the window is not the active one.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    box->setPalette(palette);
    setLocked(box, locked);
}

void setLocked(QPlainTextEdit* box, bool locked) {
    const Qt::TextInteractionFlags flags =
        locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction;
    if (box->isReadOnly() == locked && box->textInteractionFlags() == flags) return;
    box->setReadOnly(locked);
    box->setTextInteractionFlags(flags);
}

namespace {
// Where a window keeps the frame that the window system last put round it.
constexpr char kKnownFrame[] = "velmoraFrame";
}  // namespace

QSize frameExtra(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (!extra.isNull()) {
        const_cast<QWidget*>(window)->setProperty(kKnownFrame, extra);
        return extra;
    }
    // A window that is hidden (closed by the user, say) has no frame until the
    // window system frames it again; it will get the same frame as before.
    return window->property(kKnownFrame).toSize();
}

QSize outerSize(const QWidget* window) { return window->size() + frameExtra(window); }

void resizeOuter(QWidget* window, QSize outer) {
    window->resize((outer - frameExtra(window)).expandedTo(QSize(1, 1)));
}

namespace {
// Width in the box of the character at `i`: a CR before a LF takes none (the pair
// is one line break), a character beyond the first plane two UTF-16 units.
int boxWidth(std::u32string_view text, std::size_t i) {
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') return 0;
    return text[i] > 0xFFFF ? 2 : 1;
}
}  // namespace

int boxPosition(std::u32string_view text, long long index) {
    int position = 0;
    for (std::size_t i = 0; i < text.size() && static_cast<long long>(i) < index; ++i) position += boxWidth(text, i);
    return position;
}

long long modelPosition(std::u32string_view text, int position) {
    int at = 0;
    std::size_t i = 0;
    while (i < text.size() && at < position) at += boxWidth(text, i++);
    return static_cast<long long>(i);
}

bool showText(QPlainTextEdit* box, const std::string& text, std::string& shown) {
    if (text == shown) return false;
    box->setPlainText(QString::fromStdString(text));
    shown = text;
    return true;
}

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
}  // namespace

QPoint placeBeside(QSize outer, const QRect& anchor, const QRect& keepClear, const QRect& screen) {
    const QRect right(QPoint(anchor.right() + 1 + kGap, anchor.top()), outer);
    const QRect below(QPoint(anchor.left(), anchor.bottom() + 1 + kGap), outer);
    const QRect left(QPoint(anchor.left() - kGap - outer.width(), anchor.top()), outer);
    const QRect above(QPoint(anchor.left(), anchor.top() - kGap - outer.height()), outer);
    for (const QRect& side : {right, below, left, above}) {
        const QRect r = keptIn(side, screen);
        if (screen.contains(r) && !r.intersects(anchor)) return r.topLeft();
    }
    // No side has room for the whole window: the side with more room, and high
    // enough to leave what must stay clear uncovered where the screen allows.
    const int roomLeft = anchor.left() - screen.left();
    const int roomRight = screen.right() - anchor.right();
    QRect r = roomLeft > roomRight ? left : right;
    if (r.bottom() >= keepClear.top() - kGap) r.moveBottom(keepClear.top() - 1 - kGap);
    return keptIn(r, screen).topLeft();
}

namespace {
// Where a window keeps the place of its frame when it was last hidden, and where its
// client area stood within that frame.
constexpr char kHiddenPlace[] = "velmoraPlace";
constexpr char kHiddenClient[] = "velmoraClient";

// A shown window's frame as the window system has put it (the widget's own record of
// its frame can lag behind); a hidden one's as it was last known.
QRect frameRect(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && window->isVisible() ? handle->frameGeometry() : window->frameGeometry();
}

// Puts the top left corner of a window's frame at `at`. A window that has been
// framed is placed by its client area, within the frame it has (or had, when last
// shown), since the window system may have lost the frame of a hidden window; one
// never shown, by the frame's corner.
void moveFrame(QWidget* window, QPoint at) {
    QWindow* handle = window->windowHandle();
    const QVariant hiddenClient = window->property(kHiddenClient);
    QPoint client;
    if (handle != nullptr && window->isVisible()) {
        client = handle->geometry().topLeft() - handle->frameGeometry().topLeft();
    } else if (hiddenClient.isValid()) {
        client = hiddenClient.toPoint();
    } else {
        window->move(at);
        return;
    }
    const QRect r(at + client, window->size());
    window->setGeometry(r);
    // The window system is told the client area's place, also when the widget has it already.
    if (handle != nullptr) handle->setGeometry(r);
}
}  // namespace

void rememberPlace(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr) return;
    const QRect frame = handle->frameGeometry();
    window->setProperty(kHiddenPlace, frame.topLeft());
    window->setProperty(kHiddenClient, handle->geometry().topLeft() - frame.topLeft());
}

void keepClearOf(QWidget* window, QSize outer, const QWidget* anchor, const QRect& keepClear, bool& placed) {
    const bool first = !placed;
    placed = true;
    const QVariant hiddenAt = window->property(kHiddenPlace);
    // Hidden after it was shown, it is put back where it stood.
    bool move = !window->isVisible() && hiddenAt.isValid();
    QPoint at = move ? hiddenAt.toPoint() : frameRect(window).topLeft();
    const QScreen* screen = anchor != nullptr && anchor->isVisible() ? anchor->screen() : nullptr;
    if (screen != nullptr) {
        const QRect main = frameRect(anchor);
        if (first || QRect(at, outer).intersects(main)) {
            at = placeBeside(outer, main, keepClear, screen->availableGeometry());
            move = true;
        }
    }
    if (move) moveFrame(window, at);
}

void bringUp(QWidget* window) {
    if (!window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

}  // namespace velmora::qt
