/*
 * Checks how text typed into the condition fields becomes the constraints that generateTickets
 * receives. entryNumber parses one field, constraintsFrom joins the fields with the marked
 * numbers, and conditionSummary words the same entries for display. Conversion does not enforce
 * ranges: a bad value passes through and surfaces as the exception from generateTickets.
 */
#include "core/plans/ConditionEntries.h"

#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ConditionEntries, EntryNumbers)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    // The whole text, apart from outer blanks, must be a finite decimal number. A leading minus is
    // accepted but a leading plus is not, and 1e999 is refused because it overflows a double.
    const Case cases[] = {
        {"5", 5},
        {" 1.5 ", 1.5},
        {".5", 0.5},
        {"1.", 1},
        {"-3", -3},
        {"1e2", 100},
        {"2.5E-1", 0.25},
        {"007", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"+3", std::nullopt},
        {"abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", std::nullopt},
        {"1,5", std::nullopt},
        {"\xef\xbc\x95", std::nullopt}, // a full-width five
    };
    for (const Case &c : cases)
        EXPECT_EQ(entryNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ConditionEntries, TheDefaultsAreTheGeneratorsDefaults)
{
    // Untouched entries must give the same count as default-built constraints, so the two sets of
    // defaults have to change together.
    const GenerationConstraints constraints = constraintsFrom({}, {}, {});
    const GenerationConstraints defaults;
    EXPECT_EQ(constraints.count, defaults.count);
    EXPECT_EQ(constraints.oddMin, 1);
    EXPECT_EQ(constraints.oddMax, 4);
    EXPECT_EQ(constraints.sumMin, 60);
    EXPECT_EQ(constraints.sumMax, 130);
    EXPECT_EQ(constraints.maxConsecutive, 2);
    EXPECT_TRUE(constraints.requiredFront.isEmpty());
}

TEST(ConditionEntries, MarksAndTypedValuesPassUnchanged)
{
    ConditionEntries entries;
    entries.oddMax = QStringLiteral("7"); // beyond the step bounds: passed on as typed
    entries.sumMin = QStringLiteral("1.5");
    const GenerationConstraints constraints =
        constraintsFrom(entries, {{9, 3}, {20}}, {{}, {12, 1}});
    EXPECT_EQ(constraints.oddMax, 7);
    EXPECT_EQ(constraints.sumMin, 1.5);
    EXPECT_EQ(constraints.requiredFront, QList<int>({9, 3}));
    EXPECT_EQ(constraints.excludedFront, QList<int>({20}));
    EXPECT_TRUE(constraints.requiredBack.isEmpty());
    EXPECT_EQ(constraints.excludedBack, QList<int>({12, 1}));
}

TEST(ConditionEntries, EmptyEntriesReachTheGeneratorAsItExpects)
{
    ConditionEntries entries;
    entries.count.clear();
    // NaN is unequal even to itself, so EXPECT_EQ could not check this. It is also neither below 1
    // nor above 100, so the generator cannot rely on those two comparisons alone to refuse it.
    EXPECT_TRUE(std::isnan(constraintsFrom(entries, {}, {}).count));
    EXPECT_EQ(thrownMessage([&] { generateTickets(constraintsFrom(entries, {}, {})); }),
              QStringLiteral("生成注数需在1?100之间"));

    // Restores the count, leaving the crossed odd bounds as the one invalid entry to report.
    entries = {};
    entries.oddMax.clear(); // counts as 0, below oddMin 1
    EXPECT_EQ(constraintsFrom(entries, {}, {}).oddMax, 0);
    EXPECT_EQ(thrownMessage([&] { generateTickets(constraintsFrom(entries, {}, {})); }),
              QStringLiteral("条件上下限设置不合法"));
}

TEST(ConditionEntries, SummaryShowsTheValuesAsEntered)
{
    EXPECT_EQ(conditionSummary({}),
              QStringLiteral("生成 5 注；每注前区奇数 1—4 个；前区 5 个号码之和为 60—130；"
                             "连续号码最多 2 个。"));
    ConditionEntries entries;
    // Outer blanks are trimmed, but the text is shown rather than the parsed number: 1.50 keeps
    // its zero and the cleared sumMax leaves nothing after the dash.
    entries.count = QStringLiteral(" 10 ");
    entries.sumMax.clear();
    entries.maxConsecutive = QStringLiteral("1.50");
    EXPECT_EQ(conditionSummary(entries),
              QStringLiteral("生成 10 注；每注前区奇数 1—4 个；前区 5 个号码之和为 60—；"
                             "连续号码最多 1.50 个。"));
}
