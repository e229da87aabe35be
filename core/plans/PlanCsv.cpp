/*
 * Writes a plan's tickets as CSV text, front numbers before back numbers to match the fixed header
 * of five and two columns.
 */
#include "core/plans/PlanCsv.h"

#include <QStringList>

QString numbersCsv(const QList<int> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u',');
}

QString planCsvText(const Plan &plan)
{
    QStringList lines;
    lines.reserve(plan.tickets.size() + 1);
    lines.append(QStringLiteral("front1,front2,front3,front4,front5,back1,back2"));
    for (const Ticket &ticket : plan.tickets)
        lines.append(numbersCsv(ticket.front) + u',' + numbersCsv(ticket.back));
    // Encoded as UTF-8, the leading mark lets spreadsheet programs recognise the encoding.
    return QChar(0xFEFF) + lines.join(u'\n');
}

QString planCsvMediaType()
{
    return QStringLiteral("text/csv;charset=utf-8");
}
