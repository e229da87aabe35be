#include "ui/widgets/Ball.h"

#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/widgets/Gradient.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kDiameter = 42;
constexpr int kSmallDiameter = 29;
constexpr int kTextPx = 16;
constexpr int kSmallTextPx = 12;
constexpr qreal kGradientAngle = 145;

} // namespace

Ball::Ball(int number, BallArea area, bool small, QWidget *parent)
    : QWidget(parent)
    , m_number(number)
    , m_area(area)
    , m_small(small)
{
    setObjectName(QStringLiteral("ball"));
    setFixedSize(sizeHint());
    setAccessibleName(text());
}

QString Ball::areaName() const
{
    return m_area == BallArea::Front ? QStringLiteral("front") : QStringLiteral("back");
}

QString Ball::textFor(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

int Ball::diameter(bool small)
{
    return small ? kSmallDiameter : kDiameter;
}

QMargins Ball::shadowMargins(bool small)
{
    return small ? QMargins() : QMargins(4, 2, 4, 9);
}

QSize Ball::sizeHint() const
{
    const QMargins m = shadowMargins(m_small);
    const int d = diameter(m_small);
    return {d + m.left() + m.right(), d + m.top() + m.bottom()};
}

void Ball::paint(QPainter &painter, const QRectF &circle, int number, BallArea area, bool small)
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
    font.setPixelSize(small ? kSmallTextPx : qRound(kTextPx * circle.width() / kDiameter));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(Palette::white));
    painter.drawText(circle, Qt::AlignCenter, textFor(number));
    painter.restore();
}

void Ball::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QMargins m = shadowMargins(m_small);
    const int d = diameter(m_small);
    paint(painter, QRectF(m.left(), m.top(), d, d), m_number, m_area, m_small);
}
