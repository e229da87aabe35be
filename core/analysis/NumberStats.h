#pragma once

#include "core/analysis/DrawArea.h"

#include <QList>

// Frequency and omission of one number over a list of draws.
struct NumberStat
{
    int number = 0;
    int count = 0;
    double frequency = 0; // count / list length, a fraction in 0..1
    int omission = 0; // draws at the start of the list before the first one holding the number
    int maxOmission = 0; // longest run of list entries without the number

    friend bool operator==(const NumberStat &, const NumberStat &) = default;
};

// One record per number of the area, ascending. The list is taken in the caller's order:
// "current" means at its start, so pass it newest first.
QList<NumberStat> numberStats(const QList<Draw> &draws, DrawArea area);
