/*
 * Checks a metric card in three respects: the order of its labels, the font size of a value kept
 * on one line, and the colours of its border. The font test resizes a shown card and delivers the
 * posted events before it measures, because layout work arrives through them. The tone test needs
 * no shown window; it paints a card of 240 x 130 and reads pixels at fixed points, so those points
 * hold for that size only.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/widgets/MetricCard.h"

#include <QLabel>

namespace {

using MetricCardTest = UiTest;

TEST_F(MetricCardTest, ShowsLabelValueAndHintInThatOrder)
{
    MetricCard card(QStringLiteral("开奖记录"), QStringLiteral("812"),
                    QStringLiteral("已通过号码范围校验"));
    EXPECT_EQ(labelTexts(&card), (QStringList {QStringLiteral("开奖记录"), QStringLiteral("812"),
                                               QStringLiteral("已通过号码范围校验")}));
    EXPECT_EQ(card.hint(), QStringLiteral("已通过号码范围校验"));
}

TEST_F(MetricCardTest, WithoutHintHasNoHintLineAndTheRedTone)
{
    MetricCard card(QStringLiteral("选号方案"), QStringLiteral("0"));
    // Without a hint the label is not created at all, rather than left empty where it could still
    // take up space.
    EXPECT_EQ(card.findChild<QLabel *>(QStringLiteral("metric-hint")), nullptr);
    EXPECT_EQ(labelTexts(&card), (QStringList {QStringLiteral("选号方案"), QStringLiteral("0")}));
    // No tone was passed, so this is the default.
    EXPECT_EQ(card.toneName(), QStringLiteral("red"));
}

TEST_F(MetricCardTest, AOneLineValueShrinksToFitItsCardAndGrowsBack)
{
    MetricCard card(QStringLiteral("滚动时间范围"), QStringLiteral("2021-12-20 至 2026-12-20"));
    card.setValueOnOneLine();
    const auto *value = card.findChild<QLabel *>(QStringLiteral("metric-value"));
    card.resize(520, 130);
    card.show();
    deliverPostedEvents();
    const int fullPx = value->font().pixelSize();
    EXPECT_EQ(fullPx, 24);
    // Kept from the full size, to show below that a smaller font does not make the line lower.
    const int lineHeight = value->height();

    card.resize(250, 130);
    deliverPostedEvents();
    EXPECT_LT(value->font().pixelSize(), fullPx);
    // Measured with the font now in use, so the whole text must really fit inside the label, not
    // just be smaller than before.
    EXPECT_LE(QFontMetrics(value->font()).horizontalAdvance(value->text()), value->width());
    EXPECT_EQ(value->height(), lineHeight); // the hint below stays where it was

    card.resize(520, 130);
    deliverPostedEvents();
    // The font must be worked out afresh from the full size; shrinking from the current size alone
    // would leave it small.
    EXPECT_EQ(value->font().pixelSize(), fullPx);
}

struct ToneCase
{
    MetricTone tone;
    const char *name;
    // Given as 0xRRGGBB with no alpha byte; QColor::fromRgb ignores alpha and makes the colour
    // opaque.
    QRgb edge;
};

void PrintTo(const ToneCase &c, std::ostream *out)
{
    *out << c.name;
}

class MetricCardTone
    : public UiTest
    , public ::testing::WithParamInterface<ToneCase>
{
};

TEST_P(MetricCardTone, ColoursTheTopEdge)
{
    // The empty braces stand for the hint, which comes before the tone in the argument list.
    MetricCard card(QStringLiteral("数据区间"), QStringLiteral("暂无"), {}, GetParam().tone);
    card.resize(240, 130);
    const QImage image = paintedImage(card);
    EXPECT_EQ(card.toneName(), QString::fromLatin1(GetParam().name));
    const QColor top = image.pixelColor(120, 1);
    EXPECT_TRUE(nearColour(top, QColor::fromRgb(GetParam().edge))) << top.name().toStdString();
    // The other edges keep the grey line.
    const QColor bottom = image.pixelColor(120, 129);
    EXPECT_TRUE(nearColour(bottom, QColor(0xe4, 0xe9, 0xf0))) << bottom.name().toStdString();
    // Half way down the left side, well clear of the rounded corners.
    const QColor side = image.pixelColor(0, 65);
    EXPECT_TRUE(nearColour(side, QColor(0xe4, 0xe9, 0xf0))) << side.name().toStdString();
    // Rounded corners: the corner itself stays clear, and the top edge bends into the side.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // On the curve the edge colour can blend with its surroundings, hence the wide tolerance of
    // 60.
    const QColor bend = image.pixelColor(4, 6);
    EXPECT_TRUE(nearColour(bend, QColor::fromRgb(GetParam().edge), 60))
        << bend.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tones, MetricCardTone,
                         ::testing::Values(ToneCase {MetricTone::Red, "red", 0xe43d4d},
                                           ToneCase {MetricTone::Blue, "blue", 0x2876dc},
                                           ToneCase {MetricTone::Green, "green", 0x27a66a},
                                           ToneCase {MetricTone::Amber, "amber", 0xe5a528}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
