#pragma once

#include "core/wheels/WheelRequest.h"

#include <QList>
#include <QString>

// The least a rule pays when both conditions of a wheel's guarantee are met: some ticket then
// holds at least frontHits front and backHits back numbers of the draw.
struct GuaranteedTier
{
    QString ruleLabel;
    int frontHits = 0;
    int backHits = 0;
    QString prize; // the lowest tier any such ticket reaches; empty when one of them wins nothing
};

// "中5保4"
QString frontGuaranteeName(int match, int hits);
// "全部组合" or "中2保1"
QString backGuaranteeName(BackGuarantee guarantee);

// The guarantee in words: "若 5 个前区开奖号码都在所选 12 个号码中，至少一注命中 4 个；若 2
// 个后区开奖 号码也都在所选 4 个号码中，其中至少一注同时命中后区 2 个。"
QString guaranteeText(const WheelRequest &request);

// One entry per prize rule, oldest first, read from the rules' tier tables.
QList<GuaranteedTier> guaranteedTiers(const WheelRequest &request);

// "九奖级规则：至少四等奖" or "九奖级规则：不保证奖级"
QString tierText(const GuaranteedTier &tier);
