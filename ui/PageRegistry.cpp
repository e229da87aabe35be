/*
 * Keeps the table of the application's pages and builds a page from its id. The navigation list
 * and both lookups derive from that one table, so an entry added there appears in the navigation
 * in the same position and can be created at once. The tables are built on first use and never
 * change afterwards, so pointers into them stay valid until the program exits.
 */
#include "ui/PageRegistry.h"

#include "ui/pages/AboutPage.h"
#include "ui/pages/DashboardPage.h"
#include "ui/pages/PlaceholderPage.h"

#include <QWidget>

namespace {

using PageFactory = std::function<QWidget *(const PageInputs &, const ReloadRequest &)>;

struct PageEntry
{
    NavigationItem item;
    PageFactory create; // empty: not available yet
};

// The one place where pages are registered. A page with an event connects it here, e.g.
//   QObject::connect(page, &HistoryPage::dataChanged, page, [reload] { reload(Reload::Draws); });
const QList<PageEntry> &pageEntries()
{
    // The order here is the order of the navigation. An entry with an empty factory is still
    // listed and opens a placeholder.
    static const QList<PageEntry> entries {
        {{QStringLiteral("dashboard"), QStringLiteral("数据概览"), QStringLiteral("⌂")},
         [](const PageInputs &in, const ReloadRequest &) {
             return new DashboardPage(in.draws, in.plans, in.storageMode);
         }},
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

// Null for an unknown id; ids are compared exactly, including case.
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

// The pointer leads into the static table, so the caller must not delete it.
const NavigationItem *findNavigationItem(const QString &id)
{
    const PageEntry *entry = findEntry(id);
    return entry ? &entry->item : nullptr;
}

// Null for an unknown id, so callers must check. Nothing here keeps the new widget or gives it a
// parent; that is left to the caller.
QWidget *createPage(const QString &id, const PageInputs &inputs, const ReloadRequest &reload)
{
    const PageEntry *entry = findEntry(id);
    if (!entry) {
        return nullptr;
    }
    QWidget *page =
        entry->create ? entry->create(inputs, reload) : new PlaceholderPage(entry->item.label);
    // Set for placeholders as well, so the page for "history" is found as "page-history" whether
    // or not it has a factory.
    page->setObjectName(QStringLiteral("page-") + id);
    return page;
}
