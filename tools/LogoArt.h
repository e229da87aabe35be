#pragma once

#include <QRectF>

class QPainter;

// The brand mark: a navy disc with a misty ridge under a red sun, circled by a turning red arc,
// on the #eadbc4 tile. phase runs from 0 to 1 over one loop of the animation.
void paintLogoMark(QPainter &painter, const QRectF &square, qreal phase);

// The mark on a tile with rounded corners (program icon, video title card).
void paintLogoTile(QPainter &painter, const QRectF &square, qreal cornerRadius, qreal phase);
