// The painted widgets on a screen of twice the pixel density: each must paint at the device
// resolution, not enlarge a picture made for one pixel per unit. The test program runs on two
// offscreen screens side by side, "one" at a device pixel ratio of 1 and "two" at 2 (its main()
// below sets them up), and compares a widget on screen two with the same widget on screen one.
#include "harness/EventLoopWait.h"
#include "ui/frame/NavButton.h"
#include "ui/style/Style.h"
#include "ui/widgets/Ball.h"
#include "ui/widgets/LoadingRing.h"
#include "ui/widgets/LogoTile.h"
#include "ui/widgets/MetricCard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

void showOn(QWidget &widget, const QString &screenName)
{
    QScreen *screen = screenNamed(screenName);
    ASSERT_NE(screen, nullptr) << screenName.toStdString();
    widget.winId(); // creates the window, so that it can be put on the screen before it shows
    widget.windowHandle()->setScreen(screen);
    widget.move(screen->geometry().topLeft() + QPoint(40, 40));
    widget.show();
    settle(100);
    ASSERT_EQ(widget.devicePixelRatioF(), screen->devicePixelRatio());
}

// The sum of squared brightness steps between neighbouring pixels. An edge painted one pixel
// wide scores about twice an edge smeared over two, which is what enlarging a picture does.
double edgeEnergy(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double energy = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        const uchar *below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const double across = row[x + 1] - row[x];
            const double down = below[x] - row[x];
            energy += across * across + down * down;
        }
    }
    return energy;
}

// How much sharper the widget on screen two is than the one on screen one made twice as large.
double sharpnessGain(const QImage &onTwo, const QImage &onOne)
{
    const QImage enlarged =
        onOne.scaled(onTwo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return edgeEnergy(onTwo) / edgeEnergy(enlarged);
}

struct PaintedWidget
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
};

void PrintTo(const PaintedWidget &widget, std::ostream *out)
{
    *out << widget.name;
}

class HighDpiTest : public ::testing::TestWithParam<PaintedWidget>
{
};

TEST_P(HighDpiTest, PaintsAtTheDeviceResolution)
{
    const std::unique_ptr<QWidget> onOne = GetParam().make();
    const std::unique_ptr<QWidget> onTwo = GetParam().make();
    showOn(*onOne, QStringLiteral("one"));
    showOn(*onTwo, QStringLiteral("two"));
    ASSERT_EQ(onTwo->size(), onOne->size()) << "laid out differently at another scale";

    const QImage one = onOne->grab().toImage();
    const QImage two = onTwo->grab().toImage();
    ASSERT_EQ(two.size(), one.size() * 2);
    EXPECT_GT(sharpnessGain(two, one), 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, HighDpiTest,
    ::testing::Values(PaintedWidget {"FrontBall",
                                     [] {
                                         return std::make_unique<Ball>(7, BallArea::Front);
                                     }},
                      PaintedWidget {"SmallBackBall",
                                     [] {
                                         return std::make_unique<Ball>(12, BallArea::Back, true);
                                     }},
                      PaintedWidget {"MetricCard",
                                     [] {
                                         auto card = std::make_unique<MetricCard>(
                                             QStringLiteral("开奖记录"), QStringLiteral("812"),
                                             QStringLiteral("已通过号码范围校验"),
                                             MetricTone::Blue);
                                         card->resize(260, 140);
                                         return card;
                                     }},
                      PaintedWidget {"LoadingRing",
                                     [] {
                                         return std::make_unique<LoadingRing>();
                                     }},
                      PaintedWidget {"LogoTile",
                                     [] {
                                         return std::make_unique<LogoTile>(50, 14,
                                                                           QStringLiteral("青岚"));
                                     }},
                      PaintedWidget {"CurrentNavButton",
                                     [] {
                                         auto button = std::make_unique<NavButton>(
                                             QStringLiteral("dashboard"), QStringLiteral("⌂"),
                                             QStringLiteral("数据概览"));
                                         button->setCurrent(true);
                                         button->setBadgeCount(3);
                                         button->resize(208, 48);
                                         return button;
                                     }}),
    [](const ::testing::TestParamInfo<PaintedWidget> &info) {
        return std::string(info.param.name);
    });

// A window dragged to a monitor of another scale: the logo, decoded at the size the first
// screen needed, follows the new one.
TEST(HighDpiMoveTest, LogoFollowsItsWindowToAScreenOfAnotherScale)
{
    LogoTile reference(50, 14, QStringLiteral("青岚"));
    showOn(reference, QStringLiteral("one"));
    LogoTile moved(50, 14, QStringLiteral("青岚"));
    showOn(moved, QStringLiteral("one"));
    moved.windowHandle()->setScreen(screenNamed(QStringLiteral("two")));
    moved.move(screenNamed(QStringLiteral("two"))->geometry().topLeft() + QPoint(40, 40));
    ASSERT_TRUE(waitUntil([&] { return moved.devicePixelRatioF() == 2; }, 2000));
    settle(300); // a few frames of the animation

    EXPECT_GT(sharpnessGain(moved.grab().toImage(), reference.grab().toImage()), 1.5);
}

} // namespace

int main(int argc, char *argv[])
{
    // Two offscreen screens side by side, at one and at two device pixels per unit.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1600, "height": 1000, "dpr": 1},
        {"name": "two", "x": 1600, "y": 0, "width": 1600, "height": 1000, "dpr": 2}]})");
    file.close();
    // Qt splits the platform's arguments at every colon, a Windows drive's too: the file is named
    // from its own folder while the platform reads it.
    const QString started = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    QApplication app(argc, argv);
    QDir::setCurrent(started);
    Style::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
