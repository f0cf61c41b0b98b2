#pragma once
// The decoding services every decoder of both protocols uses: bit strings, length
// octets, IA5 characters, the end line, the error locator and the two fault boxes.
#include <string>
#include <string_view>

#include "services/decoder.h"
#include "services/text.h"

namespace velmora {

// BITS = four "0"/"1" characters per hexadecimal digit of `hex`, most significant first.
void BIN(DECODER& d, std::string_view hex);

// DLEN = twice the first octet of `octet`; BITS = its bits.
// An argument shorter than two characters changes nothing.
void dlina(DECODER& d, std::string_view octet);

// IA5TEXT = one character per whole octet of `hex`, through Windows-1251; BITS = its bits.
void IA5(DECODER& d, std::string_view hex);

// Appends " END OF PARAMETERS" / " КОНЕЦ ПАРАМЕТРОВ". The argument is not used.
void subEND(DECODER& d, std::string x = {});

// The error locator: selects the faulty part of the input in txtMessage; with report
// input it also records the message's position in ERRPOS and hides the output window.
void MISTAKE(DECODER& d, std::string contents);

// Appends one line to OUTTEXT: its texts one after another, and CR LF.
template <typename... Texts>
void addLine(DECODER& d, const Texts&... texts) {
    (d.OUTTEXT.append(std::string_view(texts)), ...);
    d.OUTTEXT += kCrLf;
}

// Appends the input echo line of a message's header: " INPUT MESSAGE:  " (Russian
// " ВВЕДЕННОЕ СООБЩЕНИЕ:  ") and the echo. A typed message may run over several lines:
// each of its line breaks (LF, CR or CR LF) goes out as CR LF, as every line of the text ends.
void echoLine(DECODER& d, std::string_view echo);

// The length-fault box, in the chosen language, titled with the element's name,
// followed by MISTAKE with the contents. The caller then stops the element.
inline constexpr Text kLengthFaultPrompt = {
    " Length of an information element does not correspond(meet) to the indicator of length for the given element. ",
    " Длина информационного элемента не соответствует индикатору длины для данного элемента."};
void lengthFault(DECODER& d, Text title, std::string contents);

// The octet-fault box, in the chosen language, titled with the element's name.
// It does not call MISTAKE; the caller stops the element, keeping its lines.
void octetFault(DECODER& d, Text title, Text prompt);

// The octet-fault prompts as the decoders quote them; blanks and full stops vary.
namespace octet {
inline constexpr std::string_view kEn1 = " A mistake in 1 октете of an information element. ";
inline constexpr std::string_view kEn3 = " A mistake in 3 октете of an information element. ";
inline constexpr std::string_view kEn3Tight = "  A mistake in 3 октете of an information element.";
inline constexpr std::string_view kEn4 = " A mistake in 4 октете of an information element. ";
inline constexpr std::string_view kEn4a = " A mistake in 4a октете of an information element. ";
inline constexpr std::string_view kEn4b = " A mistake in 4b октете of an information element. ";
inline constexpr std::string_view kEn5 = " A mistake in 5 октете of an information element (Layer 1 identification). ";
inline constexpr std::string_view kEn5a = " A mistake in 5a октете of an information element. ";
inline constexpr std::string_view kEn5b = " A mistake in 5b октете of an information element. ";
inline constexpr std::string_view kEn5c = " A mistake in 5c октете of an information element. ";
inline constexpr std::string_view kEn5d = " A mistake in 5d октете of an information element. ";
inline constexpr std::string_view kEn6 = " A mistake in 6 октете of an information element. ";
inline constexpr std::string_view kEn6a = " A mistake in 6a октете of an information element. ";
inline constexpr std::string_view kEn7 = " A mistake in 7 октете of an information element. ";
inline constexpr std::string_view kEn7a = " A mistake in 7a октете of an information element. ";

inline constexpr std::string_view kRu1 = " Ошибка в 1 октете информационного элемента.";
inline constexpr std::string_view kRu3 = " Ошибка в 3 октете информационного элемента.";
inline constexpr std::string_view kRu3NoStop = " Ошибка в 3 октете информационного элемента";
inline constexpr std::string_view kRu4 = " Ошибка в 4 октете информационного элемента.";
inline constexpr std::string_view kRu4NoStop = " Ошибка в 4 октете информационного элемента";
inline constexpr std::string_view kRuOctet4 = " Ошибка в октете 4 информационного элемента.";
inline constexpr std::string_view kRu4a = " Ошибка в октете 4a информационного элемента.";
inline constexpr std::string_view kRu4b = " Ошибка в октете 4b информационного элемента.";
inline constexpr std::string_view kRu5 = " Ошибка в 5 октете информационного элемента (Идентификатор 1 уровня).";
inline constexpr std::string_view kRu5a = " Ошибка в октете 5a информационного элемента.";
inline constexpr std::string_view kRu5b = " Ошибка в октете 5b информационного элемента.";
inline constexpr std::string_view kRu5c = " Ошибка в октете 5c информационного элемента.";
inline constexpr std::string_view kRu5d = " Ошибка в октете 5d информационного элемента.";
inline constexpr std::string_view kRu6 = " Ошибка в 6 октете информационного элемента.";
inline constexpr std::string_view kRu6NoStop = " Ошибка в 6 октете информационного элемента";
inline constexpr std::string_view kRu6a = " Ошибка в октете 6a информационного элемента";
inline constexpr std::string_view kRu7 = " Ошибка в 7 октете информационного элемента.";
inline constexpr std::string_view kRu7NoStop = " Ошибка в 7 октете информационного элемента";
inline constexpr std::string_view kRu7a = " Ошибка в октете 7a информационного элемента";
}  // namespace octet

}  // namespace velmora
