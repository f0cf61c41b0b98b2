// libFuzzer target: any bytes as a typed message and as a report, through both
// decoders in both languages. Nothing may crash, hang or read outside a string.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scripted.h"
#include "shell/shell.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = decodeFileBytes(bytes);
    for (MsgType type : {MsgType::Isup, MsgType::Dss1}) {
        for (Lang lang : {Lang::Ru, Lang::En}) {
            ScriptedPlatform platform;
            DECODER d(platform);
            d.ctl.type = type;
            d.ctl.lang = lang;
            // Typed: the bytes themselves, and their hexadecimal spelling.
            d.txtMessage().text = text;
            cmdAs_Click(d);
            static constexpr char kHex[] = "0123456789ABCDEF";
            std::string hex;
            for (unsigned char c : bytes) {
                hex += kHex[c >> 4];
                hex += kHex[c & 15];
            }
            d.txtMessage().text = hex;
            cmdAs_Click(d);
            // As a report.
            d.ctl.input = InputKind::File;
            d.ctl.optINPUTTip = "fuzz";
            d.txtMessage().text = text;
            cmdAs_Click(d);
        }
    }
    return 0;
}
