/*
 * Lets the user mark numbers in two areas as dan or drag and turns the marks into a bet count and
 * a plan. Clicks and the clear button end in refresh(), which rewrites the heading and the summary
 * from m_selection and then emits changed(). Nothing derived is stored: betCount() and plan() work
 * from m_selection at each call.
 */
#include "ui/pages/generator/DantuoMode.h"

#include "core/plans/PlanDraft.h"
#include "ui/pages/generator/BetSummary.h"
#include "ui/pages/generator/PickerSection.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kLegendAbove = 12;
constexpr int kLegendGap = 16;
constexpr int kDotGap = 6;

QWidget *legend()
{
    auto *legend = new QWidget;
    legend->setObjectName(QStringLiteral("dantuo-legend"));
    auto *row = new QHBoxLayout(legend);
    row->setContentsMargins(0, kLegendAbove, 0, 0);
    row->setSpacing(kLegendGap);
    for (const auto &[mark, word, role] : {std::tuple {u"胆", u"胆码", u"legend-dot dan"},
                                           std::tuple {u"拖", u"拖码", u"legend-dot drag"}}) {
        // Created without a parent; addLayout() below hands it to the row, which then owns it.
        auto *item = new QHBoxLayout;
        item->setSpacing(kDotGap);
        auto *dot = makeLabel(QString::fromUtf16(mark), QString::fromUtf16(role));
        dot->setAlignment(Qt::AlignCenter);
        item->addWidget(dot);
        item->addWidget(makeLabel(QString::fromUtf16(word), QStringLiteral("legend-text")));
        row->addLayout(item);
    }
    row->addStretch(1);
    return legend;
}

} // namespace

DantuoMode::DantuoMode(QWidget *parent)
    : GeneratorMode(parent)
    , m_panel(SelectionPanel::make(
          this, QStringLiteral("DAN / TUO"),
          QStringLiteral("点击号码切换普通 → 胆码 → 拖码 → 未选。前区胆拖需1—4个胆码且胆码+拖码"
                         "至少6个；无前区胆码时固定选5个。后区胆拖需1个胆码+至少2个拖码；无后区"
                         "胆码时固定选2个。可同时设置两区胆拖。超出5000注时不展开保存。"),
          QStringLiteral("前区号码"), QStringLiteral("后区号码"), legend()))
{
    setObjectName(QStringLiteral("dantuo-mode"));
    m_panel.panel->setObjectName(QStringLiteral("dantuo-panel"));
    const auto after = [this] {
        refresh();
    };
    // Both areas share the same click cycle and the same follow-up, and differ only in the picker
    // and the half of the selection they use.
    followClicks(m_panel.front, this, m_selection.front, cycleDanDrag, danDragState, after);
    followClicks(m_panel.back, this, m_selection.back, cycleDanDrag, danDragState, after);
    m_panel.onClear(this, [this] {
        // Empties both areas in one assignment, so refresh() runs once for the whole clear.
        m_selection = {};
        refresh();
    });
    // Fills the heading and summary for the empty selection. No listener can be connected to
    // changed() yet, so an owner has to read the first count itself.
    refresh();
}

Plan DantuoMode::plan(const QDateTime &now) const
{
    return dantuoPlan(m_selection, now);
}

// The arg() calls fill the markers in ascending order, so their order must match the text: with 2
// dan and 5 drag in front and nothing in the back, the heading reads 2, 5, 0, 0.
void DantuoMode::refresh()
{
    m_panel.heading->setText(QStringLiteral("前区胆码 %1 · 拖码 %2；后区胆码 %3 · 拖码 %4")
                                 .arg(m_selection.front.dan.size())
                                 .arg(m_selection.front.drag.size())
                                 .arg(m_selection.back.dan.size())
                                 .arg(m_selection.back.drag.size()));
    const qint64 count = betCount();
    m_panel.summary->show(count, dantuoBetNote(count));
    Q_EMIT changed();
}
