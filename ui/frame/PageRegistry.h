#pragma once

#include "ui/pages/common/PageContext.h"
#include "ui/pages/common/PageId.h"

#include <QList>
#include <QString>

class QWidget;

// One entry of the sidebar.
struct NavigationItem
{
    PageId id;
    QString name; // "dashboard", "history", …: object names and the screenshot files use it
    QString label;
    QString icon;
};

// The eight entries in sidebar order; the dashboard comes first.
const QList<NavigationItem> &navigationItems();
const NavigationItem &navigationItem(PageId id);

// Whether the page of id shows the reloaded lists without keeping state of its own, so that the
// frame builds it anew when one of them changes; a page with state of its own listens to the
// context's lists and takes the new lists in place.
bool pageRebuildsOnReload(PageId id, Changes changes);
// Whether the page of id shows the import log and the audits: the frame reads them for it.
bool pageShowsLogs(PageId id);

// Builds the page of id afresh on the context.
QWidget *createPage(PageId id, const PageContext &context);
