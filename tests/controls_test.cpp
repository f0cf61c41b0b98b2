// The main window's controls: start-up state, option groups, the output file
// dialog and "&Close"; the output window's sizes.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "support.h"

namespace velmora {
namespace {

TEST(Controls, StartUpState) {
    test::Bench b;
    const Controls& c = b.d.ctl;
    EXPECT_TRUE(b.d.optSS7());
    EXPECT_TRUE(b.d.optR());
    EXPECT_TRUE(b.d.optSINGLE());
    EXPECT_TRUE(b.d.optS());
    EXPECT_EQ(b.d.chkKeep(), 0);
    EXPECT_FALSE(c.cmdINPUTEnabled);
    EXPECT_FALSE(c.cmdSelEnabled);
    EXPECT_TRUE(c.cmdAsEnabled);
    EXPECT_EQ(c.focus, Control::txtMessage);
    EXPECT_EQ(c.optSS7Tip, " ISUP-R (Q.767 White Book, ISUP-R) ");
    EXPECT_EQ(c.optDSSTip, " EDSS1 (ETS 300 102-1) ");
    EXPECT_EQ(c.optINPUTTip, "");
    EXPECT_EQ(c.optOUTPUTTip, "");
    EXPECT_FALSE(c.INFORM.loaded);
}

TEST(Controls, LanguageNamesTheIsupProfile) {
    test::Bench b;
    b.d.ctl.focus = Control::optE;
    optE_Click(b.d);
    EXPECT_TRUE(b.d.optE());
    EXPECT_EQ(b.d.ctl.optSS7Tip, " ISUP (Q.767 White Book) ");
    EXPECT_EQ(b.d.ctl.focus, Control::txtMessage);
    optR_KeyPress(b.d, 'x');
    EXPECT_TRUE(b.d.optR());
    EXPECT_EQ(b.d.ctl.optSS7Tip, " ISUP-R (Q.767 White Book, ISUP-R) ");
}

TEST(Controls, InputChoiceEnablesAndLocks) {
    test::Bench b;
    b.d.txtMessage().text = "typed";
    optINPUT_Click(b.d);
    EXPECT_TRUE(b.d.ctl.cmdINPUTEnabled);
    EXPECT_TRUE(b.d.txtMessage().locked);
    EXPECT_EQ(b.d.txtMessage().text, "typed") << "no report chosen: nothing is loaded";
    optSINGLE_Click(b.d);
    EXPECT_FALSE(b.d.ctl.cmdINPUTEnabled);
    EXPECT_FALSE(b.d.txtMessage().locked);
    EXPECT_EQ(b.d.txtMessage().text, "");
    EXPECT_TRUE(b.d.ctl.cmdAsEnabled);
}

TEST(Controls, OutputChoiceAndItsFile) {
    test::Bench b;
    loadOutputWindow(b.d);
    b.d.INFORM().visible = true;
    b.d.INFORM().text = "kept";
    optOUTPUT_Click(b.d);
    EXPECT_TRUE(b.d.ctl.cmdSelEnabled);
    EXPECT_FALSE(b.d.INFORM().visible);
    EXPECT_EQ(b.d.INFORM().text, "kept");
    optS_Click(b.d);
    EXPECT_FALSE(b.d.ctl.cmdSelEnabled);
    EXPECT_FALSE(b.d.INFORM().visible) << "choosing Screen does not show the window";

    b.platform.dialogAnswers.push_back("/tmp/out.txt");
    cmdSel_Click(b.d);
    EXPECT_EQ(b.d.ctl.optOUTPUTTip, "/tmp/out.txt");
    cmdSel_KeyPress(b.d, 13);  // cancelled: the file chosen before stays chosen
    EXPECT_EQ(b.d.ctl.optOUTPUTTip, "/tmp/out.txt");
    EXPECT_EQ(b.platform.dialogFilters,
              (std::vector<std::string>{"Text (*.txt)| *.txt", "Text (*.*)| *.txt*"}));
}

TEST(Controls, FirstUseOfTheOutputWindowByFileChoice) {
    test::Bench b;
    optOUTPUT_Click(b.d);
    EXPECT_TRUE(b.d.INFORM().loaded);
    EXPECT_FALSE(b.d.INFORM().visible);
    EXPECT_EQ(b.d.INFORM().width, 9690);
    EXPECT_EQ(b.d.INFORM().height, 8500);
}

TEST(Controls, CloseUnloadsEveryWindowInOrder) {
    test::Bench b;
    itmProgram_Click(b.d);
    RRN_Click(b.d);
    cmdCancel_Click(b.d);
    EXPECT_EQ(b.platform.unloaded, (std::vector<std::string>{"DECODER", "INFORM", "frmRRN", "frmDESCR"}));
    EXPECT_FALSE(b.d.ctl.mainLoaded);
    EXPECT_FALSE(b.d.ctl.frmDESCR.visible);
    EXPECT_FALSE(b.d.ctl.frmRRN.visible);
}

TEST(Controls, AboutAndPictureAreModal) {
    test::Bench b;
    itmAuthor_Click(b.d);
    Image1_Click(b.d);
    EXPECT_EQ(b.platform.modalShown, (std::vector<Window>{Window::About, Window::Picture}));
}

TEST(OutputWindow, SliderSizes) {
    test::Bench b;
    loadOutputWindow(b.d);
    const OutputWindowState& w = b.d.INFORM();
    EXPECT_EQ(w.sliderValue, 6);
    EXPECT_EQ(w.textWidth, 9530);
    EXPECT_EQ(w.textHeight, 7200);
    struct Case { int value; long long width, height; };
    const Case cases[] = {{4, 6726, 5900}, {5, 8208, 7200}, {6, 9690, 8500}, {7, 11172, 9800},
                          {8, 12654, 11100}, {9, 14136, 12400}, {10, 15618, 13700}};
    for (const Case& c : cases) {
        Slid_Change(b.d, c.value);
        EXPECT_EQ(w.width, c.width) << c.value;
        EXPECT_EQ(w.height, c.height) << c.value;
        EXPECT_EQ(w.textWidth, c.width - 160);
        EXPECT_EQ(w.textHeight, c.height - 1300);
    }
    EXPECT_EQ(fitted(1000, 1300), 0) << "never a negative size";
}

}  // namespace
}  // namespace velmora
