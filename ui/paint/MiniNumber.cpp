/*
 * Makes the badge's font and paints its disc and number, handing the painter back with its state
 * restored.
 */
#include "ui/paint/MiniNumber.h"

#include "core/rules/Draw.h"
#include "ui/style/Palette.h"

#include <QPainter>

namespace MiniNumber {

namespace {

constexpr int kTextPx = 12;

} // namespace

QFont font(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(kTextPx);
    font.setBold(true);
    return font;
}

void paint(QPainter &painter, const QRect &circle, int number, BallArea area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        QColor::fromRgba(area == BallArea::Front ? Palette::frontNumber : Palette::backNumber));
    painter.drawEllipse(circle);
    // The disc was filled without a pen to have no outline, but text is drawn with the pen, so it
    // is set again.
    painter.setPen(QColor::fromRgba(Palette::white));
    painter.drawText(circle, Qt::AlignCenter, twoDigit(number));
    painter.restore();
}

} // namespace MiniNumber
