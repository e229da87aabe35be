/*
 * Puts a caption and the caller's drop-down in one row, linked as buddies, with the caption's text
 * reused as the drop-down's accessible name.
 */
#include "ui/pages/plans/LabelledChoice.h"

#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kGap = 8;
constexpr int kMinWidth = 150;

} // namespace

QWidget *labelledChoice(const QString &label, QComboBox *choice)
{
    QLabel *caption = makeLabel(label, QStringLiteral("choice-label"));
    caption->setBuddy(choice);
    choice->setAccessibleName(label);
    choice->setMinimumWidth(kMinWidth);
    return rowOf({caption, choice}, kGap);
}
