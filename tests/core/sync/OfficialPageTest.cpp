/*
 * Checks how an official lottery answer becomes draws, from one record up to a whole HTTP
 * response, and also the digest, the number-to-text form and the request addresses. Small builders
 * make answers with ordered_json, and parsed() passes their text through the page reader's own
 * JsonDocument, so the code under test sees what it would read from the wire. The same records
 * then go through mapOfficialRecord, parseOfficialPage and requestOfficialPage, each adding its
 * own checks. Failure cases compare the complete error message, which also pins which check comes
 * first. No network is used: the HTTP call is a lambda returning a prepared response.
 */
#include "core/sync/OfficialPage.h"
#include "core/UserError.h"
#include "core/sync/SyncDigest.h"
#include "tests/support/ManyMembers.h"
#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

// A null issue leaves lotteryDrawNum out altogether, while a null game is still written as JSON
// null. Key order is kept in the text, and lotteryGameNum has to stay first because a later test
// finds an entry by its opening brace and that key.
ordered_json entry(const ordered_json &issue, const ordered_json &result,
                   const ordered_json &game = "85")
{
    ordered_json e = {{"lotteryGameNum", game}, {"lotteryDrawTime", "2026-12-19"}};
    if (!issue.is_null())
        e["lotteryDrawNum"] = issue;
    e["lotteryDrawResult"] = result;
    return e;
}

// The entry is taken by value, so changing its date leaves the caller's record as it was.
ordered_json dated(ordered_json entry, const char *date)
{
    entry["lotteryDrawTime"] = date;
    return entry;
}

// Without pageNo or pages, which makes this also the case of absent page numbers. The success key
// must stay first: a later test searches the text for it right after the opening brace.
ordered_json document(const ordered_json &list)
{
    return {{"success", true}, {"errorCode", 0}, {"value", {{"list", list}}}};
}

// The value as the page reader reads it from the text.
JsonDocument parsed(const ordered_json &value)
{
    // The result is dereferenced unchecked, which holds because dump() always gives valid JSON
    // here. Callers use root() within the same full expression, so the temporary document outlives
    // the call that reads it.
    return *JsonDocument::parse(QByteArray::fromStdString(value.dump()));
}

TEST(MapOfficialRecord, ReadsGameIssueDateAndSortedNumbers)
{
    struct Case
    {
        ordered_json entry;
        QString issue;
        QList<int> front;
        QList<int> back;
    };
    // The game may come as "85", 85 or 85.0, and the issue as text or number, with spaces around
    // it ignored. The first five numbers are the front and the last two the back, each sorted by
    // itself: "32 03 29 17 13 05 04" gives 3 13 17 29 32 and 4 5. Tabs, repeated spaces and the
    // ideographic space U+3000 all separate. Ranges are not checked at this level, so -3, 36 and 0
    // pass through; parseOfficialPage refuses such values.
    const Case cases[] = {
        {entry("26139", "03 13 17 29 32 04 05"), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry("26139", "3 13 17 29 32 4 5", 85), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry(26139, "03  13 17 29 32 04 05"), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry(" 26139 ", "\u300032 03 29 17 13\t05 04 "), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry("26139", "03 13 17 29 32 04 05", 85.0), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        // Each part is read as a decimal number.
        {entry("26139", "3.0 13 17.00 +29 32 4. 0005"), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry("26139", "-3 13 17 29 36 0 5"), "26139", {-3, 13, 17, 29, 36}, {0, 5}},
        // An issue with the whole year of its draw is the game's five digits; six stand as sent.
        {entry("2026139", "03 13 17 29 32 04 05"), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry(2026139, "03 13 17 29 32 04 05"), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry(" 2026139 ", "03 13 17 29 32 04 05"), "26139", {3, 13, 17, 29, 32}, {4, 5}},
        {entry("261390", "03 13 17 29 32 04 05"), "261390", {3, 13, 17, 29, 32}, {4, 5}},
    };
    for (const Case &c : cases) {
        const Draw draw = mapOfficialRecord(parsed(c.entry).root());
        EXPECT_EQ(draw.issue, c.issue);
        EXPECT_EQ(draw.date, QStringLiteral("2026-12-19"));
        EXPECT_EQ(draw.front, c.front) << c.entry.dump();
        EXPECT_EQ(draw.back, c.back) << c.entry.dump();
        EXPECT_EQ(draw.source, QStringLiteral("中国体彩网官方接口"));
    }
}

// The game is checked first, so a record of another game, or a value that is no object, gets the
// game message. After that the result must hold exactly seven plain decimal numbers, and last the
// issue must be convertible to its short form.
TEST(MapOfficialRecord, RejectsOtherGamesAndMalformedNumbers)
{
    struct Case
    {
        ordered_json entry;
        QString message;
    };
    const QString game = QStringLiteral("返回记录不是超级大乐透");
    // A fraction such as 5.5, an exponent, a lone point and a double sign are refused, though "4."
    // and "+29" are accepted above. 1234567890 would fit a 32-bit int and is refused all the same.
    // A record without an issue is named by a placeholder in the message. For seven-digit issues
    // the year is compared with the draw date before the 2000 to 2099 range is tested: 8999999
    // breaks both rules and reports the mismatch, so 1999139 needs a 1999 date to reach the range
    // message.
    const Case cases[] = {
        {entry("26139", "03 13 17 29 32 04 05", "35"), game},
        {entry("26139", "03 13 17 29 32 04 05", 350), game},
        {entry("26139", "03 13 17 29 32 04 05", nullptr), game},
        {ordered_json::array(), game},
        {entry("26139", "03 13 17 29 32 04"), QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", "03 13 17 29 32 04 05 06"),
         QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", "03 13 17 29 32 04 x5"),
         QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", "03 13 17 29 32 04 5.5"),
         QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", "03 13 17 29 32 04 ."),
         QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", "03 13 17 29 32 04 5e0"),
         QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", "03 13 17 29 32 04 --5"),
         QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", "03 13 17 29 32 04 1234567890"),
         QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry("26139", ""), QStringLiteral("官方记录 26139 的开奖号码格式异常")},
        {entry(nullptr, "03 13 17"), QStringLiteral("官方记录 (无期号) 的开奖号码格式异常")},
        // Seven digits that are not the year of the draw and a number have no five-digit form.
        {entry("2025139", "03 13 17 29 32 04 05"),
         QStringLiteral(
             "官方记录 2025139 的期号异常：7 位期号 2025139 与开奖日期的年份 2026 不一致")},
        {entry(" 8999999 ", "03 13 17 29 32 04 05"),
         QStringLiteral(
             "官方记录 8999999 的期号异常：7 位期号 8999999 与开奖日期的年份 2026 不一致")},
        {dated(entry("1999139", "03 13 17 29 32 04 05"), "1999-12-19"),
         QStringLiteral("官方记录 1999139 的期号异常：7 位期号 1999139 无法转为 5 "
                        "位：只有 2000 至 2099 年的期号可以转换")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(thrownMessage([&] { mapOfficialRecord(parsed(c.entry).root()); }), c.message)
            << c.entry.dump();
}

TEST(ParseOfficialPage, AcceptsSuccessWithErrorCodeZeroAsNumberOrText)
{
    // The list is given in ascending order, so finding 26139 at index 0 shows that the parser
    // reorders the draws with the newer issue first.
    const ordered_json list = ordered_json::array(
        {entry("26137", "01 02 03 04 05 01 02"), entry("26139", "03 13 17 29 32 04 05")});
    for (const ordered_json &code : {ordered_json(0), ordered_json("0")}) {
        ordered_json doc = document(list);
        doc["errorCode"] = code;
        const OfficialPageContent content = parseOfficialPage(parsed(doc).root());
        ASSERT_EQ(content.draws.size(), 2);
        EXPECT_EQ(content.draws[0].issue, QStringLiteral("26139")); // canonical order
        EXPECT_EQ(content.pageNo, 1);
        EXPECT_EQ(content.pages, 1);
    }
}

TEST(ParseOfficialPage, ReadsPageNumbersWithOneForAbsentOrZero)
{
    struct Case
    {
        ordered_json pageNo;
        ordered_json pages;
        qint64 expectedPageNo;
        qint64 expectedPages;
    };
    // Text and whole doubles count as page numbers too: "2" and 2.0 both give 2. The loop always
    // writes both keys, so nullptr here means an explicit JSON null rather than a missing key.
    const Case cases[] = {
        {3, 8, 3, 8}, {0, 0, 1, 1}, {nullptr, nullptr, 1, 1}, {"2", "5", 2, 5}, {2.0, 4.0, 2, 4}};
    for (const Case &c : cases) {
        ordered_json doc = document(ordered_json::array({entry("26139", "03 13 17 29 32 04 05")}));
        doc["value"]["pageNo"] = c.pageNo;
        doc["value"]["pages"] = c.pages;
        const OfficialPageContent content = parseOfficialPage(parsed(doc).root());
        EXPECT_EQ(content.pageNo, c.expectedPageNo) << doc.dump();
        EXPECT_EQ(content.pages, c.expectedPages) << doc.dump();
    }
}

TEST(ParseOfficialPage, RaisesTheFirstFaultInOrder)
{
    const ordered_json good = entry("26139", "03 13 17 29 32 04 05");
    // Replaces one top-level key of an otherwise acceptable answer, so that only the changed key
    // can cause the message.
    const auto with = [&](const char *key, const ordered_json &value) {
        ordered_json doc = document(ordered_json::array({good}));
        doc[key] = value;
        return doc;
    };
    // These three fix where the failure text comes from: a filled errorMessage wins over the code,
    // otherwise a code other than 0 is shown, and with neither the error is called unknown. The
    // last one also shows that success being true is not enough when the code is not zero.
    ordered_json failed = {{"success", false}, {"errorCode", "1"}, {"errorMessage", "系统维护中"}};
    ordered_json silent = {{"success", false}, {"errorCode", 0}, {"errorMessage", ""}};
    ordered_json codeOnly = {{"success", true}, {"errorCode", "E42"}, {"errorMessage", nullptr}};
    ordered_json badDate = entry("2026139", "03 13 17 29 32 04 05");
    // Month 13 makes the date invalid while its year still agrees with the issue 2026139. The
    // expected message is about the date, not about the issue.
    badDate["lotteryDrawTime"] = "2026-13-19";
    ordered_json tooMany = ordered_json::array();
    // Issues 26001 to 26101 are all different and valid, so only the count can be at fault: 101 is
    // one more than the page size of 100 that the page address asks for.
    for (int i = 0; i < 101; ++i)
        tooMany.push_back(entry(QString::number(26001 + i).toStdString(), "03 13 17 29 32 04 05"));
    struct Case
    {
        ordered_json document;
        QString message;
    };
    // The rows go roughly from the outside in: shape of the answer, success and code, the list,
    // its size, then the records. An empty array passes the first check and fails for lack of
    // success; the text "true" does not count as true. One bad record fails the whole page even
    // after a good one. Numbers that mapping lets through, such as 36 or -3 in front and 13 in
    // back, are refused here, and a repeated issue is a duplicate even when its numbers differ.
    const Case cases[] = {
        {nullptr, QStringLiteral("官方接口返回内容不是JSON对象")},
        {42, QStringLiteral("官方接口返回内容不是JSON对象")},
        {"text", QStringLiteral("官方接口返回内容不是JSON对象")},
        {ordered_json::array(), QStringLiteral("官方接口返回失败：未知错误")},
        {failed, QStringLiteral("官方接口返回失败：系统维护中")},
        {silent, QStringLiteral("官方接口返回失败：未知错误")},
        {codeOnly, QStringLiteral("官方接口返回失败：E42")},
        {with("success", "true"), QStringLiteral("官方接口返回失败：未知错误")},
        {with("errorCode", nullptr), QStringLiteral("官方接口返回失败：未知错误")},
        {with("errorCode", 1), QStringLiteral("官方接口返回失败：1")},
        {with("value", nullptr), QStringLiteral("官方接口没有返回有效开奖记录")},
        {with("value", {{"list", "none"}}), QStringLiteral("官方接口没有返回有效开奖记录")},
        {document(ordered_json::array()), QStringLiteral("官方接口没有返回有效开奖记录")},
        {document(tooMany), QStringLiteral("官方接口单页返回记录超过预期上限")},
        {document(ordered_json::array({good, entry("26138", "03 13 17 29 32 04")})),
         QStringLiteral("官方记录 26138 的开奖号码格式异常")},
        {document(ordered_json::array({good, entry("2613", "03 13 17 29 32 04 05")})),
         QStringLiteral("期号应为5至7位数字")},
        {document(ordered_json::array({entry("26138", "03 13 17 29 36 04 05")})),
         QStringLiteral("26138 前区号码超出 01?35")},
        {document(ordered_json::array({entry("26138", "03 13 17 29 29 04 05")})),
         QStringLiteral("26138 前区必须为5个不重复码")},
        {document(ordered_json::array({entry("26138", "-3 13 17 29 32 04 05")})),
         QStringLiteral("26138 前区号码超出 01?35")},
        {document(ordered_json::array({entry("26138", "03 13 17 29 32 04 13.0")})),
         QStringLiteral("26138 后区号码超出 01?12")},
        {document(ordered_json::array({good, entry("26139", "01 02 03 04 05 01 02")})),
         QStringLiteral("官方接口返回重复期号：26139")},
        // Both forms of one issue are one issue.
        {document(ordered_json::array({good, entry("2026139", "03 13 17 29 32 04 05")})),
         QStringLiteral("官方接口返回重复期号：26139")},
        // A bad date keeps its full-year issue, and the date is reported.
        {document(ordered_json::array({badDate})), QStringLiteral("开奖日期无效")},
    };
    // Comparing the complete text matters, since several faults would throw anyway and only the
    // message tells which check raised the error.
    for (const Case &c : cases)
        EXPECT_EQ(thrownMessage([&] { parseOfficialPage(parsed(c.document).root()); }), c.message)
            << c.document.dump();
}

TEST(RequestOfficialPage, ChecksStatusThenJsonThenTheDocument)
{
    const std::string body =
        document(ordered_json::array({entry("26139", "03 13 17 29 32 04 05")})).dump();
    struct Case
    {
        OfficialHttpResponse response;
        QString message; // empty: accepted
    };
    // The 500 row carries a perfectly good body and still fails on its status, which proves the
    // status is looked at before the text. The last row is valid JSON that reports success but has
    // no value, so it gets past the JSON check and fails in the page parser.
    const Case cases[] = {
        {{200, QStringLiteral("application/json"), QString::fromStdString(body)}, {}},
        {{500, {}, QString::fromStdString(body)}, QStringLiteral("官方接口HTTP错误：500")},
        {{302, {}, {}}, QStringLiteral("官方接口HTTP错误：302")},
        {{200, {}, QStringLiteral("<html>busy</html>")},
         QStringLiteral("官方接口返回的不是有效JSON")},
        {{200, {}, QString()}, QStringLiteral("官方接口返回的不是有效JSON")},
        // A page followed by a NUL byte and junk is no JSON text; nor is one after a
        // byte-order mark (the backup's reader refuses both alike).
        {{200, {}, QString::fromStdString(body) + QChar(0) + QStringLiteral("junk")},
         QStringLiteral("官方接口返回的不是有效JSON")},
        {{200, {}, QString::fromStdString(body) + QChar(0)},
         QStringLiteral("官方接口返回的不是有效JSON")},
        {{200, {}, QChar(0xFEFF) + QString::fromStdString(body)},
         QStringLiteral("官方接口返回的不是有效JSON")},
        {{200, {}, QStringLiteral("{\"success\":true,\"errorCode\":\"0\"}")},
         QStringLiteral("官方接口没有返回有效开奖记录")},
    };
    for (const Case &c : cases) {
        QString asked;
        // Both captures are by reference, which is fine because the getter is called only within
        // this pass of the loop. Recording the address lets the test see that it was handed over
        // unchanged.
        const OfficialHttpGet get = [&](const QString &url) {
            asked = url;
            return c.response;
        };
        if (!c.message.isEmpty()) {
            EXPECT_EQ(thrownMessage([&] { requestOfficialPage(get, QStringLiteral("u")); }),
                      c.message);
            continue;
        }
        const OfficialPage page = requestOfficialPage(get, QStringLiteral("u"));
        EXPECT_EQ(asked, QStringLiteral("u"));
        EXPECT_EQ(page.body, c.response.body);
        EXPECT_EQ(page.httpStatus, 200);
        EXPECT_EQ(page.contentType, QStringLiteral("application/json"));
        // The document is the parsed answer written out again. It equals the body here because
        // dump() wrote that body compactly and the key order is kept.
        EXPECT_EQ(page.document, body);
        EXPECT_EQ(page.content.draws.size(), 1);
    }
}

// Runs a body through the full request path with status 200, so the tests below need to supply
// only the bytes.
OfficialPage answered(const QByteArray &body)
{
    const OfficialHttpGet get = [&](const QString &) {
        return OfficialHttpResponse {200, QStringLiteral("application/json"),
                                     QString::fromUtf8(body)};
    };
    return requestOfficialPage(get, QStringLiteral("u"));
}

// 200 000 members nobody asked for, in the document or in one entry: the same draws as without
// them, and the document written again holds them all, as sent.
TEST(RequestOfficialPage, AnAnswerOfManyMembersGivesTheDrawsOfThePlainOne)
{
    const std::string plain =
        document(ordered_json::array({entry("26139", "03 13 17 29 32 04 05"),
                                      entry("26138", "01 02 03 04 05 06 07")}))
            .dump();
    const QList<Draw> draws = answered(QByteArray::fromStdString(plain)).content.draws;
    ASSERT_EQ(draws.size(), 2);
    // The first marker matches the start of the document, the second the first entry of the list.
    // The members go in right after the brace, before the existing first key. If a marker were not
    // found, indexOf would give -1 and the insertion would land at position 0, before the opening
    // brace, which is no longer JSON.
    for (const char *marker : {R"({"success")", R"({"lotteryGameNum")"}) {
        QByteArray body = QByteArray::fromStdString(plain);
        body.insert(body.indexOf(marker) + 1, manyMembers());
        const OfficialPage page = answered(body);
        EXPECT_EQ(page.content.draws, draws) << marker;
        EXPECT_EQ(page.document, body.toStdString()) << marker;
    }
}

// The JSON library read such an integer as a double; so does the page's reader, and the document
// written again holds the double.
TEST(RequestOfficialPage, AnIntegerBeyondSixtyFourBitsIsADouble)
{
    ordered_json answer = document(ordered_json::array({entry("26139", "03 13 17 29 32 04 05")}));
    // ordered_json cannot hold a 30-digit integer exactly, so a text stands in its place and is
    // swapped, quotes included, for the bare digits once the answer is written.
    answer["value"]["total"] = "WIDE";
    QByteArray body = QByteArray::fromStdString(answer.dump());
    body.replace("\"WIDE\"", "123456789012345678901234567890");
    const OfficialPage page = answered(body);
    EXPECT_EQ(page.content.draws.size(), 1);
    // The digits shrink to the shortest form that reads back as the same double, 17 significant
    // digits here. Everything else in the body must come back unchanged.
    body.replace("123456789012345678901234567890", "1.2345678901234568e+29");
    EXPECT_EQ(page.document, body.toStdString());
}

TEST(OfficialTextForm, WritesTextsAndShortestNumbers)
{
    EXPECT_EQ(officialTextForm(parsed("85").root()), QStringLiteral("85"));
    EXPECT_EQ(officialTextForm(parsed(85).root()), QStringLiteral("85"));
    // Written to the JSON text as 85.0, yet it comes out without the fraction, the same as the
    // integer and the text form.
    EXPECT_EQ(officialTextForm(parsed(85.0).root()), QStringLiteral("85"));
    EXPECT_EQ(officialTextForm(parsed(0).root()), QStringLiteral("0"));
    EXPECT_EQ(officialTextForm(parsed(-3).root()), QStringLiteral("-3"));
    EXPECT_EQ(officialTextForm(parsed(2.5).root()), QStringLiteral("2.5"));
    // Null gives an empty text. Qt treats null and empty strings as equal, so this check does not
    // tell the two apart.
    EXPECT_EQ(officialTextForm(parsed(nullptr).root()), QString());
}

// The bytes hashed must be UTF-8, not the UTF-16 units QString holds: "abc" is three bytes, where
// UTF-16 would give six and another digest.
TEST(SyncDigest, Sha256OfUtf8BytesInLowerCaseHex)
{
    EXPECT_EQ(sha256Hex(QString()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(sha256Hex(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // "中" is E4 B8 AD in UTF-8.
    EXPECT_EQ(sha256Hex(QStringLiteral("中")),
              QStringLiteral("a567bdaa11367f260f0708391f4d10766b5962f565d9e432f17981a3584fe1e2"));
}

TEST(OfficialApi, AddressesAndDisplayLabel)
{
    const QString host = QStringLiteral("webapi.sporttery.cn");
    // The base already has its query part, so both variants append with an ampersand. Its gameNo
    // is the same 85 that the records must carry to be accepted.
    const QString base =
        QStringLiteral("https://webapi.sporttery.cn/gateway/lottery/"
                       "getHistoryPageListV1.qry?gameNo=85&provinceId=0&isVerify=1");
    EXPECT_EQ(officialBaseUrl(host), base);
    EXPECT_EQ(officialRecentUrl(host), base + QStringLiteral("&termLimits=100"));
    EXPECT_EQ(officialPageUrl(host, 7), base + QStringLiteral("&pageNo=7&pageSize=100"));
    // Takes no host, unlike the address functions, so the label stays the same whichever host they
    // are given.
    EXPECT_EQ(officialApiUrlForDisplay(),
              QStringLiteral("webapi.sporttery.cn · 中国体彩网官方历史开奖接口"));
}

} // namespace
