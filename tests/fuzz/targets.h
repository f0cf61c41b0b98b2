#pragma once
// What the fuzz targets do with one input, callable from libFuzzer and from the tests
// (which run every kept input again). Each checks what must hold of any input and
// aborts when it does not: no crash, no read outside a string, and
//  - decoders: the output is whole UTF-8 lines;
//  - tokenizer: every message is hexadecimal digits, at least one octet, and the
//    positions recorded for the error locator point at its first and last digit;
//  - the whole run: the pointer is restored and the output window's text is UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora::fuzz {

// The input's bytes as a message's hexadecimal digits, through the ISUP or the EDSS1
// decoder, in English (typed input) and in Russian (report input).
void isup(const std::uint8_t* data, std::size_t size);
void edss1(const std::uint8_t* data, std::size_t size);
// The input as a report file's bytes, through the tokenizer.
void tokenizer(const std::uint8_t* data, std::size_t size);
// The input as a typed message, as its hexadecimal spelling and as a report, through
// the whole run of both protocols in both languages.
void run(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    void (*fn)(const std::uint8_t*, std::size_t);
};
inline constexpr Target kTargets[] = {{"isup", isup}, {"edss1", edss1}, {"tokenizer", tokenizer}, {"run", run}};

}  // namespace velmora::fuzz
