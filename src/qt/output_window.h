#pragma once
// The output window INFORM: the slider Slid that sizes the window, and the locked
// text box txtScreen with the decoded output.
#include <QWidget>
#include <string>

#include "qt/placement.h"
#include "services/decoder.h"

class QPlainTextEdit;
class QSlider;

namespace velmora::qt {

class Desktop;

class InformWindow : public QWidget {
    Q_OBJECT
public:
    explicit InformWindow(Desktop& desktop);

    void mirror(const OutputWindowState& w);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;  // maximized, minimized, restored
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's outer size in pixels, as the model gives it.
    QSize modelSize() const;
    // Takes a size that the user or the window system gave the window into the model.
    void takeSize();
    // Shows the text from where the last run's output begins: its line at the top.
    void showRunStart(const OutputWindowState& w);

    Desktop& desktop_;
    QSlider* Slid_;
    QPlainTextEdit* txtScreen_;
    std::string shownText_;
    Placement placement_;
    QSize size_;          // the outer size that the window and the model agree on
    long long shows_ = 0;  // the model's count of the times runs showed the window
};

}  // namespace velmora::qt
