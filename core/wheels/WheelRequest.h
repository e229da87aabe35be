#pragma once

#include <QList>
#include <QString>

// What the back area guarantees: every pair of the chosen back numbers ("全部组合": both drawn
// back numbers among them give a ticket with both), or pairs that meet every pair of them in one
// number ("中2保1").
enum class BackGuarantee { Full, TwoOne };

// The chosen numbers and the front guarantee m:t ("中5保4" is 5:4): whenever at least m of the
// five drawn front numbers are among the chosen ones, some ticket holds t of them.
struct WheelRequest
{
    QList<int> front;
    QList<int> back;
    int frontMatch = 5;
    int frontHits = 4;
    BackGuarantee backGuarantee = BackGuarantee::Full;

    friend bool operator==(const WheelRequest &, const WheelRequest &) = default;
};

inline constexpr int kWheelFrontMin = 6;
inline constexpr int kWheelFrontMax = 20;
inline constexpr int kWheelBackMin = 2;
inline constexpr int kWheelBackMax = 12;

// Why no wheel can be made for the request, or a null text: the guarantee's shape first, then
// the numbers, then how many there are (at least six front numbers, so never fewer than m).
QString wheelRequestProblem(const WheelRequest &request);

// Back numbers that a drawn back pair among the chosen ones always has in one ticket with the
// front guarantee's hits: 2 for the full back, 1 for 中2保1.
int guaranteedBackHits(BackGuarantee guarantee);
