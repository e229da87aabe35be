#pragma once

#include "core/rules/Draw.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The rows the draw database page shows of the stored draws: the five-year window of its
// reference time, the window's issue gaps, the search matches and the page of rows shown.

inline constexpr int kHistoryPageRows = 30;

struct HistoryWindowRows
{
    QString start; // "YYYY-MM-DD", five years before the reference date
    QString end; // the reference date
    QList<Draw> draws; // inside the window, canonical order
    QStringList gaps; // missing issues within each issue year of the window, ascending
};

HistoryWindowRows historyWindowRows(const QList<Draw> &stored, const QDateTime &reference);

// Whether the draw's issue or date contains text, or one of its seven numbers written with two
// digits equals it. text is trimmed and not empty.
bool matchesHistorySearch(const Draw &draw, const QString &text);

// The draws matching the search, in their order; the search is trimmed first and an empty one
// matches every draw.
QList<Draw> searchHistory(const QList<Draw> &draws, const QString &search);

struct HistoryRowPage
{
    int page = 1; // counted from 1, within 1..pageCount
    int pageCount = 1;
    QList<Draw> rows; // at most kHistoryPageRows

    bool hasPrevious() const { return page > 1; }
    bool hasNext() const { return page < pageCount; }
};

// The rows of the wanted page; a page beyond the last becomes the last, one before the first the
// first. There is always at least one page, empty when nothing matches.
HistoryRowPage historyRowPage(const QList<Draw> &matches, int wanted);
