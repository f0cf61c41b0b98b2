#pragma once
// The protocol discriminator of user-to-user information (octet 3), which the EDSS1
// user-user element words otherwise in Russian.
#include "services/fields.h"

namespace velmora::user_to_user {

// Keyed by the discriminator's two hexadecimal digits.
inline constexpr auto kDiscriminator = table({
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
});

}  // namespace velmora::user_to_user
