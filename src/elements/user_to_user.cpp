// User-to-user information: ISUP parameter 20 and EDSS1 element 7E, the same contents
// and lines for both. A protocol discriminator octet, then the user's information in
// hexadecimal; for the IA5 discriminator also as characters.
#include "elements/elements.h"
#include "elements/lines.h"
#include "elements/printable.h"
#include "elements/user_to_user.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr Text kTitle = {"USER TO USER INFORMATION", "ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ"};
constexpr Text kHeader = {" USER TO USER INFORMATION: ", " ИНФОРМАЦИЯ ОТ ПОЛЬЗОВАТЕЛЯ К ПОЛЬЗОВАТЕЛЮ: "};
constexpr Text kDiscriminatorLabel = {" - Protocol discriminator: ", " - Дискриминатор протокола: "};
constexpr Text kInformationLabel = {" - User information: H'", " - Информация пользователя: H'"};

constexpr std::string_view kIA5Discriminator = "04";

}  // namespace

void subcl_20(DECODER& d, std::string contents) {
    if (len(contents) < d.DLEN) {
        lengthFault(d, kTitle, contents);
        return;
    }
    const std::string_view discriminator = fieldBits(contents, 1, 2);
    const std::string information(mid(contents, 3));
    plainLine(d, kHeader, contents);
    fieldLine(d, kDiscriminatorLabel, user_to_user::kDiscriminator, discriminator);
    plainLine(d, kInformationLabel, information);
    if (discriminator != kIA5Discriminator) return;

    IA5(d, information);
    // The characters come from the message: none of them may break or end the output.
    addLine(d, "  (" + printable(d.IA5TEXT) + ")");
}

}  // namespace velmora
