/*
 * Counts single bets by closed formulas and prices them. A compound or dan-tuo selection gives one
 * factor for the front area and one for the back, and their product is the count, so an area with
 * factor 0 makes the whole count 0. The dan-tuo factors see list sizes alone, which is why
 * dantuoBetCount first rejects lists with bad, repeated or shared numbers.
 */
#include "core/rules/BetCount.h"

#include "core/rules/Draw.h"

#include <algorithm>
#include <cmath>

namespace {

// Front factor of a dan-tuo; 0 when the front area is not a valid dan-tuo.
qint64 frontFactor(qsizetype dan, qsizetype drag)
{
    // Without dan the front counts as one fixed pick of exactly five; six drag numbers and no dan
    // give 0.
    if (dan == 0) {
        return drag == kFrontCount ? 1 : 0;
    }
    // Dan and drag must together exceed five numbers. 2 dan and 4 drag pass (6 numbers) and give
    // C(4, 3) = 4.
    if (dan >= kFrontCount || dan + drag < kFrontCount + 1) {
        return 0;
    }
    return combinationCount(int(drag), int(kFrontCount - dan));
}

// Back factor of a dan-tuo; 0 when the back area is not a valid dan-tuo.
qint64 backFactor(qsizetype dan, qsizetype drag)
{
    if (dan >= kBackCount || drag < 2) {
        return 0;
    }
    // One dan pairs with each drag number in turn, so 1 dan and 3 drag give 3; no dan and 4 drag
    // give C(4, 2) = 6.
    return dan == 0 ? combinationCount(int(drag), kBackCount) : drag;
}

} // namespace

qint64 combinationCount(int n, int k)
{
    if (k < 0 || k > n) {
        return 0;
    }
    double value = 1;
    for (int r = 1; r <= std::min(k, n - k); ++r) {
        // After round r the value is C(n, r), so multiplying before dividing keeps each step
        // whole: for C(5, 2), 5 and then 5 * 4 / 2 = 10.
        value = value * (n - r + 1) / r;
    }
    return std::llround(value);
}

qint64 compoundBetCount(qsizetype frontCount, qsizetype backCount)
{
    return combinationCount(int(frontCount), kFrontCount) *
           combinationCount(int(backCount), kBackCount);
}

bool isValidNumberSet(const QList<int> &numbers, int max)
{
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // indexOf finds the first occurrence, so a repeated number fails at its second position.
        if (numbers[i] < 1 || numbers[i] > max || numbers.indexOf(numbers[i]) != i) {
            return false;
        }
    }
    return true;
}

bool sharesANumber(const QList<int> &a, const QList<int> &b)
{
    return std::any_of(a.begin(), a.end(), [&](int number) { return b.contains(number); });
}

qint64 dantuoBetCount(const QList<int> &frontDan, const QList<int> &frontDrag,
                      const QList<int> &backDan, const QList<int> &backDrag)
{
    if (!isValidNumberSet(frontDan, kFrontMax) || !isValidNumberSet(frontDrag, kFrontMax) ||
        !isValidNumberSet(backDan, kBackMax) || !isValidNumberSet(backDrag, kBackMax) ||
        sharesANumber(frontDan, frontDrag) || sharesANumber(backDan, backDrag)) {
        return 0;
    }
    return frontFactor(frontDan.size(), frontDrag.size()) *
           backFactor(backDan.size(), backDrag.size());
}

qint64 betCost(qint64 bets)
{
    return bets * kBetPrice;
}
