#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/csv/Snapshot.h"
#include "core/store/Store.h"
#include "core/sync/SyncDigest.h"
#include "ui/frame/PageRegistry.h"
#include "ui/pages/settings/SettingsPage.h"
#include "ui/style/Style.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>

#include <cctype>
#include <memory>
#include <set>

namespace {

// The page, then the object names from it down to the grid.
struct ReflowCase
{
    PageId page;
    const char *path; // names joined by "/"
    int windowWidth;
    int columns;
};

void PrintTo(const ReflowCase &c, std::ostream *out)
{
    *out << navigationItem(c.page).name.toStdString() << " " << c.path << " at " << c.windowWidth;
}

Plan plan(const QString &name)
{
    Plan plan;
    plan.name = name;
    plan.type = QStringLiteral("手动");
    plan.tickets = {{{3, 8, 15, 22, 31}, {4, 11}}};
    plan.betCount = 1;
    plan.cost = 2;
    plan.createdAt = QStringLiteral("2026-03-07T01:05:00.000Z");
    return plan;
}

// Every page over the built-in snapshot with two plans (and for the settings an audit record), in
// the state that shows all its grids: the structure view, a backtest result, a CSV preview with a
// conflict.
class ReflowFixture : public UiTest
{
protected:
    void TearDown() override
    {
        m_window.reset();
        m_fixture.onDatabase([](SqlConnection &) {}); // nothing left running on the worker
    }

    void open(PageId id, int windowWidth)
    {
        if (id == PageId::Settings) {
            m_fixture.onDatabase([](SqlConnection &db) {
                openStore(db);
                const QString raw = QStringLiteral("{}");
                addSyncAudit(db, {0, QStringLiteral("https://example.invalid/"), sha256Hex(raw),
                                  200, QStringLiteral("application/json"), 2, 100,
                                  QStringLiteral("26139"), QStringLiteral("26040"), raw, 0, 0, 100,
                                  0, QStringLiteral("2026-12-19T01:10:00.000Z")});
            });
        }
        m_fixture.lists.setDraws(loadSnapshotDraws());
        m_fixture.lists.setPlans({plan(QStringLiteral("一")), plan(QStringLiteral("二"))});
        // As in the frame: the page beside the sidebar, within the content's padding.
        m_window = std::make_unique<QWidget>();
        auto *row = new QHBoxLayout(m_window.get());
        row->setContentsMargins(Style::kSidebarWidth + Style::kContentPaddingSide, 0,
                                Style::kContentPaddingSide, 0);
        m_page = createPage(id, m_fixture.context());
        row->addWidget(m_page);
        m_window->resize(windowWidth, 900);
        m_window->show();
        deliverPostedEvents();
        switch (id) {
        case PageId::Analysis:
            find<QPushButton>("analysis-view-structure")->click();
            break;
        case PageId::Backtest: {
            auto *run = find<QPushButton>("backtest-run");
            run->click();
            ASSERT_TRUE(waitUntil([&] { return run->isEnabled(); }, 20000));
            break;
        }
        case PageId::Settings: {
            const QString path = m_fixture.filePath(QStringLiteral("conflict.csv"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // 26139 is stored with other numbers.
            file.write("issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                       "27001,2027-01-02,1,8,16,24,35,3,11\n"
                       "26139,2026-12-05,1,8,16,24,35,3,11\n");
            file.close();
            static_cast<SettingsPage *>(m_page)->chooseCsvFile(path);
            ASSERT_TRUE(waitUntil([&] { return find<QWidget>("preview-conflicts", false); }));
            ASSERT_TRUE(waitUntil([&] { return find<QWidget>("audit-1", false); }));
            break;
        }
        default:
            break;
        }
        deliverPostedEvents();
    }

    template<typename T>
    T *find(const char *name, bool required = true) const
    {
        T *widget = m_page->findChild<T *>(QString::fromLatin1(name));
        if (required) {
            EXPECT_NE(widget, nullptr) << name;
        }
        return widget;
    }

    QWidget *at(const char *path) const
    {
        QWidget *widget = m_page;
        for (const QString &name : QString::fromLatin1(path).split(u'/')) {
            widget = widget ? widget->findChild<QWidget *>(name) : nullptr;
        }
        return widget;
    }

    // The columns as laid out: the left edges of the grid's shown cells.
    static int columnsOf(const QWidget *grid)
    {
        std::set<int> lefts;
        for (const QWidget *cell : grid->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (cell->isVisible())
                lefts.insert(cell->x());
        }
        return int(lefts.size());
    }

    PageFixture m_fixture;
    std::unique_ptr<QWidget> m_window;
    QWidget *m_page = nullptr; // in m_window
};

class Reflow
    : public ReflowFixture
    , public ::testing::WithParamInterface<ReflowCase>
{
};

TEST_P(Reflow, GridColumnsFollowTheWindowWidth)
{
    const ReflowCase &c = GetParam();
    open(c.page, c.windowWidth);
    const QWidget *grid = at(c.path);
    ASSERT_NE(grid, nullptr) << c.path;
    // A grid that appeared after a file was read is laid out by posted layout requests, which a
    // loaded machine may deliver a little later.
    waitUntil([&] { return columnsOf(grid) == c.columns; }, 2000);
    EXPECT_EQ(columnsOf(grid), c.columns);
}

// Rules at 1250 px apply at that width or less; rules at 1100 px only when the window itself is
// that narrow.
INSTANTIATE_TEST_SUITE_P(
    Widths, Reflow,
    ::testing::Values(ReflowCase {PageId::Dashboard, "metrics", 1360, 4},
                      ReflowCase {PageId::Dashboard, "metrics", 1251, 4},
                      ReflowCase {PageId::Dashboard, "metrics", 1250, 2},
                      ReflowCase {PageId::Dashboard, "metrics", 1100, 2},
                      ReflowCase {PageId::History, "history-cards", 1360, 4},
                      ReflowCase {PageId::History, "history-cards", 1250, 2},
                      ReflowCase {PageId::Analysis, "shape-tiles", 1360, 5},
                      ReflowCase {PageId::Analysis, "shape-tiles", 1250, 3},
                      ReflowCase {PageId::Analysis, "distributions", 1360, 3},
                      ReflowCase {PageId::Analysis, "distributions", 1250, 1},
                      ReflowCase {PageId::Backtest, "backtest-summary", 1360, 5},
                      ReflowCase {PageId::Backtest, "backtest-summary", 1250, 3},
                      ReflowCase {PageId::Backtest, "backtest-summary", 1100, 3},
                      ReflowCase {PageId::Backtest, "backtest-controls", 1100, 3},
                      ReflowCase {PageId::Generator, "random-mode", 1360, 2},
                      ReflowCase {PageId::Generator, "random-mode", 1250, 1},
                      ReflowCase {PageId::Generator, "random-mode/front-picker", 1360, 10},
                      ReflowCase {PageId::Generator, "random-mode/front-picker", 1250, 9},
                      ReflowCase {PageId::Generator, "random-mode/back-picker", 1250, 12},
                      ReflowCase {PageId::Plans, "plan-list", 1360, 2},
                      ReflowCase {PageId::Plans, "plan-list", 1250, 1},
                      ReflowCase {PageId::Settings, "import-figures", 1360, 6},
                      ReflowCase {PageId::Settings, "import-figures", 1250, 3},
                      // Beside the issue: the stored and the imported draw.
                      ReflowCase {PageId::Settings, "conflict-sides", 1360, 2},
                      ReflowCase {PageId::Settings, "conflict-sides", 1250, 1},
                      ReflowCase {PageId::Settings, "integrity-grid", 1100, 4},
                      ReflowCase {PageId::Settings, "audit-cells", 1360, 4},
                      ReflowCase {PageId::Settings, "audit-cells", 1101, 4},
                      ReflowCase {PageId::Settings, "audit-cells", 1100, 2},
                      ReflowCase {PageId::About, "about-features", 1360, 3},
                      ReflowCase {PageId::About, "about-features", 1101, 3},
                      ReflowCase {PageId::About, "about-features", 1100, 2}),
    [](const auto &info) {
        std::string name = navigationItem(info.param.page).name.toStdString() + "_" +
                           info.param.path + "_" + std::to_string(info.param.windowWidth);
        for (char &ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

using ReflowLayout = ReflowFixture;

TEST_F(ReflowLayout, AuditButtonsMoveToTheStartOfTheirCellInTwoColumns)
{
    open(PageId::Settings, 1360);
    const QWidget *cells = find<QWidget>("audit-cells");
    const QList<QWidget *> parts = cells->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(parts.size(), 4); // summary, checksum, status, buttons
    const QWidget *checksum = parts[1];
    const QWidget *details = find<QWidget>("audit-details");
    const auto at = [cells](const QWidget *w) {
        return w->mapTo(cells, QPoint());
    };
    // In one row the buttons come last, after the checksum and the status.
    EXPECT_GT(at(details).x(), at(checksum).x() + checksum->width());

    m_window->resize(1100, 900);
    waitUntil([&] { return at(details).x() == at(checksum).x(); }, 2000);
    // In two columns they are under the checksum, from its left edge.
    EXPECT_EQ(at(details).x(), at(checksum).x());
    EXPECT_GT(at(details).y(), at(checksum).y() + checksum->height());
}

TEST_F(ReflowLayout, SideBySideGeneratorPanelsKeepTheirLeastWidths)
{
    open(PageId::Generator, 1300); // the page 980 px wide
    EXPECT_GE(find<QWidget>("conditions-panel")->width(), 580);
    EXPECT_GE(find<QWidget>("result-panel")->width(), 390);
    EXPECT_EQ(find<QWidget>("conditions-panel")->y(), find<QWidget>("result-panel")->y());
}

} // namespace
