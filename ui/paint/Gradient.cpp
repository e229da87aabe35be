/*
 * Turns a CSS-style angle into the two end points of a Qt gradient centred on the rectangle.
 */
#include "ui/paint/Gradient.h"

#include <QColor>

#include <cmath>
#include <numbers>

QLinearGradient angledGradient(const QRectF &rect, qreal degrees, QRgb from, QRgb to)
{
    const qreal radians = degrees * std::numbers::pi / 180.0;
    // Y grows downwards, hence the minus: 90 degrees gives (1, 0), so a 100 by 40 rectangle has
    // half = 50.
    const QPointF direction(std::sin(radians), -std::cos(radians));
    // The gradient line is as long as the rectangle's extent along the direction.
    const qreal half =
        (std::abs(rect.width() * direction.x()) + std::abs(rect.height() * direction.y())) / 2.0;
    const QPointF centre = rect.center();
    QLinearGradient gradient(centre - direction * half, centre + direction * half);
    gradient.setColorAt(0, QColor::fromRgba(from));
    gradient.setColorAt(1, QColor::fromRgba(to));
    return gradient;
}
