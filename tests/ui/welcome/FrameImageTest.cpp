/*
 * Checks the conversion of video frames to images on frames built in memory. frameOf writes the
 * pixels of a callback into one of four 4:2:0 layouts, and frameImage turns the frame into an
 * image. The results are compared with known colours, then with Qt's own conversion on noise. The
 * last tests cover the reuse of the previous image's memory, frames that are RGB already, and the
 * empty frame.
 */
#include "ui/welcome/FrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct Yuv
{
    int y, u, v;
};

// A frame of the format whose every pixel of the left half is `left` and of the right half is
// `right`, each 2 × 2 block sharing its chroma as 4:2:0 does.
QVideoFrame frameOf(QVideoFrameFormat::PixelFormat pixels, QVideoFrameFormat::ColorSpace space,
                    QVideoFrameFormat::ColorRange range, QSize size, auto &&yuvAt)
{
    QVideoFrameFormat format(size, pixels);
    format.setColorSpace(space);
    format.setColorRange(range);
    QVideoFrame frame(format);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    // Semi-planar layouts hold both chroma values in turn in plane 1. The others keep them apart
    // in planes 1 and 2.
    const bool semiPlanar =
        pixels == QVideoFrameFormat::Format_NV12 || pixels == QVideoFrameFormat::Format_NV21;
    // These two formats store V ahead of U, whether by byte or by plane.
    const bool vFirst =
        pixels == QVideoFrameFormat::Format_YV12 || pixels == QVideoFrameFormat::Format_NV21;
    for (int row = 0; row < size.height(); ++row) {
        for (int x = 0; x < size.width(); ++x) {
            const Yuv pixel = yuvAt(x, row);
            // Rows are found through bytesPerLine, as a plane's rows may be padded beyond the
            // width.
            frame.bits(0)[row * frame.bytesPerLine(0) + x] = uchar(pixel.y);
            // Chroma is written once for each 2 × 2 block, from its top-left pixel. What the
            // callback returns as chroma for the other three is ignored.
            if (row % 2 || x % 2)
                continue;
            const uchar first = uchar(vFirst ? pixel.v : pixel.u);
            const uchar second = uchar(vFirst ? pixel.u : pixel.v);
            // The pixel at x = 6, row = 2 lands in chroma row 1: in bytes 6 and 7 when
            // semi-planar, in byte 3 of both planes otherwise. Width and height must be even.
            uchar *chroma = frame.bits(1) + (row / 2) * frame.bytesPerLine(1);
            if (semiPlanar) {
                chroma[x] = first;
                chroma[x + 1] = second;
            } else {
                chroma[x / 2] = first;
                (frame.bits(2) + (row / 2) * frame.bytesPerLine(2))[x / 2] = second;
            }
        }
    }
    // The frame has to be unmapped before it can be mapped again for reading.
    frame.unmap();
    return frame;
}

bool near(QRgb actual, QColor expected, int tolerance)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

struct ColourCase
{
    const char *name;
    QVideoFrameFormat::ColorSpace space;
    QVideoFrameFormat::ColorRange range;
    Yuv yuv;
    QColor rgb;
};

// Colours whose coded values the standards give.
const ColourCase kColours[] = {
    {"black 709",
     QVideoFrameFormat::ColorSpace_BT709,
     QVideoFrameFormat::ColorRange_Video,
     {16, 128, 128},
     QColor(0, 0, 0)},
    {"white 709",
     QVideoFrameFormat::ColorSpace_BT709,
     QVideoFrameFormat::ColorRange_Video,
     {235, 128, 128},
     QColor(255, 255, 255)},
    {"red 709",
     QVideoFrameFormat::ColorSpace_BT709,
     QVideoFrameFormat::ColorRange_Video,
     {63, 102, 240},
     QColor(255, 0, 0)},
    {"green 709",
     QVideoFrameFormat::ColorSpace_BT709,
     QVideoFrameFormat::ColorRange_Video,
     {173, 42, 26},
     QColor(0, 255, 0)},
    {"blue 709",
     QVideoFrameFormat::ColorSpace_BT709,
     QVideoFrameFormat::ColorRange_Video,
     {32, 240, 118},
     QColor(0, 0, 255)},
    {"unsaid is 709",
     QVideoFrameFormat::ColorSpace_Undefined,
     QVideoFrameFormat::ColorRange_Unknown,
     {63, 102, 240},
     QColor(255, 0, 0)},
    {"red 601",
     QVideoFrameFormat::ColorSpace_BT601,
     QVideoFrameFormat::ColorRange_Video,
     {81, 90, 240},
     QColor(255, 0, 0)},
    {"red 601 full range",
     QVideoFrameFormat::ColorSpace_BT601,
     QVideoFrameFormat::ColorRange_Full,
     {76, 85, 255},
     QColor(254, 0, 0)},
    {"white full range",
     QVideoFrameFormat::ColorSpace_BT709,
     QVideoFrameFormat::ColorRange_Full,
     {255, 128, 128},
     QColor(255, 255, 255)},
};

// The layouts that frameOf can write: two with three planes, then two with interleaved chroma.
const QVideoFrameFormat::PixelFormat kFormats[] = {
    QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12,
    QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_NV21};

TEST(FrameImage, EachPlaneLayoutGivesTheColoursOfItsMatrixAndRange)
{
    // In video range (126 − 16) × 255 / 219 is 128. In full range it stays 126, still within the
    // tolerance of 2.
    const Yuv grey {126, 128, 128};
    for (QVideoFrameFormat::PixelFormat format : kFormats) {
        for (const ColourCase &c : kColours) {
            // The colour on the left, grey on the right: the planes' order and stride show.
            const QVideoFrame frame = frameOf(format, c.space, c.range, QSize(8, 4),
                                              [&](int x, int) { return x < 4 ? c.yuv : grey; });
            const QImage image = frameImage(frame);
            ASSERT_EQ(image.size(), QSize(8, 4)) << c.name;
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
            for (int y = 0; y < 4; ++y) {
                // Columns 1 and 6 lie in the outermost chroma blocks, away from the change of
                // colour at x = 4.
                EXPECT_TRUE(near(image.pixel(1, y), c.rgb, 2))
                    << c.name << " format " << int(format) << " got "
                    << QColor(image.pixel(1, y)).name().toStdString();
                EXPECT_TRUE(near(image.pixel(6, y), QColor(128, 128, 128), 2)) << c.name;
            }
        }
    }
}

// Qt's own conversion on the CPU (where it has no graphics context) knows BT.601 alone.
TEST(FrameImage, AgreesWithQtsOwnConversionOnNoise)
{
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> value(16, 235);
    std::vector<Yuv> noise(64 * 32);
    for (Yuv &pixel : noise)
        pixel = {value(random), value(random), value(random)};
    for (QVideoFrameFormat::PixelFormat format : kFormats) {
        const QVideoFrame frame =
            frameOf(format, QVideoFrameFormat::ColorSpace_BT601,
                    QVideoFrameFormat::ColorRange_Video, QSize(64, 32), [&](int x, int y) {
                        // The chroma of a block is its top-left pixel's.
                        const Yuv block = noise[size_t((y & ~1) * 64 + (x & ~1))];
                        // For x = 5, y = 3 the luma is entry 197 and the chroma that of entry 132,
                        // the pixel at x = 4, y = 2.
                        return Yuv {noise[size_t(y * 64 + x)].y, block.u, block.v};
                    });
        const QImage ours = frameImage(frame);
        const QImage qts = frame.toImage().convertToFormat(QImage::Format_RGB32);
        // Fatal, because the loops below read both images by the same coordinates.
        ASSERT_EQ(ours.size(), qts.size());
        int worst = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = qts.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // Two conversions may round differently, so a few steps are allowed. Many random triples
        // lie outside RGB, which compares the clamping as well.
        EXPECT_LE(worst, 3) << "format " << int(format);
    }
}

TEST(FrameImage, TheNextFrameIsWrittenIntoThePreviousImage)
{
    const auto frame = [](int luma) {
        return frameOf(QVideoFrameFormat::Format_NV12, QVideoFrameFormat::ColorSpace_BT709,
                       QVideoFrameFormat::ColorRange_Video, QSize(16, 8), [luma](int, int) {
                           return Yuv {luma, 128, 128};
                       });
    };
    QImage first = frameImage(frame(16));
    // constBits does not detach, so the address stays that of the pixels handed over below.
    const uchar *bits = first.constBits();
    // Moving the image in leaves no second owner of its pixels, so they can be overwritten in
    // place.
    const QImage second = frameImage(frame(235), std::move(first));
    EXPECT_EQ(second.constBits(), bits);
    EXPECT_EQ(second.pixel(3, 3), qRgb(255, 255, 255));
    // A held image is never written over.
    const QImage held = second;
    // held and second share their pixels, so this call has to write elsewhere. held must stay
    // white while the new image turns black.
    const QImage third = frameImage(frame(16), held);
    EXPECT_NE(third.constBits(), held.constBits());
    EXPECT_EQ(held.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(third.pixel(3, 3), qRgb(0, 0, 0));
}

TEST(FrameImage, AnRgbFrameIsCopiedAndAnEmptyFrameGivesNothing)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), QVideoFrameFormat::Format_BGRA8888));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 2; ++y) {
        uchar *row = frame.bits(0) + y * frame.bytesPerLine(0);
        for (int x = 0; x < 4; ++x) {
            // BGRA8888 keeps blue first in memory. Three different values make swapped channels
            // show.
            row[4 * x] = 30; // blue
            row[4 * x + 1] = 20; // green
            row[4 * x + 2] = 10; // red
            row[4 * x + 3] = 255;
        }
    }
    frame.unmap();
    const QImage image = frameImage(frame);
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(QColor(image.pixel(2, 1)), QColor(10, 20, 30));
    EXPECT_TRUE(frameImage(QVideoFrame()).isNull());
}

} // namespace
