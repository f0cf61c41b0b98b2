// The windows on a desktop whose window manager frames and places them (run by
// with_window_manager.sh): the output window's size when it comes back after the
// user closed it, and its place beside the main window.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "desktop_bench.h"
#include "qt/look.h"

using velmora::qt::test::DesktopBench;

namespace {

// Waits until the window manager has framed a shown window, and a moment more for
// the sizes that follow to settle.
void waitForFrame(QWidget* window) {
    QVERIFY(QTest::qWaitFor([window] { return !window->windowHandle()->frameMargins().isNull(); }, 5000));
    QTest::qWait(300);
}

QWidget* runOnce(DesktopBench& b) {
    b.control<QPushButton>("cmdAs")->click();
    QWidget* w = b.desktop.outputWindow();
    if (w == nullptr) qFatal("no output window");
    return w;
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void outputWindowComesBackAtItsFirstSize();
    void outputWindowLeavesTheControlsInSight();
};

void WindowManagerTest::outputWindowComesBackAtItsFirstSize() {
    DesktopBench b;
    b.decodeAsLines();
    waitForFrame(&b.desktop.mainWindow());
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    QWidget* inform = runOnce(b);
    waitForFrame(inform);
    // 9690 by 8500 twips with its frame, at 15 twips to the pixel.
    QCOMPARE(inform->frameGeometry().size(), QSize(646, 567));
    const QSize client = inform->size();
    const auto* screen = inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"));
    QVERIFY(screen->geometry().bottom() < client.height());

    // Closed by the user and shown again by the next run: the same size, frame
    // included, and so the same client area.
    inform->close();
    QTest::qWait(300);
    QVERIFY(!inform->isVisible());
    runOnce(b);
    waitForFrame(inform);
    QCOMPARE(inform->frameGeometry().size(), QSize(646, 567));
    QCOMPARE(inform->size(), client);
}

void WindowManagerTest::outputWindowLeavesTheControlsInSight() {
    DesktopBench b;
    b.decodeAsLines();
    waitForFrame(&b.desktop.mainWindow());
    QWidget* inform = runOnce(b);
    waitForFrame(inform);
    const QRect controls = b.desktop.mainWindow().controlsArea();
    QVERIFY(!controls.isEmpty());
    QVERIFY2(!inform->frameGeometry().intersects(controls), "the main window's controls stay in sight");
    QVERIFY(inform->screen()->availableGeometry().contains(inform->frameGeometry()));
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
