#pragma once
// The one way to cut a message, contents or bit string: a 1-based start and a count.
// Only the characters that exist are returned (possibly none); nothing is ever read
// past either end, whatever the arguments.
#include <string_view>

namespace velmora {

constexpr std::string_view mid(std::string_view s, long long start, long long count) {
    if (count <= 0 || start < 1) {
        // A start before the text keeps only the part of the span that lies in it.
        if (count <= 0 || start + count <= 1) return {};
        count -= 1 - start;
        start = 1;
    }
    const auto size = static_cast<long long>(s.size());
    if (start > size) return {};
    if (count > size - start + 1) count = size - start + 1;
    return s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

// From `start` (1-based) to the end.
constexpr std::string_view mid(std::string_view s, long long start) {
    return mid(s, start, static_cast<long long>(s.size()) + 1);
}

constexpr std::string_view left(std::string_view s, long long count) { return mid(s, 1, count); }

constexpr long long len(std::string_view s) { return static_cast<long long>(s.size()); }

constexpr bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// The value of an octet written as two hexadecimal digits ("7E": 126), or -1 for any
// other text: the index of tables keyed by a code.
constexpr int octetOf(std::string_view two) {
    if (two.size() != 2 || !isHexDigit(two[0]) || !isHexDigit(two[1])) return -1;
    const auto value = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    return value(two[0]) * 16 + value(two[1]);
}

}  // namespace velmora
