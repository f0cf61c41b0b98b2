#pragma once
// Small pieces the main window's handlers share.
#include <string>
#include <string_view>

#include "services/decoder.h"

namespace velmora {

inline constexpr std::string_view kChooseOutputPrompt = "Выберите файл для записи";

inline void setWait(DECODER& d, bool on) {
    d.ctl.waitPointer = on;
    d.platform().waitPointer(on);
}

// Replaces a text box's text; the selection starts afresh.
inline void setBoxText(TextBoxState& box, std::string text) {
    box.text = std::move(text);
    box.selStart = 0;
    box.selLength = 0;
}

}  // namespace velmora
