#pragma once
// The help window frmDESCR, with its menu "RRN=121", and the sample-report window
// frmRRN: each a locked text box filling its window, less the window's margins.
#include <QMainWindow>
#include <string_view>

#include "qt/placement.h"
#include "services/decoder.h"

class QPlainTextEdit;

namespace velmora::qt {

class Desktop;

class TextWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Look {
        const char* window;  // the window's and the text box's names
        const char* box;
        QString caption;
        std::string_view text;
        QColor color;
        long long marginHeight;  // twips
        QSize firstSize;         // pixels
    };
    TextWindow(Desktop& desktop, Window which, const Look& look);

    // Shows or hides the window as the model says; shown, it is kept clear of the
    // main window (Placement).
    void mirror(const WindowState& w);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;  // maximized, minimized, restored
    void closeEvent(QCloseEvent* event) override;

    Desktop& desktop_;

private:
    // The text box fills the window less its margins.
    void fit();
    // Takes in the frame the window system has put round the window (Placement), and
    // fits the text box to the window's outer size.
    void takeFrame();

    Window which_;
    QPlainTextEdit* box_;
    long long marginHeight_;
    Placement placement_;
};

class HelpWindow : public TextWindow {
    Q_OBJECT
public:
    explicit HelpWindow(Desktop& desktop);
};

class SampleReportWindow : public TextWindow {
    Q_OBJECT
public:
    explicit SampleReportWindow(Desktop& desktop);
};

}  // namespace velmora::qt
