#pragma once

#include "core/analysis/DrawArea.h"
#include "core/analysis/TrendChart.h"

#include <QStringList>

#include <QPoint>
#include <QRect>
#include <QSize>

// One cell of the grid: a header cell, a row of the chart or one of the four footer rows.
struct TrendCell
{
    enum class Part { None, Header, Body, Footer };
    Part part = Part::None;
    int row = -1; // Body: the row as shown (after the order); Footer: 0..3
    int column = -1; // -1: the issue column; otherwise the number's index (number - 1)

    friend bool operator==(const TrendCell &, const TrendCell &) = default;
};

// Where the trend grid's cells lie: the issue column on the left and the header on top stay in
// place, the rows scroll between the header and the four footer rows, the number columns scroll
// sideways. Plain geometry of a chart of rowCount rows of one area, in a view of some height
// scrolled by some offset.
struct TrendGridLayout
{
    static constexpr int kIssueWidth = 66;
    static constexpr int kHeaderHeight = 44;
    static constexpr int kZoneCaptionHeight = 18;
    static constexpr int kRowHeight = 24;
    static constexpr int kFooterRows = 4;
    static constexpr int kGroupRows = 5; // a stronger rule under every fifth row
    static constexpr int kShownRows = 18; // rows the grid asks room for: it fits the window

    // The footer's rows: 出现次数, 平均遗漏, 最大遗漏, 最大连出.
    static const QStringList &footerLabels();

    DrawArea area = DrawArea::Front;
    int rowCount = 0;
    // The widest figure of the chart (a count over a long history may have four digits): the
    // number columns are at least this wide and a little.
    int figureWidth = 0;

    int numberCount() const { return areaSize(area); }
    int cellWidth() const;
    int contentWidth() const;
    int footerHeight() const { return kFooterRows * kRowHeight; }
    // The rows' share of a view of the given height: what the header and the footer leave, but
    // no more than the rows need.
    int bodyHeight(int viewHeight) const;
    // The whole grid, every row, unscrolled.
    QSize fullSize() const;
    // How many rows a whole grid of at most height pixels holds.
    int rowsWithin(int height) const;

    // In view coordinates.
    TrendCell cellAt(const QPoint &point, const QPoint &offset, int viewHeight) const;
    QRect cellRect(const TrendCell &cell, const QPoint &offset, int viewHeight) const;

    // The rows and number columns a view shows, first to last (last < first when none).
    struct Span
    {
        int first;
        int last;
    };
    Span shownRows(int offsetY, int bodyHeight) const;
    Span shownColumns(int offsetX, int viewWidth) const;
};

// The figure of the footer row (in the order of footerLabels()) for one number's statistics.
int trendFooterValue(const TrendStat &stat, int row);
