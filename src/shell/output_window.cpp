// The output window INFORM: created on first use, sized by its slider, its text
// box refitted on every resize. Sizes in twips.
#include "shell/shell.h"

namespace velmora {

namespace {
constexpr long long kTextTop = 1300;   // height the slider strip takes
constexpr long long kTextSides = 160;
}  // namespace

long long fitted(long long windowSize, long long margin) {
    return windowSize > margin ? windowSize - margin : 0;
}

void loadOutputWindow(DECODER& d) {
    OutputWindowState& w = d.INFORM();
    if (w.loaded) return;
    w.loaded = true;
    w.width = 9690;
    w.height = 8500;
    INFORM_Form_Resize(d);
}

void INFORM_Form_Resize(DECODER& d) {
    OutputWindowState& w = d.INFORM();
    w.textHeight = fitted(w.height, kTextTop);
    w.textWidth = fitted(w.width, kTextSides);
}

void Slid_Change(DECODER& d, int value) {
    loadOutputWindow(d);
    OutputWindowState& w = d.INFORM();
    w.sliderMin = 4;
    w.sliderMax = 10;
    w.sliderValue = value < w.sliderMin ? w.sliderMin : value > w.sliderMax ? w.sliderMax : value;
    w.height = w.sliderValue * 1300LL + 700;
    w.width = w.height * 114 / 100;
    INFORM_Form_Resize(d);
}

}  // namespace velmora
