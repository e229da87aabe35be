/*
 * Draws the brand mark in layers with QPainter, sizing its parts from the width of the square so
 * it keeps its proportions at any resolution. paintLogoTile fills a rounded tile and calls
 * paintLogoMark on it, which paints the arc and disc first and then the sun, ridges and mist
 * inside the disc. Whatever moves ends at phase 1 where it stood at phase 0, so the frames join
 * into a loop.
 */
#include "tools/LogoArt.h"

#include "ui/style/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

constexpr qreal kTau = 2 * std::numbers::pi;

QPainterPath ridge(const QRectF &box, const QList<QPointF> &peaks)
{
    // peaks are fractions of box, alternating summits and saddles; the path closes along the
    // bottom edge. Slopes are straight, summits slightly rounded.
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    for (const QPointF &p : peaks) {
        // A y fraction of 0 is the top of box and 1 its bottom, so smaller values make higher
        // peaks.
        path.lineTo(box.left() + p.x() * box.width(), box.top() + p.y() * box.height());
    }
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    return path;
}

} // namespace

void paintLogoMark(QPainter &painter, const QRectF &square, qreal phase)
{
    const qreal s = square.width();
    const QPointF centre = square.center() + QPointF(0, 0.02 * s);
    const qreal discRadius = 0.33 * s;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Turning accent arc around the disc.
    QPen arcPen(QColor::fromRgb(Palette::red), 0.035 * s, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arcPen);
    const qreal arcRadius = 0.405 * s;
    const QRectF arcBox(centre.x() - arcRadius, centre.y() - arcRadius, 2 * arcRadius,
                        2 * arcRadius);
    // drawArc counts sixteenths of a degree, anticlockwise from three o'clock. Phase 0 gives 1440,
    // which is twelve o'clock, and phase 0.25 gives 0, so a growing phase turns the arc clockwise.
    const int start = int(std::lround(-phase * 360.0 * 16)) + 90 * 16;
    painter.drawArc(arcBox, start, 70 * 16);
    QPen trackPen(QColor(23, 32, 51, 40), 0.012 * s);
    painter.setPen(trackPen);
    painter.drawEllipse(arcBox);

    // Navy disc.
    QPainterPath disc;
    disc.addEllipse(centre, discRadius, discRadius);
    QRadialGradient navy(centre - QPointF(0.1 * s, 0.12 * s), discRadius * 1.5);
    navy.setColorAt(0, QColor(0x24, 0x35, 0x57));
    navy.setColorAt(1, QColor::fromRgb(Palette::sidebar));
    painter.setPen(Qt::NoPen);
    painter.fillPath(disc, navy);
    // From here on the disc cuts off whatever overhangs it, so the arc and its track had to be
    // drawn before.
    painter.setClipPath(disc);

    // Red sun, bobbing gently.
    const qreal sunRadius = 0.085 * s;
    const QPointF sun = centre + QPointF(0.07 * s, -0.09 * s - 0.018 * s * std::sin(kTau * phase));
    QRadialGradient sunFace(sun - QPointF(0.3, 0.35) * sunRadius, sunRadius * 1.4);
    sunFace.setColorAt(0, QColor(0xff, 0x8a, 0x93));
    sunFace.setColorAt(1, QColor::fromRgb(Palette::frontBallDark));
    painter.setBrush(sunFace);
    painter.drawEllipse(sun, sunRadius, sunRadius);

    const QRectF box(centre.x() - discRadius, centre.y() - 0.06 * s, 2 * discRadius,
                     discRadius + 0.06 * s);
    painter.fillPath(ridge(box, {{0.0, 0.55}, {0.38, 0.0}, {0.6, 0.38}, {0.78, 0.16}, {1.0, 0.45}}),
                     QColor(0x3d, 0x6f, 0xa8));
    const QRectF front = box.adjusted(0, 0.09 * s, 0, 0);
    painter.fillPath(
        ridge(front, {{0.0, 0.35}, {0.22, 0.12}, {0.5, 0.6}, {0.72, 0.3}, {1.0, 0.62}}),
        QColor(0xee, 0xf3, 0xfa));

    // Two bands of mist drifting across, one loop per phase.
    for (int band = 0; band < 2; ++band) {
        // The bands run half a loop apart. At shift 0 a band lies just left of the disc and at 1
        // just right of it, so the clip hides the jump back.
        const qreal shift = std::fmod(phase + band * 0.5, 1.0);
        const qreal width = 0.42 * s;
        const qreal x = centre.x() - discRadius - width + shift * (2 * discRadius + width);
        const qreal y = centre.y() + (band == 0 ? 0.02 : 0.13) * s;
        QColor mist = QColor::fromRgb(Palette::brandTile);
        // Opacity peaks at 0.55 in mid-crossing and falls to 0.325 at either end.
        mist.setAlphaF(0.55 - 0.45 * std::abs(shift - 0.5));
        painter.setBrush(mist);
        painter.drawRoundedRect(QRectF(x, y, width, 0.035 * s), 0.0175 * s, 0.0175 * s);
    }
    painter.restore();
}

void paintLogoTile(QPainter &painter, const QRectF &square, qreal cornerRadius, qreal phase)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(square, cornerRadius, cornerRadius);
    QRadialGradient glow(square.topLeft() + QPointF(0.3, 0.25) * square.width(), square.width());
    glow.setColorAt(0, QColor(0xf4, 0xe9, 0xd8));
    glow.setColorAt(1, QColor::fromRgb(Palette::brandTile));
    painter.fillPath(tile, glow);
    painter.setClipPath(tile);
    paintLogoMark(painter, square, phase);
    painter.restore();
}
