#pragma once
// The main window DECODER: the message box, the four frames with their options,
// "Keep data", "&Decoding", "&Close" and the menu "About...".
#include <QMainWindow>
#include <map>
#include <string>

#include "qt/placement.h"
#include "services/decoder.h"

class QCheckBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velmora::qt {

class Desktop;

class DecoderWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DecoderWindow(Desktop& desktop);

    // Makes the controls show the model.
    void mirror(DECODER& d);
    // Takes into the model what the user did since: the typed text, the selection
    // in the message box, the focus.
    void pull(DECODER& d);

    // Where on the screen the row of frames and the column of buttons beside it lie:
    // what a window placed beside this one leaves in sight.
    ControlsInSight controlsInSight() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using KeyHandler = void (*)(DECODER&, int);

    QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QRect geometry);
    QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry, double points);
    // A click on an option: its handler runs when it changes the choice.
    void onOption(QRadioButton* option, bool (DECODER::*chosen)() const, void (*handler)(DECODER&));
    void onKey(QWidget* control, KeyHandler handler);
    QWidget* widgetOf(Control control) const;

    Desktop& desktop_;
    QPlainTextEdit* txtMessage_;
    QGroupBox *fraTYPE_, *frmL_, *frmINPUT_, *output_;
    QRadioButton *optSS7_, *optDSS_, *optR_, *optE_, *optSINGLE_, *optINPUT_, *optS_, *optOUTPUT_;
    QPushButton *cmdINPUT_, *cmdSel_, *cmdAs_, *cmdCancel_;
    QCheckBox* chkKeep_;
    QMenu* mnuAbout_;
    std::map<QObject*, KeyHandler> keyHandlers_;

    // What the message box shows: the model's text, and whether the user has
    // edited it since.
    std::string shownText_;
    bool edited_ = false;
    bool showing_ = false;
    long long shownSelStart_ = 0;
    long long shownSelLength_ = 0;
    Control shownFocus_ = Control::txtMessage;
};

}  // namespace velmora::qt
