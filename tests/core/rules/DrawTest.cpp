/*
 * Exercises the functions that turn raw text into draws and then check, compare, sort and classify
 * them. Most tests run a table of inputs against expected results, and failures are matched on the
 * full text of the thrown message, so the wording counts as behaviour. Draws come from one helper
 * whose defaults form a valid draw, so a case spells out just what it is about. The order in which
 * validation rules run, the order of numbers within an area and the order of equal draws after
 * sorting are all pinned here.
 */
#include "core/rules/Draw.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The defaults pass validateDraw when combined with a valid issue. Later tests rely on them, for
// example by comparing a draw on 2026-12-04 with one that keeps the default date.
Draw makeDraw(const QString &issue, const QString &date = u"2026-12-05"_s,
              QList<int> front = {3, 8, 15, 22, 31}, QList<int> back = {4, 11},
              const QString &source = {})
{
    return {issue, date, std::move(front), std::move(back), source};
}

QStringList issuesOf(const QList<Draw> &draws)
{
    QStringList issues;
    for (const Draw &draw : draws) {
        issues.append(draw.issue);
    }
    return issues;
}

} // namespace

TEST(DrawDate, NormalisesAcceptedForms)
{
    // Dash, slash and dot all separate the parts, and one-digit months and days are padded. Outer
    // blanks go too, including U+FEFF, which QString::trimmed does not count as a space. 2000 is a
    // leap year because it divides by 400. A year below 1000 comes out without its leading zero.
    const QList<std::pair<QString, QString>> cases = {
        {u"2026/12/5"_s, u"2026-12-05"_s},
        {u" 2026.1.05 "_s, u"2026-01-05"_s},
        {u"\u30002026-1-1\uFEFF"_s, u"2026-01-01"_s},
        {u"2024-02-29"_s, u"2024-02-29"_s},
        {u"2000-02-29"_s, u"2000-02-29"_s},
        {u"2026-12-31"_s, u"2026-12-31"_s},
        {u"0999-01-01"_s, u"999-01-01"_s},
        {u"0100-03-01"_s, u"100-03-01"_s},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(normalizeDrawDate(input), expected) << input.toStdString();
    }
}

TEST(DrawDate, RejectsBadDatesWithTheirMessage)
{
    const QString shape = u"开奖日期必须为 YYYY-MM-DD"_s;
    const QString invalid = u"开奖日期无效"_s;
    // The shape is judged before the calendar. A three-digit month such as 123 therefore gives the
    // shape message, while 13 fits the shape and fails as a date. Full-width digits fail the
    // shape, so a test with QChar::isDigit, which accepts them, would not do. 1900 is no leap
    // year, since it divides by 100 but not by 400. Years 0000 and 0099 are refused, while 0100 is
    // accepted in the test above.
    const QList<std::pair<QString, QString>> cases = {
        {u"26-12-05"_s, shape},
        {u"2026-12-05 20:30"_s, shape},
        {u"2026-12-05T00:00:00Z"_s, shape},
        {u""_s, shape},
        {u"2026-123-01"_s, shape},
        {u"2026--01"_s, shape},
        {u"2026-01-01-01"_s, shape},
        {u"２０２６-01-01"_s, shape},
        {u"2026-1a-01"_s, shape},
        {u"2026-13-01"_s, invalid},
        {u"2026-00-10"_s, invalid},
        {u"2026-01-00"_s, invalid},
        {u"2026-04-31"_s, invalid},
        {u"2025-02-29"_s, invalid},
        {u"1900-02-29"_s, invalid},
        {u"0099-01-01"_s, invalid},
        {u"0000-01-01"_s, invalid},
    };
    for (const auto &[input, message] : cases) {
        EXPECT_EQ(thrownMessage([&] { normalizeDrawDate(input); }), message) << input.toStdString();
    }
}

TEST(NumberCell, ReadsOneOrTwoAsciiDigits)
{
    // Reading a cell does not check the range of an area: 0 and 99 are returned as they are, and
    // it is validateDraw that refuses numbers outside the area. The outer blanks removed include a
    // no-break space and a tab.
    const QList<std::pair<QString, int>> cases = {
        {u"5"_s, 5}, {u" 05 "_s, 5}, {u"\u00A035\t"_s, 35}, {u"0"_s, 0}, {u"99"_s, 99}};
    for (const auto &[cell, value] : cases) {
        EXPECT_EQ(parseNumberCell(cell, u"??1"_s), value) << cell.toStdString();
    }
}

TEST(NumberCell, RejectsAnythingElseWithTheLabel)
{
    // Signs, decimals, hex, inner spaces and a third digit are all refused, which a general number
    // parser would partly let through. The label passed in opens the message, so the caller
    // decides how the cell is named to the user.
    const QStringList cells = {u"5.0"_s, u"-5"_s,  u"+5"_s,  u"１"_s, u""_s,
                               u"  "_s,  u"100"_s, u"0x5"_s, u"5 5"_s};
    for (const QString &cell : cells) {
        EXPECT_EQ(thrownMessage([&] { parseNumberCell(cell, u"??3"_s); }), u"??3不是整整"_s)
            << cell.toStdString();
    }
}

TEST(DrawValidation, RulesInOrder)
{
    struct Case
    {
        Draw draw;
        QString message; // empty: valid
    };
    // The order is issue, date, front count and duplicates, front range, back count and
    // duplicates, back range. {1, 1, 2, 3, 40} breaks two front rules and reports the duplicate,
    // not the 40. {3, 5, 7, 9, 36} with an empty back area reports the front range, because the
    // back area has not been looked at yet. Numbers in descending order are valid.
    const QList<Case> cases = {
        {makeDraw(u"26139"_s), {}},
        {makeDraw(u" 26139 "_s), {}},
        {makeDraw(u"1234567"_s), {}},
        {makeDraw(u"26139"_s, u"2026/12/5"_s), {}},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {31, 22, 15, 8, 3}, {11, 4}), {}},
        {makeDraw(u"2613"_s), u"期号应为5至7位数字"_s},
        {makeDraw(u"26139a"_s), u"期号应为5至7位数字"_s},
        {makeDraw(u"12345678"_s), u"期号应为5至7位数字"_s},
        {makeDraw(u"２６１３９"_s), u"期号应为5至7位数字"_s},
        {makeDraw(u""_s), u"期号应为5至7位数字"_s},
        // The first failing rule wins.
        {makeDraw(u"2613"_s, u"bad"_s, {1}, {}), u"期号应为5至7位数字"_s},
        {makeDraw(u"26139"_s, u"2026-02-30"_s, {1}, {}), u"开奖日期无效"_s},
        {makeDraw(u"26139"_s, u"26-12-05"_s), u"开奖日期必须为 YYYY-MM-DD"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {3, 3, 5, 7, 9}), u"26139 前区必须为5个不重复码"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 1, 2, 3, 40}), u"26139 前区必须为5个不重复码"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4}), u"26139 前区必须为5个不重复码"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4, 5, 6}),
         u"26139 前区必须为5个不重复码"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {0, 3, 5, 7, 9}), u"26139 前区号码超出 01?35"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {3, 5, 7, 9, 36}, {}),
         u"26139 前区号码超出 01?35"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4, 5}, {7}),
         u"26139 后区必须为2个不重复码"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4, 5}, {7, 7}),
         u"26139 后区必须为2个不重复码"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4, 5}, {12, 13}),
         u"26139 后区号码超出 01?12"_s},
        {makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4, 5}, {0, 1}),
         u"26139 后区号码超出 01?12"_s},
        // The issue is quoted as held, untrimmed.
        {makeDraw(u" 26139 "_s, u"2026-12-05"_s, {3, 3, 5, 7, 9}),
         u" 26139  前区必须为5个不重复码"_s},
    };
    for (const Case &c : cases) {
        // Valid cases have an empty expected message, so they pass only if nothing is thrown.
        EXPECT_EQ(thrownMessage([&] { validateDraw(c.draw); }), c.message)
            << c.draw.issue.toStdString() << " " << c.draw.date.toStdString();
    }
}

TEST(DrawValidation, DoesNotRewriteTheDate)
{
    // A date in an accepted but unnormalised form passes validation, and the draw still holds
    // 2026/12/5 afterwards. A caller that needs 2026-12-05 has to call normalizeDrawDate itself.
    const Draw draw = makeDraw(u"26139"_s, u"2026/12/5"_s);
    const Draw copy = draw;
    validateDraw(draw);
    EXPECT_EQ(draw, copy);
}

TEST(SameDraw, ComparesIdentityButNotSource)
{
    const Draw draw = makeDraw(u"26139"_s, u"2026-12-05"_s, {3, 8, 15, 22, 31}, {4, 11}, u"a"_s);
    EXPECT_TRUE(
        sameDraw(draw, makeDraw(u"26139"_s, u"2026-12-05"_s, {3, 8, 15, 22, 31}, {4, 11}, u"b"_s)));
    // The order of the numbers counts: 8, 3 and 3, 8 are the same set but not the same draw. Lists
    // have to be brought into one order before they are compared.
    EXPECT_FALSE(sameDraw(draw, makeDraw(u"26139"_s, u"2026-12-05"_s, {8, 3, 15, 22, 31})));
    EXPECT_FALSE(
        sameDraw(draw, makeDraw(u"26139"_s, u"2026-12-05"_s, {3, 8, 15, 22, 31}, {11, 4})));
    EXPECT_FALSE(sameDraw(draw, makeDraw(u"26139"_s, u"2026-12-06"_s)));
    EXPECT_FALSE(sameDraw(draw, makeDraw(u"26138"_s)));
}

TEST(ClassifyDraws, SortsIncomingAgainstExistingOnly)
{
    const QList<Draw> existing = {
        makeDraw(u"26139"_s),
        makeDraw(u"26138"_s, u"2026-12-03"_s, {1, 2, 3, 4, 5}, {1, 2}),
        // A repeated issue: the later entry is the one compared with.
        makeDraw(u"26138"_s, u"2026-12-03"_s, {1, 2, 3, 4, 6}, {1, 2}),
    };
    const Draw identical =
        makeDraw(u"26139"_s, u"2026-12-05"_s, {3, 8, 15, 22, 31}, {4, 11}, u"x"_s);
    const Draw matchesLater = makeDraw(u"26138"_s, u"2026-12-03"_s, {1, 2, 3, 4, 6}, {1, 2});
    // Same issue and date as the first existing draw, with one front number changed from 31 to 32,
    // which is enough for a conflict.
    const Draw conflict = makeDraw(u"26139"_s, u"2026-12-05"_s, {3, 8, 15, 22, 32});
    // Both new draws carry issue 26140 with different numbers. They still end up as two additions,
    // because incoming draws are not checked against each other; a caller that needs unique issues
    // must see to that separately.
    const Draw newA = makeDraw(u"26140"_s, u"2026-12-08"_s, {1, 2, 3, 4, 5});
    const Draw newB = makeDraw(u"26140"_s, u"2026-12-08"_s, {6, 7, 8, 9, 10});

    // The kinds are interleaved on purpose, so the checks below also show that each result list
    // keeps the incoming order.
    const DrawClassification result =
        classifyDraws({newA, identical, conflict, matchesLater, newB}, existing);

    EXPECT_EQ(result.additions, (QList<Draw> {newA, newB}));
    EXPECT_EQ(result.identical, (QList<Draw> {identical, matchesLater}));
    ASSERT_EQ(result.conflicts.size(), 1);
    EXPECT_EQ(result.conflicts[0].incoming, conflict);
    EXPECT_EQ(result.conflicts[0].existing, existing[0]);
}

TEST(ClassifyDraws, EverythingIsNewAgainstAnEmptyList)
{
    const QList<Draw> incoming = {makeDraw(u"26139"_s), makeDraw(u"26138"_s)};
    const DrawClassification result = classifyDraws(incoming, {});
    EXPECT_EQ(result.additions, incoming);
    EXPECT_TRUE(result.identical.isEmpty());
    EXPECT_TRUE(result.conflicts.isEmpty());
}

TEST(CanonicalOrder, DateThenIssueDescendingAsText)
{
    QList<Draw> draws = {
        makeDraw(u"10000"_s, u"2026-01-01"_s), makeDraw(u"26001"_s, u"2025-12-31"_s),
        makeDraw(u"9999"_s, u"2026-01-01"_s),  makeDraw(u"26139"_s, u"2026-12-05"_s),
        makeDraw(u"26002"_s, u"2026-01-01"_s),
    };
    // The newest date comes first, so 26001 from 2025 goes last although its issue is above 10000.
    // Within 2026-01-01 the issues compare as text from high to low: 9999, 26002, 10000, since '9'
    // > '2' > '1'.
    sortDraws(draws);
    EXPECT_EQ(issuesOf(draws),
              (QStringList {u"26139"_s, u"9999"_s, u"26002"_s, u"10000"_s, u"26001"_s}));

    // A negative result puts the first argument earlier in the list. The date outweighs the issue:
    // 26139 of 2026-12-04 sorts after 26100 of 2026-12-05. Numbers take no part, so a draw with
    // the single front number 1 still compares equal.
    EXPECT_LT(compareDraws(makeDraw(u"26140"_s), makeDraw(u"26139"_s)), 0);
    EXPECT_GT(compareDraws(makeDraw(u"26139"_s, u"2026-12-04"_s), makeDraw(u"26100"_s)), 0);
    EXPECT_EQ(compareDraws(makeDraw(u"26139"_s), makeDraw(u"26139"_s, u"2026-12-05"_s, {1})), 0);
}

TEST(CanonicalOrder, SortIsStable)
{
    // The two draws of 26139 compare equal and differ only in source. The later 26140 between them
    // must move to the front without swapping them, which std::sort would not guarantee.
    QList<Draw> draws = {
        makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4, 5}, {1, 2}, u"first"_s),
        makeDraw(u"26140"_s, u"2026-12-08"_s),
        makeDraw(u"26139"_s, u"2026-12-05"_s, {1, 2, 3, 4, 5}, {1, 2}, u"second"_s),
    };
    sortDraws(draws);
    EXPECT_EQ(draws[1].source, u"first"_s);
    EXPECT_EQ(draws[2].source, u"second"_s);
}

TEST(TwoDigit, PadsToTwoCharacters)
{
    EXPECT_EQ(twoDigit(7), u"07"_s);
    EXPECT_EQ(twoDigit(0), u"00"_s);
    EXPECT_EQ(twoDigit(12), u"12"_s);
    EXPECT_EQ(twoDigit(35), u"35"_s);
    // Two is the least width, not a limit: longer numbers are not cut.
    EXPECT_EQ(twoDigit(100), u"100"_s);
}
