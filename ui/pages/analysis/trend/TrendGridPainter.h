#pragma once

#include "core/analysis/TrendChart.h"
#include "ui/pages/analysis/trend/TrendGridLayout.h"
#include "ui/pages/analysis/trend/TrendOptions.h"

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStaticText>

class QPainter;

// What one paint of the trend grid shows.
struct TrendScene
{
    const TrendChart &chart;
    TrendGridLayout layout;
    TrendOptions options;
    int highlighted = 0; // 0: no column
    int hoveredRow = -1; // the row shown hovered, -1 for none

    const TrendRow &shownRow(int row) const
    {
        return chart.rows.at(options.chartIndex(row, layout.rowCount));
    }
};

// Paints the trend grid, only the cells in view, and keeps what every paint repeats (the rule
// tile, the balls, the figures, the back area's line segments) for the next one.
class TrendGridPainter
{
public:
    // The font of the figures (omissions and the footer's counts).
    static QFont figureFont(const QFont &base);

    void paint(QPainter &painter, const TrendScene &scene, const QFont &font, const QPoint &offset,
               const QSize &view);

private:
    void paintBody(QPainter &painter, const TrendScene &scene, const QPoint &offset,
                   const QSize &view);
    void paintLines(QPainter &painter, const TrendScene &scene, const QPoint &offset, int first,
                    int last);
    void paintIssues(QPainter &painter, const TrendScene &scene, int offsetY, const QSize &view);
    void paintHeader(QPainter &painter, const TrendScene &scene, int offsetX, const QSize &view);
    void paintFooter(QPainter &painter, const TrendScene &scene, int offsetX, const QSize &view);
    const QStaticText &figure(int value);
    const QPixmap &bodyTile(const TrendGridLayout &layout, qreal ratio);
    const QPixmap &ballPixmap(DrawArea area, int number, qreal ratio);
    const QPixmap &segmentPixmap(int cellWidth, int dx, qreal ratio);

    QFont m_font;
    QHash<int, QStaticText> m_figures;
    QFont m_figureFont;
    QPixmap m_tile;
    DrawArea m_tileArea = DrawArea::Front;
    int m_tileCellWidth = 0;
    QHash<int, QPixmap> m_balls;
    qreal m_ballRatio = 0;
    DrawArea m_ballArea = DrawArea::Front;
    QHash<int, QPixmap> m_segments; // back area only
    qreal m_segmentRatio = 0;
    int m_segmentCellWidth = 0;
};
