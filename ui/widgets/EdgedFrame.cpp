/*
 * Paints a rounded box whose border has one thick accent side. The border is the outer outline
 * minus an inner one, and a four-cornered region then splits it into the accent part and the plain
 * part. The layout margins and the inner outline both come from the same border widths, so content
 * and paint stay aligned.
 */
#include "ui/widgets/EdgedFrame.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A rectangle with corners of the given radii, clockwise from the top left.
QPainterPath roundedBox(const QRectF &r, QSizeF topLeft, QSizeF topRight, QSizeF bottomRight,
                        QSizeF bottomLeft)
{
    // arcTo first draws a straight line to the start of its arc, so only the corners are spelled
    // out. Positive angles run counter-clockwise in Qt, hence the -90 sweeps.
    QPainterPath path;
    path.moveTo(r.left() + topLeft.width(), r.top());
    path.arcTo(QRectF(QPointF(r.right() - 2 * topRight.width(), r.top()), topRight * 2), 90, -90);
    path.arcTo(
        QRectF(QPointF(r.right() - 2 * bottomRight.width(), r.bottom() - 2 * bottomRight.height()),
               bottomRight * 2),
        0, -90);
    path.arcTo(QRectF(QPointF(r.left(), r.bottom() - 2 * bottomLeft.height()), bottomLeft * 2), 270,
               -90);
    path.arcTo(QRectF(r.topLeft(), topLeft * 2), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

EdgedFrame::EdgedFrame(Qt::Edge edge, int edgeWidth, int radius, QWidget *parent)
    : QFrame(parent)
    , m_side(edge)
    , m_edgeWidth(edgeWidth)
    , m_radius(radius)
{
}

QMargins EdgedFrame::borderWidths() const
{
    const int top = m_side == Qt::TopEdge ? m_edgeWidth : 1;
    const int left = m_side == Qt::LeftEdge ? m_edgeWidth : 1;
    return {left, top, 1, 1};
}

void EdgedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = rect();
    const QMarginsF w = borderWidths().toMarginsF();
    const qreal r = m_radius;
    const QSizeF round(r, r);
    const QPainterPath box = roundedBox(outer, round, round, round, round);
    // The inner radii shrink by the border on each side: radius 15 with a top edge of 3 gives top
    // corners 14 wide and 12 high. The radius must not be smaller than the edge width.
    const QPainterPath inside = roundedBox(
        outer.marginsRemoved(w), {r - w.left(), r - w.top()}, {r - w.right(), r - w.top()},
        {r - w.right(), r - w.bottom()}, {r - w.left(), r - w.bottom()});
    painter.fillPath(box, m_fill);
    const QPainterPath border = box.subtracted(inside);
    QPolygonF reach;
    if (m_side == Qt::TopEdge) {
        // The slanted sides run from the outer corner through the inner one, down to the depth of
        // the radius: with widths 1 and 3 and radius 15, from (0, 0) through (1, 3) to (5, 15).
        reach << outer.topLeft() << QPointF(outer.left() + r * w.left() / w.top(), r)
              << QPointF(outer.right() - r * w.right() / w.top(), r) << outer.topRight();
    } else {
        reach << outer.topLeft() << QPointF(r, outer.top() + r * w.top() / w.left())
              << QPointF(r, outer.bottom() - r * w.bottom() / w.left()) << outer.bottomLeft();
    }
    QPainterPath edge;
    edge.addPolygon(reach);
    painter.fillPath(border.subtracted(edge), m_line);
    painter.fillPath(border.intersected(edge), m_edge);
}
