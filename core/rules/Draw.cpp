/*
 * Parses, checks, compares and orders draw records. The problem functions report a failure as
 * message text and success as a null string; normalizeDrawDate and parseNumberCell wrap them and
 * throw that message as a UserError. Normalised dates with four-digit years sort chronologically
 * as plain text, which compareDraws relies on. classifyDraws matches incoming draws to existing
 * ones by issue and lets sameDraw decide between identical and conflicting.
 */
#include "core/rules/Draw.h"

#include "core/UserError.h"
#include "core/rules/DrawRules.h"
#include "core/rules/Text.h"

#include <QHash>

#include <algorithm>

namespace {

bool isLeapYear(int year)
{
    // 2000 and 2024 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month indexes the table, so callers must have checked that it is 1 to 12.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

bool isValidIssue(QStringView issue)
{
    const QStringView text = trimmedView(issue);
    return text.size() >= 5 && text.size() <= 7 && isAsciiDigits(text);
}

// Parsed in place: every CSV row and every validation goes through here.
QString drawDateProblem(QStringView text, DrawDate *result)
{
    const QStringView date = trimmedView(text);
    qsizetype at = 0;
    // Reads minDigits to maxDigits ASCII digits at `at`; -1 when they are not there.
    const auto readNumber = [&](qsizetype minDigits, qsizetype maxDigits) {
        int value = 0;
        qsizetype digits = 0;
        // Stopping at maxDigits leaves a surplus digit unread: in "20261-05-07" the year reads as
        // 2026 and the 1 then fails as a separator.
        while (at < date.size() && digits < maxDigits && isAsciiDigit(date[at])) {
            value = value * 10 + (date[at].unicode() - u'0');
            ++at;
            ++digits;
        }
        return digits >= minDigits ? value : -1;
    };
    const auto readSeparator = [&] {
        // Each separator is matched on its own, so "2026/5-7" is accepted too.
        if (at < date.size() && (date[at] == u'-' || date[at] == u'/' || date[at] == u'.')) {
            ++at;
            return true;
        }
        return false;
    };
    // A failed part turns every later one into -1 without reading on, so testing day alone below
    // covers all the parts.
    const int year = readNumber(4, 4);
    const bool firstSeparator = year >= 0 && readSeparator();
    const int month = firstSeparator ? readNumber(1, 2) : -1;
    const bool secondSeparator = month >= 0 && readSeparator();
    const int day = secondSeparator ? readNumber(1, 2) : -1;
    // Text left over after the day, such as a time, is a format error.
    if (day < 0 || at != date.size()) {
        return QStringLiteral("开奖日期必须为 YYYY-MM-DD");
    }
    // The month range is tested before daysInMonth, which would otherwise index outside its table.
    // "2026-02-30" has the right form and fails here.
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        return QStringLiteral("开奖日期无效");
    }
    // Written on success only; on a problem the caller's date keeps its old value.
    if (result) {
        *result = {year, month, day};
    }
    return {};
}

QString drawDateProblem(const DrawDate &date)
{
    // Years 100 to 999 are written with three digits, which the date rule refuses.
    if (date.year < 1000 || date.year > 9999) {
        return QStringLiteral("开奖日期必须为 YYYY-MM-DD");
    }
    // The order matters here as well: daysInMonth may only see a month from 1 to 12.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month)) {
        return QStringLiteral("开奖日期无效");
    }
    return {};
}

QString drawDateText(const DrawDate &date)
{
    // Written straight into its buffer: one allocation for each date of a large file.
    int yearDigits = 1;
    // For 2026, rest runs through 202, 20 and 2, which gives 4 digits.
    for (int rest = date.year / 10; rest > 0; rest /= 10) {
        ++yearDigits;
    }
    // The 6 extra characters are two dashes and two digits each for month and day. The buffer
    // starts uninitialized, so the loops below must fill every position.
    QString text(yearDigits + 6, Qt::Uninitialized);
    QChar *out = text.data();
    // Digits come off the low end, so the year is filled from right to left.
    for (int i = yearDigits - 1, rest = date.year; i >= 0; --i, rest /= 10) {
        out[i] = QChar(u'0' + rest % 10);
    }
    out += yearDigits;
    for (const int value : {date.month, date.day}) {
        *out++ = u'-';
        *out++ = QChar(u'0' + value / 10);
        *out++ = QChar(u'0' + value % 10);
    }
    return text;
}

QString normalizeDrawDate(const QString &text)
{
    DrawDate date;
    // Success is a null string, hence isNull.
    if (QString problem = drawDateProblem(text, &date); !problem.isNull()) {
        throw UserError(problem);
    }
    return drawDateText(date);
}

QString numberCellProblem(QStringView cell, const QString &label, int *value)
{
    const QStringView text = trimmedView(cell);
    // Only the form is checked, not the game's range: "00" gives 0 and "99" gives 99. On a problem
    // *value is left untouched.
    if (text.isEmpty() || text.size() > 2 || !isAsciiDigits(text)) {
        return label + QStringLiteral("不是整整");
    }
    *value = text.size() == 1 ? text[0].unicode() - u'0'
                              : (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
    return {};
}

int parseNumberCell(const QString &cell, const QString &label)
{
    int value = 0;
    if (QString problem = numberCellProblem(cell, label, &value); !problem.isNull()) {
        throw UserError(problem);
    }
    return value;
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
    // Indexing by issue costs one pass over existing and then one lookup per incoming draw,
    // instead of a scan for each.
    QHash<QString, qsizetype> existingByIssue;
    existingByIssue.reserve(existing.size());
    for (qsizetype i = 0; i < existing.size(); ++i) {
        existingByIssue.insert(existing[i].issue, i); // a repeated issue: the later entry wins
    }
    DrawClassification result;
    // Incoming draws are compared with existing ones, not with each other, so two sharing a new
    // issue both become additions.
    for (const Draw &draw : incoming) {
        const auto found = existingByIssue.constFind(draw.issue);
        if (found == existingByIssue.constEnd()) {
            result.additions.append(draw);
        } else if (sameDraw(draw, existing[*found])) {
            result.identical.append(draw);
        } else {
            // Same issue, but another date or other numbers: both versions are kept side by side
            // for the caller.
            result.conflicts.append({draw, existing[*found]});
        }
    }
    return result;
}

int compareDraws(const Draw &a, const Draw &b)
{
    // Newest first: the greater date text, then the greater issue text, comes first.
    if (const int byDate = b.date.compare(a.date); byDate != 0) {
        // The operands are swapped to reverse the order: for a of 2026-05-09 and b of 2026-05-07
        // the result is negative, so a comes first.
        return byDate;
    }
    return b.issue.compare(a.issue);
}

void sortDraws(QList<Draw> &draws)
{
    // Draws with equal date and issue keep their relative order, even if their numbers or source
    // differ.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw &a, const Draw &b) { return compareDraws(a, b) < 0; });
}

QString twoDigit(int number)
{
    // Padding never truncates, so a number of three digits comes out whole.
    return QString::number(number).rightJustified(2, u'0');
}
