#pragma once

#include "core/rules/Ticket.h"

#include <QList>

// Largest number of single bets an expansion may produce unless told otherwise.
inline constexpr qint64 kExpansionLimit = 5000;

// Every single ticket of a compound selection: front 5-combinations outside, back pairs inside,
// numbers in list order (ascending lists give ascending tickets). Throws UserError
// "复式号码选择不合法" unless front is a valid set of at least 5 and back of at least 2 numbers.
// Has no limit of its own: the caller checks compoundBetCount first.
QList<Ticket> expandCompound(const QList<int> &front, const QList<int> &back);

// Every single ticket of a dan-tuo selection. Throws UserError when the selection is not a valid
// dan-tuo, or when it stands for more than limit bets (checked before anything is enumerated).
QList<Ticket> expandDantuo(const QList<int> &frontDan, const QList<int> &frontDrag,
                           const QList<int> &backDan, const QList<int> &backDrag,
                           qint64 limit = kExpansionLimit);
