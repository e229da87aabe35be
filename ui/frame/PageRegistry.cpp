#include "ui/frame/PageRegistry.h"

#include "ui/pages/AboutPage.h"
#include "ui/pages/DashboardPage.h"
#include "ui/pages/PlaceholderPage.h"

#include <QWidget>

namespace {

using PageFactory = std::function<QWidget *(const PageInputs &, const ReloadRequest &)>;

// The frame's lists a page is built from.
enum PageLists { NoLists = 0, DrawList = 1, PlanList = 2 };

struct PageEntry
{
    NavigationItem item;
    PageFactory create; // empty: not available yet
    int lists = NoLists;
};

// The one place where pages are registered. A page with an event connects it here, e.g.
//   QObject::connect(page, &HistoryPage::dataChanged, page, [reload] { reload(Reload::Draws); });
// When a list that the shown page is built from has been reloaded, the frame builds that page
// anew with the new lists; a page that keeps state of its own needs to take them in place instead.
const QList<PageEntry> &pageEntries()
{
    static const QList<PageEntry> entries {
        {{QStringLiteral("dashboard"), QStringLiteral("数据概览"), QStringLiteral("⌂")},
         [](const PageInputs &in, const ReloadRequest &) {
             return new DashboardPage(in.draws, in.plans, in.storageMode);
         },
         DrawList | PlanList},
        {{QStringLiteral("history"), QStringLiteral("开奖数据库"), QStringLiteral("▦")}, {}},
        {{QStringLiteral("analysis"), QStringLiteral("统计分析"), QStringLiteral("⌁")}, {}},
        {{QStringLiteral("backtest"), QStringLiteral("历史回测"), QStringLiteral("↻")}, {}},
        {{QStringLiteral("generator"), QStringLiteral("选号中心"), QStringLiteral("◎")}, {}},
        {{QStringLiteral("plans"), QStringLiteral("号码方案"), QStringLiteral("◇")}, {}},
        {{QStringLiteral("settings"), QStringLiteral("设置与数据"), QStringLiteral("⚙")}, {}},
        {{QStringLiteral("about"), QStringLiteral("关于我们"), QStringLiteral("ⓘ")},
         [](const PageInputs &, const ReloadRequest &) {
             return new AboutPage;
         }},
    };
    return entries;
}

const PageEntry *findEntry(const QString &id)
{
    for (const PageEntry &entry : pageEntries()) {
        if (entry.item.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

const QList<NavigationItem> &navigationItems()
{
    static const QList<NavigationItem> items = [] {
        QList<NavigationItem> list;
        for (const PageEntry &entry : pageEntries()) {
            list.append(entry.item);
        }
        return list;
    }();
    return items;
}

const NavigationItem *findNavigationItem(const QString &id)
{
    const PageEntry *entry = findEntry(id);
    return entry ? &entry->item : nullptr;
}

bool pageShowsReloadedList(const QString &id, Reload reload)
{
    const PageEntry *entry = findEntry(id);
    if (!entry) {
        return false;
    }
    switch (reload) {
    case Reload::Draws:
        return entry->lists & DrawList;
    case Reload::Plans:
        return entry->lists & PlanList;
    case Reload::DrawsAndPlans:
        return entry->lists != NoLists;
    }
    return false;
}

QWidget *createPage(const QString &id, const PageInputs &inputs, const ReloadRequest &reload)
{
    const PageEntry *entry = findEntry(id);
    if (!entry) {
        return nullptr;
    }
    QWidget *page =
        entry->create ? entry->create(inputs, reload) : new PlaceholderPage(entry->item.label);
    page->setObjectName(QStringLiteral("page-") + id);
    return page;
}
