/*
 * Draws one of four glyphs with QPainter, centred in the widget, and reports clicks through
 * QAbstractButton. The glyph is the shared state: setGlyph() stores it with its name and tooltip
 * and asks for a repaint, and paintEvent() reads it. A click does not change the glyph by itself;
 * the owner calls setGlyph() when the player's state changes.
 */
#include "ui/welcome/PlayerButton.h"

#include "ui/style/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSide = 30;

// Names the action a click asks for, so the sound glyphs read crosswise: SoundOn gives the word
// for muting, SoundOff the one for unmuting.
QString nameOf(PlayerButton::Glyph glyph)
{
    switch (glyph) {
    case PlayerButton::Glyph::Play:
        return QStringLiteral("播放");
    case PlayerButton::Glyph::Pause:
        return QStringLiteral("暂停");
    case PlayerButton::Glyph::SoundOn:
        return QStringLiteral("静音");
    case PlayerButton::Glyph::SoundOff:
        return QStringLiteral("取消静音");
    }
    return {};
}

} // namespace

PlayerButton::PlayerButton(Glyph glyph, QWidget *parent)
    : QAbstractButton(parent)
    , m_glyph(glyph)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Goes through setGlyph() although m_glyph is already set, for the name and tooltip.
    setGlyph(glyph);
}

void PlayerButton::setGlyph(Glyph glyph)
{
    m_glyph = glyph;
    setAccessibleName(nameOf(glyph));
    setToolTip(nameOf(glyph));
    update();
}

QSize PlayerButton::sizeHint() const
{
    return {kSide, kSide};
}

void PlayerButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor ink = QColor::fromRgb(Palette::playerControlText);
    if (!underMouse()) {
        ink.setAlphaF(0.85);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const QPointF c = QRectF(rect()).center();
    switch (m_glyph) {
    case Glyph::Play: {
        QPainterPath tri;
        tri.moveTo(c + QPointF(-5, -7));
        tri.lineTo(c + QPointF(8, 0));
        tri.lineTo(c + QPointF(-5, 7));
        tri.closeSubpath();
        p.drawPath(tri);
        break;
    }
    case Glyph::Pause:
        p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 7, 4, 14), 1, 1);
        p.drawRoundedRect(QRectF(c.x() + 2, c.y() - 7, 4, 14), 1, 1);
        break;
    case Glyph::SoundOn:
    case Glyph::SoundOff: {
        QPainterPath speaker;
        speaker.moveTo(c + QPointF(-8, -3));
        speaker.lineTo(c + QPointF(-4, -3));
        speaker.lineTo(c + QPointF(1, -8));
        speaker.lineTo(c + QPointF(1, 8));
        speaker.lineTo(c + QPointF(-4, 3));
        speaker.lineTo(c + QPointF(-8, 3));
        speaker.closeSubpath();
        p.drawPath(speaker);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        if (m_glyph == Glyph::SoundOn) {
            // Angles are in sixteenths of a degree from three o'clock: -50 to +50 degrees opens
            // the waves to the right. The outer one reaches 13 px from the centre, inside the 15
            // px half side.
            p.drawArc(QRectF(c.x() - 3, c.y() - 5, 10, 10), -50 * 16, 100 * 16);
            p.drawArc(QRectF(c.x() - 5, c.y() - 9, 18, 18), -50 * 16, 100 * 16);
        } else {
            p.drawLine(c + QPointF(4, -4), c + QPointF(10, 4));
            p.drawLine(c + QPointF(10, -4), c + QPointF(4, 4));
        }
        break;
    }
    }
}
