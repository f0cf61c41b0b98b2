#pragma once
// A platform without windows: records every message box and every window action,
// and answers file dialogs from a queue (an empty queue answers "cancelled").
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora {

struct RecordedBox {
    std::string prompt;
    BoxStyle style;
    std::string title;  // as given; shownTitle() gives what the box shows
};

class ScriptedPlatform : public Platform {
public:
    void msgBox(std::string_view prompt, BoxStyle style, std::string_view title) override;
    std::string fileDialog(std::string_view filter, FileDialogPurpose purpose) override;
    void waitPointer(bool on) override;
    void showModal(Window window) override;
    void unload(Window window) override;
    void unloadMain() override;

    // Answers for the coming file dialogs, in order.
    std::deque<std::string> dialogAnswers;

    std::vector<RecordedBox> boxes;
    std::vector<std::string> dialogFilters;
    std::vector<Window> modalShown;
    std::vector<std::string> unloaded;  // "DECODER", "INFORM", "frmRRN", "frmDESCR", ...
    bool waiting = false;
    int waitOnCount = 0;

    // Called for each box as it is shown (velmora-cli prints it).
    std::function<void(const RecordedBox&)> onBox;
};

std::string_view windowName(Window window);

}  // namespace velmora
