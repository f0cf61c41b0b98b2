#pragma once
// What the windows share in looks and measures: twips and pixels, fonts and colours,
// outer window sizes, and positions in a text box.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QFont>
#include <QSize>
#include <QString>
#include <string>
#include <string_view>

class QPlainTextEdit;
class QWidget;

namespace velmora::qt {

// A UTF-8 text of the model as a Qt string.
QString qtText(std::string_view utf8);

// The windows' measures are in twips; the screen has 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;
int px(long long twips);           // rounded to the nearest pixel
long long twips(int pixels);

// The platform's sans-serif face at the given size (it has the Cyrillic letters).
QFont sansFont(double points, bool bold = false);

inline const QColor kBlue{0, 0, 255};
inline const QColor kDarkBlue{0, 0, 128};

// Sets the colour of a widget's text and captions.
void setTextColor(QWidget* widget, const QColor& color);

// A multi-line text box with both scroll bars (no wrapping); a locked one can be
// scrolled, selected and copied but not edited.
void setUpTextBox(QPlainTextEdit* box, bool locked);
// Locks or unlocks a text box.
void setLocked(QPlainTextEdit* box, bool locked);

// A window's measures are those of its outer size: with the frame that the window
// system puts round it, once it has put one. While the window is hidden, the frame
// it had when last shown counts, so that it is shown again at the same size.
QSize frameExtra(const QWidget* window);  // what the frame adds
QSize outerSize(const QWidget* window);
void resizeOuter(QWidget* window, QSize outer);

// Text box positions. The model counts the characters of its text, a CR LF being
// two; the box shows a CR LF, like a lone CR or LF, as one line break, and counts
// UTF-16 units.
int boxPosition(std::u32string_view text, long long index);
long long modelPosition(std::u32string_view text, int position);

// Shows `text` in the box when it is not what the box shows already (`shown`).
// True when the box's text was replaced.
bool showText(QPlainTextEdit* box, const std::string& text, std::string& shown);

// Where a window of the outer size `outer` goes when it is shown for the first
// time beside the window whose frame is `anchor`: clear of it where the screen
// allows, to the right, else below, else to the left, else above; where no side
// has room, on the side with more room, its bottom above `keepClear` (the
// controls of the anchor that must stay in sight) where the screen allows.
QPoint placeBeside(QSize outer, const QRect& anchor, const QRect& keepClear, const QRect& screen);
// Keeps a window that is about to be shown, or whose size was just changed to the
// outer size `outer`, clear of `anchor` (the main window): the first time (`placed`
// false) and whenever its frame, where it stands, would cover the anchor's frame,
// it goes beside the anchor by placeBeside, on the anchor's screen; where it covers
// nothing it stays where the user left it.
void keepClearOf(QWidget* window, QSize outer, const QWidget* anchor, const QRect& keepClear, bool& placed);
// Notes where a window's frame stands as it is hidden, for keepClearOf to show it
// there again: once hidden, the window system may leave the window's place without
// its frame, the frame's width and title bar off.
void rememberPlace(QWidget* window);

// Brings a shown window to the front.
void bringUp(QWidget* window);

}  // namespace velmora::qt
