/*
 * Writes a ball cell as two-digit numbers, with a plus sign only between two non-empty areas:
 * front 3 alone gives "03".
 */
#include "ui/models/TableCell.h"

#include "core/rules/Draw.h"

QString ballCellText(const BallCell &cell)
{
    QStringList parts;
    for (int n : cell.front) {
        parts.append(twoDigit(n));
    }
    if (!cell.front.isEmpty() && !cell.back.isEmpty()) {
        parts.append(QStringLiteral("+"));
    }
    for (int n : cell.back) {
        parts.append(twoDigit(n));
    }
    return parts.join(u' ');
}
