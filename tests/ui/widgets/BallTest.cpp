/*
 * Checks the text, colours and size of a Ball. The text cases only ask the widget for its string,
 * while the look cases paint a ball into an image and read single pixels. Those sample points are
 * worked out from the margins and diameter that BallPaint gives, so the same code serves both
 * sizes. The expected values stand in the parameter tables, apart from the colour limits.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/widgets/Ball.h"

#include <QImage>

namespace {

struct TextCase
{
    int number;
    const char *text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << c.number;
}

class BallText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(BallText, ShowsTheNumberPaddedToTwoDigits)
{
    Ball ball(GetParam().number);
    EXPECT_EQ(ball.text(), QString::fromUtf8(GetParam().text));
}

// 5 and 7 need the leading zero, 12 and 35 do not, and 123 shows that two digits are a minimum and
// nothing is cut off.
INSTANTIATE_TEST_SUITE_P(Numbers, BallText,
                         ::testing::Values(TextCase {5, "05"}, TextCase {7, "07"},
                                           TextCase {12, "12"}, TextCase {35, "35"},
                                           TextCase {123, "123"}),
                         [](const auto &info) { return std::to_string(info.param.number); });

// Width of the solid circle along row y (the shadow is far fainter than half opacity).
int solidWidth(const QImage &image, int y)
{
    int solid = 0;
    for (int x = 0; x < image.width(); ++x) {
        // The comparison adds 0 or 1 per pixel; an alpha of exactly 128 is not counted.
        solid += qAlpha(image.pixel(x, y)) > 128;
    }
    return solid;
}

struct LookCase
{
    BallArea area;
    bool small;
    int diameter;
    bool red; // false: blue
};

void PrintTo(const LookCase &c, std::ostream *out)
{
    *out << (c.area == BallArea::Front ? "front" : "back") << (c.small ? " small" : "");
}

class BallLook
    : public UiTest
    , public ::testing::WithParamInterface<LookCase>
{
};

TEST_P(BallLook, PaintsTheAreaColourAtItsSize)
{
    const LookCase &c = GetParam();
    Ball ball(8, c.area, c.small);
    const QImage image = paintedImage(ball);
    const QMargins m = BallPaint::shadowMargins(c.small);
    const int d = BallPaint::diameter(c.small);
    EXPECT_EQ(d, c.diameter);
    // The middle row is the widest of the circle. One pixel of slack allows for half-covered
    // pixels at its two ends.
    EXPECT_NEAR(solidWidth(image, m.top() + d / 2), c.diameter, 1);
    // Above and below the digits, on the upper left and the lower right.
    const QColor upperLeft = image.pixelColor(m.left() + d * 35 / 100, m.top() + d * 18 / 100);
    // Integer division rounds down: with d = 42 the first point lies 14 right and 7 down from the
    // circle's box, this one 27 right and 35 down.
    const QColor lowerRight = image.pixelColor(m.left() + d * 65 / 100, m.top() + d * 84 / 100);
    for (const QColor &colour : {upperLeft, lowerRight}) {
        if (c.red) {
            EXPECT_GT(colour.red(), 180);
            EXPECT_LT(colour.blue(), 140);
        } else {
            EXPECT_GT(colour.blue(), 180);
            EXPECT_LT(colour.red(), 120);
        }
    }
    // The 145° gradient runs from the lighter colour at the top left to the darker one.
    EXPECT_GT(upperLeft.lightness(), lowerRight.lightness());
}

INSTANTIATE_TEST_SUITE_P(Areas, BallLook,
                         ::testing::Values(LookCase {BallArea::Front, false, 42, true},
                                           LookCase {BallArea::Back, false, 42, false},
                                           LookCase {BallArea::Front, true, 29, true},
                                           LookCase {BallArea::Back, true, 29, false}),
                         [](const auto &info) {
                             // Names within a suite must differ, so area and size are joined:
                             // FrontFull, BackFull, FrontSmall, BackSmall.
                             return std::string(info.param.area == BallArea::Front ? "Front"
                                                                                   : "Back") +
                                    (info.param.small ? "Small" : "Full");
                         });

TEST(BallSize, SmallFormHasNoRoomForShadow)
{
    Ball small(3, BallArea::Back, true);
    EXPECT_EQ(small.size(), QSize(29, 29));
    EXPECT_EQ(small.areaName(), QStringLiteral("back"));
    Ball full(3);
    EXPECT_EQ(full.areaName(), QStringLiteral("front"));
    // The margins for the shadow come on top of the 42 px circle, so the full form is wider than
    // its diameter.
    EXPECT_GT(full.width(), 42);
}

} // namespace
