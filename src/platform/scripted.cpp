#include "platform/scripted.h"

namespace velmora {

std::string_view windowName(Window window) {
    switch (window) {
    case Window::Output: return "INFORM";
    case Window::Help: return "frmDESCR";
    case Window::SampleReport: return "frmRRN";
    case Window::About: return "frmAbout";
    case Window::Picture: return "frmI";
    }
    return "";
}

void ScriptedPlatform::msgBox(std::string_view prompt, BoxStyle style, std::string_view title) {
    boxes.push_back({std::string(prompt), style, std::string(title)});
    if (onBox) onBox(boxes.back());
}

std::string ScriptedPlatform::fileDialog(std::string_view filter, FileDialogPurpose) {
    dialogFilters.emplace_back(filter);
    if (dialogAnswers.empty()) return {};
    std::string answer = std::move(dialogAnswers.front());
    dialogAnswers.pop_front();
    return answer;
}

void ScriptedPlatform::waitPointer(bool on) {
    waiting = on;
    if (on) ++waitOnCount;
}

void ScriptedPlatform::showModal(Window window) { modalShown.push_back(window); }

void ScriptedPlatform::unload(Window window) { unloaded.emplace_back(windowName(window)); }

void ScriptedPlatform::unloadMain() { unloaded.emplace_back("DECODER"); }

}  // namespace velmora
