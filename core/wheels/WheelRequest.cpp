/*
 * Tests a wheel request rule by rule and returns the message for the first rule it breaks.
 */
#include "core/wheels/WheelRequest.h"

#include "core/rules/BetCount.h"
#include "core/rules/Draw.h"

QString wheelRequestProblem(const WheelRequest &request)
{
    const int m = request.frontMatch;
    const int t = request.frontHits;
    if (m < 1 || m > kFrontCount || t < 1)
        return QStringLiteral("前区保证应写作 中M保T，M 为 1—5，T 至少为 1。");
    // With m = 4, t = 5 is refused here, while t = 4 passes.
    if (t > m)
        return QStringLiteral("中%1保%2不成立：保的号码不能多于中的号码。").arg(m).arg(t);
    if (!isValidNumberSet(request.front, kFrontMax))
        return QStringLiteral("前区号码须为 01—35 中互不重复的号码。");
    if (!isValidNumberSet(request.back, kBackMax))
        return QStringLiteral("后区号码须为 01—12 中互不重复的号码。");
    // Five distinct front numbers pass the set check above but stop here, reported as the current
    // count.
    if (request.front.size() < kWheelFrontMin || request.front.size() > kWheelFrontMax)
        return QStringLiteral("旋转矩阵前区需选择 %1—%2 个号码，当前 %3 个。")
            .arg(kWheelFrontMin)
            .arg(kWheelFrontMax)
            .arg(request.front.size());
    // No upper check is needed: distinct numbers from 1 to 12 can't outnumber kWheelBackMax.
    if (request.back.size() < kWheelBackMin)
        return QStringLiteral("旋转矩阵后区需选择 %1—%2 个号码，当前 %3 个。")
            .arg(kWheelBackMin)
            .arg(kWheelBackMax)
            .arg(request.back.size());
    return {};
}

int guaranteedBackHits(BackGuarantee guarantee)
{
    return guarantee == BackGuarantee::Full ? kBackCount : 1;
}
