/*
 * Holds the table of pages: for each one its navigation item, the function that builds it and the
 * frame lists it is rebuilt from. The sidebar data, page creation and the reload question are all
 * answered from this table, indexed by the page's id. Pages that change stored data report it by
 * signal, and the table turns that signal into a call of the context's reload with the lists
 * concerned.
 */
#include "ui/frame/PageRegistry.h"

#include "ui/pages/about/AboutPage.h"
#include "ui/pages/analysis/AnalysisPage.h"
#include "ui/pages/backtest/BacktestPage.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/pages/history/HistoryPage.h"
#include "ui/pages/plans/PlansPage.h"
#include "ui/pages/settings/SettingsPage.h"

#include <QWidget>

#include <functional>

namespace {

using PageFactory = std::function<QWidget *(const PageContext &)>;

// The frame's lists a stateless page is built from.
enum PageLists { NoLists = 0, DrawList = 1, PlanList = 2 };

// The flags in rebuiltFrom combine, and an entry that leaves them out is not rebuilt on any
// reload.
struct PageEntry
{
    NavigationItem item;
    PageFactory create;
    int rebuiltFrom = NoLists;
};

// The one place where pages are registered. A page with an event connects it here, e.g.
//   auto *page = new HistoryPage(context);
//   QObject::connect(page, &HistoryPage::dataChanged, page,
//                    [reload = context.reload] { reload(Reload::Draws); });
const QList<PageEntry> &pageEntries()
{
    // Built on first use and kept for the program's life, so references into it stay valid. The
    // order must follow the values of PageId, because entry() uses the id as an index.
    static const QList<PageEntry> entries {
        {{PageId::Dashboard, QStringLiteral("dashboard"), QStringLiteral("数据概览"),
          QStringLiteral("⌂")},
         [](const PageContext &context) { return new DashboardPage(context); },
         DrawList | PlanList},
        {{PageId::History, QStringLiteral("history"), QStringLiteral("开奖数据库"),
          QStringLiteral("▦")},
         [](const PageContext &context) {
             auto *page = new HistoryPage(context);
             // The lambda holds its own copy of the reload function, so it does not depend on the
             // context reference outliving this call. With the page as receiver, the connection
             // ends when the page is destroyed.
             QObject::connect(page, &HistoryPage::dataChanged, page,
                              [reload = context.reload] { reload(Reload::Draws); });
             return page;
         }},
        {{PageId::Analysis, QStringLiteral("analysis"), QStringLiteral("统计分析"),
          QStringLiteral("⌁")},
         [](const PageContext &context) {
             return new AnalysisPage(context);
         }},
        {{PageId::Backtest, QStringLiteral("backtest"), QStringLiteral("历史回测"),
          QStringLiteral("↻")},
         [](const PageContext &context) {
             return new BacktestPage(context);
         }},
        {{PageId::Generator, QStringLiteral("generator"), QStringLiteral("选号中心"),
          QStringLiteral("◎")},
         [](const PageContext &context) {
             auto *page = new GeneratorPage(context);
             // Saving in the generator adds to the plans only, so the draws are not loaded again.
             QObject::connect(page, &GeneratorPage::saved, page,
                              [reload = context.reload] { reload(Reload::Plans); });
             return page;
         }},
        {{PageId::Plans, QStringLiteral("plans"), QStringLiteral("号码方案"), QStringLiteral("◇")},
         [](const PageContext &context) {
             auto *page = new PlansPage(context);
             QObject::connect(page, &PlansPage::changed, page,
                              [reload = context.reload] { reload(Reload::Plans); });
             return page;
         }},
        {{PageId::Settings, QStringLiteral("settings"), QStringLiteral("设置与数据"),
          QStringLiteral("⚙")},
         [](const PageContext &context) {
             auto *page = new SettingsPage(context);
             // A change made here may touch either list, so both are asked for.
             QObject::connect(page, &SettingsPage::dataChanged, page,
                              [reload = context.reload] { reload(Reload::DrawsAndPlans); });
             return page;
         }},
        {{PageId::About, QStringLiteral("about"), QStringLiteral("关于我们"), QStringLiteral("ⓘ")},
         [](const PageContext &context) {
             return new AboutPage(context);
         }},
    };
    return entries;
}

const PageEntry &entry(PageId id)
{
    // Only valid while the table has an entry for every PageId in the same order; at() does not
    // search.
    return pageEntries().at(int(id));
}

} // namespace

const QList<NavigationItem> &navigationItems()
{
    static const QList<NavigationItem> items = [] {
        QList<NavigationItem> list;
        for (const PageEntry &entry : pageEntries()) {
            // Catches an entry out of order in debug builds, when the items are first asked for;
            // release builds drop the check.
            Q_ASSERT(int(entry.item.id) == list.size());
            list.append(entry.item);
        }
        return list;
    }();
    return items;
}

const NavigationItem &navigationItem(PageId id)
{
    return entry(id).item;
}

// Tests the page's flags against the lists being reloaded. The dashboard has 1 | 2 = 3, so a plan
// reload gives 3 & 2 = 2, which is true; the history page has 0 and gives false for each kind.
bool pageRebuildsOnReload(PageId id, Reload reload)
{
    const int lists = entry(id).rebuiltFrom;
    switch (reload) {
    case Reload::Draws:
        return lists & DrawList;
    case Reload::Plans:
        return lists & PlanList;
    case Reload::DrawsAndPlans:
        // One list in common is enough when both are reloaded.
        return lists != NoLists;
    }
    return false;
}

QWidget *createPage(PageId id, const PageContext &context)
{
    const PageEntry &page = entry(id);
    // The factories pass no parent, so the caller must give the widget an owner.
    QWidget *widget = page.create(context);
    // Named after the item, as in "page-history", so the current page can be found by object name.
    widget->setObjectName(QStringLiteral("page-") + page.item.name);
    return widget;
}
