// The windows on a desktop whose window manager frames, places and activates them
// (run by with_window_manager.sh): the output window's size when it comes back after
// the user closed it, and its place beside the main window; the keyboard focus and
// the output window's scrolling after a run; keys with Alt held in the message box.
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QWindow>

#include "desktop_bench.h"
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

// The first line that the output window's text box shows at its top.
QString topLine(const QPlainTextEdit* box) { return box->cursorForPosition(QPoint(0, 0)).block().text(); }

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void outputWindowComesBackAtItsFirstSize();
    void outputWindowLeavesTheControlsInSight();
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
