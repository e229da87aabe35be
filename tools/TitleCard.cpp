/*
 * Draws one frame of an animated card from the time it is given, with no state kept between
 * frames, so frames may be painted in any order. paintTitleCardFrame lays down the background,
 * then logo, texts, balls and chips, and last a navy veil for the fades. Start times are absolute
 * seconds: progress() turns them into 0 to 1, an easing curve bends that, and the result drives
 * opacity, size or offset. Opacity is shared painter state and must be back at 1 before a part
 * that does not set its own. The card's heights are fixed pixels down to 1214, while horizontal
 * places follow the width.
 */
#include "tools/TitleCard.h"

#include "tools/LogoArt.h"
#include "ui/paint/BallPaint.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr qreal kTau = 2 * std::numbers::pi;

// Share of a step done at time t: 0 before start, 1 from start + length on. With start 1.2 and
// length 1.0, t = 1.7 gives 0.5. The length must not be 0, as it is the divisor.
qreal progress(qreal t, qreal start, qreal length)
{
    return std::clamp((t - start) / length, 0.0, 1.0);
}

// Fast at first, then settling: half way through, 1 - 0.125 = 0.875 of the movement is done.
// Expects x from 0 to 1, as progress() returns it.
qreal easeOutCubic(qreal x)
{
    return 1 - std::pow(1 - x, 3);
}

// Runs from 0 to 1 but overshoots: the curve peaks at about 1.1 near x = 0.58 and then falls back,
// which gives the pop. It suits sizes, not opacity, which has no room above 1.
qreal easeOutBack(qreal x)
{
    const qreal c1 = 1.70158;
    const qreal c3 = c1 + 1;
    return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

QFont font(int pixels, bool bold, qreal spacing = 0)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    if (spacing > 0) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return f;
}

// The box is two font heights tall, centred on centreY, and as wide as the device, so the text
// sits in the middle of the image whatever its length. Opacity comes from the caller.
void drawCentredText(QPainter &p, const QString &text, qreal centreY, const QFont &f, QColor colour)
{
    p.setFont(f);
    p.setPen(colour);
    const QRectF box(0, centreY - f.pixelSize(), p.device()->width(), 2 * f.pixelSize());
    p.drawText(box, Qt::AlignCenter, text);
}

// Soft round lights drifting upwards; positions come from a fixed table so frames repeat.
void paintBackground(QPainter &p, QSizeF size, qreal t)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x0f, 0x17, 0x28));
    sky.setColorAt(0.55, QColor(0x1b, 0x29, 0x46));
    sky.setColorAt(1, QColor::fromRgb(Palette::sidebar));
    p.fillRect(QRectF(QPointF(), size), sky);

    struct Light
    {
        qreal x, y, radius, speed;
        QRgb colour;
    };
    static constexpr std::array<Light, 12> lights {{
        {0.12, 0.18, 120, 18, Palette::red},
        {0.85, 0.10, 160, 12, Palette::blue},
        {0.70, 0.42, 90, 22, Palette::brandTile},
        {0.20, 0.62, 140, 15, Palette::blue},
        {0.92, 0.70, 110, 20, Palette::red},
        {0.45, 0.88, 170, 10, Palette::brandTile},
        {0.05, 0.92, 80, 25, Palette::red},
        {0.60, 0.05, 70, 28, Palette::blue},
        {0.33, 0.35, 60, 30, Palette::red},
        {0.78, 0.95, 95, 16, Palette::blue},
        {0.52, 0.60, 50, 26, Palette::brandTile},
        {0.15, 0.40, 75, 19, Palette::brandTile},
    }};
    p.setPen(Qt::NoPen);
    for (const Light &light : lights) {
        // A light rises by speed pixels per second and wraps from 200 above the image to 200 below
        // it; that margin exceeds the largest radius, 170, so the jump stays out of sight. The
        // table's y is a phase, not the starting height: in an image 1000 high, 0.42 gives
        // fmod(1620, 1400) - 200 = 20 at t = 0. fmod keeps the sign of its dividend, so the added
        // height + 200 holds it positive while speed * t grows.
        const qreal y = std::fmod(light.y * size.height() - light.speed * t + size.height() + 200,
                                  size.height() + 400) -
                        200;
        // The radius doubles as the phase of the sine, so lights of different radius do not sway
        // in step.
        const qreal x = light.x * size.width() + 18 * std::sin(t * 0.6 + light.radius);
        QRadialGradient glow(QPointF(x, y), light.radius);
        QColor c = QColor::fromRgb(light.colour);
        c.setAlphaF(0.16);
        glow.setColorAt(0, c);
        // The same colour at alpha 0 on the rim lets the disc fade out without an edge.
        c.setAlphaF(0);
        glow.setColorAt(1, c);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, y), light.radius, light.radius);
    }
}

void paintBalls(QPainter &p, qreal width, qreal centreY, qreal t)
{
    static constexpr std::array<int, 7> numbers {3, 9, 16, 24, 31, 4, 11};
    const qreal d = 70;
    const qreal gap = 12;
    const qreal plus = 34;
    const qreal total = 7 * d + 5 * gap + plus;
    qreal x = (width - total) / 2;
    for (int i = 0; i < 7; ++i) {
        if (i == 5) {
            // 4.6 puts the plus between the fifth ball, which starts at 5.4 s, and the sixth at
            // 5.75 s: it appears from 5.61 s.
            const qreal a = progress(t, 4.0 + 4.6 * 0.35, 0.3);
            QColor c(0xaa, 0xb1, 0xbd);
            c.setAlphaF(a);
            p.setPen(c);
            p.setFont(font(34, true));
            // The box reaches back over the gap behind the fifth ball, 12 + 34 = 46 pixels in all,
            // so the sign is centred between its two neighbours.
            p.drawText(QRectF(x - gap, centreY - d / 2, plus + gap, d), Qt::AlignCenter,
                       QStringLiteral("+"));
            x += plus;
        }
        const qreal a = progress(t, 4.0 + i * 0.35, 0.45);
        if (a > 0) {
            const qreal scale = easeOutBack(a);
            // The bob waits until the pop is over and counts from the ball's own start, so the 2.4
            // s wave runs along the row instead of lifting the balls together.
            const qreal bob = a >= 1 ? 4 * std::sin(kTau * (t - 4.0 - i * 0.35) / 2.4) : 0;
            const qreal size = d * scale;
            const QRectF circle(x + (d - size) / 2, centreY - size / 2 + bob, size, size);
            // Opaque from half way, when the scale is about 1.09, so the peak of the overshoot is
            // seen in full colour.
            p.setOpacity(std::min(1.0, a * 2));
            BallPaint::paint(p, circle, numbers[i], i < 5 ? BallArea::Front : BallArea::Back,
                             false);
            p.setOpacity(1);
        }
        x += d + gap;
    }
}

void paintChips(QPainter &p, qreal width, qreal top, qreal t)
{
    static const std::array<QString, 6> chips {
        QStringLiteral("开奖数据库"), QStringLiteral("统计分析"), QStringLiteral("选号中心"),
        QStringLiteral("号码方案"),   QStringLiteral("历史回测"), QStringLiteral("备份恢复"),
    };
    const qreal chipW = 186;
    const qreal chipH = 54;
    const qreal gap = 16;
    const QFont f = font(24, false);
    for (int i = 0; i < 6; ++i) {
        // Chips follow 0.25 s apart: the sixth starts at 8.25 s and rests at 8.85 s, before the
        // footer begins at 9.5 s.
        const qreal a = easeOutCubic(progress(t, 7.0 + i * 0.25, 0.6));
        if (a <= 0) {
            continue;
        }
        const int row = i / 3;
        const int col = i % 3;
        const qreal x = (width - 3 * chipW - 2 * gap) / 2 + col * (chipW + gap);
        const qreal y = top + row * (chipH + gap) + (1 - a) * 30;
        const QRectF chip(x, y, chipW, chipH);
        p.setOpacity(a);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.5));
        p.setBrush(QColor(255, 255, 255, 18));
        p.drawRoundedRect(chip, chipH / 2, chipH / 2);
        p.setPen(QColor(0xe6, 0xec, 0xf5));
        p.setFont(f);
        p.drawText(chip, Qt::AlignCenter, chips[i]);
        p.setOpacity(1);
    }
}

} // namespace

QImage paintTitleCardFrame(QSize size, qreal t, qreal duration)
{
    // QImage leaves its pixels uninitialised, so the background, which fills the whole area, has
    // to be painted first.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width();
    paintBackground(p, size, t);

    // Logo tile: pops in, then keeps its own loop.
    const qreal logoIn = progress(t, 0.2, 1.1);
    if (logoIn > 0) {
        // Grows from 156 pixels, swings to about 270 and settles at 260. The corner radius is a
        // share of the tile, so shadow and tile keep the same outline at any size.
        const qreal tile = 260 * (0.6 + 0.4 * easeOutBack(logoIn));
        const QRectF square((w - tile) / 2, 330 - tile / 2, tile, tile);
        p.setOpacity(std::min(1.0, logoIn * 1.5));
        QPainterPath outline;
        outline.addRoundedRect(square, tile * 0.23, tile * 0.23);
        paintDropShadow(p, outline, {0, 24}, 60, QColor::fromRgba(Palette::brandTileShadow));
        paintLogoTile(p, square, tile * 0.23, std::fmod(t / 3.0, 1.0));
        p.setOpacity(1);
    }

    const qreal titleIn = easeOutCubic(progress(t, 1.2, 1.0));
    p.setOpacity(titleIn);
    drawCentredText(p, QStringLiteral("青岚大乐透助手"), 620 + (1 - titleIn) * 40, font(62, true),
                    Qt::white);
    const qreal captionIn = easeOutCubic(progress(t, 1.6, 1.0));
    p.setOpacity(captionIn);
    drawCentredText(p, QStringLiteral("QINGLAN"), 692, font(22, false, 10),
                    QColor(0x7f, 0x8d, 0xa5));
    p.setOpacity(1);

    const qreal bar = easeOutCubic(progress(t, 2.2, 0.8));
    if (bar > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(Palette::red));
        const qreal barW = 120 * bar;
        p.drawRoundedRect(QRectF((w - barW) / 2, 730, barW, 5), 2.5, 2.5);
    }
    const qreal subtitleIn = easeOutCubic(progress(t, 2.6, 1.0));
    p.setOpacity(subtitleIn);
    drawCentredText(p, QStringLiteral("本地数据分析 · 辅助选号工具"), 790, font(30, false),
                    QColor(0xc9, 0xd3, 0xe3));
    p.setOpacity(1);

    paintBalls(p, w, 905, t);
    paintChips(p, w, 1000, t);

    const qreal footIn = easeOutCubic(progress(t, 9.5, 1.0));
    p.setOpacity(footIn);
    drawCentredText(p, QStringLiteral("● 本地运行 · 数据不会上传"), 1168, font(24, false),
                    QColor(0x46, 0xcf, 0x8a));
    drawCentredText(p, QStringLiteral("仅供数据研究与娱乐参考 · 请理性购彩"), 1214, font(22, false),
                    QColor(0x8a, 0x97, 0xad));
    p.setOpacity(1);

    // Fade in from and out to the sidebar navy.
    const qreal fade = std::max(1 - progress(t, 0, 0.6), progress(t, duration - 1.2, 1.2));
    // The larger of the two fades counts: 1 at t = 0, 0 from 0.6 s, 1 again at the end. With a
    // duration of 15, t = 14.4 gives 0.5. The footer settles at 10.5 s, so a duration under 11.7
    // would begin the fade-out before that.
    if (fade > 0) {
        QColor navy = QColor::fromRgb(Palette::sidebar);
        navy.setAlphaF(fade);
        p.fillRect(image.rect(), navy);
    }
    return image;
}
