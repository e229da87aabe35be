/*
 * Joins a cell's numbers with single spaces, with a "+" only between two non-empty sides; an empty
 * cell gives an empty text.
 */
#include "ui/models/TableCell.h"

#include "ui/widgets/Ball.h"

QString ballCellText(const BallCell &cell)
{
    QStringList parts;
    for (int n : cell.front) {
        parts.append(Ball::textFor(n));
    }
    if (!cell.front.isEmpty() && !cell.back.isEmpty()) {
        parts.append(QStringLiteral("+"));
    }
    for (int n : cell.back) {
        parts.append(Ball::textFor(n));
    }
    return parts.join(u' ');
}
