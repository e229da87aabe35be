/*
 * Keeps one static table that ties a page id to its sidebar entry, its factory and two facts the
 * frame asks about reloading. Lookups use the id's numeric value as the row index, so the rows
 * must stand in the order of the PageId values. navigationItems() copies the sidebar entries out
 * of the table and asserts that order on the way. Pages are not kept here: createPage() makes a
 * new one on each call and hands it to the caller.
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

// The last two members have defaults, so a row may end after its factory and is then neither
// rebuilt on reload nor marked as showing logs. The members are filled by position, which is why a
// row that sets showsLogs has to give an empty rebuiltFrom first.
struct PageEntry
{
    NavigationItem item;
    PageFactory create;
    Changes rebuiltFrom = {}; // the lists a stateless page is built from
    bool showsLogs = false;
};

// The one place where pages are registered.
const QList<PageEntry> &pageEntries()
{
    static const QList<PageEntry> entries {
        {{PageId::Dashboard, QStringLiteral("dashboard"), QStringLiteral("数据概览"),
          QStringLiteral("⌂")},
         [](const PageContext &context) { return new DashboardPage(context); },
         Change::Draws | Change::Plans},
        {{PageId::History, QStringLiteral("history"), QStringLiteral("开奖数据库"),
          QStringLiteral("▦")},
         [](const PageContext &context) {
             return new HistoryPage(context);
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
             return new GeneratorPage(context);
         }},
        {{PageId::Plans, QStringLiteral("plans"), QStringLiteral("号码方案"), QStringLiteral("◇")},
         [](const PageContext &context) {
             return new PlansPage(context);
         }},
        {{PageId::Settings, QStringLiteral("settings"), QStringLiteral("设置与数据"),
          QStringLiteral("⚙")},
         [](const PageContext &context) { return new SettingsPage(context); },
         {},
         true},
        {{PageId::About, QStringLiteral("about"), QStringLiteral("关于我们"), QStringLiteral("ⓘ")},
         [](const PageContext &context) {
             return new AboutPage(context);
         }},
    };
    return entries;
}

const PageEntry &entry(PageId id)
{
    // at() checks its range by assertion in debug builds only, so an id without a row must not get
    // here.
    return pageEntries().at(int(id));
}

} // namespace

const QList<NavigationItem> &navigationItems()
{
    static const QList<NavigationItem> items = [] {
        QList<NavigationItem> list;
        for (const PageEntry &entry : pageEntries()) {
            // size() is the number of rows copied so far and thus this row's position: the third
            // row passes when its id has the value 2.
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

bool pageRebuildsOnReload(PageId id, Changes changes)
{
    // True when the two sets share a flag. The dashboard, built from Draws and Plans, is rebuilt
    // when Plans alone changed; a page with an empty set gives false whatever changed.
    return bool(entry(id).rebuiltFrom & changes);
}

bool pageShowsLogs(PageId id)
{
    return entry(id).showsLogs;
}

QWidget *createPage(PageId id, const PageContext &context)
{
    const PageEntry &page = entry(id);
    QWidget *widget = page.create(context);
    // Gives names such as "page-dashboard" and replaces a name the page's own constructor may have
    // set.
    widget->setObjectName(QStringLiteral("page-") + page.item.name);
    return widget;
}
