/*
 * Turns a wheel request into tickets by mapping a cover made of positions onto the chosen front
 * numbers and crossing the result with back pairs. buildWheel sorts the request, gets the cover
 * through coverOf and proves the finished tickets before it returns them. wheelBetCount needs the
 * same cover but only multiplies the sizes, and it gives 0 where a refused or cancelled request
 * makes buildWheel throw UserError.
 */
#include "core/wheels/Wheel.h"

#include "core/UserError.h"
#include "core/rules/Combinations.h"
#include "core/rules/Draw.h"
#include "core/wheels/WheelProof.h"

#include <algorithm>
#include <stdexcept>

namespace {

WheelRequest sorted(WheelRequest request)
{
    std::sort(request.front.begin(), request.front.end());
    std::sort(request.back.begin(), request.back.end());
    return request;
}

CoverSpec specOf(const WheelRequest &request)
{
    return {int(request.front.size()), request.frontMatch, request.frontHits};
}

FrontCover coverOf(const WheelRequest &request, const CoverOptions &options)
{
    if (const QString problem = wheelRequestProblem(request); !problem.isNull())
        throw UserError(problem);
    std::optional<FrontCover> cover = frontCover(specOf(request), options);
    if (!cover)
        throw UserError(QStringLiteral("旋转矩阵的计算已取消。"));
    return std::move(*cover);
}

} // namespace

QList<QList<int>> backPairs(const QList<int> &back, BackGuarantee guarantee)
{
    if (guarantee == BackGuarantee::Full)
        return combinations(back, kBackCount);
    QList<QList<int>> pairs;
    // The bound on i + 1 drops an odd last number and keeps back[i + 1] in range: 1, 4, 7, 9, 11
    // gives {1, 4} and {7, 9}.
    for (qsizetype i = 0; i + 1 < back.size(); i += 2)
        pairs.append({back[i], back[i + 1]});
    return pairs;
}

qint64 wheelBetCount(const WheelRequest &request, const CoverOptions &options)
{
    if (!wheelRequestProblem(request).isNull())
        return 0;
    const std::optional<FrontCover> cover = frontCover(specOf(request), options);
    if (!cover)
        return 0;
    // Neither size depends on the order of the numbers, so the request is not sorted first.
    return qint64(cover->blocks.size()) * backPairs(request.back, request.backGuarantee).size();
}

Wheel buildWheel(const WheelRequest &request, const CoverOptions &options)
{
    Wheel wheel;
    wheel.request = sorted(request);
    const FrontCover cover = coverOf(wheel.request, options);
    wheel.source = cover.source;
    for (quint32 block : cover.blocks) {
        QList<int> front;
        // Bit i stands for the i-th smallest chosen number and low bits come first, so each front
        // is ascending only because the request was sorted: bits 0 and 2 over 3, 8, 15 pick 3 and
        // 15.
        for (; block != 0; block &= block - 1)
            front.append(wheel.request.front[std::countr_zero(block)]);
        wheel.fronts.append(std::move(front));
    }
    std::sort(wheel.fronts.begin(), wheel.fronts.end());
    wheel.backs = backPairs(wheel.request.back, wheel.request.backGuarantee);
    wheel.tickets.reserve(wheel.fronts.size() * wheel.backs.size());
    for (const QList<int> &front : std::as_const(wheel.fronts)) {
        for (const QList<int> &back : std::as_const(wheel.backs))
            wheel.tickets.append({front, back});
    }
    // The covers were proven on their own; this proves what the player gets.
    if (firstBrokenCase(wheel.tickets, wheel.request))
        throw std::logic_error("wheel fails its guarantee");
    wheel.checked = true;
    return wheel;
}
