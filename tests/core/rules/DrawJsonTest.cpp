/*
 * Checks how a draw record passes between JSON and Draw, and where faulty records are stopped.
 * Reading with drawFromJson rejects fields of the wrong kind but lets senseless values through;
 * validateDraw applies the rules on issue, date and numbers, and takes either the JSON or the Draw
 * already read. Both routes must end in the same message, so a Draw has to keep what the rules
 * need to know about each list entry.
 */
#include "core/rules/DrawJson.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

// One message serves for any field of the wrong kind, and for a value that is not an object at
// all.
const QString kWrongKind =
    u"开奖记录字段类型无效：期号、日期和来源须为文本，前区和后区须为号码列表"_s;

// Throws on malformed JSON. The tests call it outside thrownMessage, so a slip in a test's text
// fails the test instead of passing for a rejected record.
ordered_json parsed(const char *text)
{
    return ordered_json::parse(text);
}

} // namespace

TEST(DrawJson, WritesKeysInRecordOrderAndReadsBack)
{
    const Draw draw {u"26139"_s, u"2026-12-05"_s, {3, 8, 15, 22, 31}, {4, 11}, u"内置历史快照"_s};
    const ordered_json json = drawToJson(draw);
    // ordered_json keeps keys in the order they were added; the plain json type would sort them
    // and put "back" first.
    EXPECT_EQ(json.dump(), R"({"issue":"26139","date":"2026-12-05","front":[3,8,15,22,31],)"
                           R"("back":[4,11],"source":"内置历史快照"})");
    EXPECT_EQ(drawFromJson(json), draw);
}

TEST(DrawJson, ReadsWithoutValidatingAndToleratesMissingSource)
{
    // The spaces around the issue, the impossible date and the numbers 0, 40 and -3 come through
    // unchanged, while 2.0 is read as the whole number 2.
    const Draw draw = drawFromJson(
        parsed(R"({"issue":" 1 ","date":"x","front":[0,40,2.0],"back":[-3],"source":null})"));
    EXPECT_EQ(draw, (Draw {u" 1 "_s, u"x"_s, {0, 40, 2}, {-3}, QString()}));
    EXPECT_EQ(drawFromJson(parsed(R"({"issue":"a","date":"b","front":[],"back":[]})")).source,
              QString());
}

TEST(DrawJson, RejectsFieldsOfTheWrongKind)
{
    // A source may be null or absent, but a number there is an error; the other four fields must
    // be present and of the right kind.
    const QList<const char *> values = {
        "null",
        "[]",
        R"("26139")",
        R"({"issue":26139,"date":"2026-12-05","front":[1,2,3,4,5],"back":[1,2]})",
        R"({"date":"2026-12-05","front":[1,2,3,4,5],"back":[1,2]})",
        R"({"issue":"26139","date":null,"front":[1,2,3,4,5],"back":[1,2]})",
        R"({"issue":"26139","date":"2026-12-05","back":[1,2]})",
        R"({"issue":"26139","date":"2026-12-05","front":"1,2,3,4,5","back":[1,2]})",
        R"({"issue":"26139","date":"2026-12-05","front":[1,2,3,4,5],"back":{"a":1}})",
        R"({"issue":"26139","date":"2026-12-05","front":[1,2,3,4,5],"back":[1,2],"source":7})",
    };
    for (const char *text : values) {
        const ordered_json value = parsed(text);
        EXPECT_EQ(thrownMessage([&] { drawFromJson(value); }), kWrongKind) << text;
        EXPECT_EQ(thrownMessage([&] { validateDraw(value); }), kWrongKind) << text;
    }
}

TEST(DrawJson, EntriesKeepTheirJsonKindUnderTheRules)
{
    // An empty message means the record is valid. The count of distinct entries is checked before
    // their range: "5" and 5 differ, so ["5",5,1,2,3] has five entries and fails on range, while 5
    // and 5.0 are equal, leave four and fail on count.
    const QList<std::pair<const char *, QString>> cases = {
        {R"({"issue":"26139","date":"2026-12-05","front":[1,2,3,4,5],"back":[1,2]})", {}},
        {R"({"issue":"26139","date":"2026-12-05","front":[1.0,2,3,4,5],"back":[1,12.0]})", {}},
        // Text is not a whole number: the range rule, not the count rule, rejects it.
        {R"({"issue":"26139","date":"2026-12-05","front":["5",1,2,3,4],"back":[1,2]})",
         u"26139 前区号码超出 01?35"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":["5",5,1,2,3],"back":[1,2]})",
         u"26139 前区号码超出 01?35"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":[2.5,1,2,3,4],"back":[1,2]})",
         u"26139 前区号码超出 01?35"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":[true,1,2,3,4],"back":[1,2]})",
         u"26139 前区号码超出 01?35"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":[1e10,1,2,3,4],"back":[1,2]})",
         u"26139 前区号码超出 01?35"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":[5,5.0,1,2,3],"back":[1,2]})",
         u"26139 前区必须为5个不重复码"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":["5","5",1,2,3],"back":[1,2]})",
         u"26139 前区必须为5个不重复码"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":[1,2,3,4,5],"back":[null,2]})",
         u"26139 后区号码超出 01?12"_s},
        {R"({"issue":"26139","date":"2026-12-05","front":[1,2,3,4,5],"back":["1"]})",
         u"26139 后区必须为2个不重复码"_s},
        // Earlier rules still come first.
        {R"({"issue":"2613","date":"2026-12-05","front":["5",1,2,3,4],"back":[1,2]})",
         u"期号应为5至7位数字"_s},
        {R"({"issue":"26139","date":"2026-02-30","front":["5",1,2,3,4],"back":[1,2]})",
         u"开奖日期无效"_s},
    };
    for (const auto &[text, message] : cases) {
        const ordered_json value = parsed(text);
        // The second check works only if Draw keeps text apart from numbers: were "5" read as 5,
        // ["5",5,1,2,3] would fail on count instead of range.
        EXPECT_EQ(thrownMessage([&] { validateDraw(value); }), message) << text;
        // Reading then validating the record gives the same verdict.
        EXPECT_EQ(thrownMessage([&] { validateDraw(drawFromJson(value)); }), message) << text;
    }
}
