// The output window: its first size, the slider's seven sizes, the text box
// refitted on every resize, and closing it by hand.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "desktop_bench.h"
#include "qt/placement.h"
#include "qt/output_window.h"

using velmora::qt::test::DesktopBench;
using velmora::qt::test::outerSize;
using velmora::qt::test::resizeOuter;

namespace {

struct Inform {
    QWidget* window;
    QSlider* slider;
    QPlainTextEdit* screen;
};

// Runs a typed message to the screen, which shows the output window.
Inform runOnce(DesktopBench& b) {
    b.decodeAsLines();
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    b.control<QPushButton>("cmdAs")->click();
    QWidget* w = b.desktop.outputWindow();
    if (w == nullptr) qFatal("no output window");
    return {w, w->findChild<QSlider*>(QStringLiteral("Slid")), w->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"))};
}

}  // namespace

class OutputWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstDisplay();
    void sliderSizes_data();
    void sliderSizes();
    void resizeRefitsTheTextBox();
    void closedByHandItStartsAfresh();
    void placedClearOfTheMainWindow_data();
    void placedClearOfTheMainWindow();
};

void OutputWindowTest::firstDisplay() {
    DesktopBench b;
    const Inform inform = runOnce(b);
    QVERIFY(inform.window->isVisible());
    // 9690 by 8500 twips, the text box 9530 by 7200, 840 twips below the top.
    QCOMPARE(outerSize(inform.window), QSize(646, 567));
    QCOMPARE(inform.screen->geometry(), QRect(0, 56, 635, 480));
    QCOMPARE(inform.slider->geometry(), QRect(8, 8, 209, 33));
    QCOMPARE(inform.slider->orientation(), Qt::Horizontal);
    QCOMPARE(inform.slider->toolTip(), QStringLiteral("Size Screen's"));
    QCOMPARE(inform.slider->minimum(), 4);
    QCOMPARE(inform.slider->maximum(), 10);
    QCOMPARE(inform.slider->value(), 6);
}

void OutputWindowTest::sliderSizes_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("textBox");
    // Twips: height = value * 1300 + 700, width = height * 1.14; the text box 160
    // narrower and 1300 lower; 15 twips to the pixel.
    QTest::newRow("4") << 4 << QSize(448, 393) << QSize(438, 307);    // 6726 x 5900
    QTest::newRow("5") << 5 << QSize(547, 480) << QSize(537, 393);    // 8208 x 7200
    QTest::newRow("6") << 6 << QSize(646, 567) << QSize(635, 480);    // 9690 x 8500
    QTest::newRow("7") << 7 << QSize(745, 653) << QSize(734, 567);    // 11172 x 9800
    QTest::newRow("8") << 8 << QSize(844, 740) << QSize(833, 653);    // 12654 x 11100
    QTest::newRow("9") << 9 << QSize(942, 827) << QSize(932, 740);    // 14136 x 12400
    QTest::newRow("10") << 10 << QSize(1041, 913) << QSize(1031, 827);  // 15618 x 13700
}

void OutputWindowTest::sliderSizes() {
    QFETCH(int, value);
    QFETCH(QSize, window);
    QFETCH(QSize, textBox);
    DesktopBench b;
    const Inform inform = runOnce(b);
    // Away and back, so that every row moves the slider.
    inform.slider->setValue(value == 10 ? 4 : 10);
    inform.slider->setValue(value);
    QCOMPARE(outerSize(inform.window), window);
    QCOMPARE(inform.screen->size(), textBox);
    QCOMPARE(b.desktop.model().INFORM().sliderValue, value);
}

void OutputWindowTest::resizeRefitsTheTextBox() {
    DesktopBench b;
    const Inform inform = runOnce(b);
    resizeOuter(inform.window, {300, 200});  // 4500 x 3000 twips
    QCOMPARE(inform.screen->size(), QSize(289, 113));
    // Smaller than the margins: the text box has no size, and no negative one.
    resizeOuter(inform.window, {5, 5});
    QCOMPARE(inform.screen->size(), QSize(0, 0));
    inform.slider->setValue(5);
    QCOMPARE(outerSize(inform.window), QSize(547, 480));
    QCOMPARE(inform.screen->size(), QSize(537, 393));
}

void OutputWindowTest::closedByHandItStartsAfresh() {
    DesktopBench b;
    Inform inform = runOnce(b);
    inform.slider->setValue(9);
    inform.window->close();
    QVERIFY(!inform.window->isVisible());
    QVERIFY(!b.desktop.model().INFORM().loaded);
    QCOMPARE(inform.screen->toPlainText(), QString());

    // With "Keep data" the next run finds an empty window of the first size.
    b.control<QAbstractButton>("chkKeep")->click();
    b.control<QPushButton>("cmdAs")->click();
    QVERIFY(inform.window->isVisible());
    QCOMPARE(inform.screen->toPlainText(), QStringLiteral("MSG C5\n"));
    QCOMPARE(inform.slider->value(), 6);
    QCOMPARE(outerSize(inform.window), QSize(646, 567));
}

void OutputWindowTest::placedClearOfTheMainWindow_data() {
    using velmora::qt::ControlsInSight;
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");  // the main window's frame
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<bool>("framesInSight");  // else only the column of buttons stays in sight
    // The output window is 646 by 567 pixels with its frame, 8 pixels from the main window.
    const QSize output(646, 567);
    const QRect wide(0, 0, 1600, 1000);
    QTest::newRow("right") << wide << QRect(0, 0, 590, 490) << output << QPoint(598, 0) << true;
    const QRect tall(0, 0, 1000, 1100);
    QTest::newRow("below") << tall << QRect(10, 10, 590, 490) << output << QPoint(10, 508) << true;
    QTest::newRow("left") << wide << QRect(900, 0, 590, 490) << output << QPoint(246, 0) << true;
    const QRect narrow(0, 0, 700, 1300);
    QTest::newRow("above") << narrow << QRect(0, 700, 590, 490) << output << QPoint(0, 125) << true;
    // No side has room: the side with more room, above the controls.
    QTest::newRow("centred, left") << wide << QRect(506, 275, 590, 490) << output << QPoint(0, 85) << true;
    QTest::newRow("more room right") << wide << QRect(400, 275, 590, 490) << output << QPoint(954, 85) << true;
    // 762 by 665 pixels, taller than the room above the controls: at the top of the
    // screen, covering the frames' top on the left, not the column on the right.
    QTest::newRow("too tall, more room right")
        << wide << QRect(504, 255, 590, 490) << QSize(762, 665) << QPoint(0, 0) << false;
}

void OutputWindowTest::placedClearOfTheMainWindow() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, outer);
    QFETCH(QPoint, placed);
    QFETCH(bool, framesInSight);
    // The main window's frames and its column of buttons, below the message box.
    const velmora::qt::ControlsInSight controls{
        QRect(main.left() + 456, main.top() + 392, 125, 90),
        QRect(main.left() + 9, main.top() + 385, 439, 97),
    };
    const QPoint at = velmora::qt::placeBeside(outer, main, controls, screen);
    QCOMPARE(at, placed);
    const QRect window(at, outer);
    QVERIFY(screen.contains(window));
    QVERIFY2(!window.intersects(controls.column), "the main window's buttons stay in sight");
    QCOMPARE(!window.intersects(controls.frames), framesInSight);
}

QTEST_MAIN(OutputWindowTest)
#include "output_window_test.moc"
