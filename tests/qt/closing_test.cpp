// Ending the program: "&Close" unloads every window, also the help and
// sample-report windows, and the program ends; closing the main window by its
// title-bar button leaves the other windows open until they are closed too.
#include <QPushButton>
#include <QTimer>

#include "desktop_bench.h"
#include "qt/help_windows.h"
#include "qt/output_window.h"

using velmora::qt::test::DesktopBench;

namespace {

// Runs the program's event loop until the program ends; -1 when it did not end
// within a few seconds.
int runUntilTheEnd() {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(-1); });
    guard.start(5000);
    return QApplication::exec();
}

void openHelpAndSample(DesktopBench& b) {
    b.desktop.mainWindow().findChild<QAction*>(QStringLiteral("itmProgram"))->trigger();
    b.desktop.helpWindow()->findChild<QAction*>(QStringLiteral("RRN"))->trigger();
}

}  // namespace

class ClosingTest : public QObject {
    Q_OBJECT
private slots:
    void closeEndsTheProgram();
    void titleBarLeavesTheOtherWindowsOpen();
};

void ClosingTest::closeEndsTheProgram() {
    DesktopBench b;
    b.decodeAsLines();
    QTest::keyClicks(b.control<QWidget>("txtMessage"), QStringLiteral("C5"));
    b.control<QPushButton>("cmdAs")->click();
    openHelpAndSample(b);
    QVERIFY(b.desktop.outputWindow()->isVisible());
    QVERIFY(b.desktop.helpWindow()->isVisible());
    QVERIFY(b.desktop.sampleReportWindow()->isVisible());

    QTimer::singleShot(0, b.control<QPushButton>("cmdCancel"), &QPushButton::click);
    QCOMPARE(runUntilTheEnd(), 0);
    QVERIFY(!b.desktop.mainWindow().isVisible());
    QVERIFY(!b.desktop.outputWindow()->isVisible());
    QVERIFY(!b.desktop.helpWindow()->isVisible());
    QVERIFY(!b.desktop.sampleReportWindow()->isVisible());
    QVERIFY(!b.desktop.model().ctl.mainLoaded);
}

void ClosingTest::titleBarLeavesTheOtherWindowsOpen() {
    DesktopBench b;
    openHelpAndSample(b);
    bool othersOpen = false;
    QTimer::singleShot(0, [&] {
        b.desktop.mainWindow().close();
        othersOpen = b.desktop.helpWindow()->isVisible() && b.desktop.sampleReportWindow()->isVisible();
        QTimer::singleShot(0, b.desktop.sampleReportWindow(), &QWidget::close);
        QTimer::singleShot(0, b.desktop.helpWindow(), &QWidget::close);
    });
    QCOMPARE(runUntilTheEnd(), 0);
    QVERIFY(othersOpen);
    QVERIFY2(b.desktop.model().ctl.mainLoaded, "the title-bar button runs none of the program's code");
}

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
