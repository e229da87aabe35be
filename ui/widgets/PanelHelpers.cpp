/*
 * Finds the labels of a finished panel title by their "role" property, and wraps widgets in boxes
 * without margins.
 */
#include "ui/widgets/PanelHelpers.h"

#include "ui/widgets/PageParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *labelWithRole(QWidget *title, const char *role)
{
    // The search goes through all depths, the title's controls included, and the first label with
    // the role wins. Without a match the result is null.
    for (QLabel *label : title->findChildren<QLabel *>()) {
        if (label->property("role").toString() == QLatin1String(role))
            return label;
    }
    return nullptr;
}

} // namespace

QLabel *titleCaption(QWidget *title)
{
    return labelWithRole(title, "caption");
}

QLabel *titleHeading(QWidget *title)
{
    return labelWithRole(title, "heading");
}

QVBoxLayout *panelIn(QWidget *owner)
{
    // owner must not have a layout yet, as Qt does not replace an existing one.
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame *panel = makePanel();
    outer->addWidget(panel);
    return panelLayout(panel);
}

QWidget *rowOf(const QList<QWidget *> &widgets, int gap)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return box;
}
