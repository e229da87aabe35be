#include "core/rules/SalesClose.h"

#include "tests/support/LocalZone.h"
#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

namespace {

// Zones on both sides of Beijing time and of UTC: the rule must not move with any of them.
constexpr const char *kZones[] = {"UTC0", "CST-8", "PST8", "TOT-13"};

Draw drawOn(const char *date)
{
    return {QStringLiteral("26135"), QString::fromLatin1(date), {1, 8, 20, 24, 33}, {3, 4}, {}};
}

struct CountCase
{
    const char *createdAt;
    const char *date;
    bool counts;
};

TEST(SalesClose, IsEightInTheEveningBeijingTimeOnTheDrawsDateInEveryZone)
{
    for (const char *name : kZones) {
        LocalZone zone(name);
        EXPECT_EQ(salesCloseOf(drawOn("2026-11-25")),
                  QDateTime(QDate(2026, 11, 25), QTime(12, 0), Qt::UTC))
            << name;
        EXPECT_EQ(salesCloseOf(drawOn("2026/1/5")),
                  QDateTime(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC))
            << name;
        EXPECT_FALSE(salesCloseOf(drawOn("2026-13-01")).isValid()) << name;
    }
}

TEST(SalesClose, ADrawCountsForAPlanMadeBeforeItsSalesClosed)
{
    const CountCase cases[] = {
        // The last moment before 20:00 in Beijing, and that moment itself.
        {"2026-11-25T11:59:59.999Z", "2026-11-25", true},
        {"2026-11-25T12:00:00.000Z", "2026-11-25", false},
        {"2026-11-25T19:59:59.999+08:00", "2026-11-25", true},
        {"2026-11-25T20:00:00.000+08:00", "2026-11-25", false},
        // The evening of 23 November in Los Angeles: 26134 was drawn that morning there.
        {"2026-11-24T07:30:00.000Z", "2026-11-23", false},
        {"2026-11-24T07:30:00.000Z", "2026-11-25", true},
        // After the evening's sales closed, before midnight in Beijing.
        {"2026-11-25T15:30:00.000Z", "2026-11-25", false},
        {"2026-11-25T15:30:00.000Z", "2026-11-27", true},
        // When the plan was made, or the draw's day, is not known: nothing counts.
        {"gestern", "2026-11-25", false},
        {"", "2026-11-25", false},
        {"2026-11-20T00:00:00.000Z", "2026-13-01", false},
    };
    for (const char *name : kZones) {
        LocalZone zone(name);
        for (const CountCase &c : cases) {
            EXPECT_EQ(drawCountsForPlan(drawOn(c.date), QString::fromLatin1(c.createdAt)), c.counts)
                << name << ' ' << c.createdAt << ' ' << c.date;
        }
    }
}

} // namespace
