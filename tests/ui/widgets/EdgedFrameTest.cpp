#include "tests/ui/UiTestSupport.h"

#include "ui/widgets/EdgedFrame.h"

namespace {

const QColor kFill(0xff, 0xff, 0xff);
const QColor kLine(0xe4, 0xe9, 0xf0);
const QColor kEdge(0xe1, 0x4a, 0x58);

struct EdgeCase
{
    Qt::Edge edge;
    const char *name;
    QPoint edgeMiddle; // on the accent edge, its last pixel inwards
    QPoint opposite; // on the 1 px side across from it
    QPoint bend; // where the edge turns round the top left corner
};

void PrintTo(const EdgeCase &c, std::ostream *out)
{
    *out << c.name;
}

class EdgedFrameTest
    : public UiTest
    , public ::testing::WithParamInterface<EdgeCase>
{
};

// A 4 px edge on a 200 x 100 box of radius 15.
TEST_P(EdgedFrameTest, TheEdgeBendsRoundTheCornersIntoTheThinSides)
{
    const EdgeCase &c = GetParam();
    EdgedFrame frame(c.edge, 4, 15);
    frame.setProperty("fillColor", kFill);
    frame.setProperty("lineColor", kLine);
    frame.setProperty("edgeColor", kEdge);
    frame.resize(200, 100);
    const QImage image = paintedImage(frame);
    EXPECT_EQ(frame.borderWidths().left() + frame.borderWidths().top(), 5);
    EXPECT_TRUE(nearColour(image.pixelColor(c.edgeMiddle), kEdge));
    EXPECT_TRUE(nearColour(image.pixelColor(c.opposite), kLine));
    EXPECT_TRUE(nearColour(image.pixelColor(100, 50), kFill));
    EXPECT_TRUE(nearColour(image.pixelColor(c.bend), kEdge, 60));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0); // the rounded corner stays clear
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgedFrameTest,
    ::testing::Values(EdgeCase {Qt::TopEdge, "top", {100, 3}, {100, 99}, {5, 6}},
                      EdgeCase {Qt::LeftEdge, "left", {3, 50}, {199, 50}, {6, 5}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
