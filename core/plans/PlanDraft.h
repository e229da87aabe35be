#pragma once

#include "core/plans/Picking.h"
#include "core/plans/Plan.h"
#include "core/rules/Ticket.h"
#include "core/wheels/Wheel.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The plans the generator saves, built from what is on screen at the moment of saving (now).
// Each is ready for addPlan: no id, betCount the number of tickets, cost 2 per ticket, createdAt
// the UTC timestamp of now with milliseconds. Failures throw UserError with the message to show.

// The generated tickets: "条件随机" when a number is marked in either area now (whatever was
// marked when they were generated), "随机" otherwise. No tickets: "请先生成或选择号码。".
Plan randomPlan(const QList<Ticket> &generated, const MarkedNumbers &front,
                const MarkedNumbers &back, const QDateTime &now);

// The compound expansion: "手动" for exactly one ticket, "复式" for more. Refused below 5 + 2
// and above the expansion limit.
Plan manualPlan(const ManualSelection &selection, const QDateTime &now);

// The dan-tuo expansion, type "胆拖", with the note naming the four lists.
Plan dantuoPlan(const DantuoSelection &selection, const QDateTime &now);

// The wheel's tickets, type "旋转矩阵", with the note naming its numbers and its guarantee.
// Refused above the expansion limit, with the limit note.
Plan wheelPlan(const Wheel &wheel, const QDateTime &now);

// "{type}方案 {local date and time}", e.g. "复式方案 2026/3/7 09:05:00".
QString planName(const QString &type, const QDateTime &now);

// "前区胆码:3 拖码:1,2,4,5,6；后区胆码: 拖码:7,8": plain decimals, ASCII colons, full-width "；".
QString dantuoNote(const DantuoSelection &selection);

// "前区:1,2,3,4,5,6,7,8,9,10,11,12；后区:1,2,3,4；保证:中5保4，后区全部组合"
QString wheelNote(const WheelRequest &request);
