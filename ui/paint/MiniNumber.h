#pragma once

#include "ui/paint/BallPaint.h"

#include <QFont>

class QPainter;
class QRect;

// The flat number badge: a circle in the area's number colour with the two-digit number in white
// bold type, as tables and detail rows show numbers beside text.
namespace MiniNumber {

inline constexpr int kSize = 28;

// The badge's type, from the view's font.
QFont font(const QFont &base);
// Paints the badge into circle in the painter's current font (see font()).
void paint(QPainter &painter, const QRect &circle, int number, BallArea area);

} // namespace MiniNumber
