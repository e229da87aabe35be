#pragma once

#include <QMargins>
#include <QRectF>

class QPainter;

enum class BallArea { Front, Back };

// The round number badge, red for the front area and blue for the back area, for the Ball widget
// and the views that paint numbers themselves. The full size carries a soft shadow around the
// circle.
namespace BallPaint {

int diameter(bool small);
// Room around the circle of the full size for its shadow.
QMargins shadowMargins(bool small);
// Paints the circle with its gradient, shadows and number into circle.
void paint(QPainter &painter, const QRectF &circle, int number, BallArea area, bool small);

} // namespace BallPaint
