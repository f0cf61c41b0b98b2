#pragma once
// What the windows share in looks and measures: twips and pixels, fonts and colours,
// and positions in a text box.
#include <QColor>
#include <QFont>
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

// Text box positions. The model counts the characters of its text, a CR LF being
// two; the box shows a CR LF, like a lone CR or LF, as one line break, and counts
// UTF-16 units.
int boxPosition(std::u32string_view text, long long index);
long long modelPosition(std::u32string_view text, int position);

// Shows `text` in the box when it is not what the box shows already (`shown`).
// True when the box's text was replaced.
bool showText(QPlainTextEdit* box, const std::string& text, std::string& shown);

// Brings a shown window to the front.
void bringUp(QWidget* window);

}  // namespace velmora::qt
