#include "fuzz/targets.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "edss1/edss1.h"
#include "isup/isup.h"
#include "platform/scripted.h"
#include "services/cut.h"
#include "services/text.h"
#include "shell/shell.h"

namespace velmora::fuzz {

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void check(bool holds, const char* what) {
    if (!holds) broken(what);
}

std::string hexOf(const std::uint8_t* data, std::size_t size) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i) {
        hex += kHex[data[i] >> 4];
        hex += kHex[data[i] & 15];
    }
    return hex;
}

void wholeLines(std::string_view text) {
    check(isValidUtf8(text), "the output is UTF-8");
    check(text.empty() || text.ends_with("\r\n"), "the output ends with a whole line");
}

using Decoder = void (*)(DECODER&, std::string_view);

void decode(const std::uint8_t* data, std::size_t size, MsgType type, Decoder decoder) {
    const std::string hex = hexOf(data, size);
    for (Lang lang : {Lang::En, Lang::Ru}) {
        ScriptedPlatform platform;
        DECODER d(platform);
        d.ctl.type = type;
        d.ctl.lang = lang;
        // English as a typed message, Russian as a message of a report: the error
        // locator takes both of its ways.
        d.ctl.input = lang == Lang::En ? InputKind::Single : InputKind::File;
        d.txtMessage().text = hex;
        d.MSGHEX = hex;
        decoder(d, hex);
        wholeLines(d.OUTTEXT);
    }
}

}  // namespace

void isup(const std::uint8_t* data, std::size_t size) { decode(data, size, MsgType::Isup, DEC_SS); }

void edss1(const std::uint8_t* data, std::size_t size) { decode(data, size, MsgType::Dss1, DEC_DSS); }

void tokenizer(const std::uint8_t* data, std::size_t size) {
    const std::string text = decodeFileBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    ScriptedPlatform platform;
    DECODER d(platform);
    d.ctl.input = InputKind::File;
    d.ctl.optINPUTTip = "report";
    d.txtMessage().text = text;
    // Where each character of the text begins, for the positions the run records.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); i += charBytes(text, i)) starts.push_back(i);
    d.isupDecoder = [&text, &starts](DECODER& dd, std::string message) {
        check(len(message) >= 2, "a message holds an octet at least");
        for (char c : message) check(isHexDigit(c), "a message is hexadecimal digits");
        check(dd.MSGFIRST >= 1 && dd.MSGFIRST <= dd.MSGLAST, "the message's place is known");
        // The error locator selects from the first digit to the last.
        const auto at = [&](long long position) {
            const auto k = static_cast<std::size_t>(position - 1);
            return k < starts.size() ? text[starts[k]] : '\0';
        };
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        check(upper(at(dd.MSGFIRST)) == message.front(), "the recorded first digit is the message's");
        check(upper(at(dd.MSGLAST)) == message.back(), "the recorded last digit is the message's");
    };
    cmdAs_Click(d);
    check(!d.ctl.waitPointer, "the pointer is restored");
}

void run(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = decodeFileBytes(bytes);
    const std::string hex = hexOf(data, size);
    for (MsgType type : {MsgType::Isup, MsgType::Dss1}) {
        for (Lang lang : {Lang::Ru, Lang::En}) {
            ScriptedPlatform platform;
            DECODER d(platform);
            d.ctl.type = type;
            d.ctl.lang = lang;
            for (const std::string* typed : {&text, &hex}) {
                d.txtMessage().text = *typed;
                cmdAs_Click(d);
            }
            d.ctl.input = InputKind::File;
            d.ctl.optINPUTTip = "report";
            d.txtMessage().text = text;
            cmdAs_Click(d);
            check(!d.ctl.waitPointer, "the pointer is restored");
            check(isValidUtf8(d.INFORM().text), "the output window's text is UTF-8");
        }
    }
}

}  // namespace velmora::fuzz
