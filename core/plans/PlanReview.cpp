#include "core/plans/PlanReview.h"

#include "core/rules/NumberMask.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <thread>
#include <vector>

namespace {

constexpr int kBackSlots = kBackCount + 1; // back hits 0..2
constexpr int kPairs = (kFrontCount + 1) * kBackSlots;
constexpr int kWordBits = 64;
// Words of tickets times draws worth a thread of their own (about a millisecond of checking).
constexpr qsizetype kWordsPerThread = 25000;

int pairIndex(int front, int back)
{
    return front * kBackSlots + back;
}

// What a rule gives for every pair of hit counts: the first matching row of its tiers (-1 for
// none) and the prize's position in the list of all prize names.
struct RuleTable
{
    const PrizeRule *rule = nullptr;
    std::array<int, kPairs> tier;
    std::array<int, kPairs> name;
    // Per number of back hits, bit f is set when f front hits with it win.
    std::array<int, kBackSlots> winningFront {};
};

struct RuleTables
{
    QList<RuleTable> rules;
    QStringList names; // every prize name of every rule, once
};

const RuleTables &ruleTables()
{
    static const RuleTables tables = [] {
        RuleTables result;
        for (const PrizeRule &rule : prizeRules()) {
            RuleTable table;
            table.rule = &rule;
            table.tier.fill(-1);
            table.name.fill(-1);
            for (int row = int(rule.tiers.size()) - 1; row >= 0; --row) {
                const PrizeTier &tier = rule.tiers[row];
                if (tier.front < 0 || tier.front > kFrontCount || tier.back < 0 ||
                    tier.back > kBackCount)
                    continue;
                const int pair = pairIndex(tier.front, tier.back);
                table.tier[pair] = row; // walking backwards leaves the first row
            }
            for (int pair = 0; pair < kPairs; ++pair) {
                if (table.tier[pair] < 0)
                    continue;
                const QString &prize = rule.tiers[table.tier[pair]].prize;
                if (!result.names.contains(prize))
                    result.names.append(prize);
                table.name[pair] = int(result.names.indexOf(prize));
                table.winningFront[pair % kBackSlots] |= 1 << (pair / kBackSlots);
            }
            result.rules.append(table);
        }
        return result;
    }();
    return tables;
}

const RuleTable &tableOf(const PrizeRule &rule)
{
    const RuleTables &tables = ruleTables();
    for (const RuleTable &table : tables.rules) {
        if (table.rule == &rule)
            return table;
    }
    return tables.rules.first();
}

} // namespace

// The tickets as bit columns: bit t of word w in the column of number k is set when ticket
// 64 w + t holds k. Checking a draw then adds up five front and two back columns 64 tickets at a
// time, which keeps a review of thousands of tickets over thousands of draws interactive.
class ReviewTickets
{
public:
    explicit ReviewTickets(const QList<Ticket> &tickets)
        : m_count(tickets.size())
        , m_words((tickets.size() + kWordBits - 1) / kWordBits)
        , m_front((kFrontMax + 1) * m_words, 0)
        , m_back((kBackMax + 1) * m_words, 0)
    {
        for (qsizetype t = 0; t < tickets.size(); ++t) {
            const quint64 bit = quint64(1) << (t % kWordBits);
            const qsizetype word = t / kWordBits;
            for (quint64 m = numberMask(tickets[t].front, kFrontMax); m != 0; m &= m - 1)
                m_front[std::countr_zero(m) * m_words + word] |= bit;
            for (quint64 m = numberMask(tickets[t].back, kBackMax); m != 0; m &= m - 1)
                m_back[std::countr_zero(m) * m_words + word] |= bit;
        }
    }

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

namespace {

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

// Calls visit(ticketIndex, frontHits, backHits, pair) for every winning ticket of the draw, in
// ticket order.
template<typename Visit>
void forEachWinner(const ReviewTickets &tickets, const Draw &draw, const RuleTable &table,
                   Visit visit)
{
    const qsizetype words = tickets.words();
    if (words == 0)
        return;
    const int tailBits = int(tickets.count() % kWordBits);
    const quint64 tailMask = tailBits == 0 ? ~quint64(0) : (quint64(1) << tailBits) - 1;
    std::array<const quint64 *, kFrontCount> frontColumns;
    std::array<const quint64 *, kBackCount> backColumns;
    const int frontCount = columnsOf(
        draw.front, kFrontMax, [&](int n) { return tickets.front(n); }, frontColumns);
    const int backCount = columnsOf(
        draw.back, kBackMax, [&](int n) { return tickets.back(n); }, backColumns);

    for (qsizetype w = 0; w < words; ++w) {
        SlicedCount front;
        for (int i = 0; i < frontCount; ++i)
            front.add(frontColumns[i][w]);
        SlicedCount back;
        for (int i = 0; i < backCount; ++i)
            back.add(backColumns[i][w]);

        std::array<quint64, kFrontCount + 1> frontEqual;
        for (int f = 0; f <= kFrontCount; ++f)
            frontEqual[f] = front.equal(f);
        quint64 won = 0;
        for (int b = 0; b < kBackSlots; ++b) {
            quint64 fronts = 0;
            for (int f = 0; f <= kFrontCount; ++f) {
                if (table.winningFront[b] & (1 << f))
                    fronts |= frontEqual[f];
            }
            won |= fronts & back.equal(b);
        }
        if (w == words - 1)
            won &= tailMask;

        for (; won != 0; won &= won - 1) {
            const int bit = std::countr_zero(won);
            const int frontHits = front.at(bit);
            const int backHits = back.at(bit);
            visit(int(w * kWordBits + bit), frontHits, backHits, pairIndex(frontHits, backHits));
        }
    }
}

// The hits of a run of review draws, with the winning tickets per prize name and the names in
// the order first won.
struct ReviewPart
{
    explicit ReviewPart(qsizetype names)
        : totals(names, 0)
    {
    }

    QList<ReviewHit> hits;
    QList<int> totals;
    QList<int> order;
};

void checkDraws(const ReviewTickets &tickets, const QList<Draw> &draws, qsizetype from,
                qsizetype to, ReviewPart &part)
{
    for (qsizetype d = from; d < to; ++d) {
        const RuleTable &table = tableOf(selectPrizeRule(draws[d]));
        int hitCount = 0;
        forEachWinner(tickets, draws[d], table, [&](int, int, int, int pair) {
            ++hitCount;
            if (part.totals[table.name[pair]]++ == 0)
                part.order.append(table.name[pair]);
        });
        if (hitCount > 0)
            part.hits.append({d, table.rule, hitCount});
    }
}

} // namespace

QList<Draw> reviewDraws(const QList<Draw> &draws, ReviewWindow window)
{
    QList<Draw> sorted = draws;
    const auto before = [](const Draw &a, const Draw &b) {
        return compareDraws(a, b) < 0;
    };
    if (!std::is_sorted(sorted.cbegin(), sorted.cend(), before))
        sortDraws(sorted);
    qsizetype limit = sorted.size();
    switch (window) {
    case ReviewWindow::Last50:
        limit = 50;
        break;
    case ReviewWindow::Last100:
        limit = 100;
        break;
    case ReviewWindow::Last300:
        limit = 300;
        break;
    case ReviewWindow::All:
        break;
    }
    if (sorted.size() > limit)
        sorted.resize(limit);
    return sorted;
}

PlanReview reviewPlan(const QList<Ticket> &tickets, const QList<Draw> &reviewDraws, int threadCount)
{
    PlanReview review;
    review.draws = reviewDraws;
    review.tickets = std::make_shared<const ReviewTickets>(tickets);
    if (tickets.isEmpty() || reviewDraws.isEmpty())
        return review;

    // Consecutive runs of draws on threads of their own, merged in draw order: the prize names
    // keep the order in which they were first won.
    const RuleTables &tables = ruleTables();
    const qsizetype work = reviewDraws.size() * review.tickets->words();
    const qsizetype threads = std::min<qsizetype>(
        reviewDraws.size(),
        threadCount > 0 ? threadCount
                        : std::clamp<qsizetype>(work / kWordsPerThread, 1,
                                                std::max(1u, std::thread::hardware_concurrency())));
    std::vector<ReviewPart> parts(threads, ReviewPart(tables.names.size()));
    const auto reviewPart = [&](qsizetype part) {
        const qsizetype from = reviewDraws.size() * part / threads;
        const qsizetype to = reviewDraws.size() * (part + 1) / threads;
        checkDraws(*review.tickets, review.draws, from, to, parts[part]);
    };
    if (threads == 1) {
        reviewPart(0);
    } else {
        std::vector<std::jthread> workers;
        workers.reserve(threads);
        for (qsizetype part = 0; part < threads; ++part)
            workers.emplace_back(reviewPart, part);
    }

    QList<int> totals(tables.names.size(), 0);
    QList<int> order;
    for (const ReviewPart &part : parts) {
        review.hits.append(part.hits);
        for (qsizetype name = 0; name < totals.size(); ++name)
            totals[name] += part.totals[name];
        for (const int name : part.order) {
            if (!order.contains(name))
                order.append(name);
        }
    }
    for (const ReviewHit &hit : std::as_const(review.hits))
        review.winningTickets += hit.hitCount;
    for (const int name : std::as_const(order))
        review.prizeTotals.append({tables.names[name], totals[name]});
    return review;
}

QList<ReviewWinner> winnersOf(const PlanReview &review, const ReviewHit &hit)
{
    QList<ReviewWinner> winners;
    winners.reserve(hit.hitCount);
    const RuleTable &table = tableOf(*hit.rule);
    forEachWinner(
        *review.tickets, review.draws[hit.drawIndex], table,
        [&](int ticket, int frontHits, int backHits, int pair) {
            winners.append({ticket, qint8(frontHits), qint8(backHits), qint16(table.tier[pair])});
        });
    return winners;
}

const QString &prizeOf(const ReviewHit &hit, const ReviewWinner &winner)
{
    return hit.rule->tiers[winner.tier].prize;
}

QString winnerTag(const ReviewHit &hit, const ReviewWinner &winner)
{
    return QStringLiteral("#%1 %2 (%3+%4)")
        .arg(QString::number(winner.ticketIndex + 1), prizeOf(hit, winner),
             QString::number(winner.frontHits), QString::number(winner.backHits));
}
