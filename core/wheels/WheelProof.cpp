/*
 * Tests tickets against the guarantee by trying each possible front draw with each back pair.
 * Numbers become bit masks over positions in the chosen lists, and tickets with equal front masks
 * form one group that records which back pairs it answers. For a front draw, the records of the
 * groups with enough front hits are joined, and a pair missing from the union is a broken case.
 */
#include "core/wheels/WheelProof.h"

#include "core/rules/Draw.h"
#include "core/wheels/CoverSpec.h"

#include <QHash>

#include <bitset>
#include <vector>

namespace {

// Each back pair has its index as a bit, so a back list longer than kWheelBackMax would make
// set(p) throw.
constexpr int kMostPairs = kWheelBackMax * (kWheelBackMax - 1) / 2;
using PairSet = std::bitset<kMostPairs>;

// The numbers of the list as positions in chosen (bit i for chosen[i]); others are left out.
quint32 positionsOf(const QList<int> &numbers, const QList<int> &chosen)
{
    quint32 mask = 0;
    for (const int number : numbers) {
        const qsizetype at = chosen.indexOf(number);
        if (at >= 0)
            mask |= quint32(1) << at;
    }
    return mask;
}

QList<int> numbersAt(quint32 mask, const QList<int> &chosen)
{
    QList<int> numbers;
    for (; mask != 0; mask &= mask - 1)
        numbers.append(chosen[std::countr_zero(mask)]);
    return numbers;
}

// The tickets sharing one front, with the back pairs their backs answer.
struct FrontGroup
{
    quint32 front = 0;
    std::vector<quint32> backs;
    PairSet answered;
};

} // namespace

std::optional<BrokenCase> firstBrokenCase(const QList<Ticket> &tickets, const WheelRequest &request)
{
    const int backHits = guaranteedBackHits(request.backGuarantee);
    std::vector<quint32> pairs;
    forEachMask(int(request.back.size()), kBackCount, [&](quint32 pair) { pairs.push_back(pair); });

    QHash<quint32, qsizetype> groupOf;
    std::vector<FrontGroup> groups;
    for (const Ticket &ticket : tickets) {
        // Numbers outside the chosen ones drop out here, so fronts that differ only in those share
        // a group.
        const quint32 front = positionsOf(ticket.front, request.front);
        const auto found = groupOf.constFind(front);
        const qsizetype at = found != groupOf.cend() ? *found : qsizetype(groups.size());
        if (found == groupOf.cend()) {
            groupOf.insert(front, at);
            groups.push_back({front, {}, {}});
        }
        groups[std::size_t(at)].backs.push_back(positionsOf(ticket.back, request.back));
    }
    // The bitset is sized for the largest choice, so only the bits in use are set: 4 back numbers
    // give 6 pairs, bits 0 to 5.
    PairSet all;
    for (std::size_t p = 0; p < pairs.size(); ++p)
        all.set(p);
    for (FrontGroup &group : groups) {
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            for (const quint32 back : group.backs) {
                if (overlap(back, pairs[p]) >= backHits)
                    group.answered.set(p);
            }
        }
    }

    std::optional<BrokenCase> broken;
    forEachMask(int(request.front.size()), request.frontMatch, [&](quint32 drawn) {
        // The remaining masks are still visited after a failure, and this keeps the first one
        // found.
        if (broken)
            return;
        PairSet answered;
        for (const FrontGroup &group : groups) {
            if (overlap(group.front, drawn) >= request.frontHits) {
                answered |= group.answered;
                if (answered == all)
                    return;
            }
        }
        std::size_t missing = 0;
        // Some bit of all is unset at this point, so the loop stops at a valid pair index.
        while (answered.test(missing))
            ++missing;
        broken =
            BrokenCase {numbersAt(drawn, request.front), numbersAt(pairs[missing], request.back)};
    });
    return broken;
}
