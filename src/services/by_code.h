#pragma once
// Tables keyed by a code of one octet (a message type, an ISUP parameter code, an EDSS1
// element identifier), looked up by the code's value in one step. The index is built
// when compiling: a key that names no octet, or an octet that two rows name, fails the
// build, so a row written twice can never shadow its twin.
#include <array>
#include <cstddef>
#include <string_view>

#include "services/cut.h"

namespace velmora {

// The octets a key names: two hexadecimal digits name one; a single digit names the
// sixteen that begin with it (the EDSS1 single-octet elements B0-BF). None: count 0.
struct OctetSpan {
    int first = 0;
    int count = 0;
};

constexpr OctetSpan octetsNamed(std::string_view key) {
    if (key.size() == 1) {
        const char two[2] = {key[0], '0'};
        const int first = octetOf(std::string_view(two, 2));
        return first < 0 ? OctetSpan{} : OctetSpan{first, 16};
    }
    const int value = octetOf(key);
    return value < 0 ? OctetSpan{} : OctetSpan{value, 1};
}

template <typename R>
using CodeIndex = std::array<const R*, 256>;

// The rows of `rows` by the octets their key (the member `Key`) names.
template <auto Key, typename R, std::size_t N>
consteval CodeIndex<R> indexByCode(const R (&rows)[N]) {
    CodeIndex<R> index{};
    for (const R& row : rows) {
        const OctetSpan span = octetsNamed(row.*Key);
        if (span.count == 0) throw "a key that names no octet";
        for (int value = span.first; value < span.first + span.count; ++value) {
            if (index[static_cast<std::size_t>(value)] != nullptr) throw "two rows of one table name the same code";
            index[static_cast<std::size_t>(value)] = &row;
        }
    }
    return index;
}

// The row of the octet that `code` (two hexadecimal digits) writes, or nullptr.
template <typename R>
constexpr const R* rowOf(const CodeIndex<R>& index, std::string_view code) {
    const int value = octetOf(code);
    return value < 0 ? nullptr : index[static_cast<std::size_t>(value)];
}

}  // namespace velmora
