#pragma once

#include "core/plans/Plan.h"

#include <QList>
#include <QString>

// Numbers as plain decimals joined by ",": "3,8,15".
QString numbersCsv(const QList<int> &numbers);

// A plan's tickets as the CSV text of its export: the byte-order mark, the header
// "front1,…,back2", then one line per ticket in plan order, lines joined by a single line feed
// and none after the last.
QString planCsvText(const Plan &plan);

// The media type the export is saved with.
QString planCsvMediaType();
