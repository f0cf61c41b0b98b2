/*
 * Shared helpers for the windows: string conversion, converting between twips and pixels, fonts
 * and palettes, setting up text boxes, and mapping between model indices and text-box positions.
 * The mapping is needed because the model counts a CR LF as two characters and a character outside
 * the first plane as one, while the box counts a CR LF as one line break and such a character as
 * two UTF-16 units. showText compares against a cached copy of what the box shows, so the box text
 * is only replaced when it really differs.
 */
#include "qt/look.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>
#include <cmath>

namespace velmora::qt {

QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

int px(long long twips) {
    // llround rounds halves away from zero. For example, 157 twips is 10.47 pixels and gives 10,
    // while 158 twips is 10.53 and gives 11.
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
    // Inactive colours are set too, so the text keeps its colour when another window is active.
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
    // The active highlight colours are copied into the inactive group, which otherwise uses the
    // platform's paler inactive selection.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    box->setPalette(palette);
    setLocked(box, locked);
}

void setLocked(QPlainTextEdit* box, bool locked) {
    const Qt::TextInteractionFlags flags =
        locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction;
    // Nothing is changed when the box already has the requested read-only state and interaction
    // flags.
    if (box->isReadOnly() == locked && box->textInteractionFlags() == flags) return;
    box->setReadOnly(locked);
    box->setTextInteractionFlags(flags);
}

namespace {
// Width in the box of the character at `i`: a CR before a LF takes none (the pair
// is one line break), a character beyond the first plane two UTF-16 units.
int boxWidth(std::u32string_view text, std::size_t i) {
    // Only a CR that is directly followed by an LF takes no width; a lone CR still counts as 1.
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') return 0;
    return text[i] > 0xFFFF ? 2 : 1;
}
}  // namespace

int boxPosition(std::u32string_view text, long long index) {
    int position = 0;
    // Sums the widths of the characters before index, stopping at the text's end. For example, in
    // "a", CR, LF, "b", index 3 ("b") gives 1 + 0 + 1 = 2.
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
    // Returning early keeps the box's cursor and undo history when nothing changed; setPlainText
    // would reset both and emit textChanged.
    if (text == shown) return false;
    box->setPlainText(QString::fromStdString(text));
    shown = text;
    return true;
}

void bringUp(QWidget* window) {
    // A hidden window is not raised, so this never shows a window the model has kept hidden.
    if (!window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

}  // namespace velmora::qt
