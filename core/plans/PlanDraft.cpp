/*
 * Turns generated tickets, number selections or a wheel into a plan ready to be stored. Each
 * builder settles the type, tickets and note, then hands them to makePlan, which refuses an empty
 * ticket list and derives the name and the timestamp from the same now. The manual, dan-tuo and
 * wheel builders also bring in kExpansionLimit.
 */
#include "core/plans/PlanDraft.h"

#include "core/DateTimeText.h"
#include "core/Timestamp.h"
#include "core/UserError.h"
#include "core/plans/PlanCsv.h"
#include "core/rules/BetCount.h"
#include "core/rules/Draw.h"
#include "core/rules/TicketExpansion.h"
#include "core/wheels/WheelGuarantee.h"

namespace {

Plan makePlan(const QString &type, QList<Ticket> tickets, const QString &note, const QDateTime &now)
{
    if (tickets.isEmpty())
        throw UserError(QStringLiteral("请先生成或选择号码。"));
    // Taken before the list is moved into the plan: the initializers run left to right, so a size
    // read after the move could be 0.
    const qint64 bets = tickets.size();
    return {0,    planName(type, now), type, std::move(tickets),
            bets, betCost(bets),       note, storeTimestamp(now)};
}

} // namespace

Plan randomPlan(const QList<Ticket> &generated, const MarkedNumbers &front,
                const MarkedNumbers &back, const QDateTime &now)
{
    const bool conditional = hasMarks(front) || hasMarks(back);
    return makePlan(conditional ? QStringLiteral("条件随机") : QStringLiteral("随机"), generated,
                    {}, now);
}

Plan manualPlan(const ManualSelection &selection, const QDateTime &now)
{
    if (selection.front.size() < kFrontCount || selection.back.size() < kBackCount)
        throw UserError(QStringLiteral("手动选号至少需要前区5个、后区2个号码。"));
    // The count is checked before expanding, so a selection over the limit never has its tickets
    // built.
    if (betCountOf(selection) > kExpansionLimit)
        throw UserError(overLimitText());
    QList<Ticket> tickets = expandCompound(selection.front, selection.back);
    // Exactly 5 front and 2 back numbers give one ticket; 6 front and 2 back give 6, a compound
    // plan.
    const QString type = tickets.size() == 1 ? QStringLiteral("手动") : QStringLiteral("复式");
    return makePlan(type, std::move(tickets), {}, now);
}

Plan dantuoPlan(const DantuoSelection &selection, const QDateTime &now)
{
    // The limit is handed to expandDantuo instead of being compared here; an empty expansion ends
    // in makePlan's error.
    return makePlan(QStringLiteral("胆拖"),
                    expandDantuo(selection.front.dan, selection.front.drag, selection.back.dan,
                                 selection.back.drag, kExpansionLimit),
                    dantuoNote(selection), now);
}

Plan wheelPlan(const Wheel &wheel, const QDateTime &now)
{
    if (wheel.tickets.size() > kExpansionLimit)
        throw UserError(overLimitText());
    return makePlan(QStringLiteral("旋转矩阵"), wheel.tickets, wheelNote(wheel.request), now);
}

QString planName(const QString &type, const QDateTime &now)
{
    return type + QStringLiteral("方案 ") + localDateTimeText(now);
}

QString dantuoNote(const DantuoSelection &selection)
{
    // The four texts go into one arg call, which fills all places in a single pass; an empty list
    // leaves nothing after its colon.
    return QStringLiteral("前区胆码:%1 拖码:%2；后区胆码:%3 拖码:%4")
        .arg(numbersCsv(selection.front.dan), numbersCsv(selection.front.drag),
             numbersCsv(selection.back.dan), numbersCsv(selection.back.drag));
}

QString wheelNote(const WheelRequest &request)
{
    return QStringLiteral("前区:%1；后区:%2；保证:%3，后区%4")
        .arg(numbersCsv(request.front), numbersCsv(request.back),
             frontGuaranteeName(request.frontMatch, request.frontHits),
             backGuaranteeName(request.backGuarantee));
}
