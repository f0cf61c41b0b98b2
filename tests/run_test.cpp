// The decode run with typed input, and the output step to the window or a file.
#include <gtest/gtest.h>

#include <cerrno>

#include <unistd.h>

#include "services/services.h"
#include "shell/shell.h"
#include "support.h"

namespace velmora {
namespace {

// Stands in for a protocol decoder: records what it was given and prints one line.
struct Recorder {
    std::vector<std::string> messages;
    void attach(DECODER& d) {
        d.isupDecoder = [this](DECODER& dd, std::string m) {
            messages.push_back(m);
            addLine(dd, "MSG " + m);
        };
    }
};

struct TypedRun : ::testing::Test {
    test::Bench b;
    Recorder rec;
    DECODER& d = b.d;
    void SetUp() override { rec.attach(d); }
    void run(const std::string& typed) {
        d.txtMessage().text = typed;
        cmdAs_Click(d);
    }
};

TEST_F(TypedRun, NormalisesLowerCaseBlanksAndBreaks) {
    run("  c5 81\r\n40 0a  ");
    ASSERT_EQ(rec.messages, std::vector<std::string>{"C581400A"});
    EXPECT_EQ(d.txtMessage().text, "c5 81\r\n40 0a");
    EXPECT_EQ(d.MSGHEX, "");
    EXPECT_EQ(d.INFORM().text, "MSG C581400A\r\n");
    EXPECT_TRUE(d.INFORM().visible);
    EXPECT_EQ(d.INFORM().fontPoints, 10);
    EXPECT_EQ(d.INFORM().color, 0x0000FFu);
    EXPECT_TRUE(b.platform.boxes.empty());
}

TEST_F(TypedRun, CaretStaysOnItsCharactersWhenBlanksAreTrimmed) {
    struct Case {
        std::string typed;
        long long selStart, selLength;  // before the run
        long long keptStart, keptLength;
    };
    const Case cases[] = {
        {"C5 81", 5, 0, 5, 0},        // nothing trimmed: the caret stays at the end
        {"C5 81", 2, 0, 2, 0},        // ... or in the middle
        {"  C5 81", 7, 0, 5, 0},      // leading blanks: the caret moves with its characters
        {"  C5 81", 3, 2, 1, 2},      // a selection too
        {"C5 81   ", 8, 0, 5, 0},     // in the trailing blanks: at the end
        {"  C5 81  ", 0, 9, 0, 5},    // all selected: all the rest
        {"  Д5 81", 4, 0, 2, 0},      // characters, not bytes
        {"   ", 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        d.txtMessage().selStart = c.selStart;
        d.txtMessage().selLength = c.selLength;
        run(c.typed);
        EXPECT_EQ(d.txtMessage().selStart, c.keptStart) << c.typed << " " << c.selStart;
        EXPECT_EQ(d.txtMessage().selLength, c.keptLength) << c.typed << " " << c.selStart;
    }
}

TEST_F(TypedRun, RefusesAnyOtherCharacter) {
    for (std::string bad : {"C5\t81", "C5G1", "C5-81", "C5ё1"}) {
        d.INFORM().text = "earlier";
        b.platform.boxes.clear();
        run(bad);
        ASSERT_EQ(b.platform.boxes.size(), 1u) << bad;
        EXPECT_EQ(b.platform.boxes[0].prompt, "Допустимые информационные символы: 0-9, A-F");
        EXPECT_EQ(b.platform.boxes[0].title, "Некорректный ввод сообщения");
        EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Exclamation);
        EXPECT_EQ(d.INFORM().text, "") << "the window is emptied before the check";
        EXPECT_FALSE(d.ctl.waitPointer);
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(TypedRun, EmptyTextIsDecodedAsAnEmptyMessage) {
    run(" \r\n ");
    EXPECT_EQ(rec.messages, std::vector<std::string>{""});
}

TEST_F(TypedRun, ScreenReplacesOrKeeps) {
    run("01");
    run("02");
    EXPECT_EQ(d.INFORM().text, "MSG 02\r\n");
    chkKeep_Click(d);
    run("03");
    EXPECT_EQ(d.INFORM().text, "MSG 02\r\nMSG 03\r\n");
}

TEST_F(TypedRun, WindowShowsWhereThisRunsOutputBegins) {
    run("01");
    EXPECT_EQ(d.INFORM().runStart, 0);
    chkKeep_Click(d);
    run("02");
    EXPECT_EQ(d.INFORM().runStart, 8);  // after "MSG 01", CR, LF
    // Characters, not bytes.
    d.isupDecoder = [](DECODER& dd, std::string) { addLine(dd, "ЖЖ"); };
    run("03");
    EXPECT_EQ(d.INFORM().runStart, 16);
    run("04");
    EXPECT_EQ(d.INFORM().runStart, 20);  // after two Cyrillic letters, CR, LF
    EXPECT_EQ(d.INFORM().text, "MSG 01\r\nMSG 02\r\nЖЖ\r\nЖЖ\r\n");
    // Without "Keep data" the run's output replaces the text: it begins at the start.
    chkKeep_Click(d);
    run("05");
    EXPECT_EQ(d.INFORM().runStart, 0);
}

TEST_F(TypedRun, FullWindowStopsKeptOutput) {
    chkKeep_Click(d);
    d.INFORM().text = std::string(32000, 'x');
    run("01");
    EXPECT_EQ(d.INFORM().text.size(), 32000u + 8u) << "exactly 32000 characters is not too many";
    run("02");
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt, " Размер данных не должен превышать 34 КБ");
    EXPECT_EQ(b.platform.boxes[0].title, "  Превышение объема информации");
    EXPECT_EQ(rec.messages.size(), 2u) << "the message is decoded, only not shown";
    EXPECT_EQ(d.INFORM().text.size(), 32008u);
    // Characters, not bytes: 20000 Cyrillic letters are 40000 bytes.
    d.INFORM().text = std::string();
    for (int i = 0; i < 20000; ++i) d.INFORM().text += "ж";
    b.platform.boxes.clear();
    run("03");
    EXPECT_TRUE(b.platform.boxes.empty());
}

TEST_F(TypedRun, FileOutputReplacesOrAppends) {
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(path);
    cmdSel_Click(d);
    run("01");
    run("02");
    EXPECT_EQ(test::readAll(path), "MSG 02\r\n\r\n");
    EXPECT_FALSE(d.INFORM().visible);
    chkKeep_Click(d);
    run("03");
    EXPECT_EQ(test::readAll(path), "MSG 02\r\n\r\nMSG 03\r\n\r\n");
}

TEST_F(TypedRun, FileOutputNeedsAChosenFileAfterTheCheck) {
    optOUTPUT_Click(d);
    run("C5G1");
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].title, "Некорректный ввод сообщения");
    run("C581");
    ASSERT_EQ(b.platform.boxes.size(), 2u);
    EXPECT_EQ(b.platform.boxes[1].prompt, "Выберите файл для записи");
    EXPECT_EQ(b.platform.boxes[1].style, BoxStyle::Information);
    EXPECT_EQ(b.platform.boxes[1].title, "");
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(TypedRun, UnwritableOutputFileLosesNothing) {
    test::TempDir dir;
    const std::string path = dir.file("no-such-folder/out.txt");
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(path);
    cmdSel_Click(d);
    // The box says the text is shown in the window: it is, when the box comes up.
    bool shownWithTheBox = false;
    std::string textWithTheBox;
    b.platform.onBox = [&](const RecordedBox&) {
        shownWithTheBox = d.INFORM().visible;
        textWithTheBox = d.INFORM().text;
    };
    run("01");
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_TRUE(shownWithTheBox);
    EXPECT_EQ(textWithTheBox, "MSG 01\r\n");
    const RecordedBox& box = b.platform.boxes[0];
    EXPECT_EQ(box.style, BoxStyle::Exclamation);
    EXPECT_NE(box.prompt.find(path), std::string::npos);
    EXPECT_NE(box.prompt.find("No such file or directory"), std::string::npos);
    EXPECT_EQ(shownTitle(box.title), "Velmora");
    EXPECT_TRUE(d.INFORM().visible);
    EXPECT_EQ(d.INFORM().text, "MSG 01\r\n");
    EXPECT_FALSE(d.ctl.waitPointer);
}

// A close that fails (a full disk or a lost network share tells only then) leaves the
// file's text unconfirmed: the window holds all of it when the box says so.
TEST_F(TypedRun, OutputFileWhoseCloseFailsLosesNothing) {
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    d.closeOutputFile = [](int fd) {
        ::close(fd);
        errno = EIO;
        return -1;
    };
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(path);
    cmdSel_Click(d);
    std::vector<std::string> withTheBox;
    b.platform.onBox = [&](const RecordedBox&) { withTheBox.push_back(d.INFORM().visible ? d.INFORM().text : "hidden"); };
    // The file is cut back to what it held when the run opened it: nothing once replaced,
    // its earlier text when added to.
    dir.write("out.txt", "EARLIER\r\n");
    run("01");
    EXPECT_EQ(test::readAll(path), "");
    dir.write("out.txt", "EARLIER\r\n");
    d.ctl.chkKeep = 1;
    run("02");
    EXPECT_EQ(test::readAll(path), "EARLIER\r\n");
    ASSERT_EQ(b.platform.boxes.size(), 2u);
    EXPECT_EQ(withTheBox, (std::vector<std::string>{"MSG 01\r\n", "MSG 01\r\nMSG 02\r\n"}));
    for (const RecordedBox& box : b.platform.boxes) {
        EXPECT_EQ(box.style, BoxStyle::Exclamation);
        EXPECT_NE(box.prompt.find("\"" + path + "\""), std::string::npos);
        EXPECT_NE(box.prompt.find("Input/output error"), std::string::npos);
    }
}

// A write that stops part way (a disk that fills up; here the file size limit) leaves
// the file as the run found it, and the window holds the message's whole text, once.
TEST_F(TypedRun, OutputFileFailingMidWriteIsLeftAsTheRunFoundIt) {
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    const std::string text = "MSG " + std::string(3000, 'x') + "\r\n";
    d.isupDecoder = [&](DECODER& dd, std::string) { dd.OUTTEXT += text; };
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(path);
    cmdSel_Click(d);
    const std::string before = "EARLIER TEXT Ж\r\n" + std::string(1000, 'e') + "\r\n";
    for (int keep : {0, 1}) {
        SCOPED_TRACE("keep " + std::to_string(keep));
        dir.write("out.txt", before);
        b.platform.boxes.clear();
        d.ctl.INFORM.text = "WINDOW BEFORE\r\n";
        d.ctl.chkKeep = keep;
        {
            test::FileSizeLimit limit(2000);
            run("01");
        }
        EXPECT_EQ(test::readAll(path), keep == 1 ? before : "");
        ASSERT_EQ(b.platform.boxes.size(), 1u);
        EXPECT_NE(b.platform.boxes[0].prompt.find("File too large"), std::string::npos);
        EXPECT_EQ(d.INFORM().text, (keep == 1 ? "WINDOW BEFORE\r\n" : "") + text);
    }
}

TEST_F(TypedRun, EveryOutputToTheWindowShowsItAgain) {
    // Also when the text it shows stays the same, each run brings the window up.
    run("01");
    EXPECT_EQ(d.INFORM().shows, 1);
    run("01");
    EXPECT_EQ(d.INFORM().shows, 2);
    // Output to a file leaves it alone; the text that a file did not get shows it.
    test::TempDir dir;
    optOUTPUT_Click(d);
    const auto runInto = [&](const std::string& name) {
        b.platform.dialogAnswers.push_back(dir.file(name));
        cmdSel_Click(d);
        run("01");
    };
    runInto("out.txt");
    EXPECT_EQ(d.INFORM().shows, 2);
    runInto("no-such-folder/out.txt");
    EXPECT_GT(d.INFORM().shows, 2);
    EXPECT_TRUE(d.INFORM().visible);
}

TEST_F(TypedRun, PointerRestoredOnEveryWayOut) {
    run("01");
    run("zz");
    optOUTPUT_Click(d);
    run("01");
    EXPECT_EQ(b.platform.waitOnCount, 3);
    EXPECT_FALSE(b.platform.waiting);
    EXPECT_FALSE(d.ctl.waitPointer);
}

TEST_F(TypedRun, TypedFaultShowsTheOutputSoFar) {
    d.isupDecoder = [](DECODER& dd, std::string m) {
        addLine(dd, "HEAD");
        lengthFault(dd, {"E", "Э"}, m.substr(m.size() - 2));
    };
    run("C5 81\r\n0A");
    EXPECT_EQ(d.INFORM().text, "HEAD\r\n");
    EXPECT_TRUE(d.INFORM().visible);
    EXPECT_EQ(d.ERRPOS, 0);
    EXPECT_EQ(d.txtMessage().selStart, 7);
    EXPECT_EQ(d.txtMessage().selLength, 2);
}

TEST_F(TypedRun, EdssChosenCallsItsDecoder) {
    std::vector<std::string> dss;
    d.dss1Decoder = [&](DECODER&, std::string m) { dss.push_back(m); };
    optDSS_Click(d);
    run("08 01");
    EXPECT_EQ(dss, std::vector<std::string>{"0801"});
    EXPECT_TRUE(rec.messages.empty());
}

// Whether every line break of the text is CR LF: no LF alone, no CR alone.
bool crLfOnly(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
    }
    return true;
}

// A message typed over several lines is echoed with each of its line breaks (LF, CR or
// CR LF) ending its line in CR LF, as every other line of the output does, in the window
// and in the file; blanks stay as typed.
TEST(TypedEcho, LineBreaksOfTheTypedTextEndInCrLf) {
    constexpr std::string_view kIsupEn = " SERVICE INFORMATION: SI=H'5   -  ISUP ISDN user part\r\n";
    constexpr std::string_view kIsupRu = " ИНДИКАТОР СЛУЖБЫ: SI=H'5   -  ISUP ISDN пользовательская часть\r\n";
    constexpr std::string_view kDssEn = " PROTOCOL DISCRIMINATOR: H' 08 - Q.931 user-network call control messages\r\n";
    constexpr std::string_view kDssRu = " ДИСКРИМИНАТОР ПРОТОКОЛА: H' 08\r\n";
    struct Case {
        bool dss1, english;
        std::string typed;
        std::string header;  // the header lines, written out
    };
    const Case cases[] = {
        {false, true, "C581400030D3000C\n0200028090",
         "\r\n INPUT MESSAGE:  C581400030D3000C\r\n0200028090\r\n" + std::string(kIsupEn)},
        {false, true, "C581400030D3000C\r0200028090",
         "\r\n INPUT MESSAGE:  C581400030D3000C\r\n0200028090\r\n" + std::string(kIsupEn)},
        {false, false, "C581400030 D3000C\r\n02 00028090",
         "\r\n ВВЕДЕННОЕ СООБЩЕНИЕ:  C581400030 D3000C\r\n02 00028090\r\n" + std::string(kIsupRu)},
        // Two breaks in a row are two line ends, whichever way round; a last break too.
        {false, true, "C581\n\r400030D3000C0200028090\n",
         "\r\n INPUT MESSAGE:  C581\r\n\r\n400030D3000C0200028090\r\n\r\n" + std::string(kIsupEn)},
        {true, true, "0801\n010F", "\r\n INPUT MESSAGE:  0801\r\n010F\r\n" + std::string(kDssEn)},
        {true, false, "08\r\r01 01\r\n\r\n0F",
         "\r\n ВВЕДЕННОЕ СООБЩЕНИЕ:  08\r\n\r\n01 01\r\n\r\n0F\r\n" + std::string(kDssRu)},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        for (const bool toFile : {false, true}) {
            test::Bench b;
            DECODER& d = b.d;
            if (c.dss1) optDSS_Click(d);
            if (c.english) optE_Click(d);
            const std::string path = dir.file("out.txt");
            if (toFile) {
                optOUTPUT_Click(d);
                b.platform.dialogAnswers.push_back(path);
                cmdSel_Click(d);
            }
            d.txtMessage().text = c.typed;
            cmdAs_Click(d);
            EXPECT_TRUE(b.platform.boxes.empty()) << c.typed;
            const std::string text = toFile ? test::readAll(path) : d.INFORM().text;
            EXPECT_TRUE(text.starts_with(c.header)) << c.typed << (toFile ? " to a file:\n" : " to the window:\n") << text;
            EXPECT_TRUE(crLfOnly(text)) << c.typed << (toFile ? " to a file:\n" : " to the window:\n") << text;
            EXPECT_EQ(d.txtMessage().text, c.typed) << "the typed text itself stays as typed";
        }
    }
}

}  // namespace
}  // namespace velmora
