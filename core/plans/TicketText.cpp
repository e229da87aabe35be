#include "core/plans/TicketText.h"

#include "core/Timestamp.h"
#include "core/UserError.h"
#include "core/plans/PlanDraft.h"
#include "core/rules/BetCount.h"
#include "core/rules/Draw.h"
#include "core/rules/Text.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <variant>

namespace {

// Full-width forms (U+FF01-U+FF5E) as ASCII, the ideographic comma as a comma, the dashes as
// "-" and every white space as a space.
QString normalized(QStringView line)
{
    QString result;
    result.reserve(line.size());
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            result.append(QChar(char16_t(u - 0xFEE0)));
        else if (u == 0x3001)
            result.append(u',');
        else if ((u >= 0x2010 && u <= 0x2015) || u == 0x2212 || u == 0xFE63)
            result.append(u'-');
        else if (isWhiteSpace(c))
            result.append(u' ');
        else
            result.append(c);
    }
    return result;
}

// The line without a leading ticket number: "1.", "1)", "(1)", "1:", "第1注" (and a colon after
// it).
QString withoutIndex(const QString &line)
{
    static const QRegularExpression index(
        QStringLiteral(R"(^(?:第\s*\d+\s*注\s*:?|\(\s*\d+\s*\)|\d+\s*[.):]))"));
    const QRegularExpressionMatch match = index.match(line);
    return match.hasMatch() ? line.mid(match.capturedLength()) : line;
}

struct Areas
{
    QString front;
    QString back;
};

// The line's two areas, or the message that says why there are not two.
std::variant<Areas, QString> splitAreas(const QString &line)
{
    const QString frontLabel = QStringLiteral("前区");
    const QString backLabel = QStringLiteral("后区");
    const qsizetype frontAt = line.indexOf(frontLabel);
    const qsizetype backAt = line.indexOf(backLabel);
    if (frontAt >= 0 || backAt >= 0) {
        if (frontAt < 0)
            return QStringLiteral("有“后区”却没有“前区”");
        if (backAt < 0)
            return QStringLiteral("有“前区”却没有“后区”");
        if (backAt < frontAt)
            return QStringLiteral("“前区”应写在“后区”之前");
        if (!trimmedView(QStringView(line).left(frontAt)).isEmpty())
            return QStringLiteral("“前区”之前有多余的内容");
        const qsizetype frontFrom = frontAt + frontLabel.size();
        return Areas {line.mid(frontFrom, backAt - frontFrom), line.mid(backAt + backLabel.size())};
    }
    qsizetype at = -1;
    int separators = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'+' || line[i] == u'|' || line[i] == u'-') {
            ++separators;
            at = i;
        }
    }
    if (separators == 0)
        return QStringLiteral("缺少前区与后区之间的“+”“|”或“-”");
    if (separators > 1)
        return QStringLiteral("前区与后区之间只能有一个“+”“|”或“-”");
    return Areas {line.left(at), line.mid(at + 1)};
}

struct AreaRule
{
    QString name; // "前区"
    int max;
    int count;
};

// The numbers of one area, ascending, or the message of its first problem.
std::variant<QList<int>, QString> readArea(const QString &text, const AreaRule &rule)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;:.+|-]+"));
    const QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
    QList<int> numbers;
    numbers.reserve(tokens.size());
    for (const QString &token : tokens) {
        if (token.size() > 2 || !isAsciiDigits(token))
            return QStringLiteral("“%1”不是号码").arg(visibleText(token));
        const int number = token.toInt();
        if (number < 1 || number > rule.max)
            return QStringLiteral("%1号码 %2 超出 01—%3")
                .arg(rule.name, twoDigit(number), twoDigit(rule.max));
        if (numbers.contains(number))
            return QStringLiteral("%1号码 %2 重复").arg(rule.name, twoDigit(number));
        numbers.append(number);
    }
    if (numbers.size() < rule.count) {
        return numbers.isEmpty() ? QStringLiteral("%1没有号码").arg(rule.name)
                                 : QStringLiteral("%1只有 %2 个号码，至少需要 %3 个")
                                       .arg(rule.name)
                                       .arg(numbers.size())
                                       .arg(rule.count);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// One line read: its front and back numbers.
struct LineNumbers
{
    QList<int> front;
    QList<int> back;
};

std::variant<LineNumbers, QString> readLine(const QString &line)
{
    const auto areas = splitAreas(line);
    if (const QString *problem = std::get_if<QString>(&areas))
        return *problem;
    const Areas &parts = std::get<Areas>(areas);
    const auto front = readArea(parts.front, {QStringLiteral("前区"), kFrontMax, kFrontCount});
    if (const QString *problem = std::get_if<QString>(&front))
        return *problem;
    const auto back = readArea(parts.back, {QStringLiteral("后区"), kBackMax, kBackCount});
    if (const QString *problem = std::get_if<QString>(&back))
        return *problem;
    return LineNumbers {std::get<QList<int>>(front), std::get<QList<int>>(back)};
}

} // namespace

TicketText readTicketText(const QString &text, qint64 limit)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    TicketText result;
    QList<LineNumbers> lines;
    bool overLimit = false;
    const QStringList rawLines = text.split(lineBreak);
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const QString line = withoutIndex(trimmed(normalized(rawLines[i])));
        if (trimmedView(line).isEmpty())
            continue;
        auto read = readLine(line);
        if (const QString *problem = std::get_if<QString>(&read)) {
            result.errors.append({lineNumber, *problem});
            continue;
        }
        LineNumbers &numbers = std::get<LineNumbers>(read);
        const qint64 bets = compoundBetCount(numbers.front.size(), numbers.back.size());
        result.compound |= bets > 1;
        result.betCount += bets;
        if (!overLimit && result.betCount > limit) {
            overLimit = true;
            result.errors.append({lineNumber, QStringLiteral("到此行共 %1 注，超过 %2 注安全上限")
                                                  .arg(result.betCount)
                                                  .arg(limit)});
        }
        if (!overLimit)
            lines.append(std::move(numbers));
    }
    if (!overLimit) {
        for (const LineNumbers &numbers : std::as_const(lines))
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
    return QStringLiteral("第 %1 行：%2").arg(error.line).arg(error.message);
}

Plan pastedPlan(const TicketText &read, const QDateTime &now)
{
    if (!read.errors.isEmpty())
        throw UserError(errorLineText(read.errors.first()));
    if (read.tickets.isEmpty())
        throw UserError(QStringLiteral("请先粘贴号码。"));
    const QString type = read.compound ? QStringLiteral("复式") : QStringLiteral("手动");
    const qint64 bets = read.tickets.size();
    return {0,    planName(type, now), type, read.tickets,
            bets, betCost(bets),       {},   storeTimestamp(now)};
}
