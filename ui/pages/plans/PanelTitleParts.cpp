/*
 * Finds the first label inside a title whose "role" property equals the wanted text; the result is
 * null when none matches, so callers must pass a fitting title.
 */
#include "ui/pages/plans/PanelTitleParts.h"

#include <QLabel>

namespace {

QLabel *labelWithRole(QWidget *title, const char *role)
{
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
