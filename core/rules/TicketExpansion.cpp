/*
 * Turns compound and dan-tuo selections into single tickets. Each kind is checked first, then
 * reduced to a list of front sets and a list of back pairs, and the two are crossed.
 */
#include "core/rules/TicketExpansion.h"

#include "core/UserError.h"
#include "core/rules/BetCount.h"
#include "core/rules/Combinations.h"
#include "core/rules/Draw.h"

#include <algorithm>

namespace {

QList<int> sorted(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QList<Ticket> crossProduct(const QList<QList<int>> &fronts, const QList<QList<int>> &backs)
{
    QList<Ticket> tickets;
    tickets.reserve(fronts.size() * backs.size());
    for (const QList<int> &front : fronts) {
        for (const QList<int> &back : backs) {
            tickets.append({front, back});
        }
    }
    return tickets;
}

// Each set holds all dan numbers plus enough drag numbers to make five: 2 dan and 5 drag give
// C(5,3) = 10 sets.
QList<QList<int>> dantuoFrontSets(const QList<int> &dan, const QList<int> &drag)
{
    // Without dan the drag list is taken whole as one set, not combined, so it must already hold
    // exactly the front numbers of one ticket.
    if (dan.isEmpty()) {
        return {sorted(drag)};
    }
    QList<QList<int>> sets;
    sets.reserve(combinationCount(int(drag.size()), int(kFrontCount - dan.size())));
    forEachCombination(drag.size(), kFrontCount - dan.size(), [&](const auto &indices) {
        QList<int> set;
        set.reserve(kFrontCount);
        set.append(dan);
        for (qsizetype index : indices) {
            set.append(drag[index]);
        }
        // Dan numbers were appended first and may be larger than the drag ones: dan 10 with drag
        // 3, 7, 20, 31 becomes 3, 7, 10, 20, 31.
        std::sort(set.begin(), set.end());
        sets.append(std::move(set));
    });
    return sets;
}

QList<QList<int>> dantuoBackPairs(const QList<int> &dan, const QList<int> &drag)
{
    if (dan.isEmpty()) {
        return combinations(drag, kBackCount);
    }
    QList<QList<int>> pairs;
    pairs.reserve(drag.size());
    for (int number : drag) {
        // Only the first dan is used, so each drag number yields one pair.
        pairs.append(sorted({dan.first(), number}));
    }
    return pairs;
}

} // namespace

QList<Ticket> expandCompound(const QList<int> &front, const QList<int> &back)
{
    if (!isValidNumberSet(front, kFrontMax) || front.size() < kFrontCount ||
        !isValidNumberSet(back, kBackMax) || back.size() < kBackCount) {
        throw UserError(QStringLiteral("复式号码选择不合法"));
    }
    // Seven front and three back numbers give 21 x 3 = 63 tickets.
    return crossProduct(combinations(front, kFrontCount), combinations(back, kBackCount));
}

QList<Ticket> expandDantuo(const QList<int> &frontDan, const QList<int> &frontDrag,
                           const QList<int> &backDan, const QList<int> &backDrag, qint64 limit)
{
    const qint64 count = dantuoBetCount(frontDan, frontDrag, backDan, backDrag);
    if (count == 0) {
        throw UserError(QStringLiteral("Invalid dantuo configuration: check the selected "
                                       "front/back dan and drag numbers."));
    }
    // Has to come before the lists are built, as they grow fast: one front dan with 15 drag and
    // one back dan with 4 drag make 1365 x 4 = 5460 tickets, over the default limit.
    if (count > limit) {
        throw UserError(
            QStringLiteral("胆拖将展 %1 注;超过当前 %2 注安全上限").arg(count).arg(limit));
    }
    return crossProduct(dantuoFrontSets(frontDan, frontDrag), dantuoBackPairs(backDan, backDrag));
}
