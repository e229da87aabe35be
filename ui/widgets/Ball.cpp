/*
 * Shows a number as a fixed-size badge: BallPaint's diameter and shadow margins give both the
 * widget's size and the circle's place in it, so sizeHint() and paintEvent() must use the same
 * figures.
 */
#include "ui/widgets/Ball.h"

#include "core/rules/Draw.h"

#include <QPainter>

Ball::Ball(int number, BallArea area, bool small, QWidget *parent)
    : QWidget(parent)
    , m_number(number)
    , m_area(area)
    , m_small(small)
{
    setObjectName(QStringLiteral("ball"));
    // The size is taken once, here; sizeHint() reads m_small, which the initializer list has
    // already set.
    setFixedSize(sizeHint());
    setAccessibleName(text());
}

QString Ball::areaName() const
{
    return m_area == BallArea::Front ? QStringLiteral("front") : QStringLiteral("back");
}

QString Ball::text() const
{
    return twoDigit(m_number);
}

QSize Ball::sizeHint() const
{
    const QMargins m = BallPaint::shadowMargins(m_small);
    const int d = BallPaint::diameter(m_small);
    return {d + m.left() + m.right(), d + m.top() + m.bottom()};
}

void Ball::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QMargins m = BallPaint::shadowMargins(m_small);
    const int d = BallPaint::diameter(m_small);
    BallPaint::paint(painter, QRectF(m.left(), m.top(), d, d), m_number, m_area, m_small);
}
