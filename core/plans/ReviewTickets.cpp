/*
 * Builds the two lookups behind bulk draw checking: tables that map a pair of hit counts to a tier
 * and prize name under a rule, and tickets turned into one bit column per number. The tables are
 * made on first use and shared from then on. forEachWinner in the header joins a rule's table with
 * the columns that a draw selects.
 */
#include "core/plans/ReviewTickets.h"

namespace ReviewColumns {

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
                // Undoes pairIndex: with 3 back slots, 5 front hits and 1 back hit make pair 16,
                // which sets bit 16 / 3 = 5 in winningFront[16 % 3 = 1].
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
        // Matched by address, so an equal copy of a rule does not find its own table and gets the
        // first one.
        if (table.rule == &rule)
            return table;
    }
    return tables.rules.first();
}

} // namespace ReviewColumns

// The column of number k starts at k * m_words; the extra row lets numbers index directly, without
// subtracting 1. The word count rounds up, so 65 tickets take 2 words.
ReviewTickets::ReviewTickets(const QList<Ticket> &tickets)
    : m_count(tickets.size())
    , m_words((tickets.size() + ReviewColumns::kWordBits - 1) / ReviewColumns::kWordBits)
    , m_front((kFrontMax + 1) * m_words, 0)
    , m_back((kBackMax + 1) * m_words, 0)
{
    using ReviewColumns::kWordBits;
    for (qsizetype t = 0; t < tickets.size(); ++t) {
        const quint64 bit = quint64(1) << (t % kWordBits);
        const qsizetype word = t / kWordBits;
        for (quint64 m = numberMask(tickets[t].front, kFrontMax); m != 0; m &= m - 1)
            m_front[std::countr_zero(m) * m_words + word] |= bit;
        for (quint64 m = numberMask(tickets[t].back, kBackMax); m != 0; m &= m - 1)
            m_back[std::countr_zero(m) * m_words + word] |= bit;
    }
}
