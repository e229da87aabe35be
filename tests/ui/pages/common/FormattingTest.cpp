/*
 * Pins the exact text that the shared formatting helpers return for decimal numbers, yuan amounts
 * and local date-times. One parameterized test runs the decimals over a table of value, places and
 * expected text; the other two helpers get plain tests of their own.
 */
#include "ui/pages/common/Formatting.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

struct DecimalCase
{
    double value;
    int places;
    const char *expected;
};

class Decimal : public ::testing::TestWithParam<DecimalCase>
{
};

TEST_P(Decimal, RoundsHalfAwayFromZeroFromTheExactValue)
{
    const DecimalCase &c = GetParam();
    EXPECT_EQ(decimalText(c.value, c.places).toStdString(), c.expected);
}

// Values whose last decimal is a 5 come in two kinds: 0.125 is held exactly by a double and rounds
// away from zero, while 1.005 is stored a little lower and so rounds down.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decimal,
    ::testing::Values(DecimalCase {0, 2, "0.00"}, DecimalCase {12, 2, "12.00"},
                      DecimalCase {0.125, 2, "0.13"}, // exactly half: away from zero
                      DecimalCase {-0.125, 2, "-0.13"}, DecimalCase {0.375, 2, "0.38"},
                      DecimalCase {2.5, 0, "3"}, DecimalCase {-2.5, 0, "-3"},
                      DecimalCase {1.005, 2, "1.00"}, // stored as 1.00499999999999989…
                      DecimalCase {2.675, 2, "2.67"}, // stored as 2.67499999999999982…
                      DecimalCase {0.045, 2, "0.04"}, // stored as 0.04499999999999999…
                      DecimalCase {9.995, 2, "9.99"}, // stored as 9.99499999999999922…
                      DecimalCase {9.996, 2, "10.00"}, DecimalCase {99.5, 0, "100"},
                      DecimalCase {1.0 / 3.0, 2, "0.33"}, DecimalCase {2.0 / 3.0, 1, "0.7"},
                      DecimalCase {14.285714285714286, 2, "14.29"},
                      DecimalCase {-0.004, 2, "0.00"}, // no minus on a zero
                      DecimalCase {1e-300, 2, "0.00"},
                      DecimalCase {123456789.125, 2, "123456789.13"}));

TEST(Money, IsTheYuanSignAndTheNumber)
{
    EXPECT_EQ(yuanText(0), QStringLiteral("¥ 0"));
    // The amount stays ungrouped: five digits get no thousands separator.
    EXPECT_EQ(yuanText(15840), QStringLiteral("¥ 15840"));
}

TEST(LocalDateTime, MonthAndDayWithoutLeadingZeros)
{
    // A QDateTime built without a zone is in local time, so the expected text is the same whatever
    // zone the test runs in.
    const QDateTime local(QDate(2026, 3, 7), QTime(9, 5, 0));
    EXPECT_EQ(localDateTimeText(local), QStringLiteral("2026/3/7 09:05:00"));
    const QDateTime december(QDate(2026, 12, 19), QTime(21, 45, 12));
    EXPECT_EQ(localDateTimeText(december), QStringLiteral("2026/12/19 21:45:12"));
}

} // namespace
