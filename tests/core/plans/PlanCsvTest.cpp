/*
 * Checks the CSV export of a plan: a byte order mark, a header, then one line per ticket, joined
 * by bare line feeds with none at the end.
 */
#include "core/plans/PlanCsv.h"

#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

TEST(PlanCsv, TwoTicketsGiveThreeLinesAfterTheByteOrderMark)
{
    Plan plan;
    plan.tickets = {{{3, 8, 15, 22, 31}, {4, 11}}, {{1, 2, 3, 4, 5}, {1, 12}}};
    const QByteArray bytes = planCsvText(plan).toUtf8();
    // The literal is split after \xbf because a hex escape takes in every hex digit that follows,
    // and the f of front1 is one.
    EXPECT_EQ(bytes, QByteArray("\xef\xbb\xbf"
                                "front1,front2,front3,front4,front5,back1,back2\n"
                                "3,8,15,22,31,4,11\n"
                                "1,2,3,4,5,1,12"));
    EXPECT_FALSE(bytes.contains('\r'));
}

TEST(PlanCsv, APlanWithoutTicketsIsTheHeaderAlone)
{
    EXPECT_EQ(planCsvText({}),
              QStringLiteral("\uFEFFfront1,front2,front3,front4,front5,back1,back2"));
    EXPECT_EQ(planCsvMediaType(), QStringLiteral("text/csv;charset=utf-8"));
}

TEST(PlanCsv, NumbersArePlainDecimals)
{
    EXPECT_EQ(numbersCsv({3, 8, 15}), QStringLiteral("3,8,15"));
    EXPECT_EQ(numbersCsv({}), QString());
}
