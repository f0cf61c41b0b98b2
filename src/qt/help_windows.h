#pragma once
// The help window frmDESCR, with its menu "RRN=121", and the sample-report window
// frmRRN. Each text box fills its window, less the window's margins.
#include <QMainWindow>

#include "services/decoder.h"

class QPlainTextEdit;

namespace velmora::qt {

class Desktop;

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(Desktop& desktop);
    void mirror(const WindowState& w);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;  // the frame becomes known
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Desktop& desktop_;
    QPlainTextEdit* txtDESCR_;
    bool placed_ = false;
};

class SampleReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit SampleReportWindow(Desktop& desktop);
    void mirror(const WindowState& w);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;  // the frame becomes known
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Desktop& desktop_;
    QPlainTextEdit* txtRRN_;
    bool placed_ = false;
};

}  // namespace velmora::qt
