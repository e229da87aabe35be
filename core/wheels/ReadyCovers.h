#pragma once

#include "core/wheels/CoverSpec.h"

#include <QByteArray>
#include <QList>

#include <span>

// Covers found once by a long search (the tool vardelo-wheel-table writes ReadyCoverTable.cpp),
// kept as text: five letters a block, 'a' for position 0 up to 't' for 19.
struct ReadyCoverEntry
{
    int v;
    int m;
    int t;
    int greedySize; // what the plain greedy cover needs for the case
    const char *blocks;
};

std::span<const ReadyCoverEntry> readyCoverEntries();

QByteArray encodeBlocks(const QList<quint32> &blocks);
// Empty when the text is no whole number of blocks of five distinct letters.
QList<quint32> decodeBlocks(const char *text);

// The case's ready cover, proven again here: empty when the table has none, or when its cover
// does not hold or is larger than the greedy one.
QList<quint32> readyCover(const CoverSpec &spec);
