/*
 * Paints a numbered ball in two sizes, the small one flat, without shadows or margins for them.
 * The layers go from back to front: drop shadow, gradient, inset shadow, number. The painter's
 * state is saved and restored, so one painter can serve many balls.
 */
#include "ui/paint/BallPaint.h"

#include "core/rules/Draw.h"
#include "ui/paint/Gradient.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"

#include <QPainter>
#include <QPainterPath>

namespace BallPaint {

namespace {

constexpr int kDiameter = 42;
constexpr int kSmallDiameter = 29;
constexpr int kTextPx = 16;
constexpr int kSmallTextPx = 12;
constexpr qreal kGradientAngle = 145;

} // namespace

int diameter(bool small)
{
    return small ? kSmallDiameter : kDiameter;
}

QMargins shadowMargins(bool small)
{
    // The drop shadow is shifted 4 down, so the bottom needs more room than the top.
    return small ? QMargins() : QMargins(4, 2, 4, 9);
}

void paint(QPainter &painter, const QRectF &circle, int number, BallArea area, bool small)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addEllipse(circle);
    if (!small) {
        paintDropShadow(painter, path, {0, 4}, 10, QColor::fromRgba(Palette::ballDropShadow));
    }
    const bool front = area == BallArea::Front;
    painter.fillPath(path, angledGradient(circle, kGradientAngle,
                                          front ? Palette::frontBallLight : Palette::backBallLight,
                                          front ? Palette::frontBallDark : Palette::backBallDark));
    if (!small) {
        paintInsetShadow(painter, path, {0, -3}, 5, QColor::fromRgba(Palette::ballInnerShadow));
    }
    QFont font = painter.font();
    // Full-size digits scale with the circle: a width of 42 gives 16 px, 63 gives 24. Small ones
    // stay at 12 px whatever the width.
    font.setPixelSize(small ? kSmallTextPx : qRound(kTextPx * circle.width() / kDiameter));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(Palette::white));
    painter.drawText(circle, Qt::AlignCenter, twoDigit(number));
    painter.restore();
}

} // namespace BallPaint
