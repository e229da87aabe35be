/*
 * Shows a spinning ring driven by an endlessly looping animation. Each animation step stores the
 * angle and requests a repaint, which draws the track and then the turned arc. Showing and hiding
 * the widget start and stop the animation, so a hidden ring causes no repaints.
 */
#include "ui/widgets/LoadingRing.h"

#include "ui/style/Palette.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr int kSide = 36;
constexpr qreal kBorder = 3;
constexpr int kTurnMs = 800;

} // namespace

LoadingRing::LoadingRing(QWidget *parent)
    : QWidget(parent)
    , m_turn(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("loading-ring"));
    setFixedSize(kSide, kSide);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(kTurnMs);
    m_turn->setLoopCount(-1);
    m_turn->setEasingCurve(QEasingCurve::Linear);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_angle = value.toReal();
        update();
    });
}

QSize LoadingRing::sizeHint() const
{
    return {kSide, kSide};
}

bool LoadingRing::isTurning() const
{
    return m_turn->state() == QAbstractAnimation::Running;
}

void LoadingRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so the ring is inset by half the pen's width, 1.5 px, to keep the
    // stroke inside the widget.
    const QRectF ring =
        QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    painter.setPen(QPen(QColor::fromRgb(Palette::ringTrack), kBorder));
    painter.drawEllipse(ring);
    // Moves the origin to the centre and back so that the arc turns about the ring's middle, not
    // the widget's corner.
    painter.translate(ring.center());
    painter.rotate(m_angle);
    painter.translate(-ring.center());
    painter.setPen(QPen(QColor::fromRgb(Palette::ringArc), kBorder));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from 45 to 135
    // degrees.
    painter.drawArc(ring, 45 * 16, 90 * 16); // the top quarter
}

void LoadingRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_turn->start();
}

void LoadingRing::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_turn->stop();
}
