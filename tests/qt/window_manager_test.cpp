// The windows on a desktop whose window manager frames, places and activates them
// (run by with_window_manager.sh): the output window's size when it comes back after
// the user closed it; the output, help and sample-report windows placed clear of the
// main window whenever they are shown, by their real frames from the first time, and
// left as the user maximizes, minimizes, restores and resizes them; a run bringing
// the output window up; the keyboard focus and the output window's scrolling after a
// run; keys with Alt held in the message box.
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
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
using velmora::qt::test::resizeOuter;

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

// The main window, once the window manager has framed it and made it active.
QWidget* activeMainWindow(DesktopBench& b) {
    QWidget* main = &b.desktop.mainWindow();
    waitForFrame(main);
    if (!QTest::qWaitFor([main] { return QApplication::activeWindow() == main; }, 5000))
        QTest::qFail("the main window is not active", __FILE__, __LINE__);
    return main;
}

// Starts the program with "C5" typed as the message, each message decoded as one
// line, once the window manager has framed the main window and made it active.
QWidget* startWithAMessage(DesktopBench& b) {
    b.decodeAsLines();
    QWidget* main = activeMainWindow(b);
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    return main;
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

// Shows a side window with the main window at the right of the screen, where the
// side windows fit to its left, and waits until the window manager has framed it.
QWidget* showLeftOfTheMainWindow(DesktopBench& b, Side side) {
    moveTo(startWithAMessage(b), {900, 0});
    QWidget* window = showSide(b, side);
    waitForFrame(window);
    return window;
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

// A window's state as the window manager has noted it on the window.
enum class State { Normal, Maximized, Minimized };

State stateOf(const QWidget* window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("WM_STATE"), QStringLiteral("_NET_WM_STATE")});
    if (!xprop.waitForFinished(5000)) qFatal("xprop does not answer");
    const QString noted = QString::fromLatin1(xprop.readAllStandardOutput());
    if (noted.contains(QLatin1String("window state: Iconic"))) return State::Minimized;
    if (noted.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
        noted.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")))
        return State::Maximized;
    return State::Normal;
}

// Waits until the window manager has put a window in `state` with the frame `frame`,
// and verifies that it stays so once the program has had its say.
void settlesAs(const QWidget* window, State state, const QRect& frame) {
    const auto there = [&] { return stateOf(window) == state && frameOf(window) == frame; };
    QVERIFY2(QTest::qWaitFor(there, 5000), qPrintable(QStringLiteral("state %1, frame %2,%3 %4 x %5")
                                                          .arg(static_cast<int>(stateOf(window)))
                                                          .arg(frameOf(window).x())
                                                          .arg(frameOf(window).y())
                                                          .arg(frameOf(window).width())
                                                          .arg(frameOf(window).height())));
    QTest::qWait(300);
    QVERIFY2(there(), "it stays so");
}

// Minimizes a window as the user does, and waits until the window manager has iconified
// it and the program has seen it so (a user's next click comes after both).
void minimize(QWidget* window) {
    window->showMinimized();
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(window), State::Minimized, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(window->windowState() & Qt::WindowMinimized, 5000);
    QTest::qWait(300);
    QVERIFY(window->windowState() & Qt::WindowMinimized);
}

// Moves the main window to the middle of its screen.
void centre(QWidget* main) {
    const QRect screen = main->screen()->availableGeometry();
    moveTo(main, screen.center() - QPoint(frameOf(main).width() / 2, frameOf(main).height() / 2));
}

// Verifies that a window lies on its screen and leaves the main window's buttons,
// check box and, with `frames`, its option frames in sight.
void verifyControlsInSight(DesktopBench& b, const QWidget* window, bool frames) {
    const QRect frame = frameOf(window);
    QVERIFY(window->screen()->availableGeometry().contains(frame));
    QStringList inSight{QStringLiteral("chkKeep"), QStringLiteral("cmdAs"), QStringLiteral("cmdCancel")};
    if (frames) inSight << QStringLiteral("fraTYPE") << QStringLiteral("frmL") << QStringLiteral("frmINPUT")
                        << QStringLiteral("output");
    for (const QString& name : inSight) {
        const auto* control = b.desktop.mainWindow().findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!frame.intersects(onScreen), qPrintable(QStringLiteral("%1 covers %2 (at %3,%4)")
                                                             .arg(window->objectName(), name)
                                                             .arg(frame.x())
                                                             .arg(frame.y())));
    }
}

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
    void maximizedMinimizedAndResizedByTheUser_data();
    void maximizedMinimizedAndResizedByTheUser();
    void runBringsUpTheOutputWindow_data();
    void runBringsUpTheOutputWindow();
    void firstOpeningPlacedByTheRealFrame_data();
    void firstOpeningPlacedByTheRealFrame();
    void focusStaysInTheMessageBoxAfterARun();
    void keptOutputShowsWhereThisRunBegins();
    void altWithALetterTypesNothing();
    void aboutMenuByKeyboard();
    void escapeClosesTheAboutMenuAndGivesTheKeyboardBack();
};

void WindowManagerTest::outputWindowComesBackAtItsFirstSize() {
    DesktopBench b;
    startWithAMessage(b);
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
    startWithAMessage(b);
    QWidget* inform = runOnce(b);
    waitForFrame(inform);
    const velmora::qt::ControlsInSight controls = b.desktop.mainWindow().controlsInSight();
    for (const QRect& area : {controls.column, controls.frames}) {
        QVERIFY(!area.isEmpty());
        QVERIFY2(!inform->frameGeometry().intersects(area), "the main window's controls stay in sight");
    }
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
    QWidget* window = showLeftOfTheMainWindow(b, side);
    QWidget* main = &b.desktop.mainWindow();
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
    QWidget* main = startWithAMessage(b);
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

    // Maximized, the slider brings it back to its normal state at the slider's size,
    // beside the main window.
    inform->showMaximized();
    settlesAs(inform, State::Maximized, inform->screen()->availableGeometry());
    slider->setValue(7);
    QVERIFY(QTest::qWaitFor([inform] { return stateOf(inform) == State::Normal; }, 5000));
    waitForSize(inform, {745, 653});
    verifyClearOfTheMainWindow(inform, main);
}

void WindowManagerTest::maximizedMinimizedAndResizedByTheUser_data() {
    QTest::addColumn<Side>("side");
    QTest::newRow("output window") << Side::OutputClosed;
    QTest::newRow("help") << Side::Help;
    QTest::newRow("sample report") << Side::SampleReport;
}

void WindowManagerTest::maximizedMinimizedAndResizedByTheUser() {
    QFETCH(Side, side);
    DesktopBench b;
    QWidget* window = showLeftOfTheMainWindow(b, side);
    QWidget* main = &b.desktop.mainWindow();
    const QRect before = frameOf(window);
    const QRect screen = window->screen()->availableGeometry();

    // Maximized by the user, as by its title-bar button: the whole screen at once;
    // restored: where it stood and as large as it was.
    window->showMaximized();
    settlesAs(window, State::Maximized, screen);
    window->showNormal();
    settlesAs(window, State::Normal, before);

    // Maximized, minimized and restored: maximized again; restored from there, as before.
    window->showMaximized();
    settlesAs(window, State::Maximized, screen);
    minimize(window);
    // Restored as from the task bar: into the state it had before.
    window->setWindowState(Qt::WindowMaximized);
    settlesAs(window, State::Maximized, screen);
    window->showNormal();
    settlesAs(window, State::Normal, before);

    // Minimized, the main window moved onto its place meanwhile, and restored by the
    // user: where it stood, over the main window, as the user brought it back.
    minimize(window);
    moveTo(main, before.topLeft());
    window->showNormal();
    settlesAs(window, State::Normal, before);

    // Made larger by its frame: so large, where it stands.
    resizeOuter(window, before.size() + QSize(60, 40));
    settlesAs(window, State::Normal, QRect(before.topLeft(), before.size() + QSize(60, 40)));
}

void WindowManagerTest::runBringsUpTheOutputWindow_data() {
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("shown") << false << false;
    QTest::newRow("minimized") << false << true;
    QTest::newRow("maximized, then minimized") << true << true;
}

void WindowManagerTest::runBringsUpTheOutputWindow() {
    QFETCH(bool, maximized);
    QFETCH(bool, minimized);
    DesktopBench b;
    QWidget* main = startWithAMessage(b);
    QWidget* inform = runOnce(b);
    waitForFrame(inform);
    const QPoint stood = frameOf(inform).topLeft();
    const QRect screen = inform->screen()->availableGeometry();
    if (maximized) {
        inform->showMaximized();
        settlesAs(inform, State::Maximized, screen);
    }
    if (minimized) {
        minimize(inform);
    }
    // The user moves the main window under the place where the output window stood.
    moveTo(main, stood + QPoint(40, 40));

    // The same output again: the window comes up all the same, in the state it had
    // before it was minimized, and in its normal state beside the main window.
    QTest::mouseClick(b.control<QPushButton>("cmdAs"), Qt::LeftButton);
    if (maximized) {
        settlesAs(inform, State::Maximized, screen);
    } else {
        QVERIFY(QTest::qWaitFor(
            [&] { return stateOf(inform) == State::Normal && !frameOf(inform).intersects(frameOf(main)); }, 5000));
        QTest::qWait(300);
        verifyClearOfTheMainWindow(inform, main);
        QCOMPARE(stateOf(inform), State::Normal);
    }
    // The keyboard stays in the message box.
    QCOMPARE(QApplication::activeWindow(), main);
    QCOMPARE(QApplication::focusWidget(), b.control<QPlainTextEdit>("txtMessage"));
}

void WindowManagerTest::firstOpeningPlacedByTheRealFrame_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("centred");  // else the main window lower and to the left
    QTest::addColumn<bool>("framesInSight");
    // No side of the main window has room for either window.
    QTest::newRow("help, main window centred") << Side::Help << true << true;
    QTest::newRow("help, main window low") << Side::Help << false << true;
    // The sample report is taller than the room above the centred main window's
    // controls: only its buttons and check box can stay in sight.
    QTest::newRow("sample report, main window centred") << Side::SampleReport << true << false;
    QTest::newRow("sample report, main window low") << Side::SampleReport << false << true;
}

void WindowManagerTest::firstOpeningPlacedByTheRealFrame() {
    QFETCH(Side, side);
    QFETCH(bool, centred);
    QFETCH(bool, framesInSight);
    DesktopBench b;
    QWidget* main = &b.desktop.mainWindow();
    waitForFrame(main);
    if (centred)
        centre(main);
    else
        moveTo(main, {420, 330});
    QWidget* window = showSide(b, side);
    waitForFrame(window);
    verifyControlsInSight(b, window, framesInSight);
}

void WindowManagerTest::focusStaysInTheMessageBoxAfterARun() {
    DesktopBench b;
    QWidget* main = startWithAMessage(b);
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    auto* decoding = b.control<QPushButton>("cmdAs");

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
    QWidget* main = activeMainWindow(b);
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

// Alt+A opens the menu "About..." as the menu bar opens a menu by its letter: its first
// item selected, so that Enter opens the help window.
void WindowManagerTest::aboutMenuByKeyboard() {
    DesktopBench b;
    QWidget* main = activeMainWindow(b);
    auto* about = main->findChild<QMenu*>(QStringLiteral("mnuAbout"));
    QTest::keyClick(b.control<QPlainTextEdit>("txtMessage"), Qt::Key_A, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([about] { return QApplication::activePopupWidget() == about; }, 5000));
    QCOMPARE(about->activeAction(), main->findChild<QAction*>(QStringLiteral("itmProgram")));
    QCOMPARE(b.desktop.helpWindow(), nullptr);
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&b] { return b.desktop.helpWindow() != nullptr && b.desktop.helpWindow()->isVisible(); },
                            5000));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// Keys as the window system delivers them to the main window: to the open menu, else to
// the control that has the keyboard.
void typeAtTheWindow(QWidget* main, const char* keys) {
    for (const char* k = keys; *k != '\0'; ++k) QTest::keyClick(main->windowHandle(), *k);
}

// Alt+A, then Escape: the menu closes, and the keys typed next reach the message box
// (the menu bar kept them, so that the message was decoded cut short).
void WindowManagerTest::escapeClosesTheAboutMenuAndGivesTheKeyboardBack() {
    DesktopBench b;
    QWidget* main = activeMainWindow(b);
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    auto* about = main->findChild<QMenu*>(QStringLiteral("mnuAbout"));
    b.control<QRadioButton>("optE")->click();
    message->setFocus();
    typeAtTheWindow(main, "C581400030D3000C");
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(main->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([about] { return QApplication::activePopupWidget() == about; }, 5000));
        QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
        QCOMPARE(QApplication::focusWidget(), message);
    }
    typeAtTheWindow(main, "0200028090");
    QCOMPARE(message->toPlainText(), QStringLiteral("C581400030D3000C0200028090"));
    QTest::keyClick(main->windowHandle(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&b] { return b.desktop.outputWindow() != nullptr; }, 5000));
    QVERIFY2(b.boxes.empty(), b.boxes.empty() ? "" : qPrintable(b.boxes.front().text));
    const auto* screen = b.desktop.outputWindow()->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"));
    QVERIFY(screen->toPlainText().contains(QStringLiteral("INPUT MESSAGE:  C581400030D3000C0200028090")));
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
