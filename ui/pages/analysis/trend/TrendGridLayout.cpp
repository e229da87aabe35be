/*
 * Turns view points into cells and cells into rectangles by plain arithmetic; the scroll offset
 * and view height come in with each call. bodyHeight() decides where the footer starts for both
 * cellAt() and cellRect(), so that a point and its cell's rectangle agree.
 */
#include "ui/pages/analysis/trend/TrendGridLayout.h"

#include <algorithm>

namespace {

constexpr int kFrontCellWidth = 25;
constexpr int kBackCellWidth = 46;
// Room beside a figure, so that two in neighbouring cells stay apart.
constexpr int kFigurePadding = 4;

} // namespace

const QStringList &TrendGridLayout::footerLabels()
{
    static const QStringList labels {QStringLiteral("出现次数"), QStringLiteral("平均遗漏"),
                                     QStringLiteral("最大遗漏"), QStringLiteral("最大连出")};
    return labels;
}

int trendFooterValue(const TrendStat &stat, int row)
{
    // The order must match footerLabels(). The row is not checked and must be 0 to 3.
    const int values[] = {stat.count, stat.averageOmission, stat.maxOmission, stat.maxStreak};
    return values[row];
}

int TrendGridLayout::cellWidth() const
{
    // A Front column is 25 wide until a figure needs more: one of 30 makes it 34, while a Back
    // column stays at 46.
    return std::max(area == DrawArea::Front ? kFrontCellWidth : kBackCellWidth,
                    figureWidth + kFigurePadding);
}

int TrendGridLayout::contentWidth() const
{
    return kIssueWidth + numberCount() * cellWidth();
}

int TrendGridLayout::bodyHeight(int viewHeight) const
{
    // Ten rows in a view of 572 use 240 of the 432 left, so the footer sits right under the last
    // row. A view lower than 140 gives 0.
    return std::clamp(viewHeight - kHeaderHeight - footerHeight(), 0, rowCount * kRowHeight);
}

QSize TrendGridLayout::fullSize() const
{
    return {contentWidth(), kHeaderHeight + rowCount * kRowHeight + footerHeight()};
}

int TrendGridLayout::rowsWithin(int height) const
{
    // A height of 32767 gives (32767 - 44 - 96) / 24 = 1359 rows.
    return std::max(0, (height - kHeaderHeight - footerHeight()) / kRowHeight);
}

TrendCell TrendGridLayout::cellAt(const QPoint &point, const QPoint &offset, int viewHeight) const
{
    const int body = bodyHeight(viewHeight);
    TrendCell cell;
    if (point.x() < 0 || point.y() < 0)
        return cell;
    if (point.x() < kIssueWidth) {
        cell.column = -1;
    } else {
        const int column = (point.x() - kIssueWidth + offset.x()) / cellWidth();
        // The part stays None here, as it does below the footer, so callers must test it before
        // they use the row or column.
        if (column >= numberCount())
            return cell;
        cell.column = column;
    }
    if (point.y() < kHeaderHeight) {
        cell.part = TrendCell::Part::Header;
    } else if (point.y() < kHeaderHeight + body) {
        cell.part = TrendCell::Part::Body;
        cell.row = (point.y() - kHeaderHeight + offset.y()) / kRowHeight;
    } else if (point.y() < kHeaderHeight + body + footerHeight()) {
        cell.part = TrendCell::Part::Footer;
        cell.row = (point.y() - kHeaderHeight - body) / kRowHeight;
    }
    return cell;
}

QRect TrendGridLayout::cellRect(const TrendCell &cell, const QPoint &offset, int viewHeight) const
{
    const int x = cell.column < 0 ? 0 : kIssueWidth + cell.column * cellWidth() - offset.x();
    const int width = cell.column < 0 ? kIssueWidth : cellWidth();
    switch (cell.part) {
    case TrendCell::Part::Header:
        return {x, 0, width, kHeaderHeight};
    case TrendCell::Part::Body:
        return {x, kHeaderHeight + cell.row * kRowHeight - offset.y(), width, kRowHeight};
    case TrendCell::Part::Footer:
        return {x, kHeaderHeight + bodyHeight(viewHeight) + cell.row * kRowHeight, width,
                kRowHeight};
    case TrendCell::Part::None:
        break;
    }
    return {};
}

TrendGridLayout::Span TrendGridLayout::shownRows(int offsetY, int body) const
{
    if (rowCount == 0 || body == 0)
        return {0, -1};
    // The - 1 leaves out a row that starts right at the lower edge: offset 0 and body 48 give 47 /
    // 24 = 1, so rows 0 and 1.
    return {offsetY / kRowHeight, std::min(rowCount - 1, (offsetY + body - 1) / kRowHeight)};
}

TrendGridLayout::Span TrendGridLayout::shownColumns(int offsetX, int viewWidth) const
{
    const int width = cellWidth();
    // With columns of 25, offset 60 and a view of 316, the first is 60 / 25 = 2 and the last 310 /
    // 25 = 12.
    return {std::max(0, offsetX / width),
            std::min(numberCount() - 1, (offsetX + viewWidth - kIssueWidth) / width)};
}
