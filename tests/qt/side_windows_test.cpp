// The help, sample-report, About and picture windows opened from the menus.
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

#include "desktop_bench.h"
#include "qt/about_window.h"
#include "qt/help_windows.h"
#include "qt/pictures.h"
#include "shell/shell.h"

using velmora::qt::test::DesktopBench;
using velmora::qt::test::resizeOuter;

namespace {

QAction* menuItem(QWidget* window, const char* name) {
    auto* item = window->findChild<QAction*>(QLatin1String(name));
    if (item == nullptr) qFatal("no menu item %s", name);
    return item;
}

// The lines of a text box, as the box shows them.
QStringList lines(const QPlainTextEdit* box) { return box->toPlainText().split(QLatin1Char('\n')); }

}  // namespace

class SideWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void helpWindow();
    void helpTextSaysWhatTheControlsDo();
    void sampleReportWindow();
    void textBoxesFitTheirWindows();
    void aboutAndPictureWindows();
    void pictureLabelsStayInside();
};

void SideWindowsTest::helpWindow() {
    DesktopBench b;
    menuItem(&b.desktop.mainWindow(), "itmProgram")->trigger();
    velmora::qt::HelpWindow* help = b.desktop.helpWindow();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("About Velmora"));
    auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("txtDESCR"));
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(text->font().pointSizeF(), 9.75);
    QVERIFY(text->font().bold());
    QCOMPARE(text->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);

    const QList<QAction*> menus = help->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("RRN=121"));

    // The menu item again: the same window, still shown.
    menuItem(&b.desktop.mainWindow(), "itmProgram")->trigger();
    QCOMPARE(b.desktop.helpWindow(), help);
    QVERIFY(help->isVisible());
}

void SideWindowsTest::helpTextSaysWhatTheControlsDo() {
    const std::string_view text = velmora::helpText();
    QVERIFY(text.substr(0, 28) == "\t\tVelmora  - Version 1.0\r\n\r\n");
    QVERIFY(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    // Each of these stands as a line of its own, in this order.
    const char* const quoted[] = {
        " - Q.767 (Белая Книга);",
        " - ISUP-R (Технические спецификации на подсистему пользователя ISUP для национальной сети России - 1994 г.);",
        " - ETS 300 102-1.",
        "Формат файла  - текстовый  (*.txt).",
        "Размер файла не более 64 kB.",
        "Алгоритм декодирования настроен на структуру отчета RRN=121 Alcatel 1000 S12 (смотри пример).",
        "Информационная часть должна быть представлена блоками по 16 символов.",
        "Объем выводимой информации не должен превышать 34 kB. ",
        " 5.Установленный флажок на KEEP DATE, позволяет сохранять ранее полученные данные.   ",
    };
    std::size_t from = 0;
    for (const char* line : quoted) {
        const std::string whole = "\r\n" + std::string(line) + "\r\n";
        const std::size_t at = text.find(whole, from);
        QVERIFY2(at != std::string_view::npos, line);
        from = at + 2;
    }
    QVERIFY2(text.find("\r\n 5.") + 2 + std::string_view(quoted[8]).size() + 2 == text.size(), "item 5 is the last");
    for (const char* frame : {"TYPE", "LANGUAGE", "INPUT", "OUTPUT", "SINGLE", "FILE", "SCREEN"})
        QVERIFY2(text.find(frame) != std::string_view::npos, frame);
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        QVERIFY2(at > 0 && text[at - 1] == '\r', "every line ends in CR LF");
}

void SideWindowsTest::sampleReportWindow() {
    DesktopBench b;
    menuItem(&b.desktop.mainWindow(), "itmProgram")->trigger();
    menuItem(b.desktop.helpWindow(), "RRN")->trigger();
    QWidget* sample = b.desktop.sampleReportWindow();
    QVERIFY(sample != nullptr && sample->isVisible());
    QCOMPARE(sample->windowTitle(), QStringLiteral(" RRN=121"));
    auto* text = sample->findChild<QPlainTextEdit*>(QStringLiteral("txtRRN"));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->font().pointSizeF(), 9.75);
    QVERIFY(text->font().bold());
    QCOMPARE(text->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
    const QStringList shown = lines(text);
    QCOMPARE(shown.first(), QStringLiteral("       OBSERVATION/CALL SAMPLING                              SUCCESSFUL"));
    QVERIFY(shown.contains(QStringLiteral("       C581400030D30006 16140129010100FF")));
    QVERIFY(shown.contains(QStringLiteral("       RLC                  SENT           0H  0M 29S  1           9")));
    QCOMPARE(shown.at(shown.size() - 2), QStringLiteral("       UNSOLICITED REPORT   NO = 00121"));
}

void SideWindowsTest::textBoxesFitTheirWindows() {
    DesktopBench b;
    menuItem(&b.desktop.mainWindow(), "itmProgram")->trigger();
    menuItem(b.desktop.helpWindow(), "RRN")->trigger();
    QWidget* help = b.desktop.helpWindow();
    QWidget* sample = b.desktop.sampleReportWindow();
    auto* helpText = help->findChild<QPlainTextEdit*>(QStringLiteral("txtDESCR"));
    auto* sampleText = sample->findChild<QPlainTextEdit*>(QStringLiteral("txtRRN"));

    resizeOuter(help, {600, 400});    // 9000 x 6000 twips, less 150 x 750
    QCOMPARE(helpText->size(), QSize(590, 350));
    resizeOuter(sample, {600, 400});  // less 150 x 400
    QCOMPARE(sampleText->size(), QSize(590, 373));

    // Smaller than the margins: no size, and no negative one.
    resizeOuter(help, {8, 8});
    QCOMPARE(helpText->size(), QSize(0, 0));
    resizeOuter(sample, {8, 8});
    QCOMPARE(sampleText->size(), QSize(0, 0));
}

void SideWindowsTest::aboutAndPictureWindows() {
    DesktopBench b;
    QString about, version, title, picture;
    QList<QFont> fonts;
    bool pictureShown = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        about = dialog->windowTitle();
        title = dialog->findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
        version = dialog->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        for (const char* name : {"lblTitle", "lblVersion", "lblMail", "lblDescription"})
            fonts << dialog->findChild<QLabel*>(QLatin1String(name))->font();
        QTimer::singleShot(0, [&, dialog] {
            QWidget* shown = QApplication::activeModalWidget();
            pictureShown = shown != dialog && shown != nullptr;
            if (shown == nullptr) return;
            picture = shown->windowTitle();
            auto* box = shown->findChild<QLabel*>(QStringLiteral("Picture1"));
            pictureShown = pictureShown && box != nullptr && !box->pixmap().isNull();
            shown->close();
            QTimer::singleShot(0, dialog, &QWidget::close);
        });
        auto* image = dialog->findChild<velmora::qt::Picture*>(QStringLiteral("Image1"));
        QVERIFY(!image->pixmap().isNull());
        QTest::mouseClick(image, Qt::LeftButton);
    });
    menuItem(&b.desktop.mainWindow(), "itmAuthor")->trigger();

    QCOMPARE(about, QStringLiteral("Author"));
    QCOMPARE(title, QStringLiteral("Velmora"));
    QCOMPARE(version, QStringLiteral("Version 1.0.4"));
    QCOMPARE(fonts.size(), 4);
    for (const QFont& f : fonts) {
        QCOMPARE(f.pointSizeF(), 11.0);
        QVERIFY(f.bold());
    }
    QVERIFY(pictureShown);
    QVERIFY(!picture.isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!b.desktop.model().ctl.frmAbout.visible);
}

void SideWindowsTest::pictureLabelsStayInside() {
    // Every label of the call flow is drawn whole: nothing but the white ground
    // within a few pixels of the picture's border, where a clipped label would run.
    const QImage picture = velmora::qt::callFlow().toImage();
    constexpr int kStrip = 4;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool border =
                x < kStrip || y < kStrip || x >= picture.width() - kStrip || y >= picture.height() - kStrip;
            if (border && picture.pixelColor(x, y) != QColor(Qt::white))
                QFAIL(qPrintable(QStringLiteral("drawn at the border: %1,%2").arg(x).arg(y)));
        }
}

QTEST_MAIN(SideWindowsTest)
#include "side_windows_test.moc"
