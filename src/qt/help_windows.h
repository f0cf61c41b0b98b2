#pragma once
// The help window frmDESCR, with its menu "RRN=121", and the sample-report window
// frmRRN: each a locked text box filling its window, less the window's margins.
#include <QMainWindow>
#include <string_view>

#include "services/decoder.h"

class QPlainTextEdit;

namespace velmora::qt {

class Desktop;
class DecoderWindow;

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
    // main window (keepClearOf).
    void mirror(const WindowState& w, const DecoderWindow& main);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;  // the frame becomes known
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Desktop& desktop_;

private:
    void fit();

    Window which_;
    QPlainTextEdit* box_;
    long long marginHeight_;
    bool placed_ = false;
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
