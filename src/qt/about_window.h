#pragma once
// The About window frmAbout (title, version, two more labels, a line and the
// picture Image1) and the picture window frmI that a click on Image1 opens.
#include <QDialog>
#include <QLabel>

namespace velmora::qt {

class Desktop;

// A picture that answers a click.
class Picture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(Desktop& desktop, QWidget* parent);
};

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* parent);
};

}  // namespace velmora::qt
