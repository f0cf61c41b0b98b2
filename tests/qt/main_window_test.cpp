// The main window: its controls at start-up, the option groups' enabling and
// locking, the file dialogs, and decode runs started from the window.
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>

#include "desktop_bench.h"
#include "qt/output_window.h"
#include "shell/shell.h"

using velmora::qt::test::DesktopBench;
using velmora::qt::test::goldenOutput;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
    return path;
}

QColor textColor(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role); }

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpState();
    void languageNamesTheIsupProfile();
    void inputChoiceEnablesAndLocks();
    void clickOnTheChosenOptionKeepsTheTypedMessage();
    void outputChoiceAndItsFile();
    void typedRunRefusesABadCharacter();
    void fileOutputWithoutAFileIsRefused();
    void typedRunShowsTheOutputWindow();
    void anyKeyOnDecodingRunsOnce();
    void typedLengthFaultSelectsTheTail();
    void reportRunStopsAtTheFaultyMessage();
    void outputFileGetsTheFilterSuffix();
    void unwritableOutputFileShowsTheWindowBeforeTheBox();
    void caretStaysWhereTheUserLeftIt();
    void windowsShowTheRunWhileABoxIsUp();
    void fullWindowBoxShowsTheReportSoFar();
    void typedRunWithTheRealDecoders();
    void reportRunWithTheRealDecoders();
};

void MainWindowTest::startUpState() {
    DesktopBench b;
    QCOMPARE(b.desktop.mainWindow().windowTitle(), QStringLiteral("Velmora "));
    QCOMPARE(b.desktop.mainWindow().centralWidget()->size(), QSize(587, 449));

    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption& c : {Caption{"fraTYPE", "Type"}, Caption{"frmL", "Language"}, Caption{"frmINPUT", "Input"},
                             Caption{"output", "Output"}})
        QCOMPARE(b.control<QGroupBox>(c.name)->title(), QString::fromUtf8(c.text));
    for (const Caption& c : {Caption{"optSS7", "ISUP"}, Caption{"optDSS", "DSS1"}, Caption{"optR", "Russian"},
                             Caption{"optE", "English"}, Caption{"optSINGLE", "Single"}, Caption{"optINPUT", "File"},
                             Caption{"optS", "Screen"}, Caption{"optOUTPUT", "File"}, Caption{"cmdINPUT", "..."},
                             Caption{"cmdSel", "..."}, Caption{"chkKeep", "Keep data"},
                             Caption{"cmdAs", "&Decoding"}, Caption{"cmdCancel", "&Close"}})
        QCOMPARE(b.control<QAbstractButton>(c.name)->text(), QString::fromUtf8(c.text));

    // The frames hold their own groups; the output pair belongs to the window and
    // lies over the "Output" frame.
    QCOMPARE(b.control<QRadioButton>("optSS7")->parentWidget()->objectName(), QStringLiteral("fraTYPE"));
    QCOMPARE(b.control<QRadioButton>("optE")->parentWidget()->objectName(), QStringLiteral("frmL"));
    QCOMPARE(b.control<QPushButton>("cmdINPUT")->parentWidget()->objectName(), QStringLiteral("frmINPUT"));
    const QRect outputFrame = b.control<QGroupBox>("output")->geometry();
    for (const char* name : {"optS", "optOUTPUT", "cmdSel"}) {
        QWidget* w = b.control<QWidget>(name);
        QCOMPARE(w->parentWidget(), b.desktop.mainWindow().centralWidget());
        QVERIFY2(outputFrame.contains(w->geometry()), name);
    }

    QVERIFY(b.control<QRadioButton>("optSS7")->isChecked());
    QVERIFY(b.control<QRadioButton>("optR")->isChecked());
    QVERIFY(b.control<QRadioButton>("optSINGLE")->isChecked());
    QVERIFY(b.control<QRadioButton>("optS")->isChecked());
    QVERIFY(!b.control<QCheckBox>("chkKeep")->isChecked());
    QVERIFY(!b.control<QPushButton>("cmdINPUT")->isEnabled());
    QVERIFY(!b.control<QPushButton>("cmdSel")->isEnabled());
    QVERIFY(b.control<QPushButton>("cmdAs")->isEnabled());
    QVERIFY(b.control<QPushButton>("cmdCancel")->isEnabled());

    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QVERIFY(!message->isReadOnly());
    QCOMPARE(message->toPlainText(), QString());
    QCOMPARE(b.desktop.mainWindow().focusWidget(), message);
    QCOMPARE(message->size(), QSize(569, 329));

    QCOMPARE(b.control<QRadioButton>("optSS7")->toolTip(), QStringLiteral(" ISUP-R (Q.767 White Book, ISUP-R) "));
    QCOMPARE(b.control<QRadioButton>("optDSS")->toolTip(), QStringLiteral(" EDSS1 (ETS 300 102-1) "));
    for (const char* name : {"optR", "optE", "optSINGLE", "optINPUT", "optS", "optOUTPUT", "cmdINPUT", "cmdSel",
                             "chkKeep", "cmdAs", "cmdCancel", "txtMessage"})
        QVERIFY2(b.control<QWidget>(name)->toolTip().isEmpty(), name);

    // Fonts and colours: the message box blue in 9.75 points, frames and options
    // bold 8.25 points with blue captions, the "..." buttons 12 points.
    QCOMPARE(message->font().pointSizeF(), 9.75);
    QCOMPARE(textColor(message, QPalette::Text), QColor(0, 0, 255));
    for (const char* name : {"fraTYPE", "optSS7", "optE", "optINPUT", "optS", "optOUTPUT", "cmdAs", "cmdCancel"}) {
        QCOMPARE(b.control<QWidget>(name)->font().pointSizeF(), 8.25);
        QVERIFY2(b.control<QWidget>(name)->font().bold(), name);
    }
    for (const char* name : {"fraTYPE", "frmL", "frmINPUT", "output", "optSS7", "optR", "optS", "optOUTPUT"})
        QCOMPARE(textColor(b.control<QWidget>(name), QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(b.control<QWidget>("cmdINPUT")->font().pointSizeF(), 12.0);
    QCOMPARE(b.control<QWidget>("cmdSel")->font().pointSizeF(), 12.0);
    QVERIFY(QFontMetrics(message->font()).inFontUcs4(U'Д'));

    // The menu "About..." with "Velmora" and "Author".
    const QList<QAction*> menus = b.desktop.mainWindow().menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("About..."));
    QStringList items;
    for (QAction* a : menus[0]->menu()->actions()) items << a->text();
    QCOMPARE(items, (QStringList{QStringLiteral("Velmora"), QStringLiteral("Author")}));
}

void MainWindowTest::languageNamesTheIsupProfile() {
    DesktopBench b;
    auto* isup = b.control<QRadioButton>("optSS7");
    b.control<QRadioButton>("optE")->click();
    QVERIFY(b.control<QRadioButton>("optE")->isChecked());
    QCOMPARE(isup->toolTip(), QStringLiteral(" ISUP (Q.767 White Book) "));
    QCOMPARE(b.desktop.mainWindow().focusWidget(), b.control<QWidget>("txtMessage"));

    // A key pressed on the option does what a click does.
    b.control<QRadioButton>("optR")->setFocus();
    QTest::keyClick(b.control<QRadioButton>("optR"), Qt::Key_R);
    QVERIFY(b.control<QRadioButton>("optR")->isChecked());
    QCOMPARE(isup->toolTip(), QStringLiteral(" ISUP-R (Q.767 White Book, ISUP-R) "));
    QCOMPARE(b.desktop.mainWindow().focusWidget(), b.control<QWidget>("txtMessage"));
}

void MainWindowTest::inputChoiceEnablesAndLocks() {
    DesktopBench b;
    QTemporaryDir dir;
    const QString report = writeFile(dir, QStringLiteral("rrn.txt"), "C581400030D30006 16140129010100FF\r\nEND\r\n");
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    auto* file = b.control<QRadioButton>("optINPUT");
    auto* choose = b.control<QPushButton>("cmdINPUT");

    file->click();
    QVERIFY(file->isChecked());
    QVERIFY(choose->isEnabled());
    QVERIFY(message->isReadOnly());
    QVERIFY(b.dialogs.empty());

    b.answers.push_back(report);
    choose->click();
    QCOMPARE(b.dialogs.size(), size_t{1});
    QCOMPARE(b.dialogs[0].nameFilters, QStringLiteral("Text (*.txt*) (*.txt*)"));
    QCOMPARE(b.dialogs[0].mode, QFileDialog::AcceptOpen);
    QCOMPARE(message->toPlainText(), QStringLiteral("C581400030D30006 16140129010100FF\nEND\n"));
    QCOMPARE(file->toolTip(), report);
    QVERIFY(message->isReadOnly());

    b.control<QRadioButton>("optSINGLE")->click();
    QCOMPARE(message->toPlainText(), QString());
    QVERIFY(!message->isReadOnly());
    QVERIFY(!choose->isEnabled());
    QCOMPARE(file->toolTip(), report);

    // File again: the same report is read again, without a dialog.
    file->click();
    QCOMPARE(message->toPlainText(), QStringLiteral("C581400030D30006 16140129010100FF\nEND\n"));
    QCOMPARE(b.dialogs.size(), size_t{1});

    // A cancelled dialog keeps the report, read again; a run then decodes it.
    choose->click();
    QCOMPARE(b.dialogs.size(), size_t{2});
    QCOMPARE(message->toPlainText(), QStringLiteral("C581400030D30006 16140129010100FF\nEND\n"));
    QCOMPARE(file->toolTip(), report);
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(b.boxes.size(), size_t{0});
}

void MainWindowTest::clickOnTheChosenOptionKeepsTheTypedMessage() {
    DesktopBench b;
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QTest::keyClicks(message, QStringLiteral("C5 81"));
    b.control<QRadioButton>("optSINGLE")->click();
    QCOMPARE(message->toPlainText(), QStringLiteral("C5 81"));
}

void MainWindowTest::outputChoiceAndItsFile() {
    DesktopBench b;
    b.decodeAsLines();
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("01"));
    b.control<QPushButton>("cmdAs")->click();
    QWidget* inform = b.desktop.outputWindow();
    QVERIFY(inform != nullptr && inform->isVisible());

    auto* toFile = b.control<QRadioButton>("optOUTPUT");
    auto* choose = b.control<QPushButton>("cmdSel");
    toFile->click();
    QVERIFY(choose->isEnabled());
    QVERIFY(!inform->isVisible());

    b.answers.push_back(QStringLiteral("/tmp/velmora-out.txt"));
    choose->click();
    QCOMPARE(toFile->toolTip(), QStringLiteral("/tmp/velmora-out.txt"));
    QCOMPARE(b.dialogs.back().nameFilters, QStringLiteral("Text (*.txt) (*.txt)"));
    QCOMPARE(b.dialogs.back().mode, QFileDialog::AcceptSave);
    QCOMPARE(b.desktop.mainWindow().focusWidget(), b.control<QWidget>("txtMessage"));

    // A key on the button: the other filter; cancelled, the file chosen before stays.
    choose->setFocus();
    QTest::keyClick(choose, Qt::Key_Space);
    QCOMPARE(b.dialogs.size(), size_t{2});
    QCOMPARE(b.dialogs.back().nameFilters, QStringLiteral("Text (*.*) (*.txt*)"));
    QCOMPARE(toFile->toolTip(), QStringLiteral("/tmp/velmora-out.txt"));

    b.control<QRadioButton>("optS")->click();
    QVERIFY(!choose->isEnabled());
    QVERIFY2(!inform->isVisible(), "choosing Screen does not show the window");
}

void MainWindowTest::typedRunRefusesABadCharacter() {
    DesktopBench b;
    b.decodeAsLines();
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QTest::keyClicks(message, QStringLiteral("C5 0G"));
    b.control<QPushButton>("cmdAs")->click();

    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(b.boxes[0].title, QStringLiteral("Некорректный ввод сообщения"));
    QCOMPARE(b.boxes[0].text, QStringLiteral("Допустимые информационные символы: 0-9, A-F"));
    QCOMPARE(b.pointerOverBoxes[0], int(Qt::ArrowCursor));
    QCOMPARE(velmora::qt::test::pointer(), -1);
    QCOMPARE(b.desktop.mainWindow().focusWidget(), message);
    QVERIFY(!b.desktop.outputWindow()->isVisible());
    QCOMPARE(message->toPlainText(), QStringLiteral("C5 0G"));
}

void MainWindowTest::fileOutputWithoutAFileIsRefused() {
    DesktopBench b;
    b.decodeAsLines();
    b.control<QRadioButton>("optOUTPUT")->click();
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].icon, QMessageBox::Information);
    QCOMPARE(b.boxes[0].title, QStringLiteral("Velmora"));
    QCOMPARE(b.boxes[0].text, QStringLiteral("Выберите файл для записи"));
}

void MainWindowTest::typedRunShowsTheOutputWindow() {
    DesktopBench b;
    std::vector<int> pointerWhileDecoding;
    b.desktop.model().isupDecoder = [&](velmora::DECODER& d, std::string m) {
        pointerWhileDecoding.push_back(velmora::qt::test::pointer());
        velmora::addLine(d, "MSG " + m);
    };
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QTest::keyClicks(message, QStringLiteral("  c5 81"));
    QTest::keyClick(message, Qt::Key_Return);
    QTest::keyClicks(message, QStringLiteral("40 0a  "));
    b.control<QPushButton>("cmdAs")->click();

    QVERIFY(b.boxes.empty());
    QCOMPARE(message->toPlainText(), QStringLiteral("c5 81\n40 0a"));
    auto* inform = b.desktop.outputWindow();
    QVERIFY(inform->isVisible());
    QCOMPARE(inform->windowTitle(), QStringLiteral("INFO"));
    auto* screen = inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"));
    QCOMPARE(screen->toPlainText(), QStringLiteral("MSG C581400A\n"));
    QVERIFY(screen->isReadOnly());
    QCOMPARE(screen->font().pointSizeF(), 10.0);
    QCOMPARE(textColor(screen, QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(pointerWhileDecoding, std::vector<int>{Qt::WaitCursor});
    QCOMPARE(velmora::qt::test::pointer(), -1);

    // "Keep data": the next run's output is added below.
    b.control<QCheckBox>("chkKeep")->click();
    QVERIFY(b.control<QCheckBox>("chkKeep")->isChecked());
    QCOMPARE(b.desktop.mainWindow().focusWidget(), message);
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(screen->toPlainText(), QStringLiteral("MSG C581400A\nMSG C581400A\n"));
}

void MainWindowTest::anyKeyOnDecodingRunsOnce() {
    DesktopBench b;
    int runs = 0;
    b.desktop.model().isupDecoder = [&runs](velmora::DECODER&, std::string) { ++runs; };
    auto* decoding = b.control<QPushButton>("cmdAs");
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_X}) {
        decoding->setFocus();
        QTest::keyClick(decoding, key);
    }
    QCOMPARE(runs, 3);
    QTest::keyClick(decoding, Qt::Key_Tab);
    QCOMPARE(runs, 3);
}

void MainWindowTest::typedLengthFaultSelectsTheTail() {
    DesktopBench b;
    b.desktop.model().isupDecoder = [](velmora::DECODER& d, std::string) {
        velmora::lengthFault(d, {"Called party number", "Номер вызываемого абонента"}, "81400A0B");
    };
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QTest::keyClicks(message, QStringLiteral("C5 81"));
    QTest::keyClick(message, Qt::Key_Return);
    QTest::keyClicks(message, QStringLiteral("40 0A 0B"));
    b.control<QPushButton>("cmdAs")->click();

    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].title, QStringLiteral("Номер вызываемого абонента"));
    QCOMPARE(b.boxes[0].text,
             QStringLiteral(" Длина информационного элемента не соответствует индикатору длины для данного элемента."));
    // The selection runs from the faulty contents' first digit to the end, over the line break.
    QCOMPARE(message->textCursor().selectedText(), QStringLiteral("81\u202940 0A 0B"));
    QCOMPARE(message->textCursor().selectionStart(), 3);
    QCOMPARE(b.desktop.mainWindow().focusWidget(), message);
}

void MainWindowTest::reportRunStopsAtTheFaultyMessage() {
    DesktopBench b;
    // The third message of the sample report (ANM) has an element cut short.
    b.desktop.model().isupDecoder = [](velmora::DECODER& d, std::string m) {
        velmora::addLine(d, "MSG " + m);
        if (m.rfind("C581400030D30009", 0) == 0) velmora::lengthFault(d, {"ANM", "ANM"}, "0100");
    };
    QTemporaryDir dir;
    const std::string_view sample = velmora::sampleReport();
    const QString report = writeFile(dir, QStringLiteral("rrn121.txt"), QByteArray(sample.data(), qsizetype(sample.size())));
    b.answers.push_back(report);
    b.control<QRadioButton>("optINPUT")->click();
    b.control<QPushButton>("cmdINPUT")->click();
    b.control<QPushButton>("cmdAs")->click();

    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].title, QStringLiteral("ANM"));
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QCOMPARE(message->textCursor().selectedText(), QStringLiteral("C581400030D30009 012D02010000FFFF"));
    QCOMPARE(b.desktop.mainWindow().focusWidget(), message);

    auto* inform = b.desktop.outputWindow();
    QVERIFY2(!inform->isVisible(), "the output window is hidden after the faulty message");
    QCOMPARE(inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"))->toPlainText(),
             QStringLiteral("MSG C501402030D300010060000A00020A08831094755634120F0A070313941511223308010000FFFFFF\n"
                            "MSG C581400030D3000616140129010100FF\n"));
    QCOMPARE(velmora::qt::test::pointer(), -1);
}

void MainWindowTest::outputFileGetsTheFilterSuffix() {
    DesktopBench b;
    QTemporaryDir dir;
    auto* toFile = b.control<QRadioButton>("optOUTPUT");
    toFile->click();
    // A bare name gets ".txt", by a click and by a key; a name with a suffix keeps it.
    b.answers.push_back(dir.filePath(QStringLiteral("out")));
    b.control<QPushButton>("cmdSel")->click();
    QCOMPARE(toFile->toolTip(), dir.filePath(QStringLiteral("out.txt")));
    b.answers.push_back(dir.filePath(QStringLiteral("second")));
    b.control<QPushButton>("cmdSel")->setFocus();
    QTest::keyClick(b.control<QPushButton>("cmdSel"), Qt::Key_Space);
    QCOMPARE(toFile->toolTip(), dir.filePath(QStringLiteral("second.txt")));
    b.answers.push_back(dir.filePath(QStringLiteral("decoded.log")));
    b.control<QPushButton>("cmdSel")->click();
    QCOMPARE(toFile->toolTip(), dir.filePath(QStringLiteral("decoded.log")));

    // The run writes the file under the name shown.
    b.decodeAsLines();
    b.answers.push_back(dir.filePath(QStringLiteral("out")));
    b.control<QPushButton>("cmdSel")->click();
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    b.control<QPushButton>("cmdAs")->click();
    QVERIFY(b.boxes.empty());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out.txt"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out"))));
}

void MainWindowTest::unwritableOutputFileShowsTheWindowBeforeTheBox() {
    DesktopBench b;
    b.decodeAsLines();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no-such-folder/out.txt"));
    b.control<QRadioButton>("optOUTPUT")->click();
    b.answers.push_back(path);
    b.control<QPushButton>("cmdSel")->click();
    QTest::keyClicks(b.control<QPlainTextEdit>("txtMessage"), QStringLiteral("C5"));
    b.control<QPushButton>("cmdAs")->click();

    // The box says that the decoded text is shown in the output window: while the
    // user reads it, the window is up with that text.
    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].icon, QMessageBox::Warning);
    QVERIFY2(b.boxes[0].text.contains(path), qPrintable(b.boxes[0].text));
    QVERIFY(b.boxes[0].outputShown);
    QCOMPARE(b.boxes[0].outputText, QStringLiteral("MSG C5\n"));
    QVERIFY(b.desktop.outputWindow()->isVisible());
}

void MainWindowTest::caretStaysWhereTheUserLeftIt() {
    DesktopBench b;
    b.decodeAsLines();
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QTest::keyClicks(message, QStringLiteral("C5 81"));

    // A click on "Keep data" gives the focus back to the message box, the caret
    // where it was: typing goes on at the end.
    b.control<QCheckBox>("chkKeep")->click();
    QCOMPARE(b.desktop.mainWindow().focusWidget(), message);
    QTest::keyClicks(message, QStringLiteral(" 40"));
    QCOMPARE(message->toPlainText(), QStringLiteral("C5 81 40"));

    // After a run too, also one that trimmed leading blanks.
    b.control<QPushButton>("cmdAs")->click();
    QTest::keyClicks(message, QStringLiteral(" 0A"));
    QCOMPARE(message->toPlainText(), QStringLiteral("C5 81 40 0A"));
    QTest::keyClick(message, Qt::Key_Home);
    QTest::keyClicks(message, QStringLiteral("  "));
    QTest::keyClick(message, Qt::Key_End);
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(message->toPlainText(), QStringLiteral("C5 81 40 0A"));
    QTest::keyClicks(message, QStringLiteral(" 0B"));
    QCOMPARE(message->toPlainText(), QStringLiteral("C5 81 40 0A 0B"));
    b.control<QCheckBox>("chkKeep")->click();
    QTest::keyClicks(message, QStringLiteral(" 0C"));
    QCOMPARE(message->toPlainText(), QStringLiteral("C5 81 40 0A 0B 0C"));
}

void MainWindowTest::windowsShowTheRunWhileABoxIsUp() {
    DesktopBench b;
    b.decodeAsLines();
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    QTest::keyClicks(message, QStringLiteral("C5"));
    b.control<QPushButton>("cmdAs")->click();
    QWidget* inform = b.desktop.outputWindow();
    QVERIFY(inform->isVisible());

    // A refused run has emptied the output window before its check: the user sees
    // it empty while the box is up, not the earlier run's text.
    QTest::keyClicks(message, QStringLiteral("G"));
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].title, QStringLiteral("Некорректный ввод сообщения"));
    QVERIFY(b.boxes[0].outputShown);
    QCOMPARE(b.boxes[0].outputText, QString());
    QCOMPARE(b.pointerOverBoxes[0], int(Qt::ArrowCursor));

    // A length fault of a typed message: the same while its box is up.
    QTest::keyClick(message, Qt::Key_Backspace);
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"))->toPlainText(), QStringLiteral("MSG C5\n"));
    b.desktop.model().isupDecoder = [](velmora::DECODER& d, std::string) {
        velmora::lengthFault(d, {"Cause indicators", "Индикаторы причин"}, "01");
    };
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(b.boxes.size(), size_t{2});
    QVERIFY(b.boxes[1].outputShown);
    QCOMPARE(b.boxes[1].outputText, QString());
    QCOMPARE(b.pointerOverBoxes[1], int(Qt::ArrowCursor));
    QCOMPARE(velmora::qt::test::pointer(), -1);
}

void MainWindowTest::fullWindowBoxShowsTheReportSoFar() {
    // A report run with "Keep data" whose third message finds the window past
    // 32000 characters: the window shows the first two while the box is up.
    DesktopBench b;
    const QString line(20000, QLatin1Char('x'));
    b.desktop.model().isupDecoder = [&line](velmora::DECODER& d, std::string) { velmora::addLine(d, line.toStdString()); };
    QTemporaryDir dir;
    const QString report = writeFile(dir, QStringLiteral("three.txt"),
                                     "C581400030D30006 A\r\nC581400030D30009 A\r\nC581400030D3000C A\r\n");
    b.answers.push_back(report);
    b.control<QRadioButton>("optINPUT")->click();
    b.control<QPushButton>("cmdINPUT")->click();
    b.control<QCheckBox>("chkKeep")->click();
    b.control<QPushButton>("cmdAs")->click();

    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].title, QStringLiteral("  Превышение объема информации"));
    QCOMPARE(b.boxes[0].text, QStringLiteral(" Размер данных не должен превышать 34 КБ"));
    QVERIFY2(b.boxes[0].outputShown, "the output window is up with the box");
    QCOMPARE(b.boxes[0].outputText, line + QLatin1Char('\n') + line + QLatin1Char('\n'));
    QCOMPARE(b.pointerOverBoxes[0], int(Qt::ArrowCursor));
}

void MainWindowTest::typedRunWithTheRealDecoders() {
    DesktopBench b;
    auto* message = b.control<QPlainTextEdit>("txtMessage");
    b.control<QRadioButton>("optE")->click();
    QTest::keyClicks(message, QStringLiteral("C581400030D3000616140129010100"));
    b.control<QPushButton>("cmdAs")->click();
    QVERIFY(b.boxes.empty());
    auto* screen = b.desktop.outputWindow()->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"));
    QVERIFY(b.desktop.outputWindow()->isVisible());
    QCOMPARE(screen->toPlainText(), goldenOutput(QStringLiteral("isup/acm_typed_en.golden")));

    // In Russian, a message whose cause indicators are cut short: the box is up
    // over an emptied window, and the output so far is shown after it.
    b.control<QRadioButton>("optR")->click();
    message->selectAll();
    QTest::keyClicks(message, QStringLiteral("851A2B3C4D1F0006161401 120"));
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].title, QStringLiteral("ИНДИКАТОРЫ ПРИЧИН"));
    QVERIFY(b.boxes[0].outputShown);
    QCOMPARE(b.boxes[0].outputText, QString());
    QCOMPARE(screen->toPlainText(), goldenOutput(QStringLiteral("isup/acm_cut_length_ru.golden")));
    QCOMPARE(b.desktop.mainWindow().focusWidget(), message);
}

void MainWindowTest::reportRunWithTheRealDecoders() {
    DesktopBench b;
    QTemporaryDir dir;
    b.control<QRadioButton>("optE")->click();
    b.answers.push_back(QStringLiteral(VELMORA_TEST_DATA "/isup/cut_release.report"));
    b.control<QRadioButton>("optINPUT")->click();
    b.control<QPushButton>("cmdINPUT")->click();
    b.control<QPushButton>("cmdAs")->click();

    // The release message's cause indicators are cut short: while the box is up
    // the window shows the message before it; then it is hidden, the faulty
    // message selected in the report.
    QCOMPARE(b.boxes.size(), size_t{1});
    QCOMPARE(b.boxes[0].title, QStringLiteral("CAUSE INDICATORS"));
    QVERIFY(b.boxes[0].outputShown);
    const QString before = goldenOutput(QStringLiteral("isup/cut_release_report.golden"));
    QCOMPARE(b.boxes[0].outputText, before);
    auto* inform = b.desktop.outputWindow();
    QVERIFY(!inform->isVisible());
    QCOMPARE(inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"))->toPlainText(), before);
    QCOMPARE(b.control<QPlainTextEdit>("txtMessage")->textCursor().selectedText(), QStringLiteral("C581400030D3000C"));

    // The whole sample report, as the help window shows it, decodes without a box.
    const std::string_view sample = velmora::sampleReport();
    b.answers.push_back(writeFile(dir, QStringLiteral("rrn121.txt"), QByteArray(sample.data(), qsizetype(sample.size()))));
    b.control<QPushButton>("cmdINPUT")->click();
    b.control<QPushButton>("cmdAs")->click();
    QCOMPARE(b.boxes.size(), size_t{1});
    QVERIFY(inform->isVisible());
    QCOMPARE(inform->findChild<QPlainTextEdit*>(QStringLiteral("txtScreen"))->toPlainText(),
             goldenOutput(QStringLiteral("isup/sample_report_en.golden")));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
