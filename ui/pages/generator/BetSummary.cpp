#include "ui/pages/generator/BetSummary.h"

#include "core/rules/BetCount.h"
#include "ui/pages/generator/BetFigure.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kPadding = 16;
constexpr int kGap = 30;

} // namespace

BetSummary::BetSummary(QWidget *parent)
    : QFrame(parent)
    , m_count(makeLabel(QStringLiteral("0"), QStringLiteral("bet-number")))
    , m_cost(makeLabel(QStringLiteral("0"), QStringLiteral("bet-number")))
    , m_note(makeLabel(QString(), QStringLiteral("bet-note")))
{
    setObjectName(QStringLiteral("bet-summary"));
    Style::setRole(this, QStringLiteral("bet-summary"));
    m_count->setObjectName(QStringLiteral("bet-count"));
    m_cost->setObjectName(QStringLiteral("bet-cost"));
    m_note->setObjectName(QStringLiteral("bet-note"));
    m_note->setWordWrap(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kGap);
    row->addWidget(betFigure(QStringLiteral("拆分单式 "), m_count, QStringLiteral(" 注")));
    row->addWidget(betFigure(QStringLiteral("预计金额 ¥ "), m_cost, QString()));
    row->addWidget(m_note, 1);
    row->addStretch(0);
    m_note->hide();
}

// This overload hides QWidget::show() by name, so a call without arguments through a BetSummary
// does not compile. The cost is computed from the count here, so callers cannot pass two figures
// that disagree.
void BetSummary::show(qint64 betCount, const QString &note)
{
    m_count->setText(QString::number(betCount));
    m_cost->setText(QString::number(betCost(betCount)));
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}
