#pragma once

#include "core/analysis/TrendChart.h"
#include "ui/pages/analysis/trend/TrendGridLayout.h"
#include "ui/pages/analysis/trend/TrendGridPainter.h"
#include "ui/pages/analysis/trend/TrendOptions.h"

#include <QAbstractScrollArea>
#include <QImage>

// The trend chart as one painted grid, no widget per cell: the issue column, the header and the
// four footer rows stay in place while the numbers scroll. Only the visible cells are painted.
class TrendGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TrendGrid(QWidget *parent = nullptr);

    void setChart(const TrendChart &chart, DrawArea area);
    const TrendChart &chart() const { return m_chart; }
    DrawArea area() const { return m_area; }
    int numberCount() const { return areaSize(m_area); }
    int rowCount() const { return int(m_chart.rows.size()); }

    const TrendOptions &options() const { return m_options; }
    void setOptions(const TrendOptions &options);

    // 0 when no column is highlighted.
    int highlightedNumber() const { return m_highlighted; }
    // Highlights the number's column, or clears it when it is already highlighted.
    void toggleHighlight(int number);

    // The chart row shown at position row (0 is the top).
    const TrendRow &shownRow(int row) const;
    // The text a cell shows ("07" for a ball, empty for a hidden omission).
    QString cellText(const TrendCell &cell) const;
    // "第 {issue} 期 · {number} · 遗漏 {omission}" for a number cell of a row, else empty.
    QString cellDescription(const TrendCell &cell) const;

    // In viewport coordinates, with the scrolling applied.
    TrendCell cellAt(const QPoint &point) const;
    QRect cellRect(const TrendCell &cell) const;

    // The whole grid, every row, as it is painted without scrolling.
    QSize fullSize() const;
    QImage renderImage() const;
    // How many rows a whole grid of at most height pixels holds.
    int rowsWithin(int height) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void highlightChanged(int number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    TrendGridLayout layout() const { return {m_area, rowCount(), m_figureWidth}; }
    TrendScene scene(int hoveredRow) const;
    QPoint scrollOffset() const;
    void updateScrollBars();
    void scrollToNewest();
    void setHovered(int row);

    TrendChart m_chart;
    DrawArea m_area = DrawArea::Front;
    TrendOptions m_options;
    int m_highlighted = 0;
    int m_hoveredRow = -1;
    int m_figureWidth = 0; // of the chart's widest figure
    mutable TrendGridPainter m_painter; // its caches serve the picture too
};
