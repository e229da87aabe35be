/*
 * Pins the local-time text for UTC timestamps under fixed zones, so the results do not depend on
 * the machine's own zone.
 */
#include "core/DateTimeText.h"

#include "tests/support/LocalZone.h"
#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

TEST(DateTimeText, LocalTimeWithoutLeadingZerosInMonthAndDay)
{
    // In POSIX zone text a minus lies east of UTC, so this is UTC+8. Milliseconds are cut, not
    // rounded: 00.999 stays 00.
    const LocalZone zone("CST-8");
    const auto at = [](const char *iso) {
        return localDateTimeText(
            QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs));
    };
    EXPECT_EQ(at("2026-03-07T01:05:00.999Z"), QStringLiteral("2026/3/7 09:05:00"));
    EXPECT_EQ(at("2026-12-19T13:45:12.345Z"), QStringLiteral("2026/12/19 21:45:12"));
    EXPECT_EQ(at("2026-12-31T16:00:00.000Z"), QStringLiteral("2027/1/1 00:00:00"));
}

TEST(DateTimeText, StoredTimestamps)
{
    const LocalZone zone("UTC0");
    EXPECT_EQ(storedTimeText(QStringLiteral("2026-12-19T13:45:12.345Z")),
              QStringLiteral("2026/12/19 13:45:12"));
    // Text that is no timestamp comes back unchanged, and an empty one stays empty.
    EXPECT_EQ(storedTimeText(QStringLiteral("不是时间")), QStringLiteral("不是时间"));
    EXPECT_EQ(storedTimeText(QString()), QString());
}
