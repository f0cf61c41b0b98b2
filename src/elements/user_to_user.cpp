// User-to-user information: ISUP parameter 20 and EDSS1 element 7E, the same contents
// and lines for both. A protocol discriminator octet, then the user's information in
// hexadecimal; for the IA5 discriminator also as characters.
#include "elements/elements.h"
#include "elements/lines.h"
#include "elements/printable.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr Text kTitle = {"USER TO USER INFORMATION", "ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ"};
constexpr Text kHeader = {" USER TO USER INFORMATION: ", " ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: "};
constexpr Text kDiscriminatorLabel = {" - Protocol discriminator: ", " - Дискриминатор протокола: "};
constexpr Text kInformationLabel = {" - User information: H'", " - Информация пользователя: H'"};

constexpr std::string_view kIA5Discriminator = "04";

// Keyed by the discriminator's two hexadecimal digits.
constexpr Row kDiscriminator[] = {
    {"00", {" (00000000) user-specific protocol", " (00000000) протокол, определяемый пользователем"}},
    {"01", {" (00000001) OSI high layer protocol", " (00000001) протокол высокого уровня OSI"}},
    {"02", {" (00000010) X.244", " (00000010) X.244"}},
    {"03", {" (00000011) reserved for system management convergence function",
            " (00000011) резервирован для систем управления сходной функции"}},
    {"04", {" (00000100) IA5 characters", " (00000100) характеристика IA5"}},
    {"07", {" (00000111) CCITT Recommendation V.120 rate adaption",
            " (00000111) скорость адаптации согласно CCITT Рекомендации V.120"}},
    {"08", {" (00001000) Q.931 (I.451) user-network call control messages",
            " (00001000) Q.931 (I.451) сообщения управления вызова пользователь-сеть"}},
    {kAnyValue, {" reserved", " резервирован"}},
};

}  // namespace

void subcl_20(DECODER& d, std::string contents) {
    if (len(contents) < d.DLEN) {
        lengthFault(d, kTitle, contents);
        return;
    }
    const std::string_view discriminator = fieldBits(contents, 1, 2);
    const std::string information(mid(contents, 3));
    plainLine(d, kHeader, contents);
    fieldLine(d, kDiscriminatorLabel, kDiscriminator, discriminator);
    plainLine(d, kInformationLabel, information);
    if (discriminator != kIA5Discriminator) return;

    d.IA5HEX = information;
    IA5(d, d.IA5HEX);
    // The characters come from the message: none of them may break or end the output.
    addLine(d, "  (" + printable(d.IA5TEXT) + ")");
}

}  // namespace velmora
