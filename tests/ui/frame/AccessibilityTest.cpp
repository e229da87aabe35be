#include "tests/support/QtTestPrinting.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/NavButton.h"
#include "ui/frame/PageRegistry.h"
#include "ui/frame/Sidebar.h"
#include "ui/welcome/WelcomeDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// Every interface under root, depth first.
void walk(QAccessibleInterface *root, const std::function<void(QAccessibleInterface *)> &visit)
{
    if (!root || root->state().invisible) {
        return;
    }
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) {
        walk(root->child(i), visit);
    }
}

QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(root), [&](QAccessibleInterface *node) {
        if (isInteractive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject *object = node->object();
            unnamed << QStringLiteral("%1 %2").arg(
                object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
                object ? object->objectName() : QString());
        }
    });
    return unnamed;
}

class AccessibilityTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_worker = std::make_unique<DatabaseWorker>(m_dir.filePath(QStringLiteral("vardelo.db")),
                                                    startStore);
        m_frame = std::make_unique<AppFrame>(*m_worker, m_sync);
        m_frame->resize(1360, 860);
        m_frame->show();
        ASSERT_TRUE(waitUntil([&] { return !m_frame->isLoading(); }, 30000));
    }

    void TearDown() override
    {
        m_frame.reset();
        m_worker.reset();
    }

    QAccessibleInterface *entry(const QString &label)
    {
        QAccessibleInterface *found = nullptr;
        walk(QAccessible::queryAccessibleInterface(m_frame.get()), [&](QAccessibleInterface *node) {
            if (node->role() == QAccessible::CheckBox && node->object() &&
                node->object()->objectName().startsWith(u"nav-") &&
                node->text(QAccessible::Name) == label) {
                found = node;
            }
        });
        return found;
    }

    QTemporaryDir m_dir;
    FakeSyncService m_sync;
    std::unique_ptr<DatabaseWorker> m_worker;
    std::unique_ptr<AppFrame> m_frame;
};

TEST_F(AccessibilityTest, EveryControlOfEveryPageAndOfTheWelcomeDialogHasAName)
{
    ASSERT_NE(m_frame->welcomeDialog(), nullptr);
    EXPECT_EQ(unnamedControls(m_frame.get()), QStringList()) << "with the welcome dialog";
    m_frame->welcomeDialog()->closeDialog();
    settle();
    for (const NavigationItem &item : navigationItems()) {
        m_frame->navigate(item.id);
        settle();
        EXPECT_EQ(unnamedControls(m_frame.get()), QStringList()) << item.name.toStdString();
    }
}

TEST_F(AccessibilityTest, EveryTabStopOfEveryPageHasAName)
{
    m_frame->welcomeDialog()->closeDialog();
    settle();
    m_frame->activateWindow();
    auto *scroll = m_frame->findChild<QScrollArea *>(QStringLiteral("content"));
    for (const NavigationItem &item : navigationItems()) {
        m_frame->navigate(item.id);
        settle();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(scroll)->text(QAccessible::Name),
                  item.label);
        const TabCycle cycle = tabCycle(scroll);
        EXPECT_TRUE(cycle.closed) << item.name.toStdString();
        for (QWidget *stop : cycle.stops) {
            if (stop == scroll || scroll->isAncestorOf(stop)) {
                EXPECT_FALSE(QAccessible::queryAccessibleInterface(stop)
                                 ->text(QAccessible::Name)
                                 .trimmed()
                                 .isEmpty())
                    << item.name.toStdString() << ' ' << stop->metaObject()->className() << ' '
                    << stop->objectName().toStdString();
            }
        }
    }
}

TEST_F(AccessibilityTest, EveryDropDownIsNamedByItsLabelAndReadsItsChoiceAsTheValue)
{
    m_frame->welcomeDialog()->closeDialog();
    settle();
    int dropDowns = 0;
    for (const NavigationItem &item : navigationItems()) {
        m_frame->navigate(item.id);
        settle();
        for (QComboBox *choice : m_frame->content()->findChildren<QComboBox *>()) {
            if (!choice->isVisible())
                continue;
            ++dropDowns;
            const std::string name =
                item.name.toStdString() + ' ' + choice->objectName().toStdString();
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(choice);
            EXPECT_EQ(node->role(), QAccessible::ComboBox) << name;
            EXPECT_FALSE(choice->accessibleName().isEmpty()) << name;
            EXPECT_EQ(node->text(QAccessible::Name), choice->accessibleName()) << name;
            EXPECT_EQ(node->text(QAccessible::Value), choice->currentText()) << name;
            ASSERT_NE(node->textInterface(), nullptr) << name;
            EXPECT_EQ(node->textInterface()->text(0, node->textInterface()->characterCount()),
                      choice->currentText())
                << name;
            ASSERT_EQ(node->childCount(), 1) << name;
            EXPECT_EQ(node->child(0)->object(), choice->view()) << name;
            // Its press action opens the list, a second one closes it.
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_TRUE(choice->view()->isVisible()) << name;
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_FALSE(choice->view()->isVisible()) << name;
        }
    }
    EXPECT_GE(dropDowns, 6); // the sample window and the five backtest settings at least
    m_frame->navigate(PageId::Analysis);
    settle();
    auto *sample = m_frame->content()->findChild<QComboBox *>(QStringLiteral("analysis-sample"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(sample)->text(QAccessible::Name),
              QStringLiteral("统计窗口"));
}

TEST_F(AccessibilityTest, OnEveryPageTheReadingOrderFollowsTheScreen)
{
    m_frame->welcomeDialog()->closeDialog();
    settle();
    for (const NavigationItem &item : navigationItems()) {
        m_frame->navigate(item.id);
        settle();
        const QStringList faults = readingOrderFaults(m_frame.get());
        EXPECT_TRUE(faults.isEmpty()) << item.name.toStdString() << ":\n"
                                      << faults.join(u'\n').toStdString();
    }
}

TEST_F(AccessibilityTest, EveryPageOpensThroughItsEntrysPressAction)
{
    m_frame->welcomeDialog()->closeDialog();
    settle();
    // From the last entry backwards, so that every press changes the page.
    QList<NavigationItem> items = navigationItems();
    std::reverse(items.begin(), items.end());
    for (const NavigationItem &item : items) {
        QAccessibleInterface *tab = entry(item.label);
        ASSERT_NE(tab, nullptr) << item.name.toStdString();
        QAccessibleActionInterface *actions = tab->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->actionNames(),
                  (QStringList {QAccessibleActionInterface::pressAction(),
                                QAccessibleActionInterface::toggleAction()}));
        // Alternate between the two actions: each opens the page.
        actions->doAction(actions->actionNames().at(int(item.id) % 2));
        settle();
        EXPECT_EQ(m_frame->currentPage(), item.id) << item.name.toStdString();
        EXPECT_TRUE(entry(item.label)->state().checked);
        int checked = 0;
        for (const NavigationItem &other : navigationItems()) {
            checked += entry(other.label)->state().checked;
        }
        EXPECT_EQ(checked, 1);
    }
}

TEST_F(AccessibilityTest, ThePlanBadgeIsTheEntrysDescription)
{
    EXPECT_EQ(entry(QStringLiteral("号码方案"))->text(QAccessible::Description), QString());
    m_frame->sidebar()->setPlanCount(3);
    EXPECT_EQ(entry(QStringLiteral("号码方案"))->text(QAccessible::Description),
              QStringLiteral("3"));
}

TEST_F(AccessibilityTest, ControlNumberKeysOpenThePagesInSidebarOrder)
{
    m_frame->welcomeDialog()->closeDialog();
    settle();
    m_frame->activateWindow();
    for (const NavigationItem &item : navigationItems()) {
        QTest::keyClick(m_frame.get(), Qt::Key(Qt::Key_1 + int(item.id)), Qt::ControlModifier);
        EXPECT_EQ(m_frame->currentPage(), item.id) << item.name.toStdString();
    }
}

TEST_F(AccessibilityTest, TheArrowKeysMoveAlongTheEntriesAndEnterOpensOne)
{
    m_frame->welcomeDialog()->closeDialog();
    settle();
    m_frame->activateWindow();
    QWidget *first = m_frame->sidebar()->button(PageId::Dashboard);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), m_frame->sidebar()->button(PageId::Analysis));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(m_frame->currentPage(), PageId::Analysis);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), m_frame->sidebar()->button(PageId::About));
}

} // namespace
