#pragma once
// Bilingual texts, UTF-8 counting and the Windows-1251 code page.
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The two texts of one value, verbatim: English and Russian.
struct Text {
    std::string_view en;
    std::string_view ru;
};

// The language of the decoded output (options "English" / "Russian").
enum class Lang { En, Ru };

constexpr std::string_view pick(Lang lang, Text t) { return lang == Lang::En ? t.en : t.ru; }

inline constexpr std::string_view kCrLf = "\r\n";

// Bytes of the character that starts at byte `i` of a UTF-8 text: its sequence's
// length, or 1 for a byte that does not begin a valid sequence (a stray byte is one
// character of its own everywhere in the program).
std::size_t nonAsciiCharBytes(std::string_view utf8, std::size_t i);
inline std::size_t charBytes(std::string_view utf8, std::size_t i) {
    const auto first = static_cast<unsigned char>(utf8[i]);
    if (first < 0x80) return 1;
    // Two bytes (the Cyrillic letters among them): C2-DF and a continuation byte.
    if (first >= 0xC2 && first <= 0xDF && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
        return 2;
    return nonAsciiCharBytes(utf8, i);
}

// Number of characters (code points) in a UTF-8 text; a stray byte counts as one.
std::size_t charCount(std::string_view utf8);

// Byte offset of character `index` (0-based) in a UTF-8 text, or text size past the end.
std::size_t byteOffsetOfChar(std::string_view utf8, std::size_t index);

// Decodes UTF-8 into code points; a byte that is not part of a valid sequence
// becomes one code point of the same value (so nothing is lost or merged).
std::u32string toU32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

bool isValidUtf8(std::string_view bytes);

// The character that byte `b` stands for in Windows-1251.
char32_t cp1251ToUnicode(unsigned char b);
std::string cp1251ToUtf8(std::string_view bytes);

// The byte-order mark that may open a UTF-8 file.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A text file's bytes as text: valid UTF-8 is taken as UTF-8, anything else as Windows-1251.
// A leading UTF-8 byte-order mark is dropped, whatever follows it.
std::string decodeFileBytes(std::string_view bytes);

// ASCII upper case; other characters stay as they are.
std::string upperAscii(std::string_view s);

}  // namespace velmora
