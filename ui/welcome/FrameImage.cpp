/*
 * Turns a decoded video frame into an image, on the CPU where it can. frameImage() first asks
 * canConvert(); what that refuses goes to Qt's own conversion. An accepted frame is mapped into
 * memory, then copied whole when QImage knows its layout, or else converted row by row in integer
 * arithmetic with the factors from matrixFor(). The mapping must last until the last row is read,
 * and the result keeps no pointer into it.
 */
#include "ui/welcome/FrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>

namespace {

// Fixed-point factors, 16 fractional bits, of R = Y + rv·V, G = Y − gu·U − gv·V, B = Y + bu·U,
// with Y scaled from its range to 0..255 and U, V centred.
struct Matrix
{
    int y; // scale of Y − offset
    int offset; // 16 for video range, 0 for full
    int rv, gu, gv, bu;
};

// Derives the factors from the weights kr and kb of red and blue in luma; green takes the rest.
// For BT.601 at full range rv is 2 · (1 − 0.299) = 1.402, stored as 91881.
Matrix matrixFor(const QVideoFrameFormat &format)
{
    double kr = 0.2126;
    double kb = 0.0722; // BT.709, also where the frame does not say
    if (format.colorSpace() == QVideoFrameFormat::ColorSpace_BT601) {
        kr = 0.299;
        kb = 0.114;
    } else if (format.colorSpace() == QVideoFrameFormat::ColorSpace_BT2020) {
        kr = 0.2627;
        kb = 0.0593;
    }
    // A range other than full, unspecified included, counts as video range: luma 16..235 and
    // chroma 16..240 are stretched, hence 219 and 224.
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double yScale = full ? 1.0 : 255.0 / 219.0;
    const double cScale = full ? 1.0 : 255.0 / 224.0;
    const double kg = 1.0 - kr - kb;
    const auto fixed = [](double value) {
        return int(value * 65536.0 + 0.5);
    };
    return {fixed(yScale),
            full ? 0 : 16,
            fixed(cScale * 2 * (1 - kr)),
            fixed(cScale * 2 * kb * (1 - kb) / kg),
            fixed(cScale * 2 * kr * (1 - kr) / kg),
            fixed(cScale * 2 * (1 - kb))};
}

// Clamped because a colour out of range would spill into the neighbouring byte of the pixel.
inline uint channel(int value)
{
    return uint(std::clamp(value >> 16, 0, 255));
}

// One row of 4:2:0 pixels: u and v step by `chromaStep` bytes for every two pixels.
void convertRow(const uchar *y, const uchar *u, const uchar *v, int chromaStep, int width,
                const Matrix &m, QRgb *out)
{
    for (int x = 0; x < width; ++x) {
        // The added half rounds to nearest. Video-range white, 235, gives 219 · 76309 = 16711671,
        // 9 short of 255 · 65536; without the half it would come out as 254.
        const int luma = (int(y[x]) - m.offset) * m.y + (1 << 15);
        const int cb = int(u[(x / 2) * chromaStep]) - 128;
        const int cr = int(v[(x / 2) * chromaStep]) - 128;
        out[x] = 0xFF000000u | channel(luma + m.rv * cr) << 16 |
                 channel(luma - m.gu * cb - m.gv * cr) << 8 | channel(luma + m.bu * cb);
    }
}

bool canConvert(const QVideoFrame &frame)
{
    if (frame.rotationAngle() != QVideoFrame::Rotation0 || frame.mirrored() ||
        frame.surfaceFormat().scanLineDirection() != QVideoFrameFormat::TopToBottom)
        return false;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
        return true;
    default:
        return QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat()) !=
               QImage::Format_Invalid;
    }
}

} // namespace

QImage frameImage(const QVideoFrame &frame, QImage reuse)
{
    if (!frame.isValid())
        return {};
    if (!canConvert(frame))
        return frame.toImage();
    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    const int width = mapped.width();
    const int height = mapped.height();
    QImage image;
    const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(mapped.pixelFormat());
    if (rgb != QImage::Format_Invalid) {
        // Copied, since the mapping ends here.
        image = QImage(mapped.bits(0), width, height, mapped.bytesPerLine(0), rgb).copy();
    } else {
        // scanLine() below detaches, so an image still shared elsewhere is copied, not
        // overwritten.
        image = reuse.size() == QSize(width, height) && reuse.format() == QImage::Format_RGB32
                    ? std::move(reuse)
                    : QImage(width, height, QImage::Format_RGB32);
        const Matrix matrix = matrixFor(mapped.surfaceFormat());
        const QVideoFrameFormat::PixelFormat format = mapped.pixelFormat();
        const bool semiPlanar =
            format == QVideoFrameFormat::Format_NV12 || format == QVideoFrameFormat::Format_NV21;
        const bool vFirst =
            format == QVideoFrameFormat::Format_YV12 || format == QVideoFrameFormat::Format_NV21;
        for (int row = 0; row < height; ++row) {
            const uchar *y = mapped.bits(0) + row * mapped.bytesPerLine(0);
            // Two rows share one chroma row: rows 6 and 7 both read chroma row 3.
            const uchar *u = mapped.bits(1) + (row / 2) * mapped.bytesPerLine(1);
            const uchar *v =
                semiPlanar ? u + 1 : mapped.bits(2) + (row / 2) * mapped.bytesPerLine(2);
            // YV12 stores the V plane before U, and NV21 the V byte before U in each pair, so the
            // pointers trade places.
            if (vFirst)
                std::swap(u, v);
            convertRow(y, u, v, semiPlanar ? 2 : 1, width, matrix,
                       reinterpret_cast<QRgb *>(image.scanLine(row)));
        }
    }
    mapped.unmap();
    return image;
}
