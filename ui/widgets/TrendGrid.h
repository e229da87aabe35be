#pragma once

#include "core/analysis/TrendChart.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStaticText>

// What the grid shows besides the balls.
struct TrendOptions
{
    bool showOmission = true; // the omission figure in every cell without a ball
    bool layered = false; // shade each column below the number's last hit
    bool lines = true; // back area: join the drawn balls from row to row
    bool newestFirst = false;

    friend bool operator==(const TrendOptions &, const TrendOptions &) = default;
};

// One cell of the grid: a header cell, a row of the chart or one of the four footer rows.
struct TrendCell
{
    enum class Part { None, Header, Body, Footer };
    Part part = Part::None;
    int row = -1; // Body: the row as shown (after the order); Footer: 0..3
    int column = -1; // -1: the issue column; otherwise the number's index (number - 1)

    friend bool operator==(const TrendCell &, const TrendCell &) = default;
};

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

    static const QStringList &footerLabels();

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
    int cellWidth() const;
    int contentWidth() const;
    int footerHeight() const;
    int bodyHeight(int viewHeight) const;
    int chartIndex(int shownRow) const;
    QPoint scrollOffset() const;
    // hovered is the row shown hovered, -1 for none.
    void paintGrid(QPainter &painter, const QPoint &offset, const QSize &view, int hovered) const;
    void paintBody(QPainter &painter, const QPoint &offset, const QSize &view, int hovered) const;
    void paintLines(QPainter &painter, const QPoint &offset, int first, int last) const;
    void paintIssues(QPainter &painter, int offsetY, const QSize &view, int hovered) const;
    void paintHeader(QPainter &painter, int offsetX, const QSize &view) const;
    void paintFooter(QPainter &painter, int offsetX, const QSize &view) const;
    const QStaticText &figure(int value) const;
    const QPixmap &bodyTile(qreal ratio) const;
    const QPixmap &ballPixmap(int number, qreal ratio) const;
    const QPixmap &segmentPixmap(int dx, qreal ratio) const;
    void updateScrollBars();
    void scrollToNewest();
    void setHovered(int row);

    TrendChart m_chart;
    DrawArea m_area = DrawArea::Front;
    TrendOptions m_options;
    int m_highlighted = 0;
    int m_hoveredRow = -1;
    // Painting caches.
    mutable QHash<int, QStaticText> m_figures;
    mutable QPixmap m_tile;
    mutable DrawArea m_tileArea = DrawArea::Front;
    mutable QHash<int, QPixmap> m_balls;
    mutable qreal m_ballRatio = 0;
    mutable DrawArea m_ballArea = DrawArea::Front;
    mutable QHash<int, QPixmap> m_segments; // back area only
    mutable qreal m_segmentRatio = 0;
};
