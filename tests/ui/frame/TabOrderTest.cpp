/*
 * Walks the Tab chain of pages in a running frame, at two window sizes, and checks it against the
 * layout. The tests bring a page into a state and call expectInReadingOrder; that goes through
 * faults, which takes the stops from walk and compares neighbours with readsBefore. Problems come
 * back as text naming the state and the widgets, so one failure lists them together. SetUp fills
 * the store before the frame loads, so the pages have rows and choices to show.
 */
#include "tests/support/PlanBuilder.h"
#include "tests/ui/WindowTest.h"

#include "core/backup/Backup.h"
#include "core/store/Store.h"
#include "core/sync/SyncDigest.h"
#include "shell/Database.h"
#include "ui/frame/NavButton.h"
#include "ui/frame/Sidebar.h"
#include "ui/pages/settings/SettingsPage.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

struct WindowCase
{
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it, as
// "1360x860" instead of raw bytes.
void PrintTo(const WindowCase &c, std::ostream *out)
{
    *out << c.width << "x" << c.height;
}

// Falls back to the text property when no accessible name is set; a widget without that property
// gives an empty string between the quotes.
QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->accessibleName().isEmpty() ? widget->property("text").toString()
                                                : widget->accessibleName());
}

// Every page in the frame, over a store with plans, import log entries and two audit records, in
// the states that show controls later: walking its Tab chain meets every control of the page
// once, in the order of the screen.
class TabOrderTest
    : public WindowTest
    , public ::testing::WithParamInterface<WindowCase>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        auto seeded = onDatabase([](SqlConnection &db) {
            openStore(db);
            for (const char *name : {"方案甲", "方案乙"})
                addPlan(db, makePlan(QString::fromUtf8(name), QStringLiteral("手动"),
                                     {{{1, 2, 3, 4, 5}, {1, 2}}},
                                     QStringLiteral("2026-12-19T13:45:12.345Z")));
            addImportLog(db, {0, QStringLiteral("CSV手动导入"), QStringLiteral("历史开奖.csv"), 2,
                              0, 1, 1, 10, QStringLiteral("2026-12-19T01:20:00.000Z")});
            const QString raw = QStringLiteral("{\"value\":{\"list\":[]}}");
            for (const char *first : {"26139", "26135"}) {
                addSyncAudit(db,
                             {0, QStringLiteral("https://webapi.sporttery.cn/x"), sha256Hex(raw),
                              200, QStringLiteral("application/json"), raw.size(), 100,
                              QString::fromLatin1(first), QStringLiteral("26040"), raw, 0, 0, 100,
                              0, QStringLiteral("2026-12-19T01:10:00.000Z")});
            }
            // Built last, so that the backup is made from the filled store; the settings test
            // previews it.
            return backupFileText(buildBackup(db));
        });
        m_backup = seeded.result();
        ShellServices shell;
        shell.now = [] {
            return QDateTime(QDate(2026, 12, 20), QTime(9, 30));
        };
        // Reads m_openPath when called, not now: it stays empty, as after a cancelled dialog,
        // until a test sets it.
        shell.chooseOpenPath = [this](const QString &) {
            return m_openPath;
        };
        ASSERT_NO_FATAL_FAILURE(
            startLoaded({.size = QSize(GetParam().width, GetParam().height), .shell = shell}));
        // Tab moves the focus only within an active window, so the tests must not start before the
        // window is one.
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }

    template<typename T = QPushButton>
    T *control(const char *name) const
    {
        return m_frame->content()->findChild<T *>(QString::fromLatin1(name));
    }
    // Writes into the test's directory and returns the path. The file closes as the function
    // returns, so the bytes are written out before the caller uses the path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The page's stops as Tab meets them, from the sidebar's first entry on, once round.
    QList<QWidget *> walk()
    {
        // Starting in the sidebar makes the round include the frame's own stops, which are dropped
        // below. A chain that does not close is reported here, and the stops gathered are still
        // examined.
        const TabCycle cycle = tabCycle(m_frame->sidebar()->button(PageId::Dashboard));
        EXPECT_TRUE(cycle.closed);
        QList<QWidget *> stops;
        for (QWidget *stop : cycle.stops) {
            if (m_frame->content()->isAncestorOf(stop))
                stops.append(stop);
        }
        return stops;
    }

    // Where the chain goes against the screen, and controls of the page it misses or meets
    // twice. A reader takes a after b when, where their branches part, b's branch is below a's,
    // or beside it to the right (the next column).
    QStringList faults(const QString &state)
    {
        // Each expected stop is counted in the walk: 0 is a control Tab does not reach, 2 one it
        // meets twice. After that only neighbours are compared, so a misplaced control is named
        // together with the one next to it.
        const QList<QWidget *> stops = walk();
        QStringList found;
        for (QWidget *stop : tabStopsUnder(m_frame->content())) {
            if (stops.count(stop) != 1)
                found << state + QStringLiteral(": met %1 times: ").arg(stops.count(stop)) +
                             describe(stop);
        }
        for (qsizetype i = 1; i < stops.size(); ++i) {
            if (!readsBefore(stops[i - 1], stops[i]))
                found << state + QStringLiteral(": ") + describe(stops[i - 1]) +
                             QStringLiteral(" then ") + describe(stops[i]);
        }
        return found;
    }

    // Compares a and b by the branches that hold them just below their nearest common ancestor, so
    // that whole cards or columns are ordered, not the controls' own positions. Both must share an
    // ancestor, or the climb would run off the top; the page's stops do, under the content area.
    static bool readsBefore(QWidget *a, QWidget *b)
    {
        // An outer widget comes before what it contains. This is settled first, because both would
        // otherwise climb to the same branch, and comparing that with itself says nothing.
        if (a->isAncestorOf(b) || b->isAncestorOf(a))
            return a->isAncestorOf(b);
        QWidget *common = a->parentWidget();
        while (!common->isAncestorOf(b))
            common = common->parentWidget();
        const auto branch = [common](QWidget *w) {
            while (w->parentWidget() != common)
                w = w->parentWidget();
            // Geometry is relative to the parent, and both branches are children of common, so the
            // two rectangles share one coordinate system.
            return w->geometry();
        };
        const QRect first = branch(a);
        const QRect second = branch(b);
        // Branches count as one row when they share more than half the height of the shorter one.
        // With heights of 30 and tops at 10 and 14, the bottoms are 39 and 43 and the overlap is
        // 39 - 14 = 25, above 15, so the left edge decides. With tops at 10 and 50 it is 39 - 50 =
        // -11, and the top edge decides.
        const int overlap =
            std::min(first.bottom(), second.bottom()) - std::max(first.top(), second.top());
        if (overlap > std::min(first.height(), second.height()) / 2)
            return first.left() < second.left();
        return first.top() < second.top();
    }

    void expectInReadingOrder(const QString &state)
    {
        const QStringList found = faults(state);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }

    std::optional<QString> m_openPath;
    QByteArray m_backup;
};

TEST_P(TabOrderTest, EveryPageInItsFirstState)
{
    for (const NavigationItem &item : navigationItems()) {
        open(item.id);
        expectInReadingOrder(item.name);
    }
}

TEST_P(TabOrderTest, TheAnalysisViewsAndTheGeneratorModes)
{
    open(PageId::Analysis);
    for (const char *view : {"analysis-view-structure", "analysis-view-trend"}) {
        control(view)->click();
        deliverPostedEvents();
        expectInReadingOrder(QString::fromLatin1(view));
    }
    open(PageId::Generator);
    control("generate")->click();
    deliverPostedEvents();
    expectInReadingOrder(QStringLiteral("random with tickets"));
    for (const char *mode : {"segment-1", "segment-2", "segment-3"}) {
        control(mode)->click();
        deliverPostedEvents();
        // Refused: the error notice shows. The action bar is on the content area, not the page.
        m_frame->findChild<QPushButton *>(QStringLiteral("save-plan"))->click();
        deliverPostedEvents();
        expectInReadingOrder(QString::fromLatin1(mode));
    }
}

TEST_P(TabOrderTest, TheBacktestWithAResult)
{
    open(PageId::Backtest);
    QPushButton *run = control("backtest-run");
    run->click();
    // The run button being enabled again marks the end of the backtest; this relies on the click
    // having disabled it before returning.
    ASSERT_TRUE(waitUntil([&] { return run->isEnabled(); }, 30000));
    deliverPostedEvents();
    expectInReadingOrder(QStringLiteral("result"));
}

TEST_P(TabOrderTest, PlansWithADrawAndAReview)
{
    open(PageId::Plans);
    for (const char *choice : {"draw-choice", "review-plan"}) {
        auto *box = control<QComboBox>(choice);
        ASSERT_NE(box, nullptr) << choice;
        box->setCurrentIndex(1);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        Q_EMIT box->activated(1);
        deliverPostedEvents();
    }
    expectInReadingOrder(QStringLiteral("draw and review chosen"));
}

TEST_P(TabOrderTest, SettingsWithAuditsPreviewsAndErrors)
{
    auto *page = qobject_cast<SettingsPage *>(open(PageId::Settings));
    // The audit rows and the log are waited for together, as either may arrive first.
    ASSERT_TRUE(waitUntil([&] { return control("audit-check") && control<QWidget>("log-table"); }));
    deliverPostedEvents();
    expectInReadingOrder(QStringLiteral("audits"));
    // The audit rows' buttons before the log below them.
    const QList<QWidget *> stops = walk();
    QWidget *log = control<QWidget>("log-table");
    // A log missing from the chain would have index -1 and fail these comparisons; that the
    // buttons are in the chain was checked by the reading order above.
    for (QPushButton *button : page->findChildren<QPushButton *>(QStringLiteral("audit-check")))
        EXPECT_LT(stops.indexOf(button), stops.indexOf(log));

    control("audit-details")->click();
    deliverPostedEvents();
    expectInReadingOrder(QStringLiteral("an audit's details"));

    page->chooseCsvFile(write(QStringLiteral("开奖.txt"), "x"));
    deliverPostedEvents();
    expectInReadingOrder(QStringLiteral("an error"));

    // Set before the click, because the file chooser reads it at that moment.
    m_openPath = write(QStringLiteral("开奖.csv"),
                       "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                       "27001,2027-01-02,1,2,3,4,5,1,2\n"
                       "26139,2026-12-05,1,2,3,4,5,1,2\n"
                       "27002,2027-01-04,1,2,3,4,99,1,2\n");
    control<QWidget>("csv-field")->findChild<QPushButton *>()->click();
    ASSERT_TRUE(waitUntil([&] { return control("import-add-only"); }));
    deliverPostedEvents();
    expectInReadingOrder(QStringLiteral("a CSV preview"));
    // Right after the file's button, not after everything below.
    const QList<QWidget *> withPreview = walk();
    const qsizetype file =
        withPreview.indexOf(control<QWidget>("csv-field")->findChild<QPushButton *>());
    // An index of -1 would mean the file button is not in the chain, and the two stops after it
    // are read by index, so both bounds are checked first.
    ASSERT_GE(file, 0);
    ASSERT_LT(file + 2, withPreview.size());
    EXPECT_EQ(withPreview[file + 1]->objectName(), QStringLiteral("import-add-only"));
    EXPECT_EQ(withPreview[file + 2]->objectName(), QStringLiteral("import-overwrite"));

    page->chooseBackupFile(write(QStringLiteral("备份.json"), m_backup));
    ASSERT_TRUE(waitUntil([&] { return control<QWidget>("restore-phrase"); }));
    deliverPostedEvents();
    expectInReadingOrder(QStringLiteral("a restore preview"));
}

// The five tests run at both sizes, ten runs in all, since a narrower window may arrange the
// controls differently.
INSTANTIATE_TEST_SUITE_P(VisualStyleWidths, TabOrderTest,
                         ::testing::Values(WindowCase {1360, 860}, WindowCase {1100, 720}));

} // namespace
