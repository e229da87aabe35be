/*
 * Shows what a wheel costs next to the compound bet on the same numbers, and what the wheel
 * guarantees. The labels are created and laid out once; show() then rewrites their texts and hides
 * the lines that have nothing to say. No request is kept, so the caller has to call show() again
 * after each change.
 */
#include "ui/pages/generator/WheelFigures.h"

#include "core/rules/BetCount.h"
#include "core/wheels/WheelGuarantee.h"
#include "ui/pages/generator/BetFigure.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int kPadding = 16;
constexpr int kGap = 30;
constexpr int kLineGap = 10;

} // namespace

WheelFigures::WheelFigures(QWidget *parent)
    : QFrame(parent)
    , m_count(makeLabel(QStringLiteral("0"), QStringLiteral("bet-number")))
    , m_cost(makeLabel(QStringLiteral("0"), QStringLiteral("bet-number")))
    , m_compound(makeLabel(QStringLiteral("0"), QStringLiteral("bet-number compound")))
    , m_note(makeLabel(QString(), QStringLiteral("bet-note")))
    , m_guarantee(makeLabel(QString(), QStringLiteral("guarantee-text")))
    , m_tiers(makeLabel(QString(), QStringLiteral("guarantee-tiers")))
{
    setObjectName(QStringLiteral("wheel-figures"));
    Style::setRole(this, QStringLiteral("bet-summary"));
    m_count->setObjectName(QStringLiteral("wheel-count"));
    m_cost->setObjectName(QStringLiteral("wheel-cost"));
    m_compound->setObjectName(QStringLiteral("wheel-compound"));
    m_note->setObjectName(QStringLiteral("wheel-note"));
    m_guarantee->setObjectName(QStringLiteral("wheel-guarantee"));
    m_tiers->setObjectName(QStringLiteral("wheel-tiers"));
    // These lines can be long sentences; wrapping keeps them from widening the panel.
    for (QLabel *line : {m_note, m_guarantee, m_tiers})
        line->setWordWrap(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kLineGap);
    auto *figures = new QHBoxLayout;
    figures->setSpacing(kGap);
    figures->addWidget(betFigure(QStringLiteral("旋转矩阵 "), m_count, QStringLiteral(" 注")));
    figures->addWidget(betFigure(QStringLiteral("预计金额 ¥ "), m_cost, QString()));
    figures->addWidget(betFigure(QStringLiteral("同号复式需 "), m_compound, QStringLiteral(" 注")));
    figures->addStretch(1);
    column->addLayout(figures);
    column->addWidget(m_note);
    column->addWidget(m_guarantee);
    column->addWidget(m_tiers);
}

// The bet count comes from the caller, while the cost and the compound count are worked out here.
// The name hides QWidget::show() for calls made through a WheelFigures.
void WheelFigures::show(const WheelRequest &request, qint64 betCount, const QString &note)
{
    m_count->setText(QString::number(betCount));
    m_cost->setText(QString::number(betCost(betCount)));
    m_compound->setText(
        QString::number(compoundBetCount(request.front.size(), request.back.size())));
    m_note->setText(note);
    // A hidden label takes no room in the column, so an empty note leaves no gap.
    m_note->setVisible(!note.isEmpty());
    // A null string means that the request has no problem. The guarantee depends on this and not
    // on the note, so a request with a limit note still shows its guarantee.
    const bool wheeled = wheelRequestProblem(request).isNull();
    m_guarantee->setText(wheeled ? guaranteeText(request) : QString());
    QStringList tiers;
    if (wheeled) {
        for (const GuaranteedTier &tier : guaranteedTiers(request))
            tiers.append(tierText(tier));
    }
    m_tiers->setText(tiers.join(QStringLiteral("　")));
    m_guarantee->setVisible(wheeled);
    m_tiers->setVisible(wheeled);
}
