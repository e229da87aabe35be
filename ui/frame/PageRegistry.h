#pragma once

#include "core/data/StoreRecords.h"
#include "core/rules/Draw.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One entry of the sidebar.
struct NavigationItem
{
    QString id;
    QString label;
    QString icon;
};

// The eight entries in sidebar order; "dashboard" comes first.
const QList<NavigationItem> &navigationItems();
const NavigationItem *findNavigationItem(const QString &id);

// What the frame hands every page; each page takes what it needs.
struct PageInputs
{
    QList<Draw> draws; // canonical order, newest first
    QList<Plan> plans; // newest first
    QString storageMode;
};

// What a page's event asks the frame to reload.
enum class Reload { Draws, Plans, DrawsAndPlans };
using ReloadRequest = std::function<void(Reload)>;

// Whether the page of id is built from the list that reload replaces, so that the frame must hand
// the shown page the new list.
bool pageShowsReloadedList(const QString &id, Reload reload);

// Builds the page of id afresh and wires its event (dataChanged, saved, changed) to reload.
// A page that is not built yet is a placeholder saying so.
QWidget *createPage(const QString &id, const PageInputs &inputs, const ReloadRequest &reload);
