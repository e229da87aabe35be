/*
 * Paints widgets on a transparent host and reads the alpha around them, so that what shows outside
 * a widget is its shadow alone. Panels are checked at a few points and then pixel by pixel against
 * wholeShadow, which paints the same shadow in one piece. Buttons are checked by role: one casts a
 * red shadow, the other none.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelShadow.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using ShadowTest = UiTest;

// A host with room around its one child, painted without any background of its own.
struct Host
{
    // The layout takes the child into the widget. Posted events are delivered before the
    // constructor ends, so the child's geometry is settled when a test reads it.
    explicit Host(QWidget *child)
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(40, 40, 40, 40);
        layout->addWidget(child);
        widget.resize(400, 260);
        widget.show();
        deliverPostedEvents();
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
    EXPECT_LE(below, 0x0a);
    // Moved down by 8 px: the shadow reaches less far above the panel than below it.
    EXPECT_LT(qAlpha(image.pixel(x, box.top() - 6)), below);
    EXPECT_EQ(qAlpha(image.pixel(x, box.top() - 30)), 0);
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
}

// The shadow of a panel of this size painted whole: blurred at half size and drawn twice as large.
QImage wholeShadow(QSize canvas, QRect panel)
{
    // Room for the blur on each side. A 300 × 90 panel gives a full size of 360 × 150, blurred at
    // 180 × 75 and stretched back to 360 × 150 by drawImage.
    constexpr int margin = 30;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(margin, margin, panel.width(), panel.height()), Style::kPanelRadius,
                         Style::kPanelRadius);
    const QSize full = panel.size() + QSize(2 * margin, 2 * margin);
    const QImage blurred =
        blurredShape(shape, QColor::fromRgb(Palette::panelShadow), full / 2, 2, 28);
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // QColor::fromRgb drops the alpha of the palette's colour, so it is put back here as the
    // painter's opacity.
    painter.setOpacity(qAlpha(Palette::panelShadow) / 255.0);
    painter.drawImage(panel.adjusted(-margin, -margin, margin, margin).translated(0, 8), blurred);
    return image;
}

// Walks the bounds of a only, so b must be at least as large. One pixel off in one channel is
// enough to raise the result.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

TEST_F(ShadowTest, TallAndSmallPanelsCastTheWholeBlurredShadow)
{
    // The host leaves 60 px on each side, more than the 30 px margin and the 8 px shift together,
    // so no shadow is cut off.
    for (const QSize size : {QSize(700, 900), QSize(126, 126), QSize(300, 90), QSize(80, 60)}) {
        QWidget host;
        host.resize(size + QSize(120, 120));
        auto *panel = new QWidget(&host); // paints nothing: only its shadow shows
        panel->setGeometry(QRect(QPoint(60, 60), size));
        new PanelShadow(panel);
        host.show();
        deliverPostedEvents();
        const QImage painted = paintedImage(host);
        // Only rounding apart, where the parts of a nine-part shadow meet.
        EXPECT_LE(largestDifference(painted, wholeShadow(host.size(), panel->geometry())), 1)
            << size.width() << "x" << size.height();
    }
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
    // pixelColor gives the colour without premultiplied alpha, so even a faint shadow is judged by
    // its full red and blue.
    EXPECT_GT(below.red(), below.blue() + 60) << below.name(QColor::HexArgb).toStdString();
    EXPECT_EQ(qAlpha(image.pixel(box.center().x(), box.top() - 12)), 0);
}

TEST_F(ShadowTest, AGhostButtonCastsNone)
{
    auto *button = new QPushButton(QStringLiteral("导出"));
    Style::setRole(button, QStringLiteral("ghost"));
    Host host(button);
    const QImage image = paintedImage(host.widget);
    EXPECT_EQ(qAlpha(image.pixel(button->geometry().center().x(), button->geometry().bottom() + 4)),
              0);
}

} // namespace
