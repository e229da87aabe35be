#include "tests/ui/UiTestSupport.h"

#include "ui/widgets/ColumnFit.h"

#include <QFont>
#include <QFontMetrics>

namespace {

struct FitCase
{
    const char *name;
    QList<ColumnNeed> needs;
    int available;
    QList<int> widths;
};

void PrintTo(const FitCase &c, std::ostream *out)
{
    *out << c.name;
}

class ColumnWidths : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(ColumnWidths, FitTheAvailableWidth)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(fitColumnWidths(c.needs, c.available), c.widths);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnFit, ColumnWidths,
    ::testing::Values(
        // Room enough: the natural widths, the last column taking what is left.
        FitCase {"room", {{80, 60}, {100, 100}, {50, 40}}, 300, {80, 100, 120}},
        FitCase {"exact", {{80, 60}, {100, 100}, {50, 40}}, 230, {80, 100, 50}},
        // Too narrow: the column that can give most goes to its least width first, and what
        // that frees beyond the need goes to the last column that kept its width.
        FitCase {"one gives", {{80, 70}, {120, 60}, {50, 40}}, 220, {80, 60, 80}},
        FitCase {"two give", {{80, 50}, {120, 60}, {50, 40}}, 170, {50, 60, 60}},
        FitCase {"the last gives", {{100, 100}, {50, 20}}, 130, {110, 20}},
        // An elastic column gives first, only what is needed; then the others as ever.
        FitCase {"elastic", {{80, 60}, {300, 120, true}, {50, 50}}, 300, {80, 170, 50}},
        FitCase {"elastic and one", {{80, 60}, {300, 120, true}, {50, 50}}, 240, {60, 130, 50}},
        // Even the least widths do not fit: the table scrolls sideways.
        FitCase {"scrolls", {{80, 50}, {120, 60}, {50, 40}}, 100, {50, 60, 40}},
        FitCase {"none", {}, 100, {}}));

using ColumnFitTest = UiTest;

TEST_F(ColumnFitTest, AHeaderBreaksEvenlyBetweenWords)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const auto width = [&](const char16_t *text) {
        return metrics.horizontalAdvance(QString::fromUtf16(text));
    };
    // Between the two-character words of a Chinese header, as evenly as they allow.
    EXPECT_EQ(brokenInTwo(metrics, QStringLiteral("前区和值")), QStringLiteral("前区\n和值"));
    EXPECT_EQ(twoLineWidth(metrics, QStringLiteral("策略中奖注数")), width(u"策略中奖"));
    EXPECT_EQ(headerBreaks(QStringLiteral("策略中奖注数")), (QList<qsizetype> {2, 4}));
    EXPECT_EQ(headerBreaks(QStringLiteral("区间最大遗漏")), (QList<qsizetype> {2, 4}));
    // A word of three ends in its measure; two characters are one word: none breaks.
    for (const char16_t *whole : {u"奇偶比", u"连号对", u"重号数", u"跨度", u"期号"}) {
        EXPECT_TRUE(headerBreaks(QString::fromUtf16(whole)).isEmpty());
        EXPECT_EQ(twoLineWidth(metrics, QString::fromUtf16(whole)), width(whole));
    }
    // At the space of a Latin text; a number does not break.
    EXPECT_EQ(brokenInTwo(metrics, QStringLiteral("HTTP status")), QStringLiteral("HTTP\nstatus"));
    EXPECT_EQ(twoLineWidth(metrics, QStringLiteral("26139")), width(u"26139"));
}

} // namespace
