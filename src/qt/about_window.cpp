/*
 * Builds two fixed-size modal dialogs: an about dialog and a window that shows a call-flow picture
 * at the picture's own size. In the about dialog, the emblem is a Picture, which is a label that
 * emits clicked only when the left button is released over it. That click is passed to the model
 * as Image1_Click through Desktop::call, so it goes through the desktop's usual pull, handle and
 * mirror cycle. A single helper makes all the labels, so they share plain text, word wrap and
 * top-left alignment.
 */
#include "qt/about_window.h"

#include <QFrame>
#include <QMouseEvent>

#include "qt/desktop.h"
#include "qt/look.h"
#include "qt/pictures.h"
#include "shell/shell.h"

namespace velmora::qt {

namespace {

constexpr double kLabelPoints = 11;
constexpr QSize kAboutSize{460, 250};

// The label is parented to parent, which owns it. Plain text format means any angle brackets in
// the model's text appear literally instead of being read as rich text.
QLabel* label(QWidget* parent, const char* name, QRect geometry) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first, so QLabel keeps its own release handling.
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the label, so pressing on it and dragging off before letting go
    // does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

AboutWindow::AboutWindow(Desktop& desktop, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Author"));
    setFixedSize(kAboutSize);

    auto* image = new Picture(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(16, 16, 64, 64);
    image->setPixmap(emblem(64));
    image->setCursor(Qt::PointingHandCursor);
    // The lambda holds desktop by reference, so the Desktop must outlive the dialog. runModal
    // meets this by building the dialog on its own stack.
    connect(image, &Picture::clicked, this, [&desktop] { desktop.call(Image1_Click); });

    QLabel* lblTitle = label(this, "lblTitle", {100, 16, 344, 24});
    QLabel* lblVersion = label(this, "lblVersion", {100, 44, 344, 24});
    QLabel* lblDescription = label(this, "lblDescription", {100, 80, 344, 100});
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(16, 190, 428, 4);
    QLabel* lblMail = label(this, "lblMail", {16, 202, 428, 40});

    lblVersion->setText(qtText(versionText()));
    lblTitle->setText(qtText(kProgramTitle));
    lblDescription->setText(QStringLiteral(
        "Decodes layer-3 signalling messages - ISUP (Q.767, ISUP-R) and EDSS1 (ETS 300 102-1) - "
        "into an annotated text in English or Russian."));
    lblMail->setText(QStringLiteral("Comments and error reports: the project's issue tracker."));
    for (QLabel* l : {lblTitle, lblMail, lblVersion, lblDescription}) l->setFont(sansFont(kLabelPoints, true));
}

PictureWindow::PictureWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmI"));
    setWindowTitle(QStringLiteral("RRN=121: the sample call"));
    const QPixmap picture = callFlow();
    auto* box = new QLabel(this);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setPixmap(picture);
    // The logical size comes from deviceIndependentSize. For example, an 800 by 600 pixmap with a
    // device pixel ratio of 2 gives a 400 by 300 box, and the window is then fixed to that size.
    box->setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));
    setFixedSize(box->size());
}

}  // namespace velmora::qt
