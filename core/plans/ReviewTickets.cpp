/*
 * Turns a list of tickets into bit columns, one per number, by setting a bit for each number a
 * ticket holds.
 */
#include "core/plans/ReviewTickets.h"

ReviewTickets::ReviewTickets(const QList<Ticket> &tickets)
    : m_count(tickets.size())
    , m_words((tickets.size() + ReviewColumns::kWordBits - 1) / ReviewColumns::kWordBits)
    , m_front((kFrontMax + 1) * m_words, 0)
    , m_back((kBackMax + 1) * m_words, 0)
{
    using ReviewColumns::kWordBits;
    for (qsizetype t = 0; t < tickets.size(); ++t) {
        // Ticket 70 becomes bit 6 of word 1.
        const quint64 bit = quint64(1) << (t % kWordBits);
        const qsizetype word = t / kWordBits;
        // Each round takes the lowest number left in the mask, then clears its bit.
        for (quint64 m = numberMask(tickets[t].front, kFrontMax); m != 0; m &= m - 1)
            m_front[std::countr_zero(m) * m_words + word] |= bit;
        for (quint64 m = numberMask(tickets[t].back, kBackMax); m != 0; m &= m - 1)
            m_back[std::countr_zero(m) * m_words + word] |= bit;
    }
}
