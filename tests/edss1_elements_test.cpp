// The EDSS1 element decoders, one table of cases per family: the lines each appends
// and the boxes it shows, for the usual values, the edges of their tables and faults.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "edss1/decoders.h"
#include "elements/elements.h"
#include "elements_support.h"
#include "support.h"

namespace velmora {
namespace {

using Decoder = void (*)(DECODER&, std::string);
using Lines = std::vector<std::string>;

constexpr long long kContentsLength = -1;  // DLEN as the contents' own length

struct Case {
    Decoder decode;
    Lang lang;
    std::string contents;
    Lines lines;         // appended, each without its CR LF
    Lines boxes = {};    // "[title] prompt"
    long long dlen = kContentsLength;
};

std::string joined(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

void check(const Case& c) {
    test::Bench b;
    b.d.ctl.lang = c.lang;
    b.d.DLEN = c.dlen == kContentsLength ? static_cast<long long>(c.contents.size()) : c.dlen;
    const long long dlen = b.d.DLEN;
    c.decode(b.d, c.contents);
    EXPECT_EQ(b.d.OUTTEXT, joined(c.lines)) << c.contents;
    Lines boxes;
    for (const RecordedBox& box : b.platform.boxes) {
        EXPECT_EQ(box.style, BoxStyle::Exclamation);
        boxes.push_back("[" + box.title + "]" + box.prompt);
    }
    EXPECT_EQ(boxes, c.boxes) << c.contents;
    EXPECT_EQ(b.d.DLEN, dlen) << "a decoder leaves DLEN as the walk set it";
}

// The lines a decoder appends for `contents`, DLEN being their own length.
std::string decoded(Decoder decode, Lang lang, const std::string& contents) {
    test::Bench b;
    b.d.ctl.lang = lang;
    b.d.DLEN = static_cast<long long>(contents.size());
    decode(b.d, contents);
    return b.d.OUTTEXT;
}

constexpr Lang En = Lang::En;
constexpr Lang Ru = Lang::Ru;

const std::string kLengthEn =
    " Length of an information element does not correspond(meet) to the indicator of length for the given element. ";
const std::string kLengthRu = " Длина информационного элемента не соответствует индикатору длины для данного элемента.";

TEST(Edss1PartyNumbers, Cases) {
    const Case cases[] = {
        {CALLED_PARTY_NUMBER, En, "A1313233",
         {" CALLED PARTY NUMBER: A1313233", " - Type of number:  (010) national number",
          " - Numbering plan:  (0001) ISDN/Telephony numbering plan (CCITT Recommendation E.164/E.163)",
          " - Number digits: 123"}},
        {CALLED_PARTY_NUMBER, Ru, "A1313233",
         {" НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА: A1313233", " - Тип номера:  (010) национальный номер",
          " - План нумерации:  (0001) план нумерации ISDN/Телефония (CCITT Рекомендация E.164/E.163)",
          " - Цифры номера: 123"}},
        {CALLED_PARTY_NUMBER, En, "FF",
         {" CALLED PARTY NUMBER: FF", " - Type of number:  (111) reserved for extension",
          " - Numbering plan:  (1111) reserved for extension", " - Number digits: "}},
        {CALLED_PARTY_NUMBER, Ru, "D2",
         {" НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА: D2", " - Тип номера:  резервирован", " - План нумерации:  резервирован",
          " - Цифры номера: "}},
        {CALLED_PARTY_NUMBER, En, "2131",
         {" CALLED PARTY NUMBER: 2131"},
         {"[ CALLED PARTY NUMBER]  A mistake in 3 октете of an information element."}},
        // No octet 3 at all: the same box.
        {CALLED_PARTY_NUMBER, Ru, "",
         {" НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА: "},
         {"[НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА] Ошибка в 3 октете информационного элемента."}},
        {CALLED_PARTY_NUMBER, En, "A131", {}, {"[CALLED PARTY NUMBER]" + kLengthEn}, 6},
        {CALLED_PARTY_NUMBER, Ru, "A13132", {}, {"[НОМЕР ВЫЗЫВАЕМОГО АБОНЕНТА]" + kLengthRu}, 4},

        {CALLING_PARTY_NUMBER, En, "018039",
         {" CALLING PARTY NUMBER: 018039", " - Type of number:  (000) unknown",
          " - Numbering plan:  (0001) ISDN/Telephony numbering plan (CCITT Recommendation E.164/E.163)",
          " - Presentation indicator:  (00) presentation allowed",
          " - Screening indicator:  (00) user-provided, not screened", " - Number digits: 9"}},
        {CALLING_PARTY_NUMBER, Ru, "01A33132",
         {" НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: 01A33132", " - Тип номера:  (000) неизвестен",
          " - План нумерации:  (0001) план нумерации ISDN/Телефония (CCITT Рекомендация E.164/E.163)",
          " - Индикатор предоставления:  (01) предоставление ограничено", " - Индикатор отображения:  (11) дан сетью",
          " - Цифры номера: 12"}},
        {CALLING_PARTY_NUMBER, En, "00C2",
         {" CALLING PARTY NUMBER: 00C2", " - Type of number:  (000) unknown", " - Numbering plan:  (0000) unknown",
          " - Presentation indicator:  (10) number not available due to interworking",
          " - Screening indicator:  (10) user-provided, verified and failed", " - Number digits: "}},
        {CALLING_PARTY_NUMBER, En, "C8E1",
         {" CALLING PARTY NUMBER: C8E1", " - Type of number:  (100) subscriber number",
          " - Numbering plan:  (1000) national standard numbering plan", " - Number digits: б"}},
        // The calling party number words "reserved" otherwise in Russian.
        {CALLING_PARTY_NUMBER, Ru, "FF",
         {" НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: FF", " - Тип номера:  (111) зарезервированный для расширения",
          " - План нумерации:  (1111) зарезервированный для расширения", " - Цифры номера: "}},
        {CALLING_PARTY_NUMBER, Ru, "D2",
         {" НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: D2", " - Тип номера:  зарезервированный",
          " - План нумерации:  зарезервированный", " - Цифры номера: "}},
        {CALLING_PARTY_NUMBER, En, "B4", {" CALLING PARTY NUMBER: B4", " - Type of number:  (011) network specific number",
          " - Numbering plan:  (0100) telex numbering plan (CCITT Recommendation F.69)", " - Number digits: "}},
        {CALLING_PARTY_NUMBER, Ru, "E3", {" НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: E3", " - Тип номера:  (110) сокращенный номер",
          " - План нумерации:  (0011) план нумерации передачи данных (CCITT Рекомендация X.121)", " - Цифры номера: "}},
        {CALLING_PARTY_NUMBER, Ru, "99", {" НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА: 99", " - Тип номера:  (001) международный номер",
          " - План нумерации:  (1001) план нумерации закрытый", " - Цифры номера: "}},
        // No octet 3: the fields are absent, not "reserved".
        {CALLING_PARTY_NUMBER, En, "",
         {" CALLING PARTY NUMBER: ", " - Type of number:  field absent", " - Numbering plan:  field absent"}},
        // Octet 3a announced but missing.
        {CALLING_PARTY_NUMBER, En, "11",
         {" CALLING PARTY NUMBER: 11", " - Type of number:  (001) international number",
          " - Numbering plan:  (0001) ISDN/Telephony numbering plan (CCITT Recommendation E.164/E.163)",
          " - Presentation indicator:  field absent", " - Screening indicator:  field absent", " - Number digits: "}},
        {CALLING_PARTY_NUMBER, Ru, "81", {}, {"[НОМЕР ВЫЗЫВАЮЩЕГО АБОНЕНТА]" + kLengthRu}, 0},

        {CALLED_PARTY_SUB, En, "A0503132",
         {" CALLED PARTY SUBADDRESS: A0503132", " - Type of subaddress:  (010) user specified",
          " - Odd/even indicator:  (0) even number or address signals", " - Subaddress information: 12"}},
        {CALLING_PARTY_SUB, Ru, "88503132",
         {" ПОДАДРЕС ВЫЗЫВАЮЩЕГО АБОНЕНТА: 88503132", " - Тип подадреса:  (000) NSAP (X.213/ISO 8348 AD2)",
          " - Индикатор четности/нечетности:  (1) нечетное число адресных сигналов",
          " - Информация подадресации: 12"}},
        {CALLING_PARTY_SUB, En, "E050",
         {" CALLING PARTY SUBADDRESS: E050", " - Type of subaddress:  reserved",
          " - Odd/even indicator:  (0) even number or address signals", " - Subaddress information: "}},
        {CALLED_PARTY_SUB, Ru, "8050", {" ПОДАДРЕС ВЫЗЫВАЕМОГО АБОНЕНТА: 8050",
          " - Тип подадреса:  (000) NSAP (X.213/ISO 8348 AD2)",
          " - Индикатор четности/нечетности:  (0) четное число адресных сигналов", " - Информация подадресации: "}},
        {CALLED_PARTY_SUB, En, "A051",
         {" CALLED PARTY SUBADDRESS: A051"},
         {"[CALLED PARTY SUBADDRESS] A mistake in 4 октете of an information element. "}},
        {CALLED_PARTY_SUB, Ru, "A0",
         {" ПОДАДРЕС ВЫЗЫВАЕМОГО АБОНЕНТА: A0"},
         {"[ПОДАДРЕС ВЫЗЫВАЕМОГО АБОНЕНТА] Ошибка в 4 октете информационного элемента."}},
        {CALLING_PARTY_SUB, En, "205031",
         {" CALLING PARTY SUBADDRESS: 205031"},
         {"[CALLING PARTY SUBADDRESS] A mistake in 3 октете of an information element. "}},
        {CALLING_PARTY_SUB, Ru, "2050",
         {" ПОДАДРЕС ВЫЗЫВАЮЩЕГО АБОНЕНТА: 2050"},
         {"[ПОДАДРЕС ВЫЗЫВАЮЩЕГО АБОНЕНТА] Ошибка в 3 октете информационного элемента."}},
        {CALLED_PARTY_SUB, En, "A050", {}, {"[CALLED PARTY SUBADDRESS]" + kLengthEn}, 6},
    };
    for (const Case& c : cases) check(c);
}

TEST(Edss1Cause, Cases) {
    const Case cases[] = {
        {CAUSE, En, "8290",
         {" CAUSE: 8290", " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0010) public network serving the local user",
          " - Cause Value: cause number #16 - Normal call clearing", " - Diagnostic(s):  is absent"}},
        {CAUSE, Ru, "8290",
         {" ИНДИКАТОРЫ ПРИЧИН: 8290", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
          " - Определение места:  (0010) сеть общего пользования, обслуживающая локального пользователя",
          " - Значение причины: номер причины #16 - нормальное освобождение",
          " - Диагностика:  Перегрузка рабочих условий"}},
        // Octet 3a: the recommendation, in English only; the cause value follows it.
        {CAUSE, En, "028090",
         {" CAUSE: 028090", " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0010) public network serving the local user", " - Recommendation:  (0000000) Q.931",
          " - Cause Value: cause number #16 - Normal call clearing", " - Diagnostic(s):  is absent"}},
        {CAUSE, Ru, "028090",
         {" ИНДИКАТОРЫ ПРИЧИН: 028090", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
          " - Определение места:  (0010) сеть общего пользования, обслуживающая локального пользователя",
          " - Значение причины: номер причины #16 - нормальное освобождение",
          " - Диагностика:  Перегрузка рабочих условий"}},
        {CAUSE, En, "0383D8",
         {" CAUSE: 0383D8", " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0011) transit network", " - Recommendation:  (0000011) X.21",
          " - Cause Value: cause number #88 - Non-existent closed user group",
          " - Diagnostic(s):  Incompatible parameter"}},
        {CAUSE, En, "4784D9",
         {" CAUSE: 4784D9", " - Coding standard:  (10) national standard",
          " - Location:  (0111) international network", " - Recommendation:  (0000100) X.25",
          " - Cause Value: cause number #89 - Called user not member of CUG", " - Diagnostic(s):  is absent"}},
        {CAUSE, En, "0A8590",
         {" CAUSE: 0A8590", " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (1010) network beyond interworking point", " - Recommendation:  reserved",
          " - Cause Value: cause number #16 - Normal call clearing", " - Diagnostic(s):  is absent"}},
        {CAUSE, Ru, "82D8",
         {" ИНДИКАТОРЫ ПРИЧИН: 82D8", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
          " - Определение места:  (0010) сеть общего пользования, обслуживающая локального пользователя",
          " - Значение причины: номер причины #88 - несовместимое назначение", " - Диагностика:  не представлена"}},
        {CAUSE, Ru, "81D9",
         {" ИНДИКАТОРЫ ПРИЧИН: 81D9", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
          " - Определение места:  (0001) частная сеть, обслуживающая локального пользователя",
          " - Значение причины: номер причины #89 - вызываемый пользователь не является членом ЗГП",
          " - Диагностика:  не представлена"}},
        // Coding standard 01 in English and 11 in Russian are this element's own; a
        // location without a row.
        {CAUSE, En, "A687",
         {" CAUSE: A687", " - Coding standard:  (01) reserved for other international standards",
          " - Location:  reserved",
          " - Cause Value: cause number #7 - Call awarded and being delivered in an established chanel",
          " - Diagnostic(s):  is absent"}},
        {CAUSE, Ru, "E69E",
         {" ИНДИКАТОРЫ ПРИЧИН: E69E",
          " - Стандарт кодирования:  (11) специфический стандарт для идентифицированного определения места",
          " - Определение места: 0110 резервировано",
          " - Значение причины: номер причины #30 - ответ на статистический опрос",
          " - Диагностика:  не представлена"}},
        {CAUSE, En, "E09E",
         {" CAUSE: E09E", " - Coding standard:  (11) standard specific to identified location",
          " - Location:  (0000) user", " - Cause Value: cause number #30 - Responce to STATUS ENQUIRY",
          " - Diagnostic(s):  is absent"}},
        {CAUSE, Ru, "A591",
         {" ИНДИКАТОРЫ ПРИЧИН: A591", " - Стандарт кодирования:  (01) стандарт ISO/IEC",
          " - Определение места:  (0101) частная сеть, обслуживающая удаленного пользователя",
          " - Значение причины: номер причины #17 - пользователь занят", " - Диагностика:  Индикатор CCBS"}},
        // Causes this element does not have.
        {CAUSE, En, "8284",
         {" CAUSE: 8284", " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0010) public network serving the local user",
          " - Cause Value: cause number # (0000100) value not in the table", " - Diagnostic(s):  is absent"}},
        {CAUSE, Ru, "8294",
         {" ИНДИКАТОРЫ ПРИЧИН: 8294", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
          " - Определение места:  (0010) сеть общего пользования, обслуживающая локального пользователя",
          " - Значение причины: номер причины #0010100 - не принадлежит DSS1", " - Диагностика:  не представлена"}},
        {CAUSE, Ru, "82E7",
         {" ИНДИКАТОРЫ ПРИЧИН: 82E7", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
          " - Определение места:  (0010) сеть общего пользования, обслуживающая локального пользователя",
          " - Значение причины: номер причины #1100111 - не принадлежит DSS1",
          " - Диагностика:  Наименование параметра(ов)"}},
        // No contents, or no cause value: every field without bits says so.
        {CAUSE, En, "",
         {" CAUSE: ", " - Coding standard:  field absent", " - Location:  field absent",
          " - Cause Value: cause number # field absent", " - Diagnostic(s):  field absent"}},
        {CAUSE, Ru, "02",
         {" ИНДИКАТОРЫ ПРИЧИН: 02", " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
          " - Определение места:  (0010) сеть общего пользования, обслуживающая локального пользователя",
          " - Значение причины: номер причины # поле отсутствует", " - Диагностика:  поле отсутствует"}},
        {CAUSE, En, "0280",
         {" CAUSE: 0280", " - Coding standard:  (00) CCITT standardized coding as described below",
          " - Location:  (0010) public network serving the local user", " - Recommendation:  (0000000) Q.931",
          " - Cause Value: cause number # field absent", " - Diagnostic(s):  field absent"}},
        // The length test is for equality: two digits more than DLEN are a fault too.
        {CAUSE, En, "829001", {}, {"[CAUSE]" + kLengthEn}, 4},
        {CAUSE, Ru, "82", {}, {"[ИНДИКАТОРЫ ПРИЧИН]" + kLengthRu}, 4},
    };
    for (const Case& c : cases) check(c);
}

// The cause values this element words otherwise, and the diagnostic names in both
// languages, keyed by the cause value (octet 4 with bit 8 set).
TEST(Edss1Cause, CauseTextsAndDiagnosticNames) {
    struct Texts {
        std::string octet4, causeEn, causeRu, diagnosticEn, diagnosticRu;
    };
    const Texts cases[] = {
        {"81", "1 - Unallocated (unassigned) number", "1 - несуществующий номер абонента", " is absent",
         " Перегрузка рабочих условий"},
        {"82", "2 - No route to specified transit network", "2 - нет маршрута к описанной транзитной сети",
         " Transit network identity", " Тождественность транзитной сети"},
        {"83", "3 - No route to destination", "3 - нет маршрута к пункту назначения", " is absent",
         " Перегрузка рабочих условий"},
        {"91", "17 - User busy", "17 - пользователь занят", " is absent", " Индикатор CCBS"},
        {"93", "19 - No answer from user (user alerted)", "19 - пользователь не отвечает", " is absent",
         " не представлена"},
        {"95", "21 - Call rejected", "21 - отказ от вызова", " User supplied diagnostic",
         " Состояние отклоненного вызова"},
        {"96", "22 - Number changed", "22 - номер изменен", " New destination", " Номер вызывающей стороны"},
        {"9C", "28 - Invalid number format", "28 - недопустимый формат номера (неполный адрес)", " is absent",
         " не представлена"},
        {"9D", "29 - Facility rejected", "29 - нет соответствующего оборудования (услуга отвергнута)",
         " Facility identification", " Наименование параметра"},
        {"AB", "43 - Access information discarded", "43 - информация доступа сброшена",
         " Discarded information element identifier(s)", " Идентификатор информационного элемента сброшен"},
        {"B1", "49 - Quality of service unavailable", "49 - служба контроля качества недоступна", " is absent",
         " Состояние"},
        {"B2", "50 - Requested facility not subscribed", "50 - запрошенные средства не абонированы",
         " Facility identification", " Наименование параметра"},
        {"B9", "57 - Bearer capability not authorized", "57 - пользование данной основной услугой не разрешено",
         " is absent", " Тождественность свойств"},
        {"BA", "58 - Bearer capability not presently available", "58 - данная основная услуга недоступна",
         " is absent", " Тождественность свойств"},
        {"C1", "65 - Bearer capability not implemented", "65 - основная услуга не реализована", " is absent",
         " Тождественность свойств"},
        {"C2", "66 - Channel type not implemented", "66 - тип канала не реализован", " Channel type", " Тип канала"},
        {"C5", "69 - Requested facility not implemented", "69 - запрошенные средства не реализованы",
         " Facility identification", " Наименование параметра"},
        {"D2", "82 - Identified channel does not exist", "82 - канал не существует", " Channel identity",
         " Тождественность канала"},
        {"D6", "86 - Call having the requested call identity has been cleared", "86 - приостановленный тест снят",
         " Clearing cause", " Очистка причины"},
        {"DA", "90 - Called user belongs to CUG", "90 - вызываемый пользователь принадлежит ЗГП", " is absent",
         " не представлена"},
        {"E0", "96 - Mandatory information element is missing", "96 - пропущен обязательный информационный элемент",
         " Information element identifier(s)", " Информационный элемент опознан"},
        {"E1", "97 - Message type non-existent or not implemented",
         "97 - не существующий или не реализованный тип сообщения", " Message type", " Тип сообщения"},
        {"E2", "98 - Message not compatible with call state or message type non-existent or not implemented",
         "98 - сообщение не полностью имеющейся реализации", " Message type", " Тип сообщения"},
        {"E3", "99 - Information element non-existent or not implemented",
         "99 - отвергнутый не существующий или не реализованный параметр", " Information element identifier(s)",
         " Наименование параметра"},
        {"E4", "100 - Invalid information element contents", "100 - недопустимое содержание информационного элемента",
         " Information element identifier(s)", " Информационный элемент опознан"},
        {"E5", "101 - Message not compatible with call state", "101 - сообщение состояния неполного вызова",
         " Message type", " Тип сообщения"},
        {"E6", "102 - Recovery on timer expiry", "102 - восстановление по исходу таймера", " Timer number",
         " Номер таймера"},
        {"E8", " (1101000) value not in the table", "1101000 - не принадлежит DSS1", " is absent",
         " Наименование параметра(ов), наименования сообщения"},
        {"FF", "127 - Interworking, unspecified", "127 - взаимодействие неспецифицировано", " is absent",
         " не представлена"},
    };
    for (const Texts& t : cases) {
        for (Lang lang : {Lang::En, Lang::Ru}) {
            const std::string out = decoded(CAUSE, lang, "80" + t.octet4);
            const bool en = lang == Lang::En;
            const std::string tail = (en ? " - Cause Value: cause number #" : " - Значение причины: номер причины #") +
                                     (en ? t.causeEn : t.causeRu) + "\r\n" +
                                     (en ? " - Diagnostic(s): " : " - Диагностика: ") +
                                     (en ? t.diagnosticEn : t.diagnosticRu) + "\r\n";
            ASSERT_GE(out.size(), tail.size());
            EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << t.octet4;
        }
    }
}

TEST(Edss1ChannelIdentification, Cases) {
    const Lines octet3BasicB1En = {
        " - Interface identifier present:  (0) interface implicity identified",
        " - Interface type:  (0) basic interface",
        " - Preferred/exclusive:  (1) exclusive: only the indicated channel is acceptable",
        " - D-channel indicator:  (0) the channel identified is not the D-channel",
        " - Information channel selection:  (01) basic interface - B1 channel, other interfaces - as indicated in following octet"};
    const Lines octet3PrimaryRu = {
        " - Идентификация интерфейса:  (0) неявно идентифицированный интерфейс",
        " - Тип интерфейса:  (1) первичный доступ",
        " - Предпочтение/исключительность:  (1) исключительность: приемлем только выбранный канал",
        " - Индикатор D-канала:  (0) идентифицированный канал - не D-канал",
        " - Выбор информационного канала:  (01) базовый интерфейс - B1 канал, другие интерфейсы - как обозначено в следующем октете"};
    const Lines explicitPrimaryEn = {
        " - Interface identifier present:  (1) interface explicity identified in one or more octets beginning with octet 3.1",
        " - Interface type:  (1) other interface: e.g. primary rate",
        " - Preferred/exclusive:  (1) exclusive: only the indicated channel is acceptable",
        " - D-channel indicator:  (0) the channel identified is not the D-channel",
        " - Information channel selection:  (01) basic interface - B1 channel, other interfaces - as indicated in following octet"};
    const auto with = [](Lines head, const Lines& more) {
        head.insert(head.end(), more.begin(), more.end());
        return head;
    };
    const std::string numberEn = " - Channel number (in binary. See Recommendation I.431): ";
    const Case cases[] = {
        {CHANNEL_IDENTIFICATION, En, "89", with({" CHANNEL IDENTIFICATION: 89"}, octet3BasicB1En)},
        {CHANNEL_IDENTIFICATION, Ru, "A98381",
         with(with({" ИДЕНТИФИКАТОР КАНАЛА: A98381"}, octet3PrimaryRu),
              {" - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
               " - Номер/таблица:  (0) канал обозначен номером в следующем октете",
               " - Тип канала/тип элемента таблицы:  (0011) блоки B-канала",
               " - Номер канала (в двоичном коде. Смотри Рекомендацию I.431): 0000001"})},
        // Every channel number after the channel type octet, none lost.
        {CHANNEL_IDENTIFICATION, En, "A983819F",
         Lines{" CHANNEL IDENTIFICATION: A983819F",
              " - Interface identifier present:  (0) interface implicity identified",
               " - Interface type:  (1) other interface: e.g. primary rate",
               " - Preferred/exclusive:  (1) exclusive: only the indicated channel is acceptable",
               " - D-channel indicator:  (0) the channel identified is not the D-channel",
               " - Information channel selection:  (01) basic interface - B1 channel, other interfaces - as indicated in following octet",
               " - Coding standard:  (00) CCITT standardized coding as described below",
               " - Number/map:  (0) channel is indicated by the number in the folowing octet",
               " - Channel type/map element type:  (0011) B-channel units", numberEn + "0000001",
               numberEn + "0011111"}},
        // The interface identifier only when announced, then the channel type octet
        // and the channel number, each once.
        {CHANNEL_IDENTIFICATION, En, "E9818381",
         with(with({" CHANNEL IDENTIFICATION: E9818381"}, explicitPrimaryEn),
              {" - Interface identifier: 0000001",
               " - Coding standard:  (00) CCITT standardized coding as described below",
               " - Number/map:  (0) channel is indicated by the number in the folowing octet",
               " - Channel type/map element type:  (0011) B-channel units", numberEn + "0000001"})},
        // An interface identifier of two octets (bit 8 clear in the first).
        {CHANNEL_IDENTIFICATION, En, "E9058683",
         with(with({" CHANNEL IDENTIFICATION: E9058683"}, explicitPrimaryEn),
              {" - Interface identifier: 0000101", " - Interface identifier: 0000110",
               " - Coding standard:  (00) CCITT standardized coding as described below",
               " - Number/map:  (0) channel is indicated by the number in the folowing octet",
               " - Channel type/map element type:  (0011) B-channel units"})},
        {CHANNEL_IDENTIFICATION, En, "E981", with(with({" CHANNEL IDENTIFICATION: E981"}, explicitPrimaryEn),
                                                 {" - Interface identifier: 0000001"})},
        // Announced but missing.
        {CHANNEL_IDENTIFICATION, En, "E9", with(with({" CHANNEL IDENTIFICATION: E9"}, explicitPrimaryEn),
                                               {" - Interface identifier:  field absent"})},
        {CHANNEL_IDENTIFICATION, En, "",
         {" CHANNEL IDENTIFICATION: ", " - Interface identifier present:  field absent",
          " - Interface type:  field absent", " - Preferred/exclusive:  field absent",
          " - D-channel indicator:  field absent", " - Information channel selection:  field absent"}},
        {CHANNEL_IDENTIFICATION, Ru, "80",
         {" ИДЕНТИФИКАТОР КАНАЛА: 80", " - Идентификация интерфейса:  (0) неявно идентифицированный интерфейс",
          " - Тип интерфейса:  (0) базовый доступ",
          " - Предпочтение/исключительность:  (0) предпочтение указанному каналу",
          " - Индикатор D-канала:  (0) идентифицированный канал - не D-канал",
          " - Выбор информационного канала:  (00) базовый интерфейс  - никакой канал, другие интерфейсы - никакой канал"}},
        {CHANNEL_IDENTIFICATION, En, "8E",
         {" CHANNEL IDENTIFICATION: 8E", " - Interface identifier present:  (0) interface implicity identified",
          " - Interface type:  (0) basic interface",
          " - Preferred/exclusive:  (1) exclusive: only the indicated channel is acceptable",
          " - D-channel indicator:  (1) the channel identified is the D-channel",
          " - Information channel selection:  (10) basic interface - B2 channel, other interfaces - reserved"}},
        {CHANNEL_IDENTIFICATION, Ru, "E3C9",
         {" ИДЕНТИФИКАТОР КАНАЛА: E3C9",
          " - Идентификация интерфейса:  (1) неявно идентифицированный интерфейс в одном или более октетах, начинающихся с октета 3.1",
          " - Тип интерфейса:  (1) первичный доступ",
          " - Предпочтение/исключительность:  (0) предпочтение указанному каналу",
          " - Индикатор D-канала:  (0) идентифицированный канал - не D-канал",
          " - Выбор информационного канала:  (11) базовый интерфейс - любой канал, другие интерфейсы - любой канал",
          " - Идентификатор интерфейса: 1001001"}},
        {CHANNEL_IDENTIFICATION, En, "A1B6",
         {" CHANNEL IDENTIFICATION: A1B6", " - Interface identifier present:  (0) interface implicity identified",
          " - Interface type:  (1) other interface: e.g. primary rate",
          " - Preferred/exclusive:  (0) indicated channel is preffered",
          " - D-channel indicator:  (0) the channel identified is not the D-channel",
          " - Information channel selection:  (01) basic interface - B1 channel, other interfaces - as indicated in following octet",
          " - Coding standard:  (01) reserved for other international standards",
          " - Number/map:  (1) channel is indicated by the slot map (Map) in the folowing octet(s)",
          " - Channel type/map element type:  (0110) H0-channel units"}},
        {CHANNEL_IDENTIFICATION, Ru, "A1E8",
         with(with({" ИДЕНТИФИКАТОР КАНАЛА: A1E8"},
                   {" - Идентификация интерфейса:  (0) неявно идентифицированный интерфейс",
                    " - Тип интерфейса:  (1) первичный доступ",
                    " - Предпочтение/исключительность:  (0) предпочтение указанному каналу",
                    " - Индикатор D-канала:  (0) идентифицированный канал - не D-канал",
                    " - Выбор информационного канала:  (01) базовый интерфейс - B1 канал, другие интерфейсы - как обозначено в следующем октете"}),
              {" - Стандарт кодирования:  (11) стандарт, определенный для сети (или общий или частный), представленный на сетевой стороне интерфейса",
               " - Номер/таблица:  (0) канал обозначен номером в следующем октете",
               " - Тип канала/тип элемента таблицы:  (1000) блоки H11-канала"})},
        {CHANNEL_IDENTIFICATION, En, "A1C9",
         Lines{" CHANNEL IDENTIFICATION: A1C9",
              " - Interface identifier present:  (0) interface implicity identified",
               " - Interface type:  (1) other interface: e.g. primary rate",
               " - Preferred/exclusive:  (0) indicated channel is preffered",
               " - D-channel indicator:  (0) the channel identified is not the D-channel",
               " - Information channel selection:  (01) basic interface - B1 channel, other interfaces - as indicated in following octet",
               " - Coding standard:  (10) national standard",
               " - Number/map:  (0) channel is indicated by the number in the folowing octet",
               " - Channel type/map element type:  (1001) H12-channel units"}},
        {CHANNEL_IDENTIFICATION, Ru, "A185",
         with(with({" ИДЕНТИФИКАТОР КАНАЛА: A185"},
                   {" - Идентификация интерфейса:  (0) неявно идентифицированный интерфейс",
                    " - Тип интерфейса:  (1) первичный доступ",
                    " - Предпочтение/исключительность:  (0) предпочтение указанному каналу",
                    " - Индикатор D-канала:  (0) идентифицированный канал - не D-канал",
                    " - Выбор информационного канала:  (01) базовый интерфейс - B1 канал, другие интерфейсы - как обозначено в следующем октете"}),
              {" - Стандарт кодирования:  (00) кодирование стандартизированное CCITT",
               " - Номер/таблица:  (0) канал обозначен номером в следующем октете",
               " - Тип канала/тип элемента таблицы:  резервирован"})},
        {CHANNEL_IDENTIFICATION, En, "89", {}, {"[CHANNEL IDENTIFICATION]" + kLengthEn}, 4},
        {CHANNEL_IDENTIFICATION, Ru, "A98381", {}, {"[ИДЕНТИФИКАТОР КАНАЛА]" + kLengthRu}, 2},
    };
    for (const Case& c : cases) check(c);
}

TEST(Edss1SmallElements, Cases) {
    const std::string stateEn =
        " - Call state value/global interface state value (state value is coded in binary): call state value - ";
    const std::string stateRu =
        " - Величина состояния вызова/глобальная величина состояния интерфейса (значение состояния в двоичном коде): "
        "величина состояния вызова - ";
    const std::string globalEn = " , global interface state value - ";
    const std::string globalRu = " , глобальное значение состояния интерфейса - ";
    const std::string ccittEn = " - Coding standard:  (00) CCITT standardized coding as described below";
    const std::string ccittRu = " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT";
    const Case cases[] = {
        {DISPLAY, En, "48454C4C4F", {" DISPLAY: 48454C4C4F", " - Display: HELLO"}},
        {DISPLAY, Ru, "", {" ОТОБРАЖЕНИЕ ИНФОРМАЦИИ: ", " - Отображение информации: "}},
        {DISPLAY, En, "4845", {}, {"[DISPLAY]" + kLengthEn}, 6},
        {CALL_IDENTITY, Ru, "3132", {" ИДЕНТИЧНОСТЬ ВЫЗОВА: 3132", " - Идентичность вызова: 12"}},
        {CALL_IDENTITY, En, "31", {}, {"[CALL IDENTITY]" + kLengthEn}, 0},
        {KEYPAD_FACILITY, En, "2A23", {" KEYPAD FACILITY: 2A23", " - Keypad facility: *#"}},
        {KEYPAD_FACILITY, Ru, "2A", {}, {"[УСЛУГИ КЛАВИАТУРЫ]" + kLengthRu}, 4},

        // Single octets: exactly two digits, whatever DLEN says.
        {MORE_DATA, En, "A0", {" MORE DATA: A0"}, {}, 14},
        {MORE_DATA, Ru, "A0", {" БОЛЬШОЕ КОЛИЧЕСТВО ДАННЫХ: A0"}},
        {MORE_DATA, En, "A1", {}, {"[MORE DATA] A mistake in 1 октете of an information element. "}},
        {MORE_DATA, Ru, "A", {}, {"[БОЛЬШОЕ КОЛИЧЕСТВО ДАННЫХ]" + kLengthRu}, 2},
        {SENDING_COMPLETE, En, "A1", {" SENDING COMPLETE: A1"}},
        {SENDING_COMPLETE, Ru, "A1", {" ПЕРЕДАЧА ЗАВЕРШЕНА: A1"}, {}, 0},
        {SENDING_COMPLETE, Ru, "A0", {}, {"[ПЕРЕДАЧА ЗАВЕРШЕНА] Ошибка в 1 октете информационного элемента."}},
        {SENDING_COMPLETE, En, "A104", {}, {"[SENDING COMPLETE]" + kLengthEn}, 4},
        {CONGESTION_LEVEL, En, "B0", {" CONGESTION LEVEL: B0 -  (0000) receiver ready"}},
        {CONGESTION_LEVEL, Ru, "BF", {" УРОВЕНЬ ПЕРЕГРУЗКИ: BF -  (1111) приемник не готов"}},
        {CONGESTION_LEVEL, En, "B5", {" CONGESTION LEVEL: B5 -  reserved"}},
        {CONGESTION_LEVEL, Ru, "BA", {" УРОВЕНЬ ПЕРЕГРУЗКИ: BA -  резервирован"}},
        {CONGESTION_LEVEL, En, "B", {}, {"[CONGESTION LEVEL]" + kLengthEn}, 2},
        {CONGESTION_LEVEL, Ru, "B0F", {}, {"[УРОВЕНЬ ПЕРЕГРУЗКИ]" + kLengthRu}},

        {CALL_STATE, En, "0A",
         {" CALL STATE: 0A", ccittEn,
          stateEn + " (001010) user state U10 - Active, network state - N10 - Active" + globalEn + " reserved"}},
        {CALL_STATE, En, "3D",
         {" CALL STATE: 3D", ccittEn, stateEn + " reserved" + globalEn + " (111101) REST 1 - Restart Request"}},
        {CALL_STATE, Ru, "00",
         {" СОСТОЯНИЕ ВЫЗОВА: 00", ccittRu,
          stateRu + " (000000) состояние пользователя U0 - Пустой указатель, состояние сети - N0 - Пустой указатель" +
              globalRu + " (000000) РЕСТ 0 - Пустой указатель"}},
        {CALL_STATE, Ru, "7E",
         {" СОСТОЯНИЕ ВЫЗОВА: 7E",
          " - Стандарт кодирования:  (01) зарезервированный для других международных стандартов",
          stateRu + " зарезервированный" + globalRu + " (111110) РЕСТ 2 - Рестарт"}},
        {CALL_STATE, Ru, "D9",
         {" СОСТОЯНИЕ ВЫЗОВА: D9",
          " - Стандарт кодирования:  (11) стандарт, определенный для сети (или общей или частной), представленный на сетевой стороне интерфейса",
          stateRu + " (011001) состояние пользователя U25 - Перекрытие Получено, состояние сети - N25 - Перекрытие Получено" +
              globalRu + " зарезервированный"}},
        {CALL_STATE, En, "D1",
         {" CALL STATE: D1",
          " - Coding standard:  (11) standard defined for the network (either public or private) present on the network side of the interface",
          stateEn + " (010001) user state U16 - Resume Request, network state - N16 - Resume Request" + globalEn +
              " reserved"}},
        {CALL_STATE, En, "93",
         {" CALL STATE: 93", " - Coding standard:  (10) national standard",
          stateEn + " (010011) user state U18 - Release Request, network state - N18 - Release Request" + globalEn +
              " reserved"}},
        {CALL_STATE, Ru, "16",
         {" СОСТОЯНИЕ ВЫЗОВА: 16", ccittRu,
          stateRu + " (010110) состояние сети - N22 - Вызов Прекращен" + globalRu + " зарезервированный"}},
        // No contents: no field has bits.
        {CALL_STATE, En, "",
         {" CALL STATE: ", " - Coding standard:  field absent", stateEn + " field absent" + globalEn + " field absent"}},
        {CALL_STATE, Ru, "0A", {}, {"[СОСТОЯНИЕ ВЫЗОВА]" + kLengthRu}, 0},
    };
    for (const Case& c : cases) check(c);
}

// Every call state value that has a row, by its bits.
TEST(Edss1SmallElements, CallStateTable) {
    struct Row {
        std::string octet, en, ru;
    };
    const Row rows[] = {
        {"01", " (000001) user state U1 - Call Initiated, network state - N1 - Call Initiated",
         " (000001) состояние пользователя U1 - Инициализированный Вызов , состояние сети - N1 - Инициализированный Вызов"},
        {"02", " (000010) user state U2 - Overlap sending, network state - N2 - Overlap sending",
         " (000010) состояние пользователя U2 - Посылка Перекрытия, состояние сети - N2 - посылка Перекрытия"},
        {"03", " (000011) user state U3 - Outgouing call Proceeding, network state - N3 - Outgouing call Proceeding",
         " (000011) состояние пользователя U3 - Протокол Исходящего Вызова, состояние сети - N3 - Протокол Исходящего Вызова"},
        {"04", " (000100) user state U4 - Call Delivered, network state - N4 - Call Delivered",
         " (000100) состояние пользователя U4 - Доставленный Вызов, состояние сети - N4 - Доставленный Вызов"},
        {"05", " reserved", " зарезервированный"},
        {"06", " (000110) user state U6 - Call Present, network state - N6 - Call Present",
         " (000110) состояние пользователя U6 - Присутствующий Вызов, состояние сети - N6 - Присутствующий Вызов"},
        {"07", " (000111) user state U7 - Call Received, network state - N7 - Call Received",
         " (000111) состояние пользователя U7 - Полученный Вызов, состояние сети - N7 - Полученный Вызов"},
        {"08", " (001000) user state U8 - Connect Request, network state - N8 - Connect Request",
         " (001000) состояние пользователя U8 - Запрос Подключения, состояние сети - N8 - Запрос Подключения"},
        {"09", " (001001) user state U9 - Incomming Call Proceeding, network state - N9 - Incomming Call Proceeding",
         " (001001) состояние пользователя U9 - Протокол Входящего Вызова, состояние сети - N9 - Протокол Входящего Вызова"},
        {"0B", " (001011) user state U11 - Disconnect Request, network state - N11 - Disconnect Request",
         " (001011) состояние пользователя U11 - Запрос Разъединения, состояние сети - N11 - Запрос Разъединения"},
        {"0C", " (001100) user state U12 - Disconnect Indication, network state - N12 - Disconnect Indication",
         " (001100) состояние пользователя U12 - Указатель Разъединения, состояние сети - N12 - Указатель Разъединения"},
        {"0F", " (001111) user state U15 - Suspend Request, network state - N15 - Suspend Request",
         " (001111) состояние пользователя U15 - Запрос Приостановлен, состояние сети - N15 - Запрос Приостановлен"},
        {"11", " (010001) user state U16 - Resume Request, network state - N16 - Resume Request",
         " (010001) состояние пользователя U16 - Запрос Возобновлен, состояние сети - N16 - Запрос Возобновлен"},
        {"13", " (010011) user state U18 - Release Request, network state - N18 - Release Request",
         " (010011) состояние пользователя U18 - Запрос Освобожден, состояние сети - N18 - Запрос Освобожден"},
    };
    for (const Row& r : rows) {
        for (Lang lang : {Lang::En, Lang::Ru}) {
            const std::string out = decoded(CALL_STATE, lang, r.octet);
            const std::string global =
                lang == Lang::En ? " , global interface state value - " : " , глобальное значение состояния интерфейса - ";
            const std::string want = (lang == Lang::En ? r.en : r.ru) + global;
            EXPECT_NE(out.find(want), std::string::npos) << r.octet;
        }
    }
}

// IA5 text follows one rule in every element: a control character shows as the visible
// sign user-to-user information shows for it, in its place, and hides nothing after it.
TEST(Edss1Ia5Text, ControlCharactersShowAsInUserToUser) {
    const Case cases[] = {
        {DISPLAY, En, "410942", {" DISPLAY: 410942", " - Display: A\u2409B"}},
        {DISPLAY, Ru, "0D0A00", {" ОТОБРАЖЕНИЕ ИНФОРМАЦИИ: 0D0A00", " - Отображение информации: ␍␊␀"}},
        {KEYPAD_FACILITY, En, "2A7F", {" KEYPAD FACILITY: 2A7F", " - Keypad facility: *␡"}},
        {CALL_IDENTITY, En, "1B31", {" CALL IDENTITY: 1B31", " - Call identity: ␛1"}},
        {CALLED_PARTY_NUMBER, En, "A13109",
         {" CALLED PARTY NUMBER: A13109", " - Type of number:  (010) national number",
          " - Numbering plan:  (0001) ISDN/Telephony numbering plan (CCITT Recommendation E.164/E.163)",
          " - Number digits: 1␉"}},
        {CALLING_PARTY_SUB, En, "A050000D",
         {" CALLING PARTY SUBADDRESS: A050000D", " - Type of subaddress:  (010) user specified",
          " - Odd/even indicator:  (0) even number or address signals", " - Subaddress information: ␀␍"}},
    };
    for (const Case& c : cases) check(c);

    // The tab of a display is the very sign user-to-user information prints.
    test::Bench b;
    b.d.ctl.lang = Lang::En;
    b.d.DLEN = 4;
    subcl_20(b.d, "0409");
    const std::string userToUser = b.d.OUTTEXT;
    const std::string tab = userToUser.substr(userToUser.rfind("(") + 1, std::string("\u2409").size());
    EXPECT_EQ(tab, "\u2409");
    EXPECT_EQ(decoded(DISPLAY, En, "410942"), " DISPLAY: 410942\r\n - Display: A" + tab + "B\r\n");
}

TEST(Edss1Facility, Cases) {
    const std::string componentEn =
        " - Component contents (see CCITT Recommendations X.208 and X.209 for a complete definition of the "
        "Abstract Syntax Notation 1): ";
    const std::string componentRu =
        " - Составляющее содержание (См. Рекомендации CCITT X.208 and X.209 for a complete definition of the "
        "Abstract Syntax Notation 1): ";
    const Case cases[] = {
        // An invoke component: its tag and length, then the six octets after the length.
        {FACILITY, En, "91A106020101020106",
         {" FACILITY: 91A106020101020106", " - Service discriminator:  (10001) supplementary service applications",
          " - Class:  (10) context-specific", " - Form:  (1) constructor", " - Component tag:  (00001) invoke",
          " - Lenght format:  (0) lenght of the component lenght field is on octet",
          " - Lenght of component (in binary): 0000110",
          componentEn + "000000100000000100000001000000100000000100000110"}},
        {FACILITY, Ru, "91A106020101020106",
         {" УСЛУГИ: 91A106020101020106", " - Дискриминатор службы:  (10001) дополнительные сервисные прикладные программы",
          " - Класс:  (10) контекстно-специфический", " - Форма:  (1) конструктор",
          " - Составляющая отметка:  (00001) активизация",
          " - Формат длины:  (0) размер компонента длины поля включен в октет",
          " - Длина компонента (в двоичном коде): 0000110",
          componentRu + "000000100000000100000001000000100000000100000110"}},
        // Class bits 01 have no row.
        {FACILITY, En, "91610100",
         {" FACILITY: 91610100", " - Service discriminator:  (10001) supplementary service applications",
          " - Class:  reserved", " - Form:  (1) constructor", " - Component tag:  (00001) invoke",
          " - Lenght format:  (0) lenght of the component lenght field is on octet",
          " - Lenght of component (in binary): 0000001", componentEn + "00000000"}},
        // The other values: a service discriminator and a tag without a row, form 0,
        // length format 1.
        {FACILITY, En, "82808601",
         {" FACILITY: 82808601", " - Service discriminator:  reserved", " - Class:  (10) context-specific",
          " - Form:  (0) reserved", " - Component tag:  reserved", " - Lenght format:  (1) reserved",
          " - Lenght of component (in binary): 0000110", componentEn + "00000001"}},
        {FACILITY, Ru, "82A38601",
         {" УСЛУГИ: 82A38601", " - Дискриминатор службы:  зарезервирован", " - Класс:  (10) контекстно-специфический",
          " - Форма:  (1) конструктор", " - Составляющая отметка:  (00011) ошибка возврата",
          " - Формат длины:  (1) зарезервирована", " - Длина компонента (в двоичном коде): 0000110",
          componentRu + "00000001"}},
        {FACILITY, Ru, "91C400",
         {" УСЛУГИ: 91C400", " - Дискриминатор службы:  (10001) дополнительные сервисные прикладные программы",
          " - Класс:  зарезервирован", " - Форма:  (0) зарезервирована", " - Составляющая отметка:  (00100) отклонена",
          " - Формат длины:  (0) размер компонента длины поля включен в октет",
          " - Длина компонента (в двоичном коде): 0000000", componentRu + " поле отсутствует"}},
        {FACILITY, En, "91A2",
         {" FACILITY: 91A2", " - Service discriminator:  (10001) supplementary service applications",
          " - Class:  (10) context-specific", " - Form:  (1) constructor", " - Component tag:  (00010) return result",
          " - Lenght format:  field absent", " - Lenght of component (in binary):  field absent",
          componentEn + " field absent"}},
        {FACILITY, Ru, "91",
         {" УСЛУГИ: 91", " - Дискриминатор службы:  (10001) дополнительные сервисные прикладные программы",
          " - Класс:  поле отсутствует", " - Форма:  поле отсутствует", " - Составляющая отметка:  поле отсутствует",
          " - Формат длины:  поле отсутствует", " - Длина компонента (в двоичном коде):  поле отсутствует",
          componentRu + " поле отсутствует"}},
        // Bit 8 of octet 3 clear, or no octet 3: the box and not even the header line.
        {FACILITY, En, "11A100", {}, {"[FACILITY] A mistake in 3 октете of an information element. "}},
        {FACILITY, Ru, "", {}, {"[УСЛУГИ] Ошибка в 3 октете информационного элемента."}},
        {FACILITY, En, "91A1", {}, {"[FACILITY]" + kLengthEn}, 6},
        {FACILITY, Ru, "91A100", {}, {"[УСЛУГИ]" + kLengthRu}, 4},
    };
    for (const Case& c : cases) check(c);
}

TEST(Edss1ProgressIndicator, Cases) {
    const std::string ccittEn = " - Coding standard:  (00) CCITT standardized coding as described below";
    const std::string ccittRu = " - Стандарт кодирования:  (00) кодирование стандартизированное CCITT";
    const Case cases[] = {
        {PROGRESS_INDICATOR, En, "8188",
         {" PROGRESS INDICATOR: 8188", ccittEn, " - Location:  (0001) private network serving the local user",
          " - Progress description:  (0001000) №8 - In-band information or appropriate pattern now available"}},
        {PROGRESS_INDICATOR, Ru, "8188",
         {" ПРОГРЕСС-ИНДИКАТОР: 8188", ccittRu,
          " - Определение места:  (0001) закрытая сеть, обслуживающая локального пользователя",
          " - Описание изменения:  (0001000) №8 - по В-каналу возможна передача акустических сигналов"}},
        {PROGRESS_INDICATOR, En, "8081",
         {" PROGRESS INDICATOR: 8081", ccittEn, " - Location:  (0000) user",
          " - Progress description:  (0000001) №1 - Call is not end-to-end ISDN: futher progress information may be available in-band"}},
        {PROGRESS_INDICATOR, Ru, "A081",
         {" ПРОГРЕСС-ИНДИКАТОР: A081",
          " - Стандарт кодирования:  (01) зарезервирован для других международных стандартов",
          " - Определение места:  (0000) пользователь",
          " - Описание изменения:  (0000001) №1 - Соединение проходит не только через ISDN"}},
        {PROGRESS_INDICATOR, En, "E482",
         {" PROGRESS INDICATOR: E482",
          " - Coding standard:  (11) standard defined for the network (either public or private) present on the network side of the interface",
          " - Location:  (0100) public network serving the remote user",
          " - Progress description:  (0000010) №2 - Destination address is non-ISDN"}},
        {PROGRESS_INDICATOR, Ru, "E482",
         {" ПРОГРЕСС-ИНДИКАТОР: E482",
          " - Стандарт кодирования:  (11) стандарт, определенный для сети (или общий или частный), представленный на сетевой стороне интерфейса",
          " - Определение места:  (0100) сеть общего пользования, обслуживающая удаленного пользователя",
          " - Описание изменения:  (0000010) №2 - Вызываемое оборудование не относится к ISDN"}},
        {PROGRESS_INDICATOR, Ru, "C583",
         {" ПРОГРЕСС-ИНДИКАТОР: C583", " - Стандарт кодирования:  (10) национальный стандарт",
          " - Определение места:  (0101) закрытая сеть, обслуживающая удаленного пользователя",
          " - Описание изменения:  (0000011) №3 - Вызывающее оборудование не относится к ISDN"}},
        {PROGRESS_INDICATOR, En, "A582",
         {" PROGRESS INDICATOR: A582", " - Coding standard:  (01) reserved for other international standards",
          " - Location:  (0101) private network serving the remote user",
          " - Progress description:  (0000010) №2 - Destination address is non-ISDN"}},
        {PROGRESS_INDICATOR, En, "8784",
         {" PROGRESS INDICATOR: 8784", ccittEn, " - Location:  (0111) international network",
          " - Progress description:  (0000100) №4 - Call has returned to the ISDN"}},
        {PROGRESS_INDICATOR, Ru, "8A84",
         {" ПРОГРЕСС-ИНДИКАТОР: 8A84", ccittRu, " - Определение места:  (1010) сеть вне пункта взаимодействия",
          " - Описание изменения:  (0000100) №4 - Вызов возвращен к ISDN"}},
        {PROGRESS_INDICATOR, En, "8A83",
         {" PROGRESS INDICATOR: 8A83", ccittEn, " - Location:  (1010) network beyond interworking point",
          " - Progress description:  (0000011) №3 - Origination address is non-ISDN"}},
        // Values without a row: the transit network has no row here; bit 5 of octet 3
        // is not read.
        {PROGRESS_INDICATOR, En, "9385",
         {" PROGRESS INDICATOR: 9385", ccittEn, " - Location:  reserved", " - Progress description:  reserved"}},
        {PROGRESS_INDICATOR, Ru, "8385",
         {" ПРОГРЕСС-ИНДИКАТОР: 8385", ccittRu, " - Определение места:  зарезервировано",
          " - Описание изменения:  зарезервировано"}},
        {PROGRESS_INDICATOR, En, "8FFF",
         {" PROGRESS INDICATOR: 8FFF", ccittEn, " - Location:  reserved", " - Progress description:  reserved"}},
        // Bit 8 of octet 4 clear, or no octet 4: the lines so far stay, then the box.
        {PROGRESS_INDICATOR, En, "8208",
         {" PROGRESS INDICATOR: 8208", ccittEn, " - Location:  (0010) public network serving the local user"},
         {"[PROGRESS INDICATOR] A mistake in 4 октете of an information element. "}},
        {PROGRESS_INDICATOR, Ru, "82",
         {" ПРОГРЕСС-ИНДИКАТОР: 82", ccittRu,
          " - Определение места:  (0010) сеть общего пользования, обслуживающая локального пользователя"},
         {"[ПРОГРЕСС-ИНДИКАТОР] Ошибка в 4 октете информационного элемента"}},
        {PROGRESS_INDICATOR, En, "0188", {}, {"[PROGRESS INDICATOR] A mistake in 3 октете of an information element. "}},
        {PROGRESS_INDICATOR, Ru, "", {}, {"[ПРОГРЕСС-ИНДИКАТОР] Ошибка в 3 октете информационного элемента"}},
        {PROGRESS_INDICATOR, En, "8188", {}, {"[PROGRESS INDICATOR]" + kLengthEn}, 6},
        {PROGRESS_INDICATOR, Ru, "818801", {}, {"[ПРОГРЕСС-ИНДИКАТОР]" + kLengthRu}, 4},
    };
    for (const Case& c : cases) check(c);
}

TEST(Edss1NotificationRestartDateTime, Cases) {
    const Case cases[] = {
        {NOTIFICATION_INDICATOR, En, "80",
         {" NOTIFICATION INDICATOR: 80", " - Notification description:  (0000000) user suspended"}},
        {NOTIFICATION_INDICATOR, En, "81",
         {" NOTIFICATION INDICATOR: 81", " - Notification description:  (0000001) user resumed"}},
        {NOTIFICATION_INDICATOR, En, "82",
         {" NOTIFICATION INDICATOR: 82", " - Notification description:  (0000010) bearer service change"}},
        {NOTIFICATION_INDICATOR, Ru, "80",
         {" ИНДИКАТОР СООБЩЕНИЯ: 80", " - Описание сообщения:  (0000000) пользователь приостановил"}},
        {NOTIFICATION_INDICATOR, Ru, "81",
         {" ИНДИКАТОР СООБЩЕНИЯ: 81", " - Описание сообщения:  (0000001) пользователь продолжил"}},
        {NOTIFICATION_INDICATOR, Ru, "82",
         {" ИНДИКАТОР СООБЩЕНИЯ: 82", " - Описание сообщения:  (0000010) изменяется служба предъявителя"}},
        // "reserved" in English in both languages.
        {NOTIFICATION_INDICATOR, En, "83", {" NOTIFICATION INDICATOR: 83", " - Notification description:  reserved"}},
        {NOTIFICATION_INDICATOR, Ru, "F1", {" ИНДИКАТОР СООБЩЕНИЯ: F1", " - Описание сообщения:  reserved"}},
        {NOTIFICATION_INDICATOR, En, "02", {}, {"[NOTIFICATION INDICATOR] A mistake in 3 октете of an information element. "}},
        {NOTIFICATION_INDICATOR, Ru, "02", {}, {"[ИНДИКАТОР СООБЩЕНИЯ] Ошибка в 3 октете информационного элемента"}},
        {NOTIFICATION_INDICATOR, En, "", {}, {"[NOTIFICATION INDICATOR] A mistake in 3 октете of an information element. "}},
        {NOTIFICATION_INDICATOR, Ru, "80", {}, {"[ИНДИКАТОР СООБЩЕНИЯ]" + kLengthRu}, 4},

        {RESTART_INDICATOR, En, "87", {" RESTART INDICATOR: 87", " - Class:  (111) all interfaces"}},
        {RESTART_INDICATOR, Ru, "87", {" ИНДИКАТОР РЕСТАРТА: 87", " - Класс:  (111) все интерфейсы"}},
        {RESTART_INDICATOR, En, "80", {" RESTART INDICATOR: 80", " - Class:  (000) indicated channels"}},
        {RESTART_INDICATOR, Ru, "80", {" ИНДИКАТОР РЕСТАРТА: 80", " - Класс:  (000) обозначенные каналы"}},
        {RESTART_INDICATOR, En, "86", {" RESTART INDICATOR: 86", " - Class:  (110) single interface"}},
        // Bits 7-4 of octet 3 are not read.
        {RESTART_INDICATOR, Ru, "FE", {" ИНДИКАТОР РЕСТАРТА: FE", " - Класс:  (110) одиночный интерфейс"}},
        {RESTART_INDICATOR, En, "81", {" RESTART INDICATOR: 81", " - Class:  reserved"}},
        {RESTART_INDICATOR, Ru, "85", {" ИНДИКАТОР РЕСТАРТА: 85", " - Класс:  зарезервированный"}},
        {RESTART_INDICATOR, En, "07", {}, {"[RESTART INDICATOR] A mistake in 3 октете of an information element. "}},
        {RESTART_INDICATOR, Ru, "07", {}, {"[ИНДИКАТОР РЕСТАРТА] Ошибка в 3 октете информационного элемента."}},
        {RESTART_INDICATOR, En, "87", {}, {"[RESTART INDICATOR]" + kLengthEn}, 0},

        {DATA_TIME, En, "630B1E0E2D",
         {" DATA/TIME: 630B1E0E2D", " - Year (in binary code): 01100011", " - Month (in binary code): 00001011",
          " - Day (in binary code): 00011110", " - Hour (in binary code): 00001110",
          " - Minute (in binary code): 00101101"}},
        {DATA_TIME, Ru, "630B1E0E2D",
         {" ДАТА/ВРЕМЯ: 630B1E0E2D", " - Год (в двоичном коде): 01100011", " - Месяц (в двоичном коде): 00001011",
          " - День (в двоичном коде): 00011110", " - Час (в двоичном коде): 00001110",
          " - Минута (в двоичном коде): 00101101"}},
        // A seconds octet shows on the header line only.
        {DATA_TIME, En, "630B1E0E2D3B",
         {" DATA/TIME: 630B1E0E2D3B", " - Year (in binary code): 01100011", " - Month (in binary code): 00001011",
          " - Day (in binary code): 00011110", " - Hour (in binary code): 00001110",
          " - Minute (in binary code): 00101101"}},
        // Octets the contents do not hold.
        {DATA_TIME, En, "630B1E",
         {" DATA/TIME: 630B1E", " - Year (in binary code): 01100011", " - Month (in binary code): 00001011",
          " - Day (in binary code): 00011110", " - Hour (in binary code):  field absent",
          " - Minute (in binary code):  field absent"}},
        {DATA_TIME, Ru, "",
         {" ДАТА/ВРЕМЯ: ", " - Год (в двоичном коде):  поле отсутствует", " - Месяц (в двоичном коде):  поле отсутствует",
          " - День (в двоичном коде):  поле отсутствует", " - Час (в двоичном коде):  поле отсутствует",
          " - Минута (в двоичном коде):  поле отсутствует"}},
        {DATA_TIME, En, "630B1E0E", {}, {"[DATA/TIME]" + kLengthEn}, 10},
        {DATA_TIME, Ru, "630B1E0E2D", {}, {"[ДАТА/ВРЕМЯ]" + kLengthRu}, 8},
    };
    for (const Case& c : cases) check(c);
}

TEST(Edss1NetworkIdentification, Cases) {
    const std::string nationalEn = " - Type of network identification:  (010) national network identification";
    const std::string carrierEn = " - Network identification plan:  (0001) Carrier Identification Code";
    const std::string carrierRu = " - План идентификации сети:  (0001) Код Идентификации Несущей";
    const Case cases[] = {
        {TRANSIT_NETWORK_SELECTION, En, "A1323838",
         {" TRANSIT NETWORK SELECTION: A1323838", nationalEn, carrierEn, " - Network identification: 288"}},
        {TRANSIT_NETWORK_SELECTION, Ru, "A1323838",
         {" ВЫБОР ТРАНЗИТНОЙ СЕТИ: A1323838", " - Тип идентификации сети:  (010) идентифицируются национальной сетью",
          carrierRu, " - Идентификация сети: 288"}},
        {TRANSIT_NETWORK_SELECTION, En, "A1",
         {" TRANSIT NETWORK SELECTION: A1", nationalEn, carrierEn, " - Network identification: "}},
        {TRANSIT_NETWORK_SELECTION, En, "B331",
         {" TRANSIT NETWORK SELECTION: B331",
          " - Type of network identification:  (011) international network identification",
          " - Network identification plan:  (0011) data network identification code", " - Network identification: 1"}},
        {TRANSIT_NETWORK_SELECTION, Ru, "B3",
         {" ВЫБОР ТРАНЗИТНОЙ СЕТИ: B3", " - Тип идентификации сети:  (011) идентифицируются международной сетью",
          " - План идентификации сети:  (0011) код идентификации сети передачи данных", " - Идентификация сети: "}},
        {TRANSIT_NETWORK_SELECTION, En, "80",
         {" TRANSIT NETWORK SELECTION: 80", " - Type of network identification:  (000) user specified",
          " - Network identification plan:  (0000) unknown", " - Network identification: "}},
        {TRANSIT_NETWORK_SELECTION, Ru, "80",
         {" ВЫБОР ТРАНЗИТНОЙ СЕТИ: 80", " - Тип идентификации сети:  (000) определяются пользователем",
          " - План идентификации сети:  (0000) неизвестен", " - Идентификация сети: "}},
        {TRANSIT_NETWORK_SELECTION, En, "F2",
         {" TRANSIT NETWORK SELECTION: F2", " - Type of network identification:  reserved",
          " - Network identification plan:  reserved", " - Network identification: "}},
        {TRANSIT_NETWORK_SELECTION, Ru, "F2",
         {" ВЫБОР ТРАНЗИТНОЙ СЕТИ: F2", " - Тип идентификации сети:  зарезервирован",
          " - План идентификации сети:  зарезервирован", " - Идентификация сети: "}},
        // Control characters show as visible signs.
        {TRANSIT_NETWORK_SELECTION, En, "A132090D",
         {" TRANSIT NETWORK SELECTION: A132090D", nationalEn, carrierEn, " - Network identification: 2␉␍"}},
        {TRANSIT_NETWORK_SELECTION, En, "21323838",
         {}, {"[TRANSIT NETWORK SELECTION] A mistake in 3 октете of an information element. "}},
        {TRANSIT_NETWORK_SELECTION, Ru, "", {}, {"[ВЫБОР ТРАНЗИТНОЙ СЕТИ] Ошибка в 3 октете информационного элемента."}},
        {TRANSIT_NETWORK_SELECTION, En, "A132", {}, {"[TRANSIT NETWORK SELECTION]" + kLengthEn}, 8},

        // No network identification: the default, one line without the contents.
        {NETWORK_SPECIFIC_FAC, En, "00", {" NETWORK SPECIFIC FACILITY: default provided - 0000 0000"}},
        {NETWORK_SPECIFIC_FAC, Ru, "00", {" УСЛУГИ СПЕЦИФИЧНОЙ СЕТИ: обеспечиваются по умолчанию - 0000 0000"}},
        // The length counts octet 3.1 and the identification's characters; the facility
        // itself is the rest of the contents.
        {NETWORK_SPECIFIC_FAC, En, "04A132383841",
         {" NETWORK SPECIFIC FACILITY: 04A132383841", nationalEn, carrierEn, " - Network identification: 288",
          " - Network-specific facilities: A"}},
        {NETWORK_SPECIFIC_FAC, Ru, "04A132383841",
         {" УСЛУГИ СПЕЦИФИЧНОЙ СЕТИ: 04A132383841",
          " - Тип сетевой идентификации:  (010) идентифицируются национальной сетью", carrierRu,
          " - Идентификация сети: 288", " - Услуги специфичной сети: A"}},
        {NETWORK_SPECIFIC_FAC, En, "02E131414243",
         {" NETWORK SPECIFIC FACILITY: 02E131414243", " - Type of network identification:  reserved", carrierEn,
          " - Network identification: 1", " - Network-specific facilities: ABC"}},
        {NETWORK_SPECIFIC_FAC, Ru, "01B34142",
         {" УСЛУГИ СПЕЦИФИЧНОЙ СЕТИ: 01B34142",
          " - Тип сетевой идентификации:  (011) идентифицируются международной сетью",
          " - План идентификации сети:  (0011) код идентификации сети передачи данных", " - Идентификация сети: ",
          " - Услуги специфичной сети: AB"}},
        // A length beyond the contents: the characters there are, no facility.
        {NETWORK_SPECIFIC_FAC, En, "09A13132",
         {" NETWORK SPECIFIC FACILITY: 09A13132", nationalEn, carrierEn, " - Network identification: 12",
          " - Network-specific facilities: "}},
        {NETWORK_SPECIFIC_FAC, En, "03A1090D00",
         {" NETWORK SPECIFIC FACILITY: 03A1090D00", nationalEn, carrierEn, " - Network identification: ␉␍",
          " - Network-specific facilities: ␀"}},
        {NETWORK_SPECIFIC_FAC, Ru, "",
         {" УСЛУГИ СПЕЦИФИЧНОЙ СЕТИ: ", " - Тип сетевой идентификации:  поле отсутствует",
          " - План идентификации сети:  поле отсутствует", " - Идентификация сети: ", " - Услуги специфичной сети: "}},
        {NETWORK_SPECIFIC_FAC, En, "00", {}, {"[NETWORK SPECIFIC FACILITY]" + kLengthEn}, 4},
        {NETWORK_SPECIFIC_FAC, Ru, "04A1", {}, {"[УСЛУГИ СПЕЦИФИЧНОЙ СЕТИ]" + kLengthRu}, 12},
    };
    for (const Case& c : cases) check(c);
}

// The network-specific facilities read their own identification length: the walk's
// position and length for the next element stay as they were.
TEST(Edss1NetworkIdentification, FacilitiesLeaveTheWalkAlone) {
    test::Bench b;
    b.d.ctl.lang = Lang::En;
    b.d.POS = 41;
    b.d.DLEN = 12;
    NETWORK_SPECIFIC_FAC(b.d, "03A1313241");
    EXPECT_EQ(b.d.OUTTEXT, "");  // ten digits, not twelve: the length fault
    b.d.DLEN = 10;
    b.platform.boxes.clear();
    NETWORK_SPECIFIC_FAC(b.d, "03A1313241");
    EXPECT_TRUE(b.platform.boxes.empty());
    EXPECT_EQ(b.d.POS, 41);
    EXPECT_EQ(b.d.DLEN, 10);
}

TEST(Edss1UndispatchedElements, OneLineElements) {
    struct OneLine {
        Decoder decode;
        std::string en, ru, titleEn, titleRu;
    };
    const OneLine elements[] = {
        {END_TO_END, " END-TO-END TRANSIT DELAY (See Recommendation ETS 300 007): ",
         " ЗАДЕРЖКА ТРАНЗИТА ИЗ КОНЦА-В-КОНЕЦ (См. Рекомендацию ETS 300 007): ", "END-TO-END TRANSIT DELAY",
         "ЗАДЕРЖКА ТРАНЗИТА ИЗ КОНЦА-В-КОНЕЦ"},
        {INFORMATION_RATE, " INFORMATION RATE (See Recommendation ETS 300 007): ",
         " СКОРОСТЬ ИНФОРМАЦИИ (См. Рекомендацию ETS 300 007): ", "INFORMATION RATE", "СКОРОСТЬ ИНФОРМАЦИИ"},
        {PACKET_LAYER_BINARY, " PACKET LAYER BINARY PARAMETERS (See Recommendation ETS 300 007): ",
         " ДВОИЧНЫЕ ПАРАМЕТРЫ ПАКЕТНОГО УРОВНЯ (См. Рекомендацию ETS 300 007): ", "PACKET LAYER BINARY PARAMETERS",
         "ДВОИЧНЫЕ ПАРАМЕТРЫ ПАКЕТНОГО УРОВНЯ"},
        {PACKET_LAYER_WINDOW, " PACKET LAYER WINDOW SIZE (See Recommendation ETS 300 007): ",
         " РАЗМЕР ОКНА ПАКЕТНОГО УРОВНЯ (См. Рекомендацию ETS 300 007): ", "PACKET LAYER WINDOW SIZE",
         "РАЗМЕР ОКНА ПАКЕТНОГО УРОВНЯ"},
        {PACKET_SIZE, " PACKET SIZE (See Recommendation ETS 300 007): ",
         " РАЗМЕР ПАКЕТА (См. Рекомендацию ETS 300 007): ", "PACKET SIZE", "РАЗМЕР ПАКЕТА"},
        {REDIRECTING_NUMBER, " REDIRECTING NUMBER (See Recommendation T/S 46-33R ETS 300 007): ",
         " ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР (См. Рекомендацию T/S 46-33R ETS 300 007): ", "REDIRECTING NUMBER",
         "ПЕРЕНАПРАВЛЯЮЩИЙ НОМЕР"},
        {TRANSIT_DELAY, " TRANSIT DELAY SELECTION AND INDICATION (See Recommendation ETS 300 007): ",
         " ИНДИКАЦИЯ И ВЫБОРКА ЗАДЕРЖКИ ТРАНЗИТА (См. Рекомендацию ETS 300 007): ",
         "TRANSIT DELAY SELECTION AND INDICATION", "ИНДИКАЦИЯ И ВЫБОРКА ЗАДЕРЖКИ ТРАНЗИТА"},
    };
    for (const OneLine& e : elements) {
        const Case cases[] = {
            {e.decode, En, "0707", {e.en + "0707"}},
            {e.decode, Ru, "0707", {e.ru + "0707"}},
            {e.decode, En, "", {e.en}},
            {e.decode, En, "0707", {}, {"[" + e.titleEn + "]" + kLengthEn}, 6},
            {e.decode, Ru, "070707", {}, {"[" + e.titleRu + "]" + kLengthRu}, 4},
        };
        for (const Case& c : cases) check(c);
    }
    // The length fault locates the contents in the typed input.
    test::expectLengthFault(PACKET_SIZE, {"0707", 6, "46 03 07 07", 6, {"PACKET SIZE", "РАЗМЕР ПАКЕТА"}});
}

TEST(Edss1UndispatchedElements, SignalAndUserUser) {
    const Case cases[] = {
        {SIGNAL, En, "40", {" SIGNAL: 40", " - Signal value:  (01000000) alerting on - pattern 0"}},
        {SIGNAL, Ru, "40", {" СИГНАЛ: 40", " - Величина сигнала:  (01000000) передача вызывного сигнала включена - модель 0"}},
        {SIGNAL, En, "4F", {" SIGNAL: 4F", " - Signal value:  (01001111) alerting off"}},
        {SIGNAL, Ru, "4F", {" СИГНАЛ: 4F", " - Величина сигнала:  (01001111) передача вызывного сигнала выключена"}},
        {SIGNAL, En, "09", {" SIGNAL: 09", " - Signal value:  reserved"}},
        {SIGNAL, Ru, "09", {" СИГНАЛ: 09", " - Величина сигнала:  резервирована"}},
        {SIGNAL, En, "48", {" SIGNAL: 48", " - Signal value:  reserved"}},
        // Octets after octet 3 show on the header line only.
        {SIGNAL, En, "0102", {" SIGNAL: 0102", " - Signal value:  (00000001) ring back tone on"}},
        {SIGNAL, En, "", {" SIGNAL: ", " - Signal value:  field absent"}},
        {SIGNAL, En, "40", {}, {"[SIGNAL]" + kLengthEn}, 4},
        {SIGNAL, Ru, "4041", {}, {"[СИГНАЛ]" + kLengthRu}, 2},

        {USER_USER, En, "04414243",
         {" USER - USER: 04414243", " - Protocol discriminator:  (00000100) IA5 characters",
          " - User information: H'414243"}},
        {USER_USER, Ru, "04414243",
         {" ПОЛЬЗОВАТЕЛЬ - ПОЛЬЗОВАТЕЛЬ: 04414243", " - Дискриминатор протокола:  (00000100) характеристики IA5",
          " - Информация пользователя: H'414243"}},
        {USER_USER, En, "08",
         {" USER - USER: 08", " - Protocol discriminator:  (00001000) Q.931 (I.451) user-network call control messages",
          " - User information: H'"}},
        {USER_USER, Ru, "08",
         {" ПОЛЬЗОВАТЕЛЬ - ПОЛЬЗОВАТЕЛЬ: 08",
          " - Дискриминатор протокола:  (00001000) сообщения управления вызова пользователь-сеть Q.931 (I.451)",
          " - Информация пользователя: H'"}},
        {USER_USER, En, "", {" USER - USER: ", " - Protocol discriminator:  field absent", " - User information: H'"}},
        {USER_USER, En, "04414243", {}, {"[USER - USER]" + kLengthEn}, 10},
        {USER_USER, Ru, "04414243", {}, {"[ПОЛЬЗОВАТЕЛЬ - ПОЛЬЗОВАТЕЛЬ]" + kLengthRu}, 6},
    };
    for (const Case& c : cases) check(c);
}

// The user-user discriminator texts, by the discriminator's two digits.
TEST(Edss1UndispatchedElements, UserUserDiscriminators) {
    struct Row {
        std::string octet, en, ru;
    };
    const Row rows[] = {
        {"00", " (00000000) user-specific protocol", " (00000000) протокол, определенный пользователем"},
        {"01", " (00000001) OSI high layer protocol", " (00000001) протокол высокого уровня OSI"},
        {"02", " (00000010) X.244", " (00000010) X.244"},
        {"03", " (00000011) reserved for system management convergence function",
         " (00000011) резервирован для функции сходимости сопровождения системы"},
        {"07", " (00000111) CCITT Recommendation V.120 rate adaption",
         " (00000111) скорость адаптации CCITT Recommendation V.120"},
        {"05", " reserved", " зарезервирован"},
        {"FF", " reserved", " зарезервирован"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(decoded(USER_USER, En, r.octet),
                  " USER - USER: " + r.octet + "\r\n - Protocol discriminator: " + r.en + "\r\n - User information: H'\r\n");
        EXPECT_EQ(decoded(USER_USER, Ru, r.octet), " ПОЛЬЗОВАТЕЛЬ - ПОЛЬЗОВАТЕЛЬ: " + r.octet +
                                                       "\r\n - Дискриминатор протокола: " + r.ru +
                                                       "\r\n - Информация пользователя: H'\r\n");
    }
}

TEST(Edss1UndispatchedElements, SegmentedMessage) {
    const std::string firstEn = " - First segment indicator:  (1) first segment of segmented message";
    const std::string laterRu = " - Первый сегмент индикатора:  (0) последующий сегмент от первого сегмента";
    const std::string typeEn = " - Segmented message type: ";
    const std::string typeRu = " - Тип сегментированного сообщения: ";
    const Case cases[] = {
        // Octet 4 names the type of the segmented message.
        {SEGMENTED_MESSAGE, En, "8105", {" SEGMENTED MESSAGE: 8105", firstEn, typeEn, " (00000101) - SETUP"}},
        {SEGMENTED_MESSAGE, Ru, "0245",
         {" СЕГМЕНТИРОВАННОЕ СООБЩЕНИЕ: 0245", laterRu, typeRu, " (01000101) - РАЗЪЕДИНЕНИЕ"}},
        {SEGMENTED_MESSAGE, Ru, "8101",
         {" СЕГМЕНТИРОВАННОЕ СООБЩЕНИЕ: 8101",
          " - Первый сегмент индикатора:  (1) первый сегмент сегментированного сообщения", typeRu,
          " (00000001) - ПЕРЕДАЧА ВЫЗЫВНОГО СИГНАЛА"}},
        {SEGMENTED_MESSAGE, En, "0175",
         {" SEGMENTED MESSAGE: 0175", " - First segment indicator:  (0) subsequent segment to first segment", typeEn,
          " (01110101) - STATUS ENQUIRY"}},
        // A type without a row: the lines stay, then the box.
        {SEGMENTED_MESSAGE, En, "8199", {" SEGMENTED MESSAGE: 8199", firstEn, typeEn},
         {"[SEGMENTED MESSAGE] An unknown message type."}},
        {SEGMENTED_MESSAGE, Ru, "0285", {" СЕГМЕНТИРОВАННОЕ СООБЩЕНИЕ: 0285", laterRu, typeRu},
         {"[СЕГМЕНТИРОВАННОЕ СООБЩЕНИЕ] Неизвестный тип сообщения."}},
        // No octet 4, or no contents at all: the absent fields say so; no box.
        {SEGMENTED_MESSAGE, En, "81", {" SEGMENTED MESSAGE: 81", firstEn, typeEn, " field absent"}},
        {SEGMENTED_MESSAGE, Ru, "",
         {" СЕГМЕНТИРОВАННОЕ СООБЩЕНИЕ: ", " - Первый сегмент индикатора:  поле отсутствует", typeRu,
          " поле отсутствует"}},
        {SEGMENTED_MESSAGE, En, "8105", {}, {"[SEGMENTED MESSAGE]" + kLengthEn}, 6},
        {SEGMENTED_MESSAGE, Ru, "810500", {}, {"[СЕГМЕНТИРОВАННОЕ СООБЩЕНИЕ]" + kLengthRu}, 4},
    };
    for (const Case& c : cases) check(c);

    // Nothing of an earlier element reaches the lines of an empty one.
    test::Bench b;
    b.d.ctl.lang = Lang::En;
    b.d.DLEN = 4;
    SEGMENTED_MESSAGE(b.d, "8105");
    b.d.OUTTEXT.clear();
    b.d.DLEN = 0;
    SEGMENTED_MESSAGE(b.d, "");
    EXPECT_EQ(b.d.OUTTEXT, " SEGMENTED MESSAGE: \r\n - First segment indicator:  field absent\r\n"
                           " - Segmented message type: \r\n field absent\r\n");
}

// Every message type a segment may belong to, by its octet.
TEST(Edss1UndispatchedElements, SegmentedMessageTypes) {
    struct Row {
        std::string octet, en, ru;
    };
    const Row rows[] = {
        {"01", " (00000001) - ALERTING", " (00000001) - ПЕРЕДАЧА ВЫЗЫВНОГО СИГНАЛА"},
        {"02", " (00000010) - CALL PROCEEDING", " (00000010) - УСТАНОВЛЕНИЕ СОЕДИНЕНИЯ"},
        {"07", " (00000111) - CONNECT", " (00000111) - СОЕДИНЕНИЕ"},
        {"0F", " (00001111) - CONNECT ACKNOWLEDGE", " (00001111) - ПОДТВЕРЖДЕНИЕ СОЕДИНЕНИЯ"},
        {"03", " (00000011) - PROGRESS", " (00000011) - ПРОГРЕСС"},
        {"05", " (00000101) - SETUP", " (00000101) - УСТАНОВКА"},
        {"0D", " (00001101) - SETUP ACKNOWLEDGE", " (00001101) - ПОДТВЕРЖДЕНИЕ УСТАНОВКИ"},
        {"26", " (00100110) - RESUME", " (00100110) - ВОЗОБНОВЛЕНИЕ СОЕДИНЕНИЯ"},
        {"2E", " (00101110) - RESUME ACKNOWLEDGE", " (00101110) - ПОДТВЕРЖДЕНИЕ ВОЗОБНОВЛЕНИЯ СОЕДИНЕНИЯ"},
        {"22", " (00100010) - RESUME REJECT", " (00100010) - ОТКЛОНЕНИЕ ВОЗОБНОВЛЕНИЯ СОЕДИНЕНИЯ"},
        {"25", " (00100101) - SUSPEND", " (00100101) - ПРИОСТАНОВЛЕНИЕ СОЕДИНЕНИЯ"},
        {"2D", " (00101101) - SUSPEND ACKNOWLEDGE", " (00101101) - ПОДТВЕРЖДЕНИЕ ПРИОСТАНОВЛЕНИЯ СОЕДИНЕНИЯ"},
        {"21", " (00100001) - SUSPEND REJECT", " (00100001) - ОТКЛОНЕНИЕ ПРИОСТАНОВЛЕНИЯ СОЕДИНЕНИЯ"},
        {"20", " (00100000) - USER INFORMATION", " (00100000) - ИНФОРМАЦИЯ ПОЛЬЗОВАТЕЛЯ"},
        {"45", " (01000101) - DISCONNECT", " (01000101) - РАЗЪЕДИНЕНИЕ"},
        {"4D", " (01001101) - RELEASE", " (01001101) - ОСВОБОЖДЕНИЕ"},
        {"5A", " (01011010) - RELEASE COMPLETE", " (01011010) - ОСВОБОЖДЕНИЕ ПОЛНОЕ"},
        {"46", " (01000110) - RESTART", " (01000110) - РЕСТАРТ"},
        {"4E", " (01001110) - RESTART ACKNOWLEDGE", " (01001110) - ПОДТВЕРЖДЕНИЕ РЕСТАРТА"},
        {"60", " (01100000) - SEGMENT", " (01100000) - СЕГМЕНТ"},
        {"79", " (01111001) - CONGESTION CONTROL", " (01111001) - УПРАВЛЕНИЕ ПРИ ПЕРЕГРУЗКЕ"},
        {"7B", " (01111011) - INFORMATION", " (01111011) - ИНФОРМАЦИЯ"},
        {"62", " (01100010) - FACILITY", " (01100010) - УСЛУГА"},
        {"6E", " (01101110) - NOTIFY", " (01101110) - СООБЩЕНИЕ"},
        {"7D", " (01111101) - STATUS", " (01111101) - СТАТУС"},
        {"75", " (01110101) - STATUS ENQUIRY", " (01110101) - ЗАПРОС СТАТУСА"},
    };
    for (const Row& r : rows) {
        const std::string en = decoded(SEGMENTED_MESSAGE, En, "81" + r.octet);
        EXPECT_TRUE(en.ends_with(" - Segmented message type: \r\n" + r.en + "\r\n")) << en;
        const std::string ru = decoded(SEGMENTED_MESSAGE, Ru, "81" + r.octet);
        EXPECT_TRUE(ru.ends_with(" - Тип сегментированного сообщения: \r\n" + r.ru + "\r\n")) << ru;
    }
}

// Whatever contents of their length the decoders are handed, they end cleanly: lines that
// all end in CR LF, no raw control character, at most one box, DLEN as it was.
TEST(Edss1AnyContents, EndCleanly) {
    const Decoder decoders[] = {
        FACILITY, PROGRESS_INDICATOR, NOTIFICATION_INDICATOR, RESTART_INDICATOR, DATA_TIME,
        NETWORK_SPECIFIC_FAC, TRANSIT_NETWORK_SELECTION, END_TO_END, INFORMATION_RATE, PACKET_LAYER_BINARY,
        PACKET_LAYER_WINDOW, PACKET_SIZE, REDIRECTING_NUMBER, TRANSIT_DELAY, SIGNAL, USER_USER, SEGMENTED_MESSAGE,
        DISPLAY, KEYPAD_FACILITY, CALL_IDENTITY, CALLED_PARTY_NUMBER, CALLING_PARTY_NUMBER, CALLED_PARTY_SUB,
        CALLING_PARTY_SUB};
    std::mt19937 random(20240612);
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (int round = 0; round < 2000; ++round) {
        std::string contents;
        const int octets = static_cast<int>(random() % 12);
        for (int k = 0; k < 2 * octets; ++k) contents += kDigits[random() % 16];
        for (Decoder decode : decoders) {
            for (Lang lang : {En, Ru}) {
                test::Bench b;
                b.d.ctl.lang = lang;
                b.d.DLEN = static_cast<long long>(contents.size());
                decode(b.d, contents);
                const std::string& out = b.d.OUTTEXT;
                ASSERT_LE(b.platform.boxes.size(), 1u) << contents;
                ASSERT_TRUE(out.empty() || out.ends_with("\r\n")) << contents;
                std::size_t breaks = 0;
                for (char c : out) {
                    ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\r' || c == '\n') << contents;
                    breaks += c == '\n';
                }
                std::size_t lines = 0;
                for (std::size_t at = 0; (at = out.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
                ASSERT_EQ(breaks, lines) << "no line break but the line ends: " << contents;
                ASSERT_EQ(b.d.DLEN, static_cast<long long>(contents.size())) << contents;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
