/*
 * Checks what the window offers to a screen reader and to the keyboard. The tests read names,
 * roles, states and actions from the accessibility tree Qt builds over the widgets, and open pages
 * by press action, shortcut and arrow keys. The fixture leaves the welcome dialog open, so a test
 * that works on the pages closes it first. Several tests loop over navigationItems() and open one
 * page after another, because the content area holds one page at a time. The helpers share walk,
 * whose visitors gather their findings in captured locals.
 */
#include "tests/support/PlanBuilder.h"
#include "tests/support/QtTestPrinting.h"
#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"
#include "core/sync/SyncDigest.h"
#include "ui/frame/NavButton.h"
#include "ui/frame/PageRegistry.h"
#include "ui/frame/Sidebar.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/welcome/WelcomeDialog.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

namespace {

// Tells which nodes have to carry a name: those a user operates. Groups, plain texts, tables and
// other roles fall to the default and are left out of the name and likeness checks.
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
    // An invisible node cuts off its whole branch, so controls inside a hidden container are not
    // visited. Null is accepted because child() may return it and the root may have no interface.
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
        // The name is trimmed, so one made of spaces counts as missing.
        if (isInteractive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject *object = node->object();
            // Class and object name identify the control in the failure text, since its accessible
            // name is the very thing it lacks. Both stay empty for a node without a QObject.
            unnamed << QStringLiteral("%1 %2").arg(
                object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
                object ? object->objectName() : QString());
        }
    });
    return unnamed;
}

// The loaded window, the welcome dialog still open.
class AccessibilityTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A fatal failure inside start returns from start alone. The macro passes it on, so that
        // SetUp stops here and the test body does not run against a half-made window.
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(waitForLoad());
    }

    // Finds a sidebar entry by its accessible name, null when there is none. Entries show up as
    // check boxes; the object name prefix keeps out a page's own check box with the same caption.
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
};

TEST_F(AccessibilityTest, EveryControlOfEveryPageAndOfTheWelcomeDialogHasAName)
{
    // Without the dialog the next check would pass over the bare window and say nothing about the
    // dialog's controls.
    ASSERT_NE(m_frame->welcomeDialog(), nullptr);
    EXPECT_EQ(unnamedControls(m_frame.get()), QStringList()) << "with the welcome dialog";
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        EXPECT_EQ(unnamedControls(m_frame.get()), QStringList()) << item.name.toStdString();
    }
}

TEST_F(AccessibilityTest, EveryTabStopOfEveryPageHasAName)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    // Tab moves the focus only in an active window; otherwise tabCycle would come back empty and
    // open.
    m_frame->activateWindow();
    // Looked up once for the whole loop: the scroll area stays while the pages inside it change,
    // and its name has to follow the page shown.
    auto *scroll = m_frame->findChild<QScrollArea *>(QStringLiteral("content"));
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(scroll)->text(QAccessible::Name),
                  item.label);
        // Starting from the scroll area, the cycle runs through the page and the rest of the
        // window and has to come back to it. An open cycle means that the focus was lost or caught
        // among later stops.
        const TabCycle cycle = tabCycle(scroll);
        EXPECT_TRUE(cycle.closed) << item.name.toStdString();
        for (QWidget *stop : cycle.stops) {
            // Stops outside the content area belong to the cycle but are not judged here.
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

// What a screen reader tells a control by: its name, its description, the group it is in.
QString toldBy(QAccessibleInterface *node)
{
    QString group;
    // Climbs until a group with a name is found; a nameless group is passed over in favour of one
    // further out. A button X without description in group G gives "X |  | G".
    for (QAccessibleInterface *up = node->parent(); up && group.isEmpty(); up = up->parent()) {
        if (up->role() == QAccessible::Grouping)
            group = up->text(QAccessible::Name);
    }
    return node->text(QAccessible::Name) + QStringLiteral(" | ") +
           node->text(QAccessible::Description) + QStringLiteral(" | ") + group;
}

// Two refresh buttons, two audit records and two plans, each with buttons of the same caption: a
// screen reader tells each from the others.
TEST_F(AccessibilityTest, NoTwoControlsOfAPageReadAlike)
{
    onDatabase([](SqlConnection &db) {
        const QString raw = QStringLiteral("{\"value\":{\"list\":[]}}");
        // The two records differ in this issue number alone, so nothing else can tell their
        // buttons apart.
        for (const char *first : {"26139", "26135"}) {
            addSyncAudit(db, {0, QStringLiteral("https://webapi.sporttery.cn/x"), sha256Hex(raw),
                              200, QStringLiteral("application/json"), raw.size(), 100,
                              QString::fromLatin1(first), QStringLiteral("26040"), raw, 0, 0, 100,
                              0, QStringLiteral("2026-12-19T01:10:00.000Z")});
        }
        // The plans, too, differ only by name.
        for (const char *name : {"方案甲", "方案乙"})
            addPlan(db, makePlan(QString::fromUtf8(name), QStringLiteral("手动"),
                                 {{{1, 2, 3, 4, 5}, {1, 2}}},
                                 QStringLiteral("2026-12-19T13:45:12.345Z")));
    });
    // The rows were written straight through the worker, so the frame has to be told to read the
    // plans again. The spy is in place before the request, or an early signal could go uncounted.
    QSignalSpy reloaded(m_frame.get(), &AppFrame::plansReloaded);
    m_frame->reloadLists(Change::Plans);
    ASSERT_TRUE(waitUntil([&] { return reloaded.count() == 1; }));
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        // The audit records reach the settings page after it has opened. Until both have their
        // check button the walk would see too few controls and could pass for lack of rows.
        if (item.id == PageId::Settings) {
            ASSERT_TRUE(waitUntil([&] {
                return m_frame->content()
                           ->findChildren<QPushButton *>(QStringLiteral("audit-check"))
                           .size() == 2;
            }));
        }
        QHash<QString, int> seen;
        walk(QAccessible::queryAccessibleInterface(m_frame->content()),
             [&](QAccessibleInterface *node) {
                 if (isInteractive(node->role()))
                     ++seen[toldBy(node)];
             });
        // A count of 2 means that two controls of the page share name, description and group.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << item.name.toStdString() << ": " << it.key().toStdString();
    }
    open(PageId::Settings);
    const auto nameOf = [&](const char *objectName, int index = 0) {
        const auto buttons =
            m_frame->content()->findChildren<QPushButton *>(QString::fromLatin1(objectName));
        // With too few buttons the result is an empty string, so the comparison fails instead of
        // indexing past the end.
        return buttons.size() > index
                   ? QAccessible::queryAccessibleInterface(buttons[index])->text(QAccessible::Name)
                   : QString();
    };
    EXPECT_EQ(nameOf("log-refresh"), QStringLiteral("刷新导入日志"));
    EXPECT_EQ(nameOf("audit-refresh"), QStringLiteral("刷新官方同步快照"));
    // Newest first: the record of 26135 was stored last.
    EXPECT_EQ(nameOf("audit-check", 0), QStringLiteral("校验 26135 同步记录"));
    EXPECT_EQ(nameOf("audit-details", 0), QStringLiteral("详情 26135 同步记录"));
    // Index 1 is the second row, the record stored first.
    EXPECT_EQ(nameOf("audit-download", 1), QStringLiteral("下载 26139 同步记录"));
}

// The segmented switches choose one of a few: radio buttons in a named group.
TEST_F(AccessibilityTest, EverySwitchIsAGroupOfRadioButtons)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    // The wheel mode's two, once it is shown.
    constexpr int kWheel = 3;
    // Each row gives the page, the mode to choose first (-1 for none) and the name of the group to
    // look for.
    for (const auto &[page, mode, group] :
         {std::tuple {PageId::Analysis, -1, QStringLiteral("视图")},
          std::tuple {PageId::Analysis, -1, QStringLiteral("号码区")},
          std::tuple {PageId::Generator, -1, QStringLiteral("选号方式")},
          std::tuple {PageId::Generator, kWheel, QStringLiteral("前区保证")},
          std::tuple {PageId::Generator, kWheel, QStringLiteral("后区保证")}}) {
        open(page);
        if (mode >= 0) {
            // Only the generator rows carry a mode, so the content is a GeneratorPage here. The
            // events are delivered afterwards so that the groups of the new mode are in place
            // before the walk.
            qobject_cast<GeneratorPage *>(m_frame->content())->modeSwitch()->setCurrentIndex(mode);
            deliverPostedEvents();
        }
        QAccessibleInterface *found = nullptr;
        walk(QAccessible::queryAccessibleInterface(m_frame->content()),
             [&](QAccessibleInterface *node) {
                 if (node->role() == QAccessible::Grouping &&
                     node->text(QAccessible::Name) == group)
                     found = node;
             });
        ASSERT_NE(found, nullptr) << group.toStdString();
        int checked = 0;
        int options = 0;
        QAccessibleInterface *unchecked = nullptr;
        QAccessibleInterface *chosen = nullptr;
        for (int i = 0; i < found->childCount(); ++i) {
            QAccessibleInterface *option = found->child(i);
            // Options that are not shown count neither as options nor as the chosen one.
            if (option->state().invisible)
                continue;
            EXPECT_EQ(option->role(), QAccessible::RadioButton) << group.toStdString();
            EXPECT_FALSE(option->text(QAccessible::Name).isEmpty()) << group.toStdString();
            EXPECT_TRUE(option->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
                << group.toStdString();
            ++options;
            // The checked flag is a single bit, so the sum is the number of chosen options and has
            // to end at 1. The line below keeps one option of each kind for the presses that
            // follow.
            checked += option->state().checked;
            (option->state().checked ? chosen : unchecked) = option;
        }
        EXPECT_GE(options, 2) << group.toStdString();
        EXPECT_EQ(checked, 1) << group.toStdString();
        // Pressing another option chooses it, as a click does.
        ASSERT_NE(unchecked, nullptr) << group.toStdString();
        unchecked->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        deliverPostedEvents();
        EXPECT_TRUE(unchecked->state().checked) << group.toStdString();
        // The first choice is put back, since the next row may look at the same page and should
        // find it as it was.
        chosen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        deliverPostedEvents();
    }
}

// The chart's Tab stop says what it shows, for the area shown.
TEST_F(AccessibilityTest, TheFrequencyChartIsNamedForItsArea)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    open(PageId::Analysis);
    auto *chart = m_frame->content()->findChild<QScrollArea *>(QStringLiteral("frequency-scroll"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name),
              QStringLiteral("前区号码出现次数图"));
    // The area button changes the chart within the same page, so the pointer taken above still
    // serves and only the name is read again.
    m_frame->content()->findChild<QPushButton *>(QStringLiteral("analysis-area-back"))->click();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name),
              QStringLiteral("后区号码出现次数图"));
}

TEST_F(AccessibilityTest, EveryDropDownIsNamedByItsLabelAndReadsItsChoiceAsTheValue)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    int dropDowns = 0;
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        for (QComboBox *choice : m_frame->content()->findChildren<QComboBox *>()) {
            // Drop-downs in a part of the page that is not shown are left out of the checks and of
            // the count.
            if (!choice->isVisible())
                continue;
            ++dropDowns;
            const std::string name =
                item.name.toStdString() + ' ' + choice->objectName().toStdString();
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(choice);
            EXPECT_EQ(node->role(), QAccessible::ComboBox) << name;
            EXPECT_FALSE(choice->accessibleName().isEmpty()) << name;
            // The name comes from the label and the value from the choice, so a reader announces
            // both and a new choice changes only the value.
            EXPECT_EQ(node->text(QAccessible::Name), choice->accessibleName()) << name;
            EXPECT_EQ(node->text(QAccessible::Value), choice->currentText()) << name;
            ASSERT_NE(node->textInterface(), nullptr) << name;
            // A reader may ask through the text interface instead of the value; it has to get the
            // same choice.
            EXPECT_EQ(node->textInterface()->text(0, node->textInterface()->characterCount()),
                      choice->currentText())
                << name;
            ASSERT_EQ(node->childCount(), 1) << name;
            // The only child has to be the very view that the drop-down opens, so that a reader
            // can go from the closed control into its list.
            EXPECT_EQ(node->child(0)->object(), choice->view()) << name;
            // Its press action opens the list, a second one closes it.
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // Read right after the press, with no events delivered between: opening and closing
            // have to take effect at once.
            EXPECT_TRUE(choice->view()->isVisible()) << name;
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_FALSE(choice->view()->isVisible()) << name;
        }
    }
    // The lower bound also keeps the loop from passing because it found nothing to check.
    EXPECT_GE(dropDowns, 6); // the sample window and the five backtest settings at least
    open(PageId::Analysis);
    auto *sample = m_frame->content()->findChild<QComboBox *>(QStringLiteral("analysis-sample"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(sample)->text(QAccessible::Name),
              QStringLiteral("统计窗口"));
}

TEST_F(AccessibilityTest, OnEveryPageTheReadingOrderFollowsTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        // Taken from the frame rather than the page, so the sidebar and the content area are
        // compared with each other as well.
        const QStringList faults = readingOrderFaults(m_frame.get());
        EXPECT_TRUE(faults.isEmpty()) << item.name.toStdString() << ":\n"
                                      << faults.join(u'\n').toStdString();
    }
}

TEST_F(AccessibilityTest, EveryPageOpensThroughItsEntrysPressAction)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    // From the last entry backwards, so that every press changes the page.
    QList<NavigationItem> items = navigationItems();
    std::reverse(items.begin(), items.end());
    for (const NavigationItem &item : items) {
        QAccessibleInterface *tab = entry(item.label);
        ASSERT_NE(tab, nullptr) << item.name.toStdString();
        QAccessibleActionInterface *actions = tab->actionInterface();
        ASSERT_NE(actions, nullptr);
        // The order counts, because the id modulo 2 picks the action below: id 3 takes index 1 and
        // toggles, id 4 takes index 0 and presses.
        EXPECT_EQ(actions->actionNames(),
                  (QStringList {QAccessibleActionInterface::pressAction(),
                                QAccessibleActionInterface::toggleAction()}));
        // Alternate between the two actions: each opens the page.
        actions->doAction(actions->actionNames().at(int(item.id) % 2));
        deliverPostedEvents();
        EXPECT_EQ(m_frame->currentPage(), item.id) << item.name.toStdString();
        // The toggle action, too, has to leave the opened page's entry checked, not switch it off.
        EXPECT_TRUE(entry(item.label)->state().checked);
        int checked = 0;
        for (const NavigationItem &other : navigationItems()) {
            // Sums the one-bit flags over the entries; a total of 1, with this entry checked,
            // means that the one left behind was cleared.
            checked += entry(other.label)->state().checked;
        }
        EXPECT_EQ(checked, 1);
    }
}

TEST_F(AccessibilityTest, ThePlanBadgeIsTheEntrysDescription)
{
    EXPECT_EQ(entry(QStringLiteral("号码方案"))->text(QAccessible::Description), QString());
    // The count goes straight to the sidebar with no plan in the store, so only the way from badge
    // to description is tested.
    m_frame->sidebar()->setPlanCount(3);
    EXPECT_EQ(entry(QStringLiteral("号码方案"))->text(QAccessible::Description),
              QStringLiteral("3"));
}

TEST_F(AccessibilityTest, ControlNumberKeysOpenThePagesInSidebarOrder)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    m_frame->activateWindow();
    for (const NavigationItem &item : navigationItems()) {
        // The key codes of the digits follow one another, so an id of 2 gives Ctrl+3. The ids
        // therefore have to keep the order of the sidebar.
        QTest::keyClick(m_frame.get(), Qt::Key(Qt::Key_1 + int(item.id)), Qt::ControlModifier);
        EXPECT_EQ(m_frame->currentPage(), item.id) << item.name.toStdString();
    }
}

TEST_F(AccessibilityTest, TheArrowKeysMoveAlongTheEntriesAndEnterOpensOne)
{
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    m_frame->activateWindow();
    QWidget *first = m_frame->sidebar()->button(PageId::Dashboard);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Down);
    // The second press goes to whichever entry took the focus from the first. Two steps down from
    // the dashboard pass the database entry and reach the analysis entry, and no page opens until
    // Return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), m_frame->sidebar()->button(PageId::Analysis));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(m_frame->currentPage(), PageId::Analysis);
    // Going up from the third entry, the three presses reach the second, the first and then,
    // wrapping round, the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), m_frame->sidebar()->button(PageId::About));
}

} // namespace
