/*
 * Builds the single panel used by the modes that pick numbers by hand and hands back pointers to
 * the parts they must update. make() creates and lays out the widgets, and onClear() then wires
 * the clear button. The widgets belong to the mode through its layout, so the struct owns nothing
 * and may be copied or dropped.
 */
#include "ui/pages/generator/SelectionPanel.h"

#include "ui/pages/generator/BetSummary.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickerSection.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxWidth = 950;
constexpr int kSummaryAbove = 22;

} // namespace

SelectionPanel SelectionPanel::make(QWidget *mode, const QString &caption, const QString &help,
                                    const QString &frontHeading, const QString &backHeading,
                                    QWidget *underFront)
{
    // Installs itself as the layout of mode, which must not have one yet.
    auto *row = new QHBoxLayout(mode);
    row->setContentsMargins(0, 0, 0, 0);
    QFrame *panel = makePanel();
    panel->setMaximumWidth(kMaxWidth);
    row->addWidget(panel, 1, Qt::AlignTop);
    row->addStretch(0); // takes what the panel's 950 px leave

    auto *clear = new QPushButton(QStringLiteral("清空"));
    clear->setObjectName(QStringLiteral("clear-selection"));
    Style::setRole(clear, QStringLiteral("ghost"));
    QWidget *title = makePanelTitle(caption, QString(), clear);
    QLabel *heading = titleHeading(title);
    heading->setObjectName(QStringLiteral("selection-title"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(title);
    auto *helpLine = makeLabel(help, QStringLiteral("help"));
    helpLine->setObjectName(QStringLiteral("selection-help"));
    helpLine->setWordWrap(true);
    column->addWidget(helpLine);

    NumberPicker *front = makeFrontPicker();
    NumberPicker *back = makeBackPicker();
    addPickerHeading(column, frontHeading);
    column->addWidget(front);
    // Without a widget here the back heading follows the front picker directly.
    if (underFront)
        column->addWidget(underFront);
    addPickerHeading(column, backHeading);
    column->addWidget(back);
    auto *summary = new BetSummary;
    column->addSpacing(kSummaryAbove);
    column->addWidget(summary);
    // Filled by position, so this order must match the order of the members in the struct.
    return {panel, heading, clear, front, back, summary};
}

void SelectionPanel::onClear(QObject *context, const std::function<void()> &reset) const
{
    // Captures copies of the pointers and of reset, not this, so the connection outlives the
    // struct. The balls are unmarked first and reset runs last, when it can already rely on empty
    // pickers.
    QObject::connect(clear, &QPushButton::clicked, context, [front = front, back = back, reset] {
        front->unmarkAll();
        back->unmarkAll();
        reset();
    });
}
