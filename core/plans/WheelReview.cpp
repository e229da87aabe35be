/*
 * Reviews a wheel's tickets over past draws: reviewPlan counts the prizes, and a second pass
 * counts how often the guarantee's conditions were met and how often it held. Number sets become
 * bit masks, so hits are the bit count of an AND. The ticket masks are built once, before the loop
 * over the draws.
 */
#include "core/plans/WheelReview.h"

#include "core/rules/NumberMask.h"

#include <algorithm>
#include <vector>

namespace {

struct TicketMasks
{
    quint64 front;
    quint64 back;
};

} // namespace

WheelReview reviewWheel(const Wheel &wheel, const QList<Draw> &reviewDraws)
{
    WheelReview result;
    result.review = reviewPlan(wheel.tickets, reviewDraws);
    const WheelRequest &request = wheel.request;
    const int backHits = guaranteedBackHits(request.backGuarantee);
    const quint64 chosenFront = numberMask(request.front, kFrontMax);
    const quint64 chosenBack = numberMask(request.back, kBackMax);
    std::vector<TicketMasks> tickets;
    tickets.reserve(std::size_t(wheel.tickets.size()));
    for (const Ticket &ticket : wheel.tickets)
        tickets.push_back({numberMask(ticket.front, kFrontMax), numberMask(ticket.back, kBackMax)});
    // Checked on the hits themselves, not on the tiers: a guarantee of no tier holds as well.
    for (const Draw &draw : reviewDraws) {
        const quint64 front = numberMask(draw.front, kFrontMax);
        const quint64 back = numberMask(draw.back, kBackMax);
        // With frontMatch 4 and 01 to 10 chosen, the draw 01 02 03 04 30 shares four numbers and
        // counts as met.
        if (countBits(front & chosenFront) < request.frontMatch)
            continue;
        ++result.frontMet;
        const bool frontHeld =
            std::any_of(tickets.begin(), tickets.end(), [&](const TicketMasks &t) {
                return countBits(t.front & front) >= request.frontHits;
            });
        result.frontHeld += frontHeld;
        if (countBits(back & chosenBack) < kBackCount)
            continue;
        ++result.bothMet;
        // One ticket must reach both hit counts, so frontHeld cannot be reused: the ticket that
        // hit the front may miss the back.
        result.bothHeld += std::any_of(tickets.begin(), tickets.end(), [&](const TicketMasks &t) {
            return countBits(t.front & front) >= request.frontHits &&
                   countBits(t.back & back) >= backHits;
        });
    }
    return result;
}
