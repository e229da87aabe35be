#pragma once

#include "core/plans/Plan.h"
#include "core/rules/Ticket.h"
#include "core/rules/TicketExpansion.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Tickets written as text, one a line, in the forms players paste from chats, notes and other
// programs:
//   01 05 12 23 30 + 03 09        01,05,12,23,30|03,09        1 5 12 23 30 - 3 9
//   前区 01 05 12 23 30 后区 03 09                               01、05、12、23、30 — 03、09
// Full-width digits and punctuation read as their ASCII forms; blank lines are skipped. A leading
// ticket number ("1、", "1.", "1)", "(1)", "①", "第1注", "1:", full-width too) is numbering, not
// a number; where the line could be read both with and without it, and both make a ticket, the
// line is a fault that shows both readings. A line of more than five front or two back numbers is
// a compound ticket and stands for all its single tickets. Numbers may come in any order.

// The most lines with a problem named one by one; the others are only counted.
inline constexpr qsizetype kTicketTextErrorLimit = 100;

// A line that could not be read: its number (from 1) and what is wrong with it.
struct TicketTextError
{
    int line = 0;
    QString message;

    friend bool operator==(const TicketTextError &, const TicketTextError &) = default;
};

struct TicketText
{
    QList<Ticket> tickets; // in line order, compound lines expanded; none above the limit
    qint64 betCount = 0; // single bets of the lines read, also above the limit
    bool compound = false; // a line read was compound
    QList<TicketTextError> errors; // the first kTicketTextErrorLimit, in line order, one a line
    qint64 errorLines = 0; // every line with a problem, also those past the limit
};

// Reads every line; above limit single bets in all, the line that passes it carries the limit's
// error and nothing is expanded.
TicketText readTicketText(const QString &text, qint64 limit = kExpansionLimit);

// "01 05 12 23 30 + 03 09": the form readTicketText reads back as the same ticket.
QString ticketText(const Ticket &ticket);
// One line per ticket, joined by line feeds, none after the last.
QString ticketsText(const QList<Ticket> &tickets);

// "第 {line} 行：{message}".
QString errorLineText(const TicketTextError &error);

// The plan of the tickets read, ready for addPlan as the generator makes its plans: type "复式"
// when a line was compound, "手动" otherwise, named "{type}方案 {local date and time}". Throws
// UserError with the first error's line text, or "请先粘贴号码。" when nothing was read.
Plan pastedPlan(const TicketText &read, const QDateTime &now);
