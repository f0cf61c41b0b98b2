// The windows on a desktop whose window manager frames, places and activates them
// (run by with_window_manager.sh): the output window's size when it comes back after
// the user closed it; the output, help and sample-report windows placed clear of the
// main window whenever they are shown; the keyboard focus and the output window's
// scrolling after a run; keys with Alt held in the message box.
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTextBlock>
#include <QWindow>

#include "desktop_bench.h"
#include "qt/help_windows.h"
#include "qt/look.h"

using velmora::qt::test::DesktopBench;

namespace {

// Waits until the window manager has framed a shown window, and a moment more for
// the sizes that follow to settle (and for the window manager to activate a window,
// if it is to).
void waitForFrame(QWidget* window) {
    QVERIFY(QTest::qWaitFor(
        [window] { return window->isVisible() && !window->windowHandle()->frameMargins().isNull(); }, 5000));
    QTest::qWait(300);
}

QWidget* runOnce(DesktopBench& b) {
    b.control<QPushButton>("cmdAs")->click();
    QWidget* w = b.desktop.outputWindow();
    if (w == nullptr) qFatal("no output window");
    return w;
}

// A window's frame as the window manager has put it.
QRect frameOf(const QWidget* window) { return window->windowHandle()->frameGeometry(); }

// Moves a window, as the user does by its title bar, so that its frame's top left
// corner is at `to`, and waits until the window manager has put it there.
void moveTo(QWidget* window, QPoint to) {
    window->move(to);
    QVERIFY(QTest::qWaitFor([window, to] { return frameOf(window).topLeft() == to; }, 5000));
}

// Waits until the window manager has given a window the outer size `outer`.
void waitForSize(QWidget* window, QSize outer) {
    QVERIFY2(QTest::qWaitFor([window, outer] { return frameOf(window).size() == outer; }, 5000),
             qPrintable(QStringLiteral("%1 x %2").arg(frameOf(window).width()).arg(frameOf(window).height())));
    QTest::qWait(300);
}

// The window's frame is on its screen and leaves the main window, title bar and
// controls, uncovered.
void verifyClearOfTheMainWindow(const QWidget* window, const QWidget* main) {
    const QRect frame = frameOf(window);
    const QRect mainFrame = frameOf(main);
    QVERIFY2(!frame.intersects(mainFrame), qPrintable(QStringLiteral("%1 at %2,%3 covers the main window at %4,%5")
                                                          .arg(window->objectName())
                                                          .arg(frame.x())
                                                          .arg(frame.y())
                                                          .arg(mainFrame.x())
                                                          .arg(mainFrame.y())));
    QVERIFY(window->screen()->availableGeometry().contains(frame));
}

QAction* menuItem(QWidget* window, const char* name) {
    auto* item = window->findChild<QAction*>(QLatin1String(name));
    if (item == nullptr) qFatal("no menu item %s", name);
    return item;
}

// The windows that are shown beside the main window, each shown the way the user
// shows it and hidden the way the user hides it.
enum class Side { OutputClosed, OutputHiddenByFileOutput, Help, SampleReport };

QWidget* showSide(DesktopBench& b, Side side) {
    switch (side) {
    case Side::OutputClosed:
    case Side::OutputHiddenByFileOutput:
        b.control<QRadioButton>("optS")->click();
        return runOnce(b);
    case Side::Help:
        menuItem(&b.desktop.mainWindow(), "itmProgram")->trigger();
        return b.desktop.helpWindow();
    case Side::SampleReport:
        if (b.desktop.helpWindow() == nullptr || !b.desktop.helpWindow()->isVisible())
            menuItem(&b.desktop.mainWindow(), "itmProgram")->trigger();
        menuItem(b.desktop.helpWindow(), "RRN")->trigger();
        return b.desktop.sampleReportWindow();
    }
    return nullptr;
}

void hideSide(DesktopBench& b, Side side, QWidget* window) {
    if (side == Side::OutputHiddenByFileOutput)
        b.control<QRadioButton>("optOUTPUT")->click();
    else
        window->close();
    QVERIFY(QTest::qWaitFor([window] { return !window->isVisible(); }, 5000));
    QTest::qWait(300);
}

// The first line that the output window's text box shows at its top.
QString topLine(const QPlainTextEdit* box) { return box->cursorForPosition(QPoint(0, 0)).block().text(); }

}  // namespace

Q_DECLARE_METATYPE(Side)

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void outputWindowComesBackAtItsFirstSize();
    void outputWindowLeavesTheControlsInSight();
    void shownAgainClearOfTheMainWindow_data();
    void shownAgainClearOfTheMainWindow();
    void sliderKeepsTheOutputWindowClear();
    void focusStaysInTheMessageBoxAfterARun();
    void keptOutputShowsWhereThisRunBegins();
    void altWithALetterTypesNothing();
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

void WindowManagerTest::shownAgainClearOfTheMainWindow_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("mainMovesOntoIt");
    for (const auto& [name, side] : {std::pair{"output window, closed", Side::OutputClosed},
                                     std::pair{"output window, hidden by file output", Side::OutputHiddenByFileOutput},
                                     std::pair{"help", Side::Help},
                                     std::pair{"sample report", Side::SampleReport}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, the main window moved onto its place").arg(QLatin1String(name))))
            << side << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, moved clear by the user").arg(QLatin1String(name))))
            << side << false;
    }
}

void WindowManagerTest::shownAgainClearOfTheMainWindow() {
    QFETCH(Side, side);
    QFETCH(bool, mainMovesOntoIt);
    DesktopBench b;
    b.decodeAsLines();
    QWidget* main = &b.desktop.mainWindow();
    waitForFrame(main);
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    // The main window at the right of the screen: the side windows fit to its left.
    moveTo(main, {900, 0});

    QWidget* window = showSide(b, side);
    waitForFrame(window);
    verifyClearOfTheMainWindow(window, main);
    const QRect screen = window->screen()->availableGeometry();
    QPoint stood = frameOf(window).topLeft();
    if (!mainMovesOntoIt) {
        // The user puts it in the bottom left corner, clear of the main window.
        stood = QPoint(screen.left(), screen.bottom() + 1 - frameOf(window).height());
        moveTo(window, stood);
    }
    hideSide(b, side, window);
    if (mainMovesOntoIt) moveTo(main, stood);

    QCOMPARE(showSide(b, side), window);
    waitForFrame(window);
    verifyClearOfTheMainWindow(window, main);
    if (!mainMovesOntoIt) QCOMPARE(frameOf(window).topLeft(), stood);
}

void WindowManagerTest::sliderKeepsTheOutputWindowClear() {
    DesktopBench b;
    b.decodeAsLines();
    QWidget* main = &b.desktop.mainWindow();
    waitForFrame(main);
    moveTo(main, {900, 0});
    QWidget* inform = runOnce(b);
    waitForFrame(inform);
    verifyClearOfTheMainWindow(inform, main);
    auto* slider = inform->findChild<QSlider*>(QStringLiteral("Slid"));

    // Grown where it stands it would cover the main window: it is placed anew.
    slider->setValue(7);
    waitForSize(inform, {745, 653});
    verifyClearOfTheMainWindow(inform, main);
    // Shrunk and grown again it covers nothing where it stands, and stays there.
    const QPoint placed = frameOf(inform).topLeft();
    slider->setValue(4);
    waitForSize(inform, {448, 393});
    QCOMPARE(frameOf(inform).topLeft(), placed);
    slider->setValue(6);
    waitForSize(inform, {646, 567});
    QCOMPARE(frameOf(inform).topLeft(), placed);
    verifyClearOfTheMainWindow(inform, main);
}

void WindowManagerTest::focusStaysInTheMessageBoxAfterARun() {
    DesktopBench b;
    b.decodeAsLines();
    QWidget* main = &b.desktop.mainWindow();
    waitForFrame(main);
    QVERIFY(QTest::qWaitFor([main] { return QApplication::activeWindow() == main; }, 5000));
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    auto* decoding = b.control<QPushButton>("cmdAs");
    QTest::keyClicks(message, QStringLiteral("C5"));

    // A run that creates the output window, started by a click on "&Decoding"; a run
    // that shows it again after the user closed it, started by Alt+D; a run with the
    // window up.
    for (int run = 0; run < 3; ++run) {
        if (run == 1) {
            b.desktop.outputWindow()->close();
            QTest::qWait(300);
        }
        if (run == 1)
            QTest::keyClick(main, Qt::Key_D, Qt::AltModifier);
        else
            QTest::mouseClick(decoding, Qt::LeftButton);
        QWidget* inform = b.desktop.outputWindow();
        QVERIFY(inform != nullptr);
        waitForFrame(inform);
        QCOMPARE(inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"))->toPlainText(),
                 QStringLiteral("MSG C5\n"));
        QVERIFY2(QApplication::activeWindow() == main, qPrintable(QStringLiteral("run %1").arg(run)));
        QVERIFY2(QApplication::focusWidget() == message, qPrintable(QStringLiteral("run %1").arg(run)));
    }
}

void WindowManagerTest::keptOutputShowsWhereThisRunBegins() {
    DesktopBench b;
    // Each run prints more lines than the window shows at once.
    int runs = 0;
    b.desktop.model().isupDecoder = [&runs](velmora::DECODER& d, std::string) {
        ++runs;
        for (int line = 1; line <= 60; ++line)
            velmora::addLine(d, "RUN " + std::to_string(runs) + " LINE " + std::to_string(line));
    };
    waitForFrame(&b.desktop.mainWindow());
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    QWidget* inform = runOnce(b);
    waitForFrame(inform);
    auto* screen = inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"));
    QCOMPARE(topLine(screen), QStringLiteral("RUN 1 LINE 1"));

    // "Keep data": each run's output is added below, and shown from its first line.
    b.control<QCheckBox>("chkKeep")->click();
    for (const char* first : {"RUN 2 LINE 1", "RUN 3 LINE 1"}) {
        runOnce(b);
        QTest::qWait(300);
        QCOMPARE(topLine(screen), QLatin1String(first));
        QCOMPARE(screen->textCursor().block().text(), QLatin1String(first));
    }
    QCOMPARE(screen->document()->blockCount(), 181);  // and an empty last line

    // Without it the run's output replaces the text, shown from the top.
    b.control<QCheckBox>("chkKeep")->click();
    runOnce(b);
    QTest::qWait(300);
    QCOMPARE(topLine(screen), QStringLiteral("RUN 4 LINE 1"));
}

void WindowManagerTest::altWithALetterTypesNothing() {
    DesktopBench b;
    QWidget* main = &b.desktop.mainWindow();
    waitForFrame(main);
    QVERIFY(QTest::qWaitFor([main] { return QApplication::activeWindow() == main; }, 5000));
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QTest::keyClicks(message, QStringLiteral("C5"));

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers held;
    };
    // All of them a hexadecimal digit without the modifier.
    for (const Key& k : {Key{Qt::Key_A, Qt::AltModifier}, Key{Qt::Key_B, Qt::AltModifier},
                         Key{Qt::Key_E, Qt::AltModifier}, Key{Qt::Key_F, Qt::AltModifier},
                         Key{Qt::Key_1, Qt::AltModifier | Qt::ShiftModifier}, Key{Qt::Key_7, Qt::MetaModifier},
                         Key{Qt::Key_B, Qt::ControlModifier | Qt::AltModifier},
                         Key{Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier}}) {
        QTest::keyClick(message, k.key, k.held);
        QCOMPARE(message->toPlainText(), QStringLiteral("C5"));
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // Alt+A opens the menu "About...", whose caption stays as it is.
            QCOMPARE(k.key, Qt::Key_A);
            const QMenu* about = main->findChild<QMenu*>(QStringLiteral("mnuAbout"));
            QCOMPARE(popup, about);
            QCOMPARE(about->title(), QStringLiteral("About..."));
            popup->close();
            QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
        } else {
            QVERIFY2(k.key != Qt::Key_A, "Alt+A opens the menu");
        }
    }

    // Keys without them type, and the box's editing keys with Ctrl stay.
    QTest::keyClicks(message, QStringLiteral("81"));
    QCOMPARE(message->toPlainText(), QStringLiteral("C581"));
    QTest::keyClick(message, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(message->textCursor().selectedText(), QStringLiteral("C581"));
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
