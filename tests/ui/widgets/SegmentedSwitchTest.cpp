/*
 * Checks that a segmented switch keeps its index, text, checked button and change signal in step,
 * whether the choice comes from the mouse or from an accessibility action. A second test sets the
 * index from code and reads the pixels under both options, to see the shadow move with the choice.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/widgets/SegmentedSwitch.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using SegmentedSwitchTest = UiTest;

TEST_F(SegmentedSwitchTest, AClickOrTheAccessibilityActionChoosesAnOption)
{
    SegmentedSwitch options({QStringLiteral("号码频率"), QStringLiteral("结构分析")});
    options.show();
    // Connected before the first click, so its count covers the changes from here on.
    QSignalSpy changed(&options, &SegmentedSwitch::currentChanged);
    EXPECT_EQ(options.currentIndex(), 0);
    EXPECT_TRUE(options.button(0)->isChecked());

    QTest::mouseClick(options.button(1), Qt::LeftButton);
    EXPECT_EQ(options.currentIndex(), 1);
    EXPECT_EQ(options.currentText(), QStringLiteral("结构分析"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);

    QAccessibleInterface *first = QAccessible::queryAccessibleInterface(options.button(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("号码频率"));
    EXPECT_FALSE(first->state().checked);
    QAccessibleActionInterface *actions = first->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    // Takes whichever action the button offers first, so the test does not depend on the action's
    // name.
    actions->doAction(actions->actionNames().first());
    deliverPostedEvents();
    EXPECT_EQ(options.currentIndex(), 0);
    EXPECT_TRUE(first->state().checked);
    // One signal from the click and one from the action: neither way is silent, and neither
    // reports twice.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SegmentedSwitchTest, TheChosenOptionCastsASoftShadowThatFollowsTheChoice)
{
    SegmentedSwitch options({QStringLiteral("前区 01—35"), QStringLiteral("后区 01—12")});
    options.show();
    deliverPostedEvents();
    const QColor strip(0xe9, 0xed, 0xf3);
    // Just under each option, in the strip's padding.
    const auto under = [&options](int index) {
        // Grabbed anew on each call, so the same helper serves before and after the choice
        // changes.
        const QImage image = options.grab().toImage();
        const QRect button = options.button(index)->geometry();
        // QRect::bottom() is the last row inside the button, so this is the second row beneath it.
        return image.pixelColor(button.center().x(), button.bottom() + 2);
    };
    EXPECT_LT(under(0).lightness(), strip.lightness());
    EXPECT_TRUE(nearColour(under(1), strip, 1));
    options.setCurrentIndex(1);
    deliverPostedEvents();
    EXPECT_TRUE(nearColour(under(0), strip, 1));
    EXPECT_LT(under(1).lightness(), strip.lightness());
}

} // namespace
