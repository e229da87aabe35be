/*
 * Tests generateTickets with three kinds of number source. Scripted values lead to a ticket known
 * in advance, the built-in source gives results that are checked against the constraints, and
 * seeded sources feed the same values to the generator and to a plain loop written here. An
 * attempt picks the front numbers, filters them, and only then picks the back numbers and looks
 * for duplicates. Because of that, the number of values taken from the source is part of the
 * tested behaviour, as is the cap of 200000 attempts. Invalid constraints and shortfalls are both
 * reported by a thrown message.
 */
#include "core/rules/Generation.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// A source that plays the given values over and over.
UniformSource scripted(QList<double> values)
{
    // The position is kept inside the lambda, so each copy of the source plays on from its own
    // place. The list must not be empty, since the first call reads values[0] and the wrap divides
    // by the size.
    return [values = std::move(values), next = qsizetype(0)]() mutable {
        const double value = values[next];
        next = (next + 1) % values.size();
        return value;
    };
}

// The value that makes the source pick pool position index from a pool of that size.
double pickAt(int index, int poolSize)
{
    // Aims at the middle of the slot so that rounding cannot tip the pick into a neighbour. Index
    // 30 of 35 gives 30.5 / 35, which times 35 is 30.5 and rounds down to 30.
    return (index + 0.5) / poolSize;
}

// Picks front 31, 3, 22, 8, 15 and back 11, 4 from the full pools.
const QList<double> kOneTicket = {pickAt(30, 35), pickAt(2, 34),  pickAt(20, 33), pickAt(6, 32),
                                  pickAt(12, 31), pickAt(10, 12), pickAt(3, 11)};
// The scripted picks, sorted within each area. A picked number leaves the pool, so later positions
// shift: once 31 and 3 are gone, position 20 of the remaining 33 is 22, not 21. The sum is 79 with
// three odd numbers and no neighbours, which passes the default filters.
const Ticket kThatTicket {{3, 8, 15, 22, 31}, {4, 11}};

// The count is the number of distinct tickets reached when the attempts ran out. The generator
// throws this text instead of returning the partial list.
QString shortfall(int found)
{
    return u"仅胅生成 %1 注不重复号码;请放宽筛选条件或减少注数"_s.arg(found);
}

// The test n % 2 == 1 holds for positive odd numbers only; in C++ a negative odd number gives -1.
int oddCount(const QList<int> &numbers)
{
    return int(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n % 2 == 1; }));
}

// Needs ascending input, as it compares direct neighbours: 3, 4, 5, 9 gives 3. The result is never
// below 1, so a cap of 0 cannot be met by any ticket.
int longestRun(const QList<int> &numbers)
{
    int run = 1;
    int longest = 1;
    for (qsizetype i = 1; i < numbers.size(); ++i) {
        run = numbers[i] == numbers[i - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

bool isAscending(const QList<int> &numbers)
{
    return std::is_sorted(numbers.begin(), numbers.end());
}

// Checks what every result must hold: distinct, ascending, and every constraint met.
void expectMeets(const QList<Ticket> &tickets, const GenerationConstraints &c)
{
    QSet<QString> keys;
    for (const Ticket &t : tickets) {
        // A failed ASSERT returns from this helper only; the calling test goes on. The sizes come
        // first because the checks that follow would say little about an incomplete ticket.
        ASSERT_EQ(t.front.size(), 5);
        ASSERT_EQ(t.back.size(), 2);
        EXPECT_TRUE(isAscending(t.front) && isAscending(t.back));
        EXPECT_TRUE(
            std::all_of(t.front.begin(), t.front.end(), [](int n) { return n >= 1 && n <= 35; }));
        EXPECT_TRUE(
            std::all_of(t.back.begin(), t.back.end(), [](int n) { return n >= 1 && n <= 12; }));
        const int odd = oddCount(t.front);
        const int sum = std::accumulate(t.front.begin(), t.front.end(), 0);
        EXPECT_TRUE(odd >= c.oddMin && odd <= c.oddMax) << odd;
        EXPECT_TRUE(sum >= c.sumMin && sum <= c.sumMax) << sum;
        EXPECT_LE(longestRun(t.front), c.maxConsecutive);
        for (int n : c.requiredFront) {
            EXPECT_TRUE(t.front.contains(n));
        }
        for (int n : c.excludedFront) {
            EXPECT_FALSE(t.front.contains(n));
        }
        for (int n : c.requiredBack) {
            EXPECT_TRUE(t.back.contains(n));
        }
        for (int n : c.excludedBack) {
            EXPECT_FALSE(t.back.contains(n));
        }
        // The JSON text serves as the set key. Both areas were checked to be ascending, so equal
        // tickets give equal text and a repeat makes the set smaller than the list.
        keys.insert(ticketToJson(t).dump().c_str());
    }
    EXPECT_EQ(keys.size(), tickets.size());
}

} // namespace

TEST(Generation, DefaultsGiveFiveDistinctTicketsWithinTheBounds)
{
    const GenerationConstraints defaults;
    const QList<Ticket> tickets = generateTickets(defaults);
    EXPECT_EQ(tickets.size(), 5);
    expectMeets(tickets, defaults);
}

TEST(Generation, HonoursEveryConstraintOverAFullBatch)
{
    GenerationConstraints c;
    c.count = 100;
    // The required 17 is odd, so the odd minimum of 1.5 asks for one more odd number among the
    // three free picks. Those come from the 24 numbers left in 11 to 35. The second back number
    // comes from 4 to 11.
    c.requiredFront = {17, 4};
    c.excludedFront = {1, 2, 3, 5, 6, 7, 8, 9, 10};
    c.requiredBack = {12};
    c.excludedBack = {1, 2, 3};
    c.oddMin = 1.5; // a real bound: at least two odd numbers
    c.oddMax = 3;
    c.sumMin = 70;
    // The sum is a whole number, so this bound admits at most 110.
    c.sumMax = 110.5;
    // A cap of 1 forbids any two neighbouring numbers.
    c.maxConsecutive = 1;
    const QList<Ticket> tickets = generateTickets(c);
    EXPECT_EQ(tickets.size(), 100);
    expectMeets(tickets, c);
}

TEST(Generation, DrawsFromTheSourceInPoolOrderAndSortsEachArea)
{
    GenerationConstraints c;
    c.count = 1;
    EXPECT_EQ(generateTickets(c, scripted(kOneTicket)), (QList<Ticket> {kThatTicket}));
}

TEST(Generation, ARejectedFrontDrawsNoBackNumbers)
{
    GenerationConstraints c;
    c.count = 1;
    // First attempt: 1, 2, 3, 4, 5 fails the sum and the run and must not consume back picks.
    QList<double> values = {0, 0, 0, 0, 0};
    // If the rejected attempt took two back picks, the first two values meant for this ticket
    // would be lost and a different ticket would come out.
    values += kOneTicket;
    EXPECT_EQ(generateTickets(c, scripted(values)), (QList<Ticket> {kThatTicket}));
}

TEST(Generation, SourceOutsideTheUnitRangeCannotBreakOut)
{
    GenerationConstraints c;
    c.count = 1;
    // The limits are opened so that the extreme tickets pass: 1 to 5 has a sum of 15, 31 to 35 has
    // a sum of 165, and both are runs of five.
    c.maxConsecutive = 5;
    c.oddMin = 0;
    c.sumMin = 0;
    c.sumMax = 200;
    // A value of 1.0 would point one past the end of the pool. It is held at the last position, so
    // the front picks are 35, 34, 33, 32, 31.
    EXPECT_EQ(generateTickets(c, [] { return 1.0; }),
              (QList<Ticket> {{{31, 32, 33, 34, 35}, {11, 12}}}));
    EXPECT_EQ(generateTickets(c, [] { return -3.0; }), (QList<Ticket> {{{1, 2, 3, 4, 5}, {1, 2}}}));
    // NaN picks the first position, like a negative value. It has to be caught before the
    // conversion to an integer, which is undefined for NaN in C++.
    EXPECT_EQ(generateTickets(c, [] { return std::numeric_limits<double>::quiet_NaN(); }),
              (QList<Ticket> {{{1, 2, 3, 4, 5}, {1, 2}}}));
}

TEST(Generation, FullyRequiredTicketIsTheOnlyOne)
{
    GenerationConstraints c;
    c.requiredFront = {3, 8, 15, 22, 31};
    c.requiredBack = {4, 11};
    c.count = 1;
    EXPECT_EQ(generateTickets(c), (QList<Ticket> {kThatTicket}));
    // With all seven numbers required, each attempt yields the same ticket, so a second distinct
    // one is never found.
    c.count = 2;
    EXPECT_EQ(thrownMessage([&] { generateTickets(c); }), shortfall(1));
}

TEST(Generation, DuplicatesCountAgainstTheCap)
{
    GenerationConstraints c;
    // The script has seven values, exactly one ticket's worth, so each attempt repeats the first
    // ticket. Repeats have to use up attempts, or this call would never end.
    c.count = 2;
    EXPECT_EQ(thrownMessage([&] { generateTickets(c, scripted(kOneTicket)); }), shortfall(1));
}

TEST(Generation, ImpossibleConstraintsRunOutOfAttempts)
{
    // These constraints pass validation and fail only by running out of attempts. A required run
    // of 8, 9, 10 exceeds the default cap, a cap of 0 is below the shortest run of 1, a sum of 166
    // is above the largest possible 31 + 32 + 33 + 34 + 35 = 165, and five numbers cannot include
    // six odd ones.
    GenerationConstraints requiredRun;
    requiredRun.requiredFront = {8, 9, 10};
    GenerationConstraints noRunAtAll;
    noRunAtAll.maxConsecutive = 0;
    GenerationConstraints sumTooHigh;
    sumTooHigh.sumMin = 166;
    sumTooHigh.sumMax = 200;
    GenerationConstraints sixOdd;
    sixOdd.oddMin = 6;
    sixOdd.oddMax = 6;
    for (const GenerationConstraints &c : {requiredRun, noRunAtAll, sumTooHigh, sixOdd}) {
        EXPECT_EQ(thrownMessage([&] { generateTickets(c); }), shortfall(0));
    }
}

TEST(Generation, ARunAsLongAsTheCapPasses)
{
    GenerationConstraints c;
    c.count = 20;
    c.requiredFront = {8, 9, 10};
    // The cap is inclusive: the required run of three is allowed, but 7 or 11 would make it four
    // and cause a rejection.
    c.maxConsecutive = 3;
    const QList<Ticket> tickets = generateTickets(c);
    EXPECT_EQ(tickets.size(), 20);
    expectMeets(tickets, c);
}

TEST(Generation, ThirtyExcludedLeaveOneFrontSet)
{
    GenerationConstraints c;
    c.count = 1;
    // Excluding 6 to 35 leaves exactly the five numbers a ticket needs, which is the most that can
    // be excluded. The bounds below equal the values of 1 to 5 (three odd, sum 15, run of five),
    // so each limit is shown to be inclusive.
    for (int n = 6; n <= 35; ++n) {
        c.excludedFront.append(n);
    }
    c.oddMin = 3;
    c.oddMax = 3;
    c.sumMin = 15;
    c.sumMax = 15;
    c.maxConsecutive = 5;
    const QList<Ticket> tickets = generateTickets(c);
    ASSERT_EQ(tickets.size(), 1);
    EXPECT_EQ(tickets[0].front, (QList<int> {1, 2, 3, 4, 5}));
}

namespace {

// A seeded source that counts its calls, so that two runs can be fed the same values.
struct CountingSource
{
    explicit CountingSource(unsigned seed)
        : engine(seed)
    {
    }
    double operator()()
    {
        ++calls;
        // The engine holds all the state that matters, so two sources with the same seed return
        // the same values as long as they are called equally often.
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    }
    std::mt19937_64 engine;
    long calls = 0;
};

// The attempt loop written out plainly: a pool that numbers are erased from, a text key per
// ticket. Returns the tickets, or the found count as a negative number on a shortfall.
std::pair<QList<Ticket>, int> plainAttemptLoop(const GenerationConstraints &c,
                                               const std::function<double()> &random)
{
    const auto pickArea = [&](int max, int size, const QList<int> &required,
                              const QList<int> &excluded) {
        QList<int> set = required;
        QList<int> pool;
        // Ascending order matters: the generator must number its pool positions the same way for
        // equal values to pick equal numbers.
        for (int n = 1; n <= max; ++n) {
            if (!excluded.contains(n) && !required.contains(n)) {
                pool.append(n);
            }
        }
        while (set.size() < size && !pool.isEmpty()) {
            // There is no clamping here, so the source must stay at or above 0 and below 1. takeAt
            // closes the gap and keeps the rest in order.
            const auto i = qsizetype(std::floor(random() * double(pool.size())));
            set.append(pool.takeAt(i));
        }
        std::sort(set.begin(), set.end());
        return set;
    };
    QList<Ticket> result;
    QSet<QString> seen;
    for (int attempt = 0; result.size() < c.count && attempt < 200000; ++attempt) {
        const QList<int> front = pickArea(35, 5, c.requiredFront, c.excludedFront);
        const int sum = std::accumulate(front.begin(), front.end(), 0);
        const int odd = oddCount(front);
        // Filtering before the back area is picked means a rejected attempt costs front picks
        // only. The generator must do the same for the call counts to agree.
        if (odd < c.oddMin || odd > c.oddMax || sum < c.sumMin || sum > c.sumMax ||
            longestRun(front) > c.maxConsecutive) {
            continue;
        }
        const QList<int> back = pickArea(12, 2, c.requiredBack, c.excludedBack);
        QStringList frontText, backText;
        for (int n : front) {
            frontText.append(QString::number(n));
        }
        for (int n : back) {
            backText.append(QString::number(n));
        }
        // The separators keep the text unambiguous: without them, back numbers 1, 12 and 11, 2
        // would both read 112.
        const QString key = frontText.join(u',') + u'|' + backText.join(u',');
        if (!seen.contains(key)) {
            seen.insert(key);
            result.append({front, back});
        }
    }
    // The second value is the number of distinct tickets found. The caller compares it with the
    // requested count to recognise a shortfall.
    return {result, int(result.size())};
}

} // namespace

// Same values in, same tickets out, and the same number of values used: the pool picks, the
// filters, the duplicate check and the 200000-attempt cap behave as the plain loop does.
TEST(Generation, MatchesThePlainAttemptLoop)
{
    const auto with = [](auto change) {
        GenerationConstraints c;
        change(c);
        return c;
    };
    const QList<GenerationConstraints> cases = {
        with([](auto &c) { c.count = 100; }),
        with([](auto &c) {
            c.count = 60;
            c.requiredFront = {30, 2};
            c.excludedFront = {1, 3, 17, 18, 35, 29};
            c.requiredBack = {7};
            c.excludedBack = {1, 12, 6};
            c.maxConsecutive = 1;
        }),
        with([](auto &c) {
            c.count = 40;
            c.excludedFront = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
            c.excludedBack = {2, 3, 4, 5, 6, 7, 8, 9};
            c.oddMin = 0;
            c.sumMax = 200;
        }),
        // Few tickets exist: the cap ends the loop with a shortfall.
        with([](auto &c) {
            // One front number is left to choose from 31, and the back pair comes from 10, 11, 12.
            // That makes at most 31 * 3 = 93 tickets, fewer than the 100 asked for.
            c.count = 100;
            c.requiredFront = {3, 8, 15, 22};
            c.excludedBack = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        }),
        // None exists: every attempt is made, five front picks each.
        with([](auto &c) { c.maxConsecutive = 0; }),
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const GenerationConstraints &c = cases[i];
        CountingSource plainSource(unsigned(i) + 1);
        // Passed by std::ref because a copied source would do the counting itself and leave calls
        // at 0 here.
        const auto [expected, found] = plainAttemptLoop(c, std::ref(plainSource));
        CountingSource source(unsigned(i) + 1);
        // On a shortfall generateTickets throws before the comparison takes place, and the message
        // is checked instead. Otherwise the tickets are compared and the message stays empty.
        const QString message =
            thrownMessage([&] { EXPECT_EQ(generateTickets(c, std::ref(source)), expected); });
        EXPECT_EQ(message, found < c.count ? shortfall(found) : QString());
        // Equal tickets alone could hide an extra or missing pick at the end; equal call counts
        // rule that out.
        EXPECT_EQ(source.calls, plainSource.calls);
    }
    // Exactly 200000 attempts when nothing passes.
    CountingSource source(7);
    thrownMessage([&] { generateTickets(cases.last(), std::ref(source)); });
    // Five front picks for each attempt and no back picks, as each front fails the filter.
    EXPECT_EQ(source.calls, 5 * 200000);
}

TEST(Generation, ValidationMessagesInOrder)
{
    const QString badCount = u"生成注数需在1?100之间"_s;
    const QString badSets = u"必选/排除条件不合法"_s;
    const QString cannotFill = u"号码限制无法组成有效单式"_s;
    const QString badBounds = u"条件上下限设置不合法"_s;
    const auto with = [](auto change) {
        GenerationConstraints c;
        change(c);
        return c;
    };
    // Excluding 1 to 31 leaves four front numbers, one too few. Thirty exclusions are still
    // accepted, as tested above.
    QList<int> thirtyOne;
    for (int n = 1; n <= 31; ++n) {
        thirtyOne.append(n);
    }
    // The first failing check decides the message. A count of 0 together with the number 36
    // reports the count, and three required back numbers together with an odd minimum of 9 report
    // that no ticket can be formed. NaN needs care, because it compares false with both limits and
    // would slip through a plain test for too small or too large.
    const QList<std::pair<GenerationConstraints, QString>> cases = {
        {with([](auto &c) { c.count = 0; }), badCount},
        {with([](auto &c) { c.count = 101; }), badCount},
        {with([](auto &c) { c.count = 2.5; }), badCount},
        {with([](auto &c) { c.count = std::nan(""); }), badCount},
        {with([](auto &c) { c.count = -1; }), badCount},
        {with([](auto &c) {
             c.count = 0;
             c.requiredFront = {36};
         }),
         badCount},
        {with([](auto &c) {
             c.requiredFront = {7};
             c.excludedFront = {7};
         }),
         badSets},
        {with([](auto &c) {
             c.requiredBack = {3};
             c.excludedBack = {3};
         }),
         badSets},
        {with([](auto &c) { c.excludedBack = {13}; }), badSets},
        {with([](auto &c) { c.requiredFront = {0}; }), badSets},
        {with([](auto &c) {
             c.excludedFront = {4, 4};
         }),
         badSets},
        {with([](auto &c) { c.requiredFront = {1, 2, 3, 4, 5, 6}; }), cannotFill},
        {with([](auto &c) {
             c.requiredBack = {1, 2, 3};
         }),
         cannotFill},
        {with([&](auto &c) { c.excludedFront = thirtyOne; }), cannotFill},
        {with([](auto &c) { c.excludedBack = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }), cannotFill},
        {with([](auto &c) {
             c.requiredBack = {1, 2, 3};
             c.oddMin = 9;
         }),
         cannotFill},
        {with([](auto &c) {
             c.oddMin = 3;
             c.oddMax = 2;
         }),
         badBounds},
        {with([](auto &c) { c.sumMax = 0; }), badBounds},
        {with([](auto &c) { c.oddMax = 0; }), badBounds},
    };
    for (const auto &[constraints, message] : cases) {
        EXPECT_EQ(thrownMessage([&] { generateTickets(constraints, [] { return 0.5; }); }),
                  message);
    }
}

TEST(Generation, AcceptsTheBoundaryValues)
{
    GenerationConstraints c;
    c.count = 100;
    EXPECT_EQ(generateTickets(c).size(), 100);
    c.count = 1;
    c.oddMin = 2;
    c.oddMax = 2; // equal bounds fix the odd count
    // Leaves just 11 and 12 for the back area, the fewest that can still fill it.
    c.excludedBack = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Two odd numbers, 1 and 3, meet the equal bounds. The neighbours 3 and 4 form a run of two,
    // which the default cap lets through.
    c.requiredFront = {1, 3, 4, 6, 8};
    c.sumMin = 0;
    const QList<Ticket> tickets = generateTickets(c);
    EXPECT_EQ(tickets, (QList<Ticket> {{{1, 3, 4, 6, 8}, {11, 12}}}));
}
