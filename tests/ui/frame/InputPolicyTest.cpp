/*
 * Sends wheel, Tab and Enter input to the real window and checks what it does to the scroll
 * position, control values, focus and clicks. The fixture fills the store behind the frame's back
 * and has the frame read the plans again, so a test starts from a loaded window. Tests reach a
 * page through open(), which goes by way of another page, and find its controls with shown() or by
 * object name. Two event filters watch without interfering: one counts wheel events at a widget,
 * the other records windows being shown.
 */
#include "tests/support/PlanBuilder.h"
#include "tests/support/QtTestPrinting.h"
#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"
#include "ui/frame/PageRegistry.h"
#include "ui/pages/analysis/trend/TrendGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Counts the wheel events that reach a widget.
class WheelCount : public QObject
{
public:
    // The watched widget becomes the parent, so a counter made with new is deleted along with it.
    explicit WheelCount(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a wheel event and 0 for anything else. Returning false lets
        // the event go on, so counting does not change the scrolling under test.
        count += event->type() == QEvent::Wheel;
        return false;
    }
};

// Names the windows that are shown while it lives.
class ShownWindows : public QObject
{
public:
    // A filter on the application sees the events of its widgets wherever they are, including a
    // window that is created after this object.
    ShownWindows() { qApp->installEventFilter(this); }

    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The widget check has to come before the cast, since other objects, such as a QWindow,
        // get Show events too. isWindow() then drops the child widgets that are shown as part of a
        // page.
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow())
            names.append(QString::fromLatin1(watched->metaObject()->className()) + u' ' +
                         watched->objectName());
        return false;
    }
};

bool isFormControl(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget);
}

// Expects a widget that isFormControl() accepts: whatever is not a combo box is cast to a spin box
// unchecked. A spin box's text includes its prefix and suffix.
QString valueOf(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    return static_cast<const QAbstractSpinBox *>(control)->text();
}

QString nameOf(const QWidget *widget)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->accessibleName());
}

// The real frame on a seeded store with one plan (so that the plans page shows its drop-downs)
// and one import log entry, with shell services that cancel every dialog and refuse every
// confirmation.
class InputPolicyTest : public WindowTest
{
protected:
    // The order matters: the latest draw can be taken from the frame only after the load, and the
    // plan written straight to the store reaches the frame only through the reload at the end.
    void SetUp() override
    {
        WindowTest::SetUp();
        ShellServices refusing;
        // These answers let a test press buttons that open links, choose files or ask for
        // confirmation without leaving the program or waiting for a user.
        refusing.openUrl = [](const QString &) {
        };
        refusing.chooseOpenPath = [](const QString &) {
            return std::nullopt;
        };
        refusing.chooseSavePath = [](const QString &, const QString &) {
            return std::nullopt;
        };
        refusing.askConfirmation = [](const QString &) {
            return false;
        };
        // A fixed clock. The plan stored below at 01:30 UTC has the same time, 09:30, in its name,
        // as read at UTC+8.
        refusing.now = [] {
            return QDateTime(QDate(2026, 12, 20), QTime(9, 30));
        };
        ASSERT_NO_FATAL_FAILURE(start({.size = QSize(1360, 760), .shell = refusing}));
        m_frame->activateWindow();
        ASSERT_TRUE(waitForLoad());
        ASSERT_NO_FATAL_FAILURE(closeWelcome());
        // A plan of the latest draw's numbers (the review finds hits) and an import log entry.
        const Draw latest = m_frame->draws().first();
        onDatabase([latest](SqlConnection &db) {
            addPlan(db, makePlan(QStringLiteral("随机方案 2026/12/20 09:30:00"),
                                 QStringLiteral("随机"), {{latest.front, latest.back}},
                                 QStringLiteral("2026-12-20T01:30:00.000Z")));
            importDraws(db, {latest}, QStringLiteral("again.csv"), false);
        });
        // The spy exists before the reload is asked for, so the signal cannot come too early to be
        // counted.
        QSignalSpy reloaded(m_frame.get(), &AppFrame::plansReloaded);
        m_frame->reloadLists(Change::Plans);
        ASSERT_TRUE(waitUntil([&] { return reloaded.count() == 1; }));
        deliverPostedEvents();
    }

    QScrollArea *scrollArea() const
    {
        return m_frame->findChild<QScrollArea *>(QStringLiteral("content"));
    }

    // The page of id, built afresh.
    QWidget *open(PageId id)
    {
        // The dashboard is the stopover, except when it is the page wanted; then it is About.
        // Widgets found before this call belong to a page that is being replaced and must be
        // looked up again.
        const PageId other = id == PageId::Dashboard ? PageId::About : PageId::Dashboard;
        m_frame->navigate(other);
        return WindowTest::open(id);
    }

    // Searches inside the scroll area, so the frame's own navigation is left out. A widget
    // scrolled out of view still counts as visible, while one under a hidden parent does not. The
    // order is that of the widget tree, which lets a caller find the same widget again by index on
    // a rebuilt page.
    template<typename T>
    QList<T *> shown(bool (*wanted)(const QWidget *)) const
    {
        QList<T *> found;
        for (T *widget : scrollArea()->findChildren<T *>()) {
            if (widget->isVisible() && wanted(widget))
                found.append(widget);
        }
        return found;
    }
};

TEST_F(InputPolicyTest, EveryPageOpensInsideTheWindowWhichKeepsTheKeyboard)
{
    for (const NavigationItem &item : navigationItems()) {
        // Made anew for each page, so that a failure names the page that showed the window. It
        // also lives through the posted events, which catches a window shown late.
        ShownWindows shown;
        open(item.id);
        deliverPostedEvents();
        EXPECT_EQ(shown.names, QStringList()) << item.name.toStdString();
        EXPECT_EQ(QApplication::activeWindow(), m_frame.get()) << item.name.toStdString();
    }
}

TEST_F(InputPolicyTest, TheWheelScrollsThePageOverEveryDropDownAndNumberFieldWithoutFocus)
{
    QScrollArea *scroll = scrollArea();
    QScrollBar *bar = scroll->verticalScrollBar();
    // A wheel event that a control ignores travels up through its parents to the viewport, where
    // it is counted. The viewport outlives the pages, so the count runs on and is compared by
    // difference.
    auto *reachedPage = new WheelCount(scroll->viewport());
    QStringList pagesWithControls;
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        const QList<QWidget *> controls = shown<QWidget>(isFormControl);
        if (!controls.isEmpty())
            pagesWithControls.append(item.name);
        for (QWidget *control : controls) {
            const QString name = item.name + u' ' + nameOf(control);
            scroll->setFocus(); // the user is scrolling the page, not using the control
            // Puts the control 120 pixels below the top of the view, as far as the bar's range
            // allows: at y 500 the bar goes to 380, at y 50 the value -70 becomes 0.
            bar->setValue(control->mapTo(scroll->widget(), QPoint()).y() - 120);
            deliverPostedEvents();
            const QPoint middle = control->mapTo(control->window(), control->rect().center());
            QWidget *under = control->window()->childAt(middle);
            // Makes sure the wheel will really land on the control. The widget found may also be a
            // child of it, such as the line edit inside a spin box.
            ASSERT_TRUE(under == control || control->isAncestorOf(under)) << name.toStdString();

            const QString value = valueOf(control);
            const int position = bar->value();
            // Scrolls down, or up when the page is already at its end, so that a page with any
            // range has room to move.
            const int delta = position < bar->maximum() ? -120 : 120;
            const int reached = reachedPage->count;
            wheelOver(control, delta);
            wheelOver(control, delta);
            deliverPostedEvents();
            EXPECT_EQ(valueOf(control), value) << name.toStdString();
            EXPECT_FALSE(control->hasFocus()) << name.toStdString();
            EXPECT_EQ(reachedPage->count, reached + 2) << name.toStdString();
            // A page that fits the window has nothing to scroll; there the value, the focus and
            // the count are the whole check.
            if (bar->maximum() > 0) {
                EXPECT_NE(bar->value(), position) << name.toStdString();
            }
        }
    }
    // Keeps the loop from passing by finding no controls. The names come in the order of
    // navigationItems().
    EXPECT_EQ(pagesWithControls,
              (QStringList {QStringLiteral("analysis"), QStringLiteral("backtest"),
                            QStringLiteral("generator"), QStringLiteral("plans")}));
}

TEST_F(InputPolicyTest, AFocusedDropDownOrNumberFieldStillTakesTheWheel)
{
    const struct
    {
        PageId page;
        const char *control;
        // An empty text accepts any change of value, so that control must not already stand at the
        // end where a notch down does nothing.
        QString after; // one notch down
    } cases[] = {
        {PageId::Generator, "count", QStringLiteral("4")},
        {PageId::Backtest, "backtest-baseline-runs", QString()},
        {PageId::Analysis, "analysis-sample", QString()},
    };
    for (const auto &c : cases) {
        QWidget *page = open(c.page);
        auto *control = page->findChild<QWidget *>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        scrollArea()->ensureWidgetVisible(control);
        control->setFocus(Qt::TabFocusReason);
        const QString before = valueOf(control);
        wheelOver(control, -120);
        if (c.after.isEmpty()) {
            EXPECT_NE(valueOf(control), before) << c.control;
        } else {
            EXPECT_EQ(valueOf(control), c.after) << c.control;
        }
    }
}

TEST_F(InputPolicyTest, TabGoesThroughEveryPageAndOutOfEveryTableOnce)
{
    // The returned function keeps just the pointer to the name, which is fine for the string
    // literals passed here.
    const auto click = [](const char *name) {
        return [name](QWidget *page) {
            QTest::mouseClick(page->findChild<QAbstractButton *>(QString::fromLatin1(name)),
                              Qt::LeftButton);
        };
    };
    struct State
    {
        QString name;
        PageId page;
        std::function<void(QWidget *)> prepare;
    };
    QList<State> states;
    // An empty prepare means the page is tested as it opens.
    for (const NavigationItem &item : navigationItems())
        states.append({item.name, item.id, {}});
    states.append(
        {QStringLiteral("structure"), PageId::Analysis, click("analysis-view-structure")});
    states.append({QStringLiteral("trend"), PageId::Analysis, click("analysis-view-trend")});
    states.append({QStringLiteral("backtest run"), PageId::Backtest, [](QWidget *page) {
                       auto *run = page->findChild<QPushButton *>(QStringLiteral("backtest-run"));
                       run->click();
                       // In a lambda a failed ASSERT leaves the lambda alone; the test still goes
                       // on to walk the page.
                       ASSERT_TRUE(waitUntil([&] { return run->isEnabled(); }, 30000));
                   }});
    states.append({QStringLiteral("review"), PageId::Plans, [](QWidget *page) {
                       // The plan is chosen from the keyboard.
                       auto *choice = page->findChild<QComboBox *>(QStringLiteral("review-plan"));
                       choice->setFocus(Qt::TabFocusReason);
                       QTest::keyClick(choice, Qt::Key_Down);
                   }});

    QStringList tables;
    for (const State &state : states) {
        QWidget *page = open(state.page);
        if (state.prepare)
            state.prepare(page);
        deliverPostedEvents();
        const std::string name = state.name.toStdString();
        const TabCycle cycle = tabCycle(scrollArea());
        // Also protects the message below, which takes the last stop of the list.
        ASSERT_FALSE(cycle.stops.isEmpty()) << name;
        ASSERT_TRUE(cycle.closed) << name << ": Tab stops after "
                                  << nameOf(cycle.stops.last()).toStdString() << " (of "
                                  << cycle.stops.size() << ')';
        // The two loops check opposite directions: no stop comes up twice in the round, as a table
        // that took Tab cell by cell might, and no widget that should be a stop is missing from
        // it.
        for (QWidget *stop : cycle.stops)
            EXPECT_EQ(cycle.stops.count(stop), 1) << name << ' ' << nameOf(stop).toStdString();
        for (QWidget *stop : tabStopsUnder(scrollArea()))
            EXPECT_TRUE(cycle.stops.contains(stop))
                << name << " never reaches " << nameOf(stop).toStdString();
        for (QAbstractScrollArea *table : page->findChildren<QAbstractScrollArea *>()) {
            // A header is an item view as well and would be taken for a table of its own, so it is
            // excluded.
            const bool isTable =
                (qobject_cast<QAbstractItemView *>(table) && !qobject_cast<QHeaderView *>(table)) ||
                qobject_cast<TrendGrid *>(table);
            if (isTable && table->isVisible() && cycle.stops.contains(table))
                tables.append(table->objectName());
        }
    }
    // Sorted because the tables were found in the order of the states. Duplicates are kept, so the
    // comparison also demands that each table turns up in one state only.
    tables.sort();
    EXPECT_EQ(tables,
              (QStringList {QStringLiteral("backtest-periods"), QStringLiteral("frequency-table"),
                            QStringLiteral("history-table"), QStringLiteral("log-table"),
                            QStringLiteral("recent-shapes-table"), QStringLiteral("review-table"),
                            QStringLiteral("trend-grid")}));
}

TEST_F(InputPolicyTest, TheArrowsMoveInsideTheDrawTableAndTabOnToThePager)
{
    QWidget *page = open(PageId::History);
    auto *table = page->findChild<QAbstractItemView *>(QStringLiteral("history-table"));
    auto *next = page->findChild<QPushButton *>(QStringLiteral("history-next"));
    auto *previous = page->findChild<QPushButton *>(QStringLiteral("history-previous"));
    table->setFocus(Qt::TabFocusReason);
    // The expected cell is counted from here: two presses of Down and one of Right give row + 2
    // and column + 1.
    const QModelIndex first = table->currentIndex();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentIndex().row(), first.row() + 2);
    EXPECT_EQ(table->currentIndex().column(), first.column() + 1);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next); // 上一页 waits on the first page
    // Pressed from the keyboard, the other one becomes reachable too, back from the table.
    QTest::keyClick(next, Qt::Key_Return);
    // With the second page shown, the previous button is enabled and now stands between the table
    // and the next button, in both directions.
    ASSERT_TRUE(previous->isEnabled());
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), previous);
    QTest::keyClick(previous, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Backtab);
    QTest::keyClick(previous, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), table);
}

TEST_F(InputPolicyTest, EnterPressesEveryButtonOfEveryPageOnce)
{
    // The policy is tested as a bit, so strong focus, which includes Tab, passes and click focus
    // does not. Check boxes and radio buttons are left out, as they are switched with Space.
    const auto pressable = [](const QWidget *widget) {
        return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
               !qobject_cast<const QCheckBox *>(widget) &&
               !qobject_cast<const QRadioButton *>(widget);
    };
    int pressed = 0;
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        const qsizetype count = shown<QAbstractButton>(pressable).size();
        for (qsizetype i = 0; i < count; ++i) {
            // Each press on a page as it opens, so that one press does not hide the next button.
            const QList<QAbstractButton *> buttons = shown<QAbstractButton>(pressable);
            // The index i names the same button on a rebuilt page only if the page opens with the
            // same set, so the size is checked before at(i).
            ASSERT_EQ(buttons.size(), count) << item.name.toStdString();
            QAbstractButton *button = buttons.at(i);
            // Taken before the press, since the press may do away with the button.
            const std::string name = (item.name + u' ' + nameOf(button)).toStdString();
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus()) << name;
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            // Even indexes get the main Return key and odd ones the keypad's Enter, so both keys
            // are covered across a page, though each button gets one of them.
            if (i % 2)
                QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            else
                QTest::keyClick(button, Qt::Key_Return);
            EXPECT_EQ(clicked.count(), 1) << name;
            ++pressed;
            // What the press started ends before the page is built anew.
            m_sync.failSync(QStringLiteral("test"));
            m_sync.failRefresh(QStringLiteral("test"));
            // A dialog the press opened (粘贴号码) is closed, and the window has the keyboard
            // again.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
                    dialog->reject();
            }
            m_frame->activateWindow();
            deliverPostedEvents();
            // After the last button the outer loop opens the next page itself.
            if (i + 1 < count)
                open(item.id);
        }
    }
    // A lower bound, so that the test cannot pass by finding hardly any buttons, while a new
    // button does not break it.
    EXPECT_GE(pressed, 40);
}

TEST_F(InputPolicyTest, EnterWithAModifierOrHeldDownPressesNothing)
{
    QWidget *page = open(PageId::History);
    auto *next = page->findChild<QPushButton *>(QStringLiteral("history-next"));
    next->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(next, &QAbstractButton::clicked);
    QTest::keyClick(next, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyEvent(QTest::Press, next, Qt::Key_Return, Qt::NoModifier);
    // The last argument marks the event as an auto-repeat. It is built by hand and follows a press
    // without a release, as when the key is held down.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(next, &repeat);
    // Control with Return adds 0, the plain press 1 and the repeat 0. No release was sent for that
    // press, so the click comes from the key going down.
    EXPECT_EQ(clicked.count(), 1); // the first press, not its repeat
}

} // namespace
