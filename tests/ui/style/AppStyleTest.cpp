#include "tests/ui/UiTestSupport.h"

#include "ui/style/Palette.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>

namespace {

class AppStyleTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto *column = new QVBoxLayout(&m_window);
        m_choice = new QComboBox;
        m_choice->addItems(
            {QStringLiteral("频次加权"), QStringLiteral("遗漏加权"), QStringLiteral("结构均衡")});
        m_first = new QPushButton(QStringLiteral("校验"));
        m_second = new QPushButton(QStringLiteral("下载"));
        column->addWidget(m_choice);
        column->addWidget(m_first);
        column->addWidget(m_second);
        m_window.resize(320, 200);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void TearDown() override { m_choice->hidePopup(); }

    // Pixels of the image near colour.
    static int pixelsNear(const QImage &image, const QRect &area, QRgb colour)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += nearColour(image.pixelColor(x, y), QColor::fromRgb(colour), 24);
        }
        return count;
    }

    QWidget m_window;
    QComboBox *m_choice = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_second = nullptr;
};

TEST_F(AppStyleTest, AClosedDropDownShowsItsArrow)
{
    const QImage image = m_choice->grab().toImage();
    const int arrow = image.width() / image.devicePixelRatio() - 30;
    // The arrow, in the muted text colour, sits in the field's right end, and only there.
    EXPECT_GT(pixelsNear(image, QRect(arrow, 0, 30, image.height()), Palette::textMuted), 6);
    EXPECT_EQ(pixelsNear(image, QRect(arrow - 60, 0, 40, image.height()), Palette::textMuted), 0);
}

TEST_F(AppStyleTest, ADropDownsListIsAWhiteRoundedPanel)
{
    m_choice->showPopup();
    QAbstractItemView *list = m_choice->view();
    ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));
    // Items drawn by a styled delegate, so that the sheet's item rules apply.
    EXPECT_NE(qobject_cast<QStyledItemDelegate *>(m_choice->itemDelegate()), nullptr);
    QWidget *popup = list->window();
    ASSERT_NE(popup, &m_window);
    // Cut to its rounded corners: the very corner is outside, the middle of an edge inside.
    const QRegion mask = popup->mask();
    ASSERT_FALSE(mask.isEmpty());
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(popup->width() - 1, popup->height() - 1)));
    EXPECT_TRUE(mask.contains(QPoint(0, popup->height() / 2)));
    // White inside a border of the form fields' colour, not the system's grey list.
    const QImage image = list->grab().toImage();
    EXPECT_TRUE(nearColour(image.pixelColor(list->width() - 6, list->height() / 2), Qt::white, 2));
    EXPECT_TRUE(nearColour(image.pixelColor(0, list->height() / 2),
                           QColor::fromRgb(Palette::borderControl), 8));
}

TEST_F(AppStyleTest, FocusRingsShowForTheKeyboardOnly)
{
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QTest::mouseClick(m_first, Qt::LeftButton);
    EXPECT_FALSE(m_window.testAttribute(Qt::WA_KeyboardFocusChange));
    // A modifier held for a click is no keyboard use.
    QTest::keyClick(m_first, Qt::Key_Shift);
    EXPECT_FALSE(m_window.testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::keyClick(m_first, Qt::Key_Tab);
    EXPECT_TRUE(m_second->hasFocus());
    EXPECT_TRUE(m_window.testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::mouseClick(m_first, Qt::LeftButton);
    EXPECT_FALSE(m_window.testAttribute(Qt::WA_KeyboardFocusChange));
}

} // namespace
