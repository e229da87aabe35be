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

// Whether the page of id shows the reloaded list without keeping state of its own, so that the
// frame builds it anew when that list changes; a page with state of its own listens to the
// context's lists and takes the new list in place.
bool pageRebuildsOnReload(PageId id, Reload reload);

// Builds the page of id afresh on the context and wires its event (dataChanged, saved, changed)
// to the context's reload.
QWidget *createPage(PageId id, const PageContext &context);
