/*
 * Builds the fixed-size main window with absolute geometry and connects every control to a model
 * handler run through Desktop::call. Data moves both ways. pull copies the typed text (only after
 * an edit), the selection converted to model indices, and the focused control into DECODER before
 * each handler. mirror writes option states, tooltips, enabled flags, text, selection and focus
 * back afterwards. The shown* fields record what the box last received from the model, so mirror
 * only replaces the text or moves the selection when the model changed them. showing_ keeps the
 * program's own text replacement from counting as a user edit. An event filter turns character
 * keys on the chosen controls into their KeyPress handlers, with the typed character code.
 */
#include "qt/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextCursor>

#include "qt/desktop.h"
#include "qt/help_windows.h"
#include "qt/look.h"
#include "services/text.h"
#include "shell/shell.h"

namespace velmora::qt {

namespace {

// The client area, 8805 by 6735 twips, and the message box, 8535 by 4935 twips.
constexpr QSize kClient{587, 449};
// Pixel values at 15 twips to the pixel: 8805 / 15 = 587 and 6735 / 15 = 449.
constexpr QRect kMessageBox{9, 8, 569, 329};
// The row of frames below the message box, and the column right of it.
constexpr int kFrameTop = 345;
constexpr int kFrameHeight = 96;
constexpr int kFirstOptionTop = 22;
constexpr int kSecondOptionTop = 54;
constexpr int kColumnLeft = 455;
constexpr int kColumnWidth = 123;

constexpr double kCaptionPoints = 8.25;
constexpr double kMessagePoints = 9.75;
constexpr double kEllipsisPoints = 12;

// A key that the controls take as a key press of their own: one that types a
// character (Enter, Escape and Backspace included), but not Tab, which moves the
// focus, nor a shortcut with Alt.
bool typesCharacter(const QKeyEvent* key) {
    // An empty text means a key such as an arrow or Shift, which keeps the control's own
    // behaviour. Auto-repeat is ignored, so holding a key down runs the handler only once.
    if (key->text().isEmpty() || key->isAutoRepeat()) return false;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    // Keys with Alt or Meta are left to the shortcuts, such as the underlined letters of &Decoding
    // and &Close, and Alt+A.
    return !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

// A key that a text box would type although Alt, Ctrl or Meta is held (Alt+A types
// "a"). Ctrl and Ctrl+Shift alone type nothing there: they are the box's editing
// keys (copy, paste, undo, select all), which stay.
bool typesWithModifier(const QKeyEvent* key) {
    const Qt::KeyboardModifiers held = key->modifiers();
    if (!(held & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) return false;
    // For example, Ctrl+C returns false and stays the box's copy key, while Alt+A with the text
    // "a" returns true, and the event filter then drops it.
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return !key->text().isEmpty() && key->text().at(0).isPrint();
}

}  // namespace

DecoderWindow::DecoderWindow(Desktop& desktop) : desktop_(desktop) {
    setObjectName(QStringLiteral("DECODER"));
    setWindowTitle(qtText(kProgramTitle) + QLatin1Char(' '));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClient);
    // The filter on the client area turns a mouse press on the bare window into Form_Click.
    client->installEventFilter(this);
    setCentralWidget(client);

    txtMessage_ = new QPlainTextEdit(client);
    txtMessage_->setObjectName(QStringLiteral("txtMessage"));
    txtMessage_->setGeometry(kMessageBox);
    txtMessage_->setFont(sansFont(kMessagePoints));
    setUpTextBox(txtMessage_, false);
    setTextColor(txtMessage_, kBlue);
    connect(txtMessage_, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when mirror replaces the text; showing_ is true then, so only the
        // user's typing sets edited_.
        if (!showing_) edited_ = true;
    });
    // Filtered so that eventFilter can drop keys typed with a modifier before the box sees them.
    txtMessage_->installEventFilter(this);

    auto frame = [&](const char* name, const QString& caption, int left, int width) {
        auto* box = new QGroupBox(caption, client);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(left, kFrameTop, width, kFrameHeight);
        box->setFont(sansFont(kCaptionPoints, true));
        setTextColor(box, kBlue);
        return box;
    };
    fraTYPE_ = frame("fraTYPE", QStringLiteral("Type"), 9, 95);
    frmL_ = frame("frmL", QStringLiteral("Language"), 110, 105);
    frmINPUT_ = frame("frmINPUT", QStringLiteral("Input"), 221, 110);
    output_ = frame("output", QStringLiteral("Output"), 337, 110);

    optSS7_ = option(fraTYPE_, "optSS7", QStringLiteral("ISUP"), {10, kFirstOptionTop, 80, 24});
    optDSS_ = option(fraTYPE_, "optDSS", QStringLiteral("DSS1"), {10, kSecondOptionTop, 80, 24});
    optR_ = option(frmL_, "optR", QStringLiteral("Russian"), {10, kFirstOptionTop, 90, 24});
    optE_ = option(frmL_, "optE", QStringLiteral("English"), {10, kSecondOptionTop, 90, 24});
    optSINGLE_ = option(frmINPUT_, "optSINGLE", QStringLiteral("Single"), {10, kFirstOptionTop, 90, 24});
    optINPUT_ = option(frmINPUT_, "optINPUT", QStringLiteral("File"), {10, kSecondOptionTop, 56, 24});
    // The ellipsis button sits to the right of the "File" option, 2 pixels higher and 4 pixels
    // taller than it.
    cmdINPUT_ = button(frmINPUT_, "cmdINPUT", QStringLiteral("..."), {68, kSecondOptionTop - 2, 34, 28}, kEllipsisPoints);

    // "Screen" and "File" of the output are the window's own group, placed over
    // the "Output" frame.
    const QPoint over = output_->geometry().topLeft();
    // These options are children of the client, not of the frame, so their geometry is offset by
    // the frame's top-left corner.
    optS_ = option(client, "optS", QStringLiteral("Screen"), {over.x() + 10, over.y() + kFirstOptionTop, 90, 24});
    optOUTPUT_ = option(client, "optOUTPUT", QStringLiteral("File"), {over.x() + 10, over.y() + kSecondOptionTop, 56, 24});
    cmdSel_ = button(client, "cmdSel", QStringLiteral("..."), {over.x() + 68, over.y() + kSecondOptionTop - 2, 34, 28},
                     kEllipsisPoints);
    setTextColor(optS_, kBlue);
    setTextColor(optOUTPUT_, kBlue);
    for (QWidget* w : {static_cast<QWidget*>(optS_), static_cast<QWidget*>(optOUTPUT_), static_cast<QWidget*>(cmdSel_)})
        w->raise();

    for (auto pair : {std::pair{optSS7_, optDSS_}, std::pair{optR_, optE_}, std::pair{optSINGLE_, optINPUT_},
                      std::pair{optS_, optOUTPUT_}}) {
        // A QButtonGroup is exclusive by default, so each pair excludes only its own partner,
        // whatever widget the buttons sit in.
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }

    chkKeep_ = new QCheckBox(QStringLiteral("Keep data"), client);
    chkKeep_->setObjectName(QStringLiteral("chkKeep"));
    chkKeep_->setGeometry(kColumnLeft, kFrameTop + 7, kColumnWidth, 22);
    chkKeep_->setFont(sansFont(kCaptionPoints));
    cmdAs_ = button(client, "cmdAs", QStringLiteral("&Decoding"), {kColumnLeft, kFrameTop + 35, kColumnWidth, 28},
                    kCaptionPoints);
    cmdCancel_ = button(client, "cmdCancel", QStringLiteral("&Close"), {kColumnLeft, kFrameTop + 69, kColumnWidth, 28},
                        kCaptionPoints);
    cmdAs_->setFont(sansFont(kCaptionPoints, true));
    cmdCancel_->setFont(sansFont(kCaptionPoints, true));

    // The tab order follows the window's arrangement.
    setTabOrder(txtMessage_, optSS7_);
    setTabOrder(optSS7_, optDSS_);
    setTabOrder(optDSS_, optR_);
    setTabOrder(optR_, optE_);
    setTabOrder(optE_, optSINGLE_);
    setTabOrder(optSINGLE_, optINPUT_);
    setTabOrder(optINPUT_, cmdINPUT_);
    setTabOrder(cmdINPUT_, optS_);
    setTabOrder(optS_, optOUTPUT_);
    setTabOrder(optOUTPUT_, cmdSel_);
    setTabOrder(cmdSel_, chkKeep_);
    setTabOrder(chkKeep_, cmdAs_);
    setTabOrder(cmdAs_, cmdCancel_);

    // Clicks.
    connect(optSS7_, &QRadioButton::clicked, this, [this] { onOption(optSS7_, &DECODER::optSS7, optSS7_Click); });
    connect(optDSS_, &QRadioButton::clicked, this, [this] { onOption(optDSS_, &DECODER::optDSS, optDSS_Click); });
    connect(optR_, &QRadioButton::clicked, this, [this] { onOption(optR_, &DECODER::optR, optR_Click); });
    connect(optE_, &QRadioButton::clicked, this, [this] { onOption(optE_, &DECODER::optE, optE_Click); });
    connect(optSINGLE_, &QRadioButton::clicked, this,
            [this] { onOption(optSINGLE_, &DECODER::optSINGLE, optSINGLE_Click); });
    connect(optINPUT_, &QRadioButton::clicked, this,
            [this] { onOption(optINPUT_, &DECODER::optINPUT, optINPUT_Click); });
    connect(optS_, &QRadioButton::clicked, this, [this] { onOption(optS_, &DECODER::optS, optS_Click); });
    connect(optOUTPUT_, &QRadioButton::clicked, this,
            [this] { onOption(optOUTPUT_, &DECODER::optOUTPUT, optOUTPUT_Click); });
    connect(chkKeep_, &QCheckBox::clicked, this, [this] { desktop_.call(chkKeep_Click); });
    connect(cmdINPUT_, &QPushButton::clicked, this, [this] { desktop_.call(cmdINPUT_Click); });
    connect(cmdSel_, &QPushButton::clicked, this, [this] { desktop_.call(cmdSel_Click); });
    connect(cmdAs_, &QPushButton::clicked, this, [this] { desktop_.call(cmdAs_Click); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { desktop_.call(cmdCancel_Click); });

    // Any key pressed on these controls does what a click does.
    onKey(optDSS_, optDSS_KeyPress);
    onKey(optR_, optR_KeyPress);
    onKey(optE_, optE_KeyPress);
    onKey(optSINGLE_, optSINGLE_KeyPress);
    onKey(optINPUT_, optINPUT_KeyPress);
    onKey(optS_, optS_KeyPress);
    onKey(optOUTPUT_, optOUTPUT_KeyPress);
    onKey(cmdINPUT_, cmdINPUT_KeyPress);
    onKey(cmdSel_, cmdSel_KeyPress);
    onKey(cmdAs_, cmdAs_KeyPress);
    onKey(cmdCancel_, cmdCancel_KeyPress);

    QMenu* mnuAbout = menuBar()->addMenu(QStringLiteral("About..."));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout_ = mnuAbout;
    // Escape closes the menu and gives the keyboard back to the control it came from
    // (the menu bar would keep it, unseen, until a second Escape).
    mnuAbout->installEventFilter(this);
    QAction* itmProgram = mnuAbout->addAction(qtText(kProgramTitle));
    itmProgram->setObjectName(QStringLiteral("itmProgram"));
    QAction* itmAuthor = mnuAbout->addAction(QStringLiteral("Author"));
    itmAuthor->setObjectName(QStringLiteral("itmAuthor"));
    connect(itmProgram, &QAction::triggered, this, [this] {
        desktop_.call(itmProgram_Click);
        // The handler's mirror may just have created the help window; bringUp raises it only if it
        // is shown.
        if (HelpWindow* help = desktop_.helpWindow()) bringUp(help);
    });
    connect(itmAuthor, &QAction::triggered, this, [this] { desktop_.call(itmAuthor_Click); });
    // Alt+A opens the menu, as Alt and the underlined letter press the buttons; its
    // caption stays as it is. Opened from the keyboard, it opens as the menu bar opens a
    // menu by its letter: with its first item selected, so that Enter takes it.
    auto* openAbout = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this);
    connect(openAbout, &QShortcut::activated, this, [this, mnuAbout, itmProgram] {
        // Making the menu's action the bar's active action opens the menu; selecting itmProgram
        // next lets Enter trigger it.
        menuBar()->setActiveAction(mnuAbout->menuAction());
        mnuAbout->setActiveAction(itmProgram);
    });

    // With a fixed size constraint, the window takes the size of the fixed-size client plus the
    // menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QRadioButton* DecoderWindow::option(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QLatin1String(name));
    o->setGeometry(geometry);
    o->setFont(sansFont(kCaptionPoints, true));
    return o;
}

QPushButton* DecoderWindow::button(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                                   double points) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFont(sansFont(points));
    b->setAutoDefault(false);
    return b;
}

void DecoderWindow::onOption(QRadioButton* option, bool (DECODER::*chosen)() const, void (*handler)(DECODER&)) {
    // A click on the option already chosen changes nothing (and so cannot empty
    // the typed message by a second click on "Single").
    if ((desktop_.model().*chosen)()) {
        option->setChecked(true);
        return;
    }
    desktop_.call(handler);
}

void DecoderWindow::onKey(QWidget* control, KeyHandler handler) {
    // A second onKey for the same control replaces the earlier handler in the map.
    keyHandlers_[control] = handler;
    control->installEventFilter(this);
}

bool DecoderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto found = keyHandlers_.find(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain Escape is handled here; hiding the menu returns the keyboard to the control
        // it was opened from.
        if (watched == mnuAbout_ && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            mnuAbout_->hide();
            return true;
        }
        // Only keys without Alt, Ctrl or Meta type into the message.
        if (watched == txtMessage_ && typesWithModifier(key)) return true;
        if (found != keyHandlers_.end() && typesCharacter(key)) {
            const KeyHandler handler = found->second;
            // The code is the first UTF-16 unit of the typed text; for example, Enter gives 13,
            // Escape 27 and Backspace 8.
            const int code = key->text().at(0).unicode();
            desktop_.call([handler, code](DECODER& d) { handler(d, code); });
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == centralWidget()) {
        desktop_.call(Form_Click);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool DecoderWindow::event(QEvent* event) {
    // An activation that happens while a handler runs, such as after a modal window it opened
    // closes, does not start Form_Activate.
    if (event->type() == QEvent::WindowActivate && !desktop_.inHandler()) desktop_.call(Form_Activate);
    return QMainWindow::event(event);
}

// Maps a model control to its widget. An out-of-range value gives nullptr, which mirror treats as
// no focus to set.
QWidget* DecoderWindow::widgetOf(Control control) const {
    switch (control) {
    case Control::txtMessage: return txtMessage_;
    case Control::optSS7: return optSS7_;
    case Control::optDSS: return optDSS_;
    case Control::optR: return optR_;
    case Control::optE: return optE_;
    case Control::optSINGLE: return optSINGLE_;
    case Control::optINPUT: return optINPUT_;
    case Control::cmdINPUT: return cmdINPUT_;
    case Control::optS: return optS_;
    case Control::optOUTPUT: return optOUTPUT_;
    case Control::cmdSel: return cmdSel_;
    case Control::chkKeep: return chkKeep_;
    case Control::cmdAs: return cmdAs_;
    case Control::cmdCancel: return cmdCancel_;
    }
    return nullptr;
}

ControlsInSight DecoderWindow::controlsInSight() const {
    const auto onScreen = [](const QWidget* first, const QWidget* last) {
        // The union of the two global rectangles: one spanning the right-hand column from the
        // check box to Close, the other the row of frames.
        return QRect(first->mapToGlobal(QPoint(0, 0)), first->size()) |
               QRect(last->mapToGlobal(QPoint(0, 0)), last->size());
    };
    return {onScreen(chkKeep_, cmdCancel_), onScreen(fraTYPE_, output_)};
}

void DecoderWindow::pull(DECODER& d) {
    TextBoxState& box = d.txtMessage();
    if (edited_) {
        // The text is read back only after an edit. Reading it unconditionally would turn each CR
        // LF in the model's text into the box's single line break.
        box.text = txtMessage_->toPlainText().toStdString();
        // Recording the text just read keeps the next mirror from putting the same text back into
        // the box.
        shownText_ = box.text;
        edited_ = false;
    }
    const std::u32string chars = toU32(box.text);
    const QTextCursor cursor = txtMessage_->textCursor();
    // For example, with "a", CR, LF, "b" and "b" selected, box positions 2 to 3 become model start
    // 3, length 1.
    box.selStart = modelPosition(chars, cursor.selectionStart());
    box.selLength = modelPosition(chars, cursor.selectionEnd()) - box.selStart;
    shownSelStart_ = box.selStart;
    shownSelLength_ = box.selLength;

    // Relies on the Control values from txtMessage to cmdCancel being contiguous. If no control
    // has focus, ctl.focus keeps its old value.
    for (int c = static_cast<int>(Control::txtMessage); c <= static_cast<int>(Control::cmdCancel); ++c)
        if (widgetOf(static_cast<Control>(c)) == focusWidget()) d.ctl.focus = static_cast<Control>(c);
}

void DecoderWindow::mirror(DECODER& d) {
    const Controls& c = d.ctl;
    (d.optSS7() ? optSS7_ : optDSS_)->setChecked(true);
    (d.optR() ? optR_ : optE_)->setChecked(true);
    (d.optSINGLE() ? optSINGLE_ : optINPUT_)->setChecked(true);
    (d.optS() ? optS_ : optOUTPUT_)->setChecked(true);
    chkKeep_->setChecked(d.chkKeep() == 1);

    optSS7_->setToolTip(qtText(c.optSS7Tip));
    optDSS_->setToolTip(qtText(c.optDSSTip));
    optINPUT_->setToolTip(qtText(c.optINPUTTip));
    optOUTPUT_->setToolTip(qtText(c.optOUTPUTTip));

    cmdINPUT_->setEnabled(c.cmdINPUTEnabled);
    cmdSel_->setEnabled(c.cmdSelEnabled);
    cmdAs_->setEnabled(c.cmdAsEnabled);

    const TextBoxState& box = c.txtMessage;
    // The lock is set before the text is replaced, so the box is already in its new read-only
    // state when the new text arrives.
    setLocked(txtMessage_, box.locked);
    showing_ = true;
    const bool replaced = showText(txtMessage_, box.text, shownText_);
    showing_ = false;
    // A text replaced by the model drops any edit that has not yet been pulled.
    if (replaced) edited_ = false;
    if (replaced || box.selStart != shownSelStart_ || box.selLength != shownSelLength_) {
        const std::u32string chars = toU32(box.text);
        QTextCursor cursor(txtMessage_->document());
        // The anchor at the end, the cursor at the start: the start is scrolled into view.
        cursor.setPosition(boxPosition(chars, box.selStart + box.selLength));
        cursor.setPosition(boxPosition(chars, box.selStart), QTextCursor::KeepAnchor);
        txtMessage_->setTextCursor(cursor);
        // A selection is brought to the middle of the box, where it is seen whole.
        if (box.selLength > 0)
            txtMessage_->centerCursor();
        else
            txtMessage_->ensureCursorVisible();
        // Recorded so the next mirror moves the cursor only when the model's selection differs
        // from this one.
        shownSelStart_ = box.selStart;
        shownSelLength_ = box.selLength;
    }

    QWidget* focus = widgetOf(c.focus);
    // Focus is moved only when it differs, so mirroring the focus already held does not set it
    // again.
    if (focus != nullptr && focusWidget() != focus) focus->setFocus();
}

}  // namespace velmora::qt
