#pragma once

#include "core/rules/Draw.h"
#include "core/rules/NumberMask.h"
#include "core/rules/PrizeTable.h"
#include "core/rules/Ticket.h"

#include <QList>

#include <array>
#include <bit>
#include <vector>

// The bit-sliced checking of many tickets against many draws that the review and the check of
// plans since their making share.

namespace ReviewColumns {

inline constexpr int kWordBits = 64;

} // namespace ReviewColumns

// The tickets as bit columns: bit t of word w in the column of number k is set when ticket
// 64 w + t holds k. Checking a draw then adds up five front and two back columns 64 tickets at a
// time, which keeps checking thousands of tickets over thousands of draws interactive.
class ReviewTickets
{
public:
    explicit ReviewTickets(const QList<Ticket> &tickets);

    qsizetype count() const { return m_count; }
    qsizetype words() const { return m_words; }
    const quint64 *front(int number) const { return m_front.data() + number * m_words; }
    const quint64 *back(int number) const { return m_back.data() + number * m_words; }

private:
    qsizetype m_count;
    qsizetype m_words;
    std::vector<quint64> m_front;
    std::vector<quint64> m_back;
};

namespace ReviewColumns {

// Bit-sliced counter: bit t of ones, twos and fours together count the columns that held ticket t.
struct SlicedCount
{
    quint64 ones = 0;
    quint64 twos = 0;
    quint64 fours = 0;

    void add(quint64 column)
    {
        const quint64 carry = ones & column;
        ones ^= column;
        fours |= twos & carry;
        twos ^= carry;
    }

    int at(int bit) const
    {
        return int((ones >> bit) & 1) | int((twos >> bit) & 1) << 1 | int((fours >> bit) & 1) << 2;
    }

    // The tickets whose count is at least value (none above 5).
    quint64 atLeast(int value) const
    {
        switch (value) {
        case 0:
            return ~quint64(0);
        case 1:
            return ones | twos | fours;
        case 2:
            return twos | fours;
        case 3:
            return fours | (twos & ones);
        case 4:
            return fours;
        case 5:
            return fours & (ones | twos);
        default:
            return 0;
        }
    }

    // The tickets whose count is exactly value.
    quint64 equal(int value) const
    {
        return (value & 1 ? ones : ~ones) & (value & 2 ? twos : ~twos) &
               (value & 4 ? fours : ~fours);
    }
};

// The columns of the draw's numbers of one area (each once, out-of-range ones left out); returns
// how many there are.
template<std::size_t N, typename Column>
int columnsOf(const QList<int> &numbers, int max, Column column,
              std::array<const quint64 *, N> &out)
{
    int count = 0;
    for (quint64 m = numberMask(numbers, max); m != 0 && count < int(N); m &= m - 1)
        out[count++] = column(std::countr_zero(m));
    return count;
}

// One draw's columns and hit counts, a word of 64 tickets at a time.
class DrawColumns
{
public:
    DrawColumns(const ReviewTickets &tickets, const Draw &draw)
        : m_tickets(tickets)
    {
        m_frontCount = columnsOf(
            draw.front, kFrontMax, [&](int n) { return tickets.front(n); }, m_frontColumns);
        m_backCount = columnsOf(
            draw.back, kBackMax, [&](int n) { return tickets.back(n); }, m_backColumns);
        const int tailBits = int(tickets.count() % kWordBits);
        m_tailMask = tailBits == 0 ? ~quint64(0) : (quint64(1) << tailBits) - 1;
    }

    // The front and back hit counts of the tickets of word w.
    void count(qsizetype w, SlicedCount &front, SlicedCount &back) const
    {
        front = {};
        back = {};
        for (int i = 0; i < m_frontCount; ++i)
            front.add(m_frontColumns[i][w]);
        for (int i = 0; i < m_backCount; ++i)
            back.add(m_backColumns[i][w]);
    }

    quint64 tailMask(qsizetype w) const
    {
        return w == m_tickets.words() - 1 ? m_tailMask : ~quint64(0);
    }

    // The tickets of word w that win under table.
    quint64 winning(qsizetype w, const SlicedCount &front, const SlicedCount &back,
                    const PrizeTable &table) const
    {
        std::array<quint64, kFrontCount + 1> frontEqual;
        for (int f = 0; f <= kFrontCount; ++f)
            frontEqual[f] = front.equal(f);
        quint64 won = 0;
        for (int b = 0; b < kBackHitCounts; ++b) {
            quint64 fronts = 0;
            for (int f = 0; f <= kFrontCount; ++f) {
                if (table.winningFront[b] & (1 << f))
                    fronts |= frontEqual[f];
            }
            won |= fronts & back.equal(b);
        }
        return w == m_tickets.words() - 1 ? won & m_tailMask : won;
    }

private:
    const ReviewTickets &m_tickets;
    std::array<const quint64 *, kFrontCount> m_frontColumns;
    std::array<const quint64 *, kBackCount> m_backColumns;
    int m_frontCount = 0;
    int m_backCount = 0;
    quint64 m_tailMask = 0;
};

// Calls visit(ticketIndex, frontHits, backHits, pair) for every winning ticket of the draw, in
// ticket order.
template<typename Visit>
void forEachWinner(const ReviewTickets &tickets, const Draw &draw, const PrizeTable &table,
                   Visit visit)
{
    const DrawColumns columns(tickets, draw);
    for (qsizetype w = 0; w < tickets.words(); ++w) {
        SlicedCount front;
        SlicedCount back;
        columns.count(w, front, back);
        for (quint64 won = columns.winning(w, front, back, table); won != 0; won &= won - 1) {
            const int bit = std::countr_zero(won);
            const int frontHits = front.at(bit);
            const int backHits = back.at(bit);
            visit(int(w * kWordBits + bit), frontHits, backHits, hitPairIndex(frontHits, backHits));
        }
    }
}

} // namespace ReviewColumns
