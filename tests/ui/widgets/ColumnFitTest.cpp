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

TEST_F(ColumnFitTest, AHeaderBreaksEvenlyWhereItsScriptAllows)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const auto width = [&](const char16_t *text) {
        return metrics.horizontalAdvance(QString::fromUtf16(text));
    };
    // Between any two Chinese characters: three and three.
    EXPECT_EQ(twoLineWidth(metrics, QStringLiteral("策略中奖注数")), width(u"策略中"));
    EXPECT_EQ(twoLineWidth(metrics, QStringLiteral("前区和值")), width(u"前区"));
    // At the space of a Latin text; a number does not break.
    EXPECT_EQ(twoLineWidth(metrics, QStringLiteral("HTTP status")), width(u"status"));
    EXPECT_EQ(twoLineWidth(metrics, QStringLiteral("26139")), width(u"26139"));
}

} // namespace
