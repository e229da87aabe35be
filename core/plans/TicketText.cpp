/*
 * Turns pasted text into single tickets, writes tickets back as text and makes a plan of what was
 * read. Each line goes through readTicketLine, and its numbers, bets and problem are gathered in
 * one TicketText. Expansion waits until the last line, when the total is known to be within the
 * limit. pastedPlan takes that result and throws if it holds an error or no tickets.
 */
#include "core/plans/TicketText.h"

#include "core/Timestamp.h"
#include "core/UserError.h"
#include "core/plans/PlanDraft.h"
#include "core/plans/TicketLine.h"
#include "core/rules/BetCount.h"
#include "core/rules/Draw.h"

#include <QStringList>

namespace {

// Calls visit(line, number) for every line of the text, numbered from 1; a line ends at CR LF,
// CR or LF.
template<typename Visit>
void forEachLine(QStringView text, Visit visit)
{
    qsizetype from = 0;
    for (int number = 1;; ++number) {
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        // The visit comes before the test for the end, so empty text is one empty line and a final
        // line end is followed by another.
        visit(text.sliced(from, end - from), number);
        if (end == text.size())
            return;
        // Stepping by one over CR LF would visit an empty line in between and number the later
        // lines too high.
        const bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        from = end + (crlf ? 2 : 1);
    }
}

} // namespace

TicketText readTicketText(const QString &text, qint64 limit)
{
    TicketText result;
    const auto addError = [&result](int line, const QString &message) {
        ++result.errorLines;
        if (result.errors.size() < kTicketTextErrorLimit)
            result.errors.append({line, message});
    };
    QList<TicketLineNumbers> lines;
    // Once set, the remaining lines are still read for their errors and the bet total, but their
    // numbers are no longer kept.
    bool overLimit = false;
    forEachLine(text, [&](QStringView line, int lineNumber) {
        std::optional<TicketLineReading> read = readTicketLine(line);
        if (!read)
            return;
        if (const QString *problem = std::get_if<QString>(&*read)) {
            addError(lineNumber, *problem);
            return;
        }
        TicketLineNumbers &numbers = std::get<TicketLineNumbers>(*read);
        const qint64 bets = compoundBetCount(numbers.front.size(), numbers.back.size());
        result.compound |= bets > 1;
        result.betCount += bets;
        // With a limit of 10 and two lines of 6 bets, the second brings the total to 12 and gets
        // the error; lines after it do not repeat it.
        if (!overLimit && result.betCount > limit) {
            overLimit = true;
            addError(lineNumber, QStringLiteral("到此行共 %1 注，超过 %2 注安全上限")
                                     .arg(result.betCount)
                                     .arg(limit));
        }
        if (!overLimit)
            lines.append(std::move(numbers));
    });
    // The bets are counted by formula before anything is expanded: one line with all 35 front and
    // 12 back numbers would stand for 21,425,712 tickets.
    if (!overLimit) {
        for (const TicketLineNumbers &numbers : std::as_const(lines))
            result.tickets.append(expandCompound(numbers.front, numbers.back));
    }
    return result;
}

QString ticketText(const Ticket &ticket)
{
    QStringList front;
    for (const int number : ticket.front)
        front.append(twoDigit(number));
    QStringList back;
    for (const int number : ticket.back)
        back.append(twoDigit(number));
    return front.join(u' ') + QStringLiteral(" + ") + back.join(u' ');
}

QString ticketsText(const QList<Ticket> &tickets)
{
    QStringList lines;
    lines.reserve(tickets.size());
    for (const Ticket &ticket : tickets)
        lines.append(ticketText(ticket));
    return lines.join(u'\n');
}

QString errorLineText(const TicketTextError &error)
{
    // The message goes in last, so a "%1" or "%2" in it is not replaced.
    return QStringLiteral("第 %1 行：%2").arg(error.line).arg(error.message);
}

Plan pastedPlan(const TicketText &read, const QDateTime &now)
{
    // Errors are tested first, because text over the limit has no tickets either and would
    // otherwise be answered as if nothing had been pasted.
    if (!read.errors.isEmpty())
        throw UserError(errorLineText(read.errors.first()));
    if (read.tickets.isEmpty())
        throw UserError(QStringLiteral("请先粘贴号码。"));
    const QString type = read.compound ? QStringLiteral("复式") : QStringLiteral("手动");
    const qint64 bets = read.tickets.size();
    return {0,    planName(type, now), type, read.tickets,
            bets, betCost(bets),       {},   storeTimestamp(now)};
}
