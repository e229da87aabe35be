/*
 * Puts a single navigation button into its current, hovered, focused and plain states and checks
 * what it paints. The visual tests change the state by a setter or by an event sent straight to
 * the widget, let the fade finish in paintedAfterFade, then sample fixed points of the image: one
 * at the left edge for the bar, one near the top for the background. The badge is checked through
 * its text alone.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/frame/NavButton.h"

#include <QApplication>
#include <QEnterEvent>

namespace {

const QColor kCurrentBackground(0x26, 0x33, 0x4a);
const QColor kBar(0xf1, 0x4a, 0x59);

class NavButtonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The width is fixed at 208 so that the sampled columns do not depend on the label's font;
        // the height stays the button's own hint.
        m_button.resize(208, m_button.sizeHint().height());
    }

    // Waits out the fade of hover and current changes.
    QImage paintedAfterFade()
    {
        // Posted events go first, since a state change may start its animation from one; waiting
        // earlier could find nothing running and capture the old look.
        deliverPostedEvents();
        EXPECT_TRUE(waitForAnimations(&m_button));
        return paintedImage(m_button);
    }

    QColor barPixel(const QImage &image) const { return image.pixelColor(1, image.height() / 2); }
    QColor backgroundPixel(const QImage &image) const
    {
        return image.pixelColor(image.width() / 2, 3);
    }

    NavButton m_button {QStringLiteral("plans"), QStringLiteral("◇"), QStringLiteral("号码方案")};
};

TEST_F(NavButtonTest, TheCurrentEntryShowsTheRedBarOnItsBackground)
{
    m_button.setCurrent(true);
    const QImage image = paintedAfterFade();
    EXPECT_TRUE(nearColour(barPixel(image), kBar)) << barPixel(image).name().toStdString();
    EXPECT_TRUE(nearColour(backgroundPixel(image), kCurrentBackground));
}

TEST_F(NavButtonTest, AHoveredEntryGetsTheSameBackgroundWithoutTheBar)
{
    QEnterEvent enter(QPointF(20, 10), QPointF(20, 10), QPointF(20, 10));
    QApplication::sendEvent(&m_button, &enter);
    const QImage image = paintedAfterFade();
    EXPECT_TRUE(nearColour(backgroundPixel(image), kCurrentBackground));
    EXPECT_FALSE(nearColour(barPixel(image), kBar, 40));
}

TEST_F(NavButtonTest, APlainEntryHasNoBackground)
{
    const QImage image = paintedAfterFade();
    // Alpha is tested rather than colour, as a fully transparent pixel has no meaningful colour.
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, 3)), 0);
}

TEST_F(NavButtonTest, KeyboardFocusIsShownButTheWindowsFirstFocusIsNot)
{
    QFocusEvent first(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&m_button, &first);
    EXPECT_EQ(qAlpha(paintedAfterFade().pixel(m_button.width() / 2, 3)), 0);

    // The button has to lose the focus first, so that the Tab event is a new arrival with its own
    // reason.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&m_button, &out);
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&m_button, &tab);
    const QImage image = paintedAfterFade();
    EXPECT_TRUE(nearColour(backgroundPixel(image), kCurrentBackground));
    EXPECT_FALSE(nearColour(barPixel(image), kBar, 40));
}

TEST_F(NavButtonTest, TheBadgeShowsACountAboveZeroOnly)
{
    EXPECT_TRUE(m_button.badgeText().isEmpty());
    m_button.setBadgeCount(3);
    EXPECT_EQ(m_button.badgeText(), QStringLiteral("3"));
    m_button.setBadgeCount(0);
    EXPECT_TRUE(m_button.badgeText().isEmpty());
}

} // namespace
