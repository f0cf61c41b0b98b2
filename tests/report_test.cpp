// Report intake: loading, the tokenizer, the close of each message, the stop after
// a faulty message, and "Keep data" per message.
#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/services.h"
#include "services/text.h"
#include "shell/shell.h"
#include "support.h"

namespace velmora {
namespace {

const std::vector<std::string> kSampleMessages = {
    "C501402030D300010060000A00020A08831094755634120F0A070313941511223308010000FFFFFF",
    "C581400030D3000616140129010100FF",
    "C581400030D30009012D02010000FFFF",
    "C581400030D3000C0200028090FFFFFF",
    "C501402030D3001000FFFFFFFFFFFFFF",
};

struct ReportRun : ::testing::Test {
    test::Bench b;
    test::TempDir dir;
    DECODER& d = b.d;
    std::vector<std::string> messages;
    std::vector<std::string> echoes;
    // The message whose decode finds a length fault (its last four digits).
    std::string faulty;

    void SetUp() override {
        d.isupDecoder = [this](DECODER& dd, std::string m) {
            messages.push_back(m);
            echoes.push_back(dd.MSGECHO);
            addLine(dd, "MSG" + dd.MSGECHO);
            if (m == faulty) lengthFault(dd, {"E", "Э"}, m.substr(m.size() - 4));
        };
    }
    void load(const std::string& text) {
        optINPUT_Click(d);
        b.platform.dialogAnswers.push_back(dir.write("report.txt", text));
        cmdINPUT_Click(d);
    }
    void run(const std::string& text) {
        load(text);
        cmdAs_Click(d);
    }
};

TEST_F(ReportRun, SampleReportYieldsItsFiveMessagesInOrder) {
    run(std::string(sampleReport()));
    EXPECT_EQ(messages, kSampleMessages);
    EXPECT_EQ(echoes[1], " C581400030D30006 16140129010100FF ");
    EXPECT_EQ(echoes[0],
              " C501402030D30001 0060000A00020A08 831094755634120F 0A07031394151122 3308010000FFFFFF ");
    std::string all;
    for (const std::string& e : echoes) all += "MSG" + e + "\r\n";
    EXPECT_EQ(d.INFORM().text, all);
    EXPECT_TRUE(b.platform.boxes.empty());
    EXPECT_EQ(d.MSGHEX, "");
}

TEST_F(ReportRun, WordsAndMessageEnds) {
    struct Case {
        std::string name, text;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"text ends right after a block", "ACM\r\n0123456789ABCDEF FEDCBA9876543210",
         {"0123456789ABCDEFFEDCBA9876543210"}},
        {"a long word right after the blocks", "0123456789abcdef UNSOLICITEDREPORTNO",
         {"0123456789ABCDEF"}},
        {"slash after two digits: they open the next message", "12/4567890ABCDEF 0123456789ABCDEF Y",
         {"120123456789ABCDEF"}},
        {"slash after four digits: a message of its own", "1234/567890ABCDE X 0123456789ABCDEF Y",
         {"1234", "0123456789ABCDEF"}},
        {"slash after three digits: they stay pending", "123/567890ABCDEF 0123456789ABCDEF Y",
         {"1230123456789ABCDEF"}},
        {"header word of 16 characters is dropped", "OBSERVATION/CALL 0123456789ABCDEF",
         {"0123456789ABCDEF"}},
        {"a tab is part of a word", "0123456789ABCDE\tF 0123456789ABCDEF X", {"0123456789ABCDEF"}},
        {"two pending digits are closed by a short word", "12/4567890ABCDEF X 0123456789ABCDEF Y",
         {"12", "0123456789ABCDEF"}},
        {"a character of code 3 separates words", std::string("0123456789ABCDEF\x03") + "FEDCBA9876543210",
         {"0123456789ABCDEFFEDCBA9876543210"}},
        {"a last remnant shorter than 16 is dropped", "0123456789ABCDEF X 0123", {"0123456789ABCDEF"}},
        {"a word of 16 Cyrillic letters is a 16-character word",
         "0123456789ABCDEF ЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁЁ 0123456789ABCDEF X", {"0123456789ABCDEF", "0123456789ABCDEF"}},
        {"a Cyrillic letter after four digits closes them", "0123456789ABCDEF ABCDЁЁЁЁЁЁЁЁЁЁЁЁ X",
         {"0123456789ABCDEFABCD"}},
        {"8 Cyrillic letters are 16 bytes but no block", "ЖЖЖЖЖЖЖЖ 0123456789ABCDEF X", {"0123456789ABCDEF"}},
        {"a Windows-1251 letter is one character of a word", "0123456789ABCDE\xff 0123456789ABCDEF X",
         {"0123456789ABCDE", "0123456789ABCDEF"}},
        {"no blocks at all", "UNSOLICITED REPORT NO = 00121", {}},
        {"empty report", "", {}},
    };
    for (const Case& c : cases) {
        messages.clear();
        run(c.text);
        EXPECT_EQ(messages, c.want) << c.name;
    }
}

TEST_F(ReportRun, EchoBlocksRoundHalfToEven) {
    run("0123456789ABCDEF 0123456789ABCDEF 01234567/XXXXXXX END");
    ASSERT_EQ(echoes.size(), 1u);
    // 40 digits: three blocks, the last of 8, nothing after them.
    EXPECT_EQ(echoes[0], " 0123456789ABCDEF 0123456789ABCDEF 01234567");
    echoes.clear();
    run("0123456789ABCDEF 0123456789ABCDEF END");
    EXPECT_EQ(echoes[0], " 0123456789ABCDEF 0123456789ABCDEF ");
    echoes.clear();
    run("0123456789ABCDEF 01234567/XXXXXXX END");  // 24 digits: 1.5 rounds to 2
    EXPECT_EQ(echoes[0], " 0123456789ABCDEF 01234567 ");
}

TEST_F(ReportRun, KeepDataCollectsMessageByMessage) {
    const std::string text = "A 0123456789ABCDEF B FEDCBA9876543210 C";
    run(text);
    EXPECT_EQ(d.INFORM().text, "MSG 0123456789ABCDEF \r\nMSG FEDCBA9876543210 \r\n");
    EXPECT_EQ(d.INFORM().runStart, 0);
    chkKeep_Click(d);
    cmdAs_Click(d);
    EXPECT_EQ(d.INFORM().text, "MSG 0123456789ABCDEF \r\nMSG FEDCBA9876543210 \r\n"
                               "MSG 0123456789ABCDEF \r\nMSG FEDCBA9876543210 \r\n");
    // The window shows the run's output from its first message: after the two lines
    // of 23 characters that it kept.
    EXPECT_EQ(d.INFORM().runStart, 46);
}

TEST_F(ReportRun, KeepDataWritesEachMessageOnce) {
    // The second message adds no line (another protocol's message, say).
    d.isupDecoder = [](DECODER& dd, const std::string& m) {
        if (m.starts_with('1')) addLine(dd, "MSG " + m.substr(0, 4));
    };
    const std::string out = dir.file("out.txt");
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(out);
    cmdSel_Click(d);
    chkKeep_Click(d);
    run("A 1123456789ABCDEF B 2123456789ABCDEF C 3123456789ABCDEF D");
    EXPECT_EQ(test::readAll(out), "MSG 1123\r\n\r\n");
    d.isupDecoder = [](DECODER& dd, const std::string& m) {
        if (!m.starts_with('2')) addLine(dd, "MSG " + m.substr(0, 4));
    };
    cmdAs_Click(d);
    EXPECT_EQ(test::readAll(out), "MSG 1123\r\n\r\nMSG 1123\r\n\r\nMSG 3123\r\n\r\n");
}

// The output file of a report run, as the user finds it when the run has ended: without
// "Keep data" the text of every message output so far and one CR LF, replacing what the
// file held; with it, each message's text and a CR LF added to what it held.
TEST_F(ReportRun, OutputFileHoldsWhatTheRunOutput) {
    struct Case {
        std::string name;
        int keep;
        std::string faulty;  // the message that stops the run
        std::string want;    // after the file's earlier contents "OLD CONTENTS, LONGER THAN THE OUTPUT\r\n"
    };
    const std::string before = "OLD CONTENTS, LONGER THAN THE OUTPUT\r\n";
    const std::string m1 = "MSG 1123456789ABCDEF \r\n", m2 = "MSG 2223456789ABCDEF \r\n";
    const std::vector<Case> cases = {
        {"replaced", 0, "", m1 + m2 + "\r\n"},
        {"appended", 1, "", before + m1 + "\r\n" + m2 + "\r\n"},
        {"replaced, a fault stops the run", 0, "2223456789ABCDEF", m1 + "\r\n"},
        {"appended, a fault stops the run", 1, "2223456789ABCDEF", before + m1 + "\r\n"},
        {"a fault at the first message leaves the file as it was", 0, "1123456789ABCDEF", before},
    };
    const std::string out = dir.file("out.txt");
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(out);
    cmdSel_Click(d);
    for (const Case& c : cases) {
        dir.write("out.txt", before);
        d.ctl.chkKeep = c.keep;
        faulty = c.faulty;
        run("A 1123456789ABCDEF B 2223456789ABCDEF C");
        EXPECT_EQ(test::readAll(out), c.want) << c.name;
    }
}

// An output file that cannot be opened (its folder is missing, or a named pipe has no
// reader), and a device that takes no bytes (the fault shows when the text is written):
// one box names the file, and every message of the report goes to the output window
// instead.
TEST_F(ReportRun, OutputFileThatCannotBeWrittenLosesNothing) {
    struct Case {
        std::string path, reason;
    };
    // A named pipe that nobody reads: opening it for writing would wait for a reader.
    const std::string pipe = dir.file("pipe.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::vector<Case> cases = {
        {dir.file("no-such-folder/out.txt"), "No such file or directory"},
        {"/dev/full", "No space left on device"},
        {pipe, "это именованный канал, из которого никто не читает"},
    };
    for (const Case& c : cases) {
        if (c.path == "/dev/full" && !std::filesystem::exists(c.path)) continue;
        optOUTPUT_Click(d);
        b.platform.dialogAnswers.push_back(c.path);
        cmdSel_Click(d);
        for (int keep : {0, 1}) {
            SCOPED_TRACE(c.path + " keep " + std::to_string(keep));
            b.platform.boxes.clear();
            d.ctl.INFORM.text = keep == 1 ? "BEFORE\r\n" : "";
            d.ctl.chkKeep = keep;
            run("A 1123456789ABCDEF B 2223456789ABCDEF C 3323456789ABCDEF D");
            ASSERT_EQ(b.platform.boxes.size(), 1u);
            EXPECT_NE(b.platform.boxes[0].prompt.find("\"" + c.path + "\""), std::string::npos);
            EXPECT_NE(b.platform.boxes[0].prompt.find(c.reason), std::string::npos);
            EXPECT_TRUE(d.INFORM().visible);
            // As the file was to hold them: with "Keep data" an empty line after each message.
            const std::string want =
                keep == 1 ? "BEFORE\r\nMSG 1123456789ABCDEF \r\n\r\nMSG 2223456789ABCDEF \r\n\r\nMSG 3323456789ABCDEF \r\n"
                          : "MSG 1123456789ABCDEF \r\nMSG 2223456789ABCDEF \r\nMSG 3323456789ABCDEF \r\n";
            EXPECT_EQ(d.INFORM().text, want);
            EXPECT_EQ(messages.size(), 3u);
            messages.clear();
            EXPECT_FALSE(d.ctl.waitPointer);
        }
    }
}

// A file that fails once the run has written into it: the messages after the fault go to
// the output window, up to its 32000-character test.
TEST_F(ReportRun, OutputFileFailingDuringTheRunGoesOnInTheWindow) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    d.isupDecoder = [this](DECODER& dd, std::string m) {
        messages.push_back(m);
        addLine(dd, std::string(1000, 'x'));
    };
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back("/dev/full");
    cmdSel_Click(d);
    std::string report;
    for (int k = 0; k < 80; ++k) report += "0123456789ABCDEF X ";
    run(report);
    // The file is first written when 64 KB are pending: at message 66 (66 * 1002 bytes).
    ASSERT_EQ(b.platform.boxes.size(), 2u);
    EXPECT_NE(b.platform.boxes[0].prompt.find("\"/dev/full\""), std::string::npos);
    EXPECT_EQ(b.platform.boxes[1].prompt, " Размер данных не должен превышать 34 КБ");
    EXPECT_EQ(d.INFORM().text.size(), 66u * 1002);
    EXPECT_EQ(messages.size(), 67u);
}

// A file that fails part way through a write in the middle of the run (here its size
// limit, as a disk that fills up): the file is left byte for byte as the run found it
// (with "Keep data" its earlier text, without it empty, since it was replaced), and the
// window gets the run's whole text from its start, once; the run goes on there up to the
// window's 32000-character test.
TEST_F(ReportRun, OutputFileFailingMidWriteIsLeftAsTheRunFoundIt) {
    const auto line = [](std::size_t k) { return "MSG " + std::to_string(k) + " " + std::string(996, 'x'); };
    d.isupDecoder = [&](DECODER& dd, std::string m) {
        messages.push_back(m);
        addLine(dd, line(messages.size()));
    };
    std::string report;
    for (int k = 0; k < 200; ++k) report += "0123456789ABCDEF X ";
    const std::string out = dir.file("out.txt");
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(out);
    cmdSel_Click(d);
    // Earlier text ending in the middle of nothing in particular, and an odd character.
    std::string before = "EARLIER TEXT Ж\r\n";
    while (before.size() < 30000) before += "EARLIER " + std::to_string(before.size()) + "\r\n";
    for (int keep : {0, 1}) {
        SCOPED_TRACE("keep " + std::to_string(keep));
        dir.write("out.txt", before);
        messages.clear();
        b.platform.boxes.clear();
        d.ctl.INFORM.text = "WINDOW BEFORE\r\n";
        d.ctl.chkKeep = keep;
        load(report);
        {
            // Pieces go out at each 64 KB, at messages 66 and 132 (about 1 KB each): the
            // first piece fits, the second stops part way.
            test::FileSizeLimit limit(130000);
            cmdAs_Click(d);
        }
        const std::string left = test::readAll(out);
        EXPECT_TRUE(left == (keep == 1 ? before : "")) << left.size() << " bytes left in the file";
        ASSERT_EQ(b.platform.boxes.size(), 2u);
        EXPECT_NE(b.platform.boxes[0].prompt.find("\"" + out + "\": File too large."), std::string::npos)
            << b.platform.boxes[0].prompt;
        EXPECT_EQ(b.platform.boxes[1].prompt, " Размер данных не должен превышать 34 КБ");
        EXPECT_EQ(messages.size(), 133u);
        // As the file was to hold the 132 messages output, after what the window kept.
        std::string want = keep == 1 ? "WINDOW BEFORE\r\n" : "";
        for (std::size_t k = 1; k <= 132; ++k) want += line(k) + (keep == 1 && k < 132 ? "\r\n\r\n" : "\r\n");
        EXPECT_TRUE(d.INFORM().text == want) << d.INFORM().text.size() << " bytes in the window for " << want.size();
        EXPECT_TRUE(d.INFORM().visible);
    }
}

// Another program appends to the output file while a "Keep data" run writes it, and the
// run then fails: the other program's text survives, what the file took of the run
// before it stays there, and the window shows the run's text from where the file's share
// ends, up to the window's 32000-character test; nothing is in both or in neither.
TEST_F(ReportRun, AFailedRunLeavesAnotherWritersAppendInTheFile) {
    const auto line = [](std::size_t k) { return "MSG " + std::to_string(k) + " " + std::string(996, 'x'); };
    const std::string out = dir.file("out.txt");
    const std::string other = "OTHER PROGRAM\r\n";
    d.isupDecoder = [&](DECODER& dd, std::string m) {
        messages.push_back(m);
        if (messages.size() == 100) test::appendTo(out, other);  // between the run's pieces
        addLine(dd, line(messages.size()));
    };
    std::string report;
    for (int k = 0; k < 200; ++k) report += "0123456789ABCDEF X ";
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(out);
    cmdSel_Click(d);
    const std::string before = "BEFORE\r\n";
    dir.write("out.txt", before);
    d.ctl.INFORM.text = "WINDOW BEFORE\r\n";
    d.ctl.chkKeep = 1;
    load(report);
    {
        // The first piece fits; the second stops part way.
        test::FileSizeLimit limit(before.size() + other.size() + 100000);
        cmdAs_Click(d);
    }
    // Each step appends its message's text and CR LF; a piece goes out once it holds
    // 64 KB: messages 1 to `first`, then up to `second`.
    const auto piece = [&](std::size_t from, std::size_t& last) {
        std::string text;
        for (last = from; text.size() < 65536; ++last) text += line(last) + "\r\n\r\n";
        --last;
        return text;
    };
    std::size_t first = 0, second = 0;
    const std::string firstPiece = piece(1, first);
    std::string rest = piece(first + 1, second);
    rest.resize(rest.size() - 2);
    ASSERT_LT(first, 100u);
    const std::string left = test::readAll(out);
    EXPECT_TRUE(left == before + firstPiece + other) << left.size() << " bytes in the file";
    EXPECT_TRUE(d.INFORM().text == "WINDOW BEFORE\r\n" + rest) << d.INFORM().text.size() << " bytes in the window";
    ASSERT_EQ(b.platform.boxes.size(), 2u);
    EXPECT_NE(b.platform.boxes[0].prompt.find("File too large"), std::string::npos);
    EXPECT_EQ(b.platform.boxes[1].prompt, " Размер данных не должен превышать 34 КБ");
    EXPECT_EQ(messages.size(), second + 1);
}

// A named pipe that a process reads gets the text in order, as a file would hold it.
TEST_F(ReportRun, OutputToAPipeThatIsReadGetsTheText) {
    const std::string pipe = dir.file("pipe.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    optOUTPUT_Click(d);
    b.platform.dialogAnswers.push_back(pipe);
    cmdSel_Click(d);
    for (int keep : {0, 1}) {
        d.ctl.chkKeep = keep;
        run("A 1123456789ABCDEF B 2223456789ABCDEF C");
    }
    EXPECT_EQ(b.platform.boxes.size(), 0u);
    std::string got(4096, '\0');
    const ssize_t n = ::read(reader, got.data(), got.size());
    ::close(reader);
    ASSERT_GT(n, 0);
    got.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(got,
              "MSG 1123456789ABCDEF \r\nMSG 2223456789ABCDEF \r\n\r\n"
              "MSG 1123456789ABCDEF \r\n\r\nMSG 2223456789ABCDEF \r\n\r\n");
}

// The output file chosen is the report itself (by its own name or another link to it):
// the run is refused before anything is decoded or written, and the report stays whole.
TEST_F(ReportRun, OutputFileThatIsTheReportIsRefused) {
    const std::string report = "A 1123456789ABCDEF B 2223456789ABCDEF C";
    load(report);
    const std::string path = dir.file("report.txt");
    const std::string link = dir.file("link.txt");
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    for (const std::string& output : {path, link}) {
        for (int keep : {0, 1}) {
            SCOPED_TRACE(output + " keep " + std::to_string(keep));
            b.platform.boxes.clear();
            d.ctl.chkKeep = keep;
            optOUTPUT_Click(d);
            b.platform.dialogAnswers.push_back(output);
            cmdSel_Click(d);
            cmdAs_Click(d);
            ASSERT_EQ(b.platform.boxes.size(), 1u);
            EXPECT_EQ(b.platform.boxes[0].prompt, "Файл для записи \"" + output +
                                                      "\" совпадает с исходным файлом. Выберите другой файл для записи.");
            EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Exclamation);
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(test::readAll(path), report);
            EXPECT_FALSE(d.ctl.waitPointer);
        }
    }
    // Another file of the same name elsewhere is no reason to refuse.
    const std::string other = dir.file("sub/report.txt");
    std::filesystem::create_directory(dir.file("sub"));
    b.platform.dialogAnswers.push_back(other);
    cmdSel_Click(d);
    cmdAs_Click(d);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(test::readAll(path), report);
}

TEST_F(ReportRun, FaultyMessageIsSelectedAndEndsTheRun) {
    faulty = kSampleMessages[2];
    const std::string report(sampleReport());
    run(report);
    EXPECT_EQ(messages.size(), 3u);
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].title, "Э");
    EXPECT_FALSE(d.INFORM().visible);
    EXPECT_EQ(d.INFORM().text, "MSG" + echoes[0] + "\r\nMSG" + echoes[1] + "\r\n");
    const auto at = report.find("C581400030D30009");
    EXPECT_EQ(d.ERRPOS, static_cast<long long>(at) + 1);
    EXPECT_EQ(d.txtMessage().selStart, static_cast<long long>(at));
    EXPECT_EQ(d.txtMessage().selLength, 33) << "both blocks and the blank between them";
    EXPECT_FALSE(d.ctl.waitPointer);
}

TEST_F(ReportRun, FaultSelectsTheFaultyMessageItself) {
    // Same first block as the message before it, lower case, after Cyrillic text.
    const std::string text = "Отчёт 0123456789abcdef 1111111111111111 X\r\n"
                             "0123456789abcdef 2222222222222222 X";
    faulty = "0123456789ABCDEF2222222222222222";
    run(text);
    const long long at = 43;  // characters, not bytes
    EXPECT_EQ(d.ERRPOS, at + 1);
    EXPECT_EQ(d.txtMessage().selStart, at);
    EXPECT_EQ(d.txtMessage().selLength, 33);
    EXPECT_EQ(d.INFORM().text, "MSG 0123456789ABCDEF 1111111111111111 \r\n");
}

TEST_F(ReportRun, FaultInAMessageBegunInAWordCutShort) {
    faulty = "AB0123456789ABCDEF";
    run("XXXXXXXXXXXXXXXX AB/XXXXXXXXXXXXX 0123456789ABCDEF END");
    EXPECT_EQ(d.ERRPOS, 18);
    EXPECT_EQ(d.txtMessage().selStart, 17);
    EXPECT_EQ(d.txtMessage().selLength, 33);
}

TEST_F(ReportRun, FaultAtTheVeryStart) {
    faulty = "0123456789ABCDEF";
    run("0123456789ABCDEF X FEDCBA9876543210 Y");
    EXPECT_EQ(d.ERRPOS, 1);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(d.INFORM().text, "");
}

TEST_F(ReportRun, RunNeedsAChosenReportAndOutputFile) {
    optINPUT_Click(d);
    cmdAs_Click(d);
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt, "Выберите исходный файл");
    EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Information);
    load("0123456789ABCDEF END");
    optOUTPUT_Click(d);
    cmdAs_Click(d);
    ASSERT_EQ(b.platform.boxes.size(), 2u);
    EXPECT_EQ(b.platform.boxes[1].prompt, "Выберите файл для записи");
    EXPECT_TRUE(messages.empty());
}

// A cancelled dialog changes nothing: the report chosen before stays loaded, read again
// (a change on disk shows), and the next run decodes it; with none chosen, none is.
TEST_F(ReportRun, CancelledDialogKeepsTheReport) {
    optINPUT_Click(d);
    cmdINPUT_Click(d);  // no answer: cancelled, and no report chosen before
    EXPECT_EQ(d.txtMessage().text, "");
    EXPECT_EQ(d.ctl.optINPUTTip, "");
    load("0123456789ABCDEF END");
    const std::string path = d.ctl.optINPUTTip;
    dir.write("report.txt", "FEDCBA9876543210 END");
    cmdINPUT_Click(d);  // cancelled
    EXPECT_EQ(d.ctl.optINPUTTip, path);
    EXPECT_EQ(d.txtMessage().text, "FEDCBA9876543210 END");
    EXPECT_EQ(b.platform.dialogFilters.back(), "Text (*.txt*)| *.txt*");
    cmdAs_Click(d);
    EXPECT_TRUE(b.platform.boxes.empty());
    EXPECT_EQ(messages, std::vector<std::string>{"FEDCBA9876543210"});
}

TEST_F(ReportRun, ChoosingFileInputAgainRereads) {
    load("0123456789ABCDEF END");
    const std::string path = d.ctl.optINPUTTip;
    optSINGLE_Click(d);
    EXPECT_EQ(d.txtMessage().text, "");
    EXPECT_FALSE(d.txtMessage().locked);
    dir.write("report.txt", "FEDCBA9876543210 END");
    optINPUT_Click(d);
    EXPECT_EQ(d.txtMessage().text, "FEDCBA9876543210 END");
    EXPECT_TRUE(d.txtMessage().locked);
    EXPECT_TRUE(d.ctl.cmdINPUTEnabled);
    optINPUT_Click(d);
    EXPECT_EQ(d.txtMessage().text, "FEDCBA9876543210 END");
    EXPECT_TRUE(b.platform.boxes.empty());
    EXPECT_EQ(d.ctl.optINPUTTip, path);
}

TEST_F(ReportRun, LimitIsSixtyFourThousandCharacters) {
    load(std::string(64000, 'A'));
    EXPECT_EQ(d.txtMessage().text.size(), 64000u);
    EXPECT_TRUE(b.platform.boxes.empty());
    std::string cyr;
    for (int i = 0; i < 40000; ++i) cyr += "ж";  // 80000 bytes, 40000 characters
    load(cyr);
    EXPECT_EQ(charCount(d.txtMessage().text), 40000u);
    load(std::string(64001, 'A'));
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt, "Размер исходного файла не должен превышать 64 KB.");
    EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Information);
    EXPECT_EQ(d.txtMessage().text, "");
    EXPECT_EQ(d.ctl.optINPUTTip, "");
    EXPECT_FALSE(d.ctl.waitPointer);
}

TEST_F(ReportRun, BinaryAndHugeFilesAreSafe) {
    std::string binary;
    for (int i = 0; i < 3000; ++i) binary += static_cast<char>(i % 256);
    run(binary);  // read as Windows-1251, every byte a character
    EXPECT_EQ(charCount(d.txtMessage().text), 3000u);
    load(std::string(10'000'000, '\xFF'));
    EXPECT_EQ(b.platform.boxes.back().prompt, "Размер исходного файла не должен превышать 64 KB.");
}

TEST_F(ReportRun, UnreadableReportIsNamed) {
    optINPUT_Click(d);
    b.platform.dialogAnswers.push_back(dir.file("missing.txt"));
    cmdINPUT_Click(d);
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Exclamation);
    EXPECT_NE(b.platform.boxes[0].prompt.find(dir.file("missing.txt")), std::string::npos);
    EXPECT_EQ(d.ctl.optINPUTTip, "");
    // A report removed after it was chosen: the re-read says so too.
    load("0123456789ABCDEF END");
    std::filesystem::remove(d.ctl.optINPUTTip);
    optINPUT_Click(d);
    EXPECT_EQ(b.platform.boxes.size(), 2u);
    EXPECT_EQ(d.txtMessage().text, "");
    // A folder is not a report either.
    b.platform.dialogAnswers.push_back(dir.file(""));
    cmdINPUT_Click(d);
    EXPECT_EQ(b.platform.boxes.size(), 3u);
    EXPECT_NE(b.platform.boxes[2].prompt.find("Is a directory"), std::string::npos);
    EXPECT_FALSE(d.ctl.waitPointer);
}

// A named pipe with no writer would block a read for ever: it is refused at once, as
// any path that is not a regular file.
TEST_F(ReportRun, PipeIsRefusedWithoutWaiting) {
    const std::string pipe = dir.file("pipe.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    optINPUT_Click(d);
    b.platform.dialogAnswers.push_back(pipe);
    cmdINPUT_Click(d);
    ASSERT_EQ(b.platform.boxes.size(), 1u);
    EXPECT_EQ(b.platform.boxes[0].prompt, "Невозможно прочитать файл \"" + pipe + "\": это не обычный файл");
    EXPECT_EQ(b.platform.boxes[0].style, BoxStyle::Exclamation);
    EXPECT_EQ(d.ctl.optINPUTTip, "");
    EXPECT_EQ(d.txtMessage().text, "");
    EXPECT_FALSE(d.ctl.waitPointer);
}

// A UTF-8 byte-order mark is no character of the report: the first block right after it
// is a block, and positions count from the first character after it.
TEST_F(ReportRun, ByteOrderMarkIsNotText) {
    run("\xEF\xBB\xBF" "C581400030D30006 16140129010100FF\r\n");
    EXPECT_EQ(messages, std::vector<std::string>{"C581400030D3000616140129010100FF"});
    EXPECT_EQ(d.txtMessage().text, "C581400030D30006 16140129010100FF\r\n");
    // Read as Windows-1251 after the mark (Ж in 1251), the mark is dropped as well.
    messages.clear();
    faulty = "FEDCBA9876543210";
    run("\xEF\xBB\xBF" "\xC6 0123456789ABCDEF X FEDCBA9876543210 Y");
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(d.ERRPOS, 22);
    EXPECT_EQ(d.txtMessage().selStart, 21);
}


TEST_F(ReportRun, EmptyReportStillEmptiesTheWindow) {
    d.INFORM().text = "old";
    run("OBSERVATION/CALL SAMPLING");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(d.INFORM().text, "");
    EXPECT_FALSE(d.INFORM().visible);
}

TEST_F(ReportRun, FullWindowEndsTheRun) {
    chkKeep_Click(d);
    d.INFORM().text = std::string(32001, 'x');
    run("0123456789ABCDEF X FEDCBA9876543210 Y");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(b.platform.boxes.back().prompt, " Размер данных не должен превышать 34 КБ");
}

// The window fills during the run: every step counts what the window holds in
// characters (here two bytes each), and the first step that finds more than 32000
// stops the run.
TEST_F(ReportRun, WindowFillingDuringTheRunStopsIt) {
    d.isupDecoder = [this](DECODER& dd, std::string m) {
        messages.push_back(m);
        std::string line;
        for (int i = 0; i < 1000; ++i) line += "ж";
        addLine(dd, line);
    };
    std::string report;
    for (int k = 0; k < 40; ++k) report += "0123456789ABCDEF X ";
    for (int keep : {0, 1}) {
        messages.clear();
        b.platform.boxes.clear();
        d.ctl.chkKeep = keep;
        d.INFORM().text.clear();
        run(report);
        // 32 steps leave 32 * 1002 = 32064 characters; the 33rd message is not shown.
        EXPECT_EQ(messages.size(), 33u) << keep;
        EXPECT_EQ(charCount(d.INFORM().text), 32064u) << keep;
        ASSERT_EQ(b.platform.boxes.size(), 1u) << keep;
        EXPECT_EQ(b.platform.boxes[0].prompt, " Размер данных не должен превышать 34 КБ");
    }
}

}  // namespace
}  // namespace velmora
