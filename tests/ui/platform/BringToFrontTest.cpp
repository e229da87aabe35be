#include "ui/platform/BringToFront.h"

#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct WindowState
{
    const char *name;
    Qt::WindowStates state; // of the window a later start asks to see
    Qt::WindowStates shown; // once it has been brought to the front
};

void PrintTo(const WindowState &state, std::ostream *out)
{
    *out << state.name;
}

// The program's window, with the field the user was typing in, behind another window that has
// the keyboard: a later start asks for the program's window.
class BringToFrontTest
    : public UiTest
    , public ::testing::WithParamInterface<WindowState>
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto *layout = new QVBoxLayout(&m_window);
        layout->addWidget(new QLineEdit);
        m_field = new QLineEdit;
        layout->addWidget(m_field);
        m_window.resize(400, 300);
        m_window.show();
        m_window.activateWindow();
        m_field->setFocus();
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == m_field; }));

        m_other.show();
        m_other.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &m_other; }));
        m_other.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &m_other);
    }

    QWidget m_window;
    QLineEdit *m_field = nullptr;
    QLineEdit m_other;
};

TEST_P(BringToFrontTest, TheWindowBecomesActiveWithTheKeyboardWhereItWas)
{
    m_window.setWindowState(GetParam().state);
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &m_other; }));

    bringToFront(m_window);

    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &m_window; }));
    EXPECT_EQ(QApplication::focusWidget(), m_field);
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(m_window.windowState() & ~Qt::WindowActive, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, BringToFrontTest,
    ::testing::Values(WindowState {"Behind", Qt::WindowNoState, Qt::WindowNoState},
                      WindowState {"Minimised", Qt::WindowMinimized, Qt::WindowNoState},
                      WindowState {"MinimisedFromMaximised",
                                   Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
