#include "core/csv/PackedDraws.h"
#include "tests/support/DrawSeries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The far ends of what the draw rules let through: five and seven digits with leading zeros,
// the largest issue, the first and last years, the last day of a month, the largest numbers.
const QList<Draw> kEdges {
    makeDraw("00001", "1000-01-01", {1, 2, 3, 4, 5}, {1, 2}, "f.csv"),
    makeDraw("026139", "2026-12-31", {3, 13, 17, 29, 32}, {4, 5}, "f.csv"),
    makeDraw("0000000", "2024-02-29", {31, 32, 33, 34, 35}, {11, 12}, "f.csv"),
    makeDraw("9999999", "9999-12-31", {7, 14, 21, 28, 35}, {1, 12}, "f.csv"),
    makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5}, "f.csv"),
};

// A valid draw packed the way the readers pack a row.
PackedDraw packedDraw(const Draw &d)
{
    DrawDate date;
    EXPECT_TRUE(drawDateProblem(d.date, &date).isNull()) << d.date.toStdString();
    PackedDraw packed {packIssue(d.issue), packDate(date), {}, {}};
    // Bounded for the compiler, which cannot see that a valid draw fits and warns of an overflow.
    std::copy_n(d.front.begin(), std::min<qsizetype>(d.front.size(), packed.front.size()),
                packed.front.begin());
    std::copy_n(d.back.begin(), std::min<qsizetype>(d.back.size(), packed.back.size()),
                packed.back.begin());
    return packed;
}

TEST(PackedDraws, GiveBackEveryDrawAsItWasAppended)
{
    PackedDraws packed(QStringLiteral("f.csv"));
    for (const Draw &d : kEdges)
        packed.append(packedDraw(d));

    EXPECT_EQ(packed.toList(), kEdges);
    ASSERT_EQ(packed.size(), kEdges.size());
    for (qsizetype i = 0; i < kEdges.size(); ++i)
        EXPECT_EQ(packed.at(i), kEdges.at(i)) << i;
    QList<Draw> iterated;
    for (const Draw &d : packed)
        iterated.append(d);
    EXPECT_EQ(iterated, kEdges);
}

TEST(PackedDraws, KeepIssuesOfOtherLengthsApart)
{
    EXPECT_NE(packIssue(u"026139"), packIssue(u"26139"));
    EXPECT_NE(packIssue(u"0026139"), packIssue(u"026139"));
    for (const char16_t *issue : {u"00000", u"026139", u"9999999"})
        EXPECT_EQ(issueText(packIssue(issue)), QString::fromUtf16(issue));
}

TEST(PackedDraws, EmptyListReadsAsNoDraws)
{
    const PackedDraws packed(QStringLiteral("CSV??"));
    EXPECT_TRUE(packed.isEmpty());
    EXPECT_TRUE(packed.toList().isEmpty());
    EXPECT_EQ(packed.begin(), packed.end());
}

} // namespace
