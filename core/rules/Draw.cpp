#include "core/rules/Draw.h"

#include "core/UserError.h"
#include "core/rules/DrawRules.h"
#include "core/rules/Text.h"

#include <QHash>

#include <algorithm>

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

bool isValidIssue(const QString &issue)
{
    const QStringView text = trimmedView(issue);
    return text.size() >= 5 && text.size() <= 7 && isAsciiDigits(text);
}

// Parsed in place: every CSV row and every validation goes through here.
QString normalizeDrawDate(const QString &text)
{
    const QStringView date = trimmedView(text);
    qsizetype at = 0;
    // Reads minDigits to maxDigits ASCII digits at `at`; -1 when they are not there.
    const auto readNumber = [&](qsizetype minDigits, qsizetype maxDigits) {
        int value = 0;
        qsizetype digits = 0;
        while (at < date.size() && digits < maxDigits && isAsciiDigit(date[at])) {
            value = value * 10 + (date[at].unicode() - u'0');
            ++at;
            ++digits;
        }
        return digits >= minDigits ? value : -1;
    };
    const auto readSeparator = [&] {
        if (at < date.size() && (date[at] == u'-' || date[at] == u'/' || date[at] == u'.')) {
            ++at;
            return true;
        }
        return false;
    };
    const int year = readNumber(4, 4);
    const bool firstSeparator = year >= 0 && readSeparator();
    const int month = firstSeparator ? readNumber(1, 2) : -1;
    const bool secondSeparator = month >= 0 && readSeparator();
    const int day = secondSeparator ? readNumber(1, 2) : -1;
    if (day < 0 || at != date.size()) {
        throw UserError(QStringLiteral("开奖日期必须为 YYYY-MM-DD"));
    }
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        throw UserError(QStringLiteral("开奖日期无效"));
    }
    return QString::number(year) + u'-' + twoDigit(month) + u'-' + twoDigit(day);
}

int parseNumberCell(const QString &cell, const QString &label)
{
    const QStringView text = trimmedView(cell);
    if (text.isEmpty() || text.size() > 2 || !isAsciiDigits(text)) {
        throw UserError(label + QStringLiteral("不是整整"));
    }
    return text.size() == 1 ? text[0].unicode() - u'0'
                            : (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
}

void validateDraw(const Draw &draw)
{
    checkDrawRules(draw.issue, draw.date, draw.front, draw.back);
}

bool sameDraw(const Draw &a, const Draw &b)
{
    return a.issue == b.issue && a.date == b.date && a.front == b.front && a.back == b.back;
}

DrawClassification classifyDraws(const QList<Draw> &incoming, const QList<Draw> &existing)
{
    QHash<QString, qsizetype> existingByIssue;
    existingByIssue.reserve(existing.size());
    for (qsizetype i = 0; i < existing.size(); ++i) {
        existingByIssue.insert(existing[i].issue, i); // a repeated issue: the later entry wins
    }
    DrawClassification result;
    for (const Draw &draw : incoming) {
        const auto found = existingByIssue.constFind(draw.issue);
        if (found == existingByIssue.constEnd()) {
            result.additions.append(draw);
        } else if (sameDraw(draw, existing[*found])) {
            result.identical.append(draw);
        } else {
            result.conflicts.append({draw, existing[*found]});
        }
    }
    return result;
}

int compareDraws(const Draw &a, const Draw &b)
{
    // Newest first: the greater date text, then the greater issue text, comes first.
    if (const int byDate = b.date.compare(a.date); byDate != 0) {
        return byDate;
    }
    return b.issue.compare(a.issue);
}

void sortDraws(QList<Draw> &draws)
{
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw &a, const Draw &b) { return compareDraws(a, b) < 0; });
}

QString twoDigit(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}
