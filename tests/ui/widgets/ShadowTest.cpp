/*
 * Checks the shadows of panels and buttons through the alpha they leave on an otherwise clear
 * image. Host lays out one child with free space around it; the tests then paint the host and
 * sample points relative to the child's geometry.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using ShadowTest = UiTest;

// A host with room around its one child, painted without any background of its own.
struct Host
{
    // The layout makes the child a child of widget, which then deletes it, so callers pass an
    // object made with new. The geometry can be read once this returns.
    explicit Host(QWidget *child)
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(40, 40, 40, 40);
        layout->addWidget(child);
        widget.resize(400, 260);
        widget.show();
        settle();
    }
    QWidget widget;
};

TEST_F(ShadowTest, APanelCastsAFaintShadowBelowItself)
{
    QFrame *panel = makePanel();
    Host host(panel);
    const QImage image = paintedImage(host.widget);
    const QRect box = panel->geometry();
    const int x = box.center().x();
    const int below = qAlpha(image.pixel(x, box.bottom() + 6));
    EXPECT_GT(below, 0);
    // Faint means at most 10 of 255.
    EXPECT_LE(below, 0x0a);
    // Moved down by 8 px: the shadow reaches less far above the panel than below it.
    EXPECT_LT(qAlpha(image.pixel(x, box.top() - 6)), below);
    // 30 px up is still inside the host's 40 px margin, so the point lies in the image but beyond
    // the shadow.
    EXPECT_EQ(qAlpha(image.pixel(x, box.top() - 30)), 0);
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
}

TEST_F(ShadowTest, APrimaryButtonCastsARedShadow)
{
    auto *button = new QPushButton(QStringLiteral("生成"));
    Style::setRole(button, QStringLiteral("primary"));
    Host host(button);
    const QImage image = paintedImage(host.widget);
    const QRect box = button->geometry();
    const QColor below = image.pixelColor(box.center().x(), box.bottom() + 4);
    EXPECT_GT(below.alpha(), 0);
    // Red must clearly outweigh blue, which a grey shadow would fail.
    EXPECT_GT(below.red(), below.blue() + 60) << below.name(QColor::HexArgb).toStdString();
    EXPECT_EQ(qAlpha(image.pixel(box.center().x(), box.top() - 12)), 0);
}

TEST_F(ShadowTest, AGhostButtonCastsNone)
{
    auto *button = new QPushButton(QStringLiteral("导出"));
    Style::setRole(button, QStringLiteral("ghost"));
    Host host(button);
    const QImage image = paintedImage(host.widget);
    // The same point, 4 px under the button, where the primary one shows its shadow.
    EXPECT_EQ(qAlpha(image.pixel(button->geometry().center().x(), button->geometry().bottom() + 4)),
              0);
}

} // namespace
