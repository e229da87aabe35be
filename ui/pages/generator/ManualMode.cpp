/*
 * Lets the user toggle numbers in two areas and turns them into a bet count and a plan. Clicks and
 * the clear button end in refresh(), which updates the texts from m_selection and emits changed().
 */
#include "ui/pages/generator/ManualMode.h"

#include "core/plans/PlanDraft.h"
#include "ui/pages/generator/BetSummary.h"
#include "ui/pages/generator/PickerSection.h"

#include <QFrame>
#include <QLabel>

ManualMode::ManualMode(QWidget *parent)
    : GeneratorMode(parent)
    , m_panel(SelectionPanel::make(
          this, QStringLiteral("手动选号"),
          QStringLiteral("选择5+2为单式；选择更多号码时自动按复式计算和展开。"),
          QStringLiteral("前区（至少5个）"), QStringLiteral("后区（至少2个）")))
{
    setObjectName(QStringLiteral("manual-mode"));
    m_panel.panel->setObjectName(QStringLiteral("manual-panel"));
    const auto after = [this] {
        refresh();
    };
    followClicks(m_panel.front, this, m_selection.front, toggleNumber, selectionState, after);
    followClicks(m_panel.back, this, m_selection.back, toggleNumber, selectionState, after);
    m_panel.onClear(this, [this] {
        // Replaces both areas at once, so listeners hear of one change and not two.
        m_selection = {};
        refresh();
    });
    refresh();
}

Plan ManualMode::plan(const QDateTime &now) const
{
    return manualPlan(m_selection, now);
}

void ManualMode::refresh()
{
    m_panel.heading->setText(QStringLiteral("前区 %1 个 · 后区 %2 个")
                                 .arg(m_selection.front.size())
                                 .arg(m_selection.back.size()));
    // Read once, so that the figure and its note describe the same count.
    const qint64 count = betCount();
    m_panel.summary->show(count, manualBetNote(count));
    // Emitted last, when this mode's own texts already match the selection.
    Q_EMIT changed();
}
