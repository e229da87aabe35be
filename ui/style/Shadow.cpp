/*
 * Makes soft shadows by painting a shape into an off-screen premultiplied image and blurring it.
 * The drop, inset and reduced-scale variants go through blurredImage(), which runs box passes
 * along the rows, transposes, runs them again and transposes back. Only addDropShadow() takes
 * another path and leaves the drawing to a Qt graphics effect. No image is kept between calls, so
 * each paint blurs afresh.
 */
#include "ui/style/Shadow.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// One horizontal box pass over premultiplied ARGB rows, radius r.
void boxPassRows(QImage &image, int r)
{
    const int w = image.width();
    const int h = image.height();
    QList<QRgb> row(w);
    const int span = 2 * r + 1;
    // sum / span as a multiplication, exact for every sum of span bytes: the division was most
    // of the blur's time, and shadows are blurred on every paint.
    const quint64 reciprocal = ((quint64(1) << 32) + quint64(span) - 1) / quint64(span);
    // Rounds down: with r = 2 the span is 5, so a sum of 1275 gives 255 and 1274 gives 254.
    const auto mean = [reciprocal](int sum) {
        return int((quint64(sum) * reciprocal) >> 32);
    };
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The line is overwritten from the left while the window still needs the old pixels it
        // drops, so they are read from a copy.
        std::copy(line, line + w, row.begin());
        int a = 0, red = 0, g = 0, b = 0;
        // The window around x = 0; pixels beyond the row count as transparent, so the blur fades
        // out at the image's edges.
        for (int i = -r; i <= r; ++i) {
            const QRgb px = (i >= 0 && i < w) ? row[i] : 0;
            a += qAlpha(px);
            red += qRed(px);
            g += qGreen(px);
            b += qBlue(px);
        }
        for (int x = 0; x < w; ++x) {
            // All four channels are averaged alike, so no colour exceeds its alpha and the pixel
            // stays validly premultiplied.
            line[x] = qRgba(mean(red), mean(g), mean(b), mean(a));
            const int out = x - r;
            const int in = x + r + 1;
            const QRgb pOut = (out >= 0) ? row[out] : 0;
            const QRgb pIn = (in < w) ? row[in] : 0;
            a += qAlpha(pIn) - qAlpha(pOut);
            red += qRed(pIn) - qRed(pOut);
            g += qGreen(pIn) - qGreen(pOut);
            b += qBlue(pIn) - qBlue(pOut);
        }
    }
}

QImage transposed(const QImage &image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

QImage blurredImage(const QImage &image, qreal blur)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal sigma = blur / 2.0 * result.devicePixelRatio();
    if (sigma < 0.5) {
        return result;
    }
    // Three box passes of this radius approximate a Gaussian of the given sigma.
    const int r = std::max(1, int(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0) / 2.0)));
    // Blur 15 at ratio 1 gives sigma 7.5 and r = 8, a window of 17 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        boxPassRows(result, r);
    }
    result = transposed(result);
    for (int pass = 0; pass < 3; ++pass) {
        boxPassRows(result, r);
    }
    QImage back = transposed(result);
    back.setDevicePixelRatio(image.devicePixelRatio());
    return back;
}

QImage blurredShape(const QPainterPath &shape, const QColor &color, QSize imageSize, int scale,
                    qreal blur)
{
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / scale, 1.0 / scale);
        p.fillPath(shape, color);
    }
    // The image is scale times smaller, and so is its blur: 40 at scale 4 becomes 10.
    return blurredImage(image, blur / scale);
}

void paintDropShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, qreal blur,
                     const QColor &color)
{
    const qreal pad = blur + 2;
    const QRectF bounds = shape.boundingRect().adjusted(-pad, -pad, pad, pad);
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage image((bounds.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The offset is left out here and added only when the finished image is drawn.
        p.translate(-bounds.topLeft());
        p.fillPath(shape, color);
    }
    painter.drawImage(bounds.topLeft() + offset, blurredImage(image, blur));
}

void paintInsetShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, qreal blur,
                      const QColor &color)
{
    // The offset counts too, so that the moved hole keeps a filled border: blur 10 and offset 6
    // give 18, of which at least 12 remain.
    const qreal pad = blur + std::max(std::abs(offset.x()), std::abs(offset.y())) + 2;
    const QRectF bounds = shape.boundingRect().adjusted(-pad, -pad, pad, pad);
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage image((bounds.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(color);
    {
        // Everything but the moved shape casts the shadow into the shape.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft() + offset);
        // Clear erases whatever the brush colour, so black leaves a transparent hole.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(shape, Qt::black);
    }
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.drawImage(bounds.topLeft(), blurredImage(image, blur));
    painter.restore();
}

void addDropShadow(QWidget *widget, QPointF offset, qreal blur, const QColor &color)
{
    // A widget holds one effect and owns it; setting this one deletes an earlier one.
    auto *effect = new QGraphicsDropShadowEffect(widget);
    effect->setOffset(offset);
    effect->setBlurRadius(blur);
    effect->setColor(color);
    widget->setGraphicsEffect(effect);
}
