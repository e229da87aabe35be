#pragma once

#include "tests/support/DrawSeries.h"

#include <QDate>
#include <QList>

#include <algorithm>

// n draws, newest first: the issues run from 26001 (oldest) to 26000 + n, two days apart. The
// front numbers of draw i (0 = oldest) are i % 5 + 1 and 6 to 9, so 1..5 take turns and 6..9 are
// in every draw; the back numbers are 1 and i % 6 + 2.
inline QList<Draw> trendHistory(int n)
{
    return drawSeries(n,
                      {.newestIssue = 26000 + n,
                       .newestDate = QDate(2026, 1, 1).addDays(2 * (n - 1)),
                       .daysApart = 2},
                      [n](int newest) {
                          const int i = n - 1 - newest;
                          QList<int> front {i % 5 + 1, 6, 7, 8, 9};
                          std::sort(front.begin(), front.end());
                          return Ticket {front, {1, i % 6 + 2}};
                      });
}
