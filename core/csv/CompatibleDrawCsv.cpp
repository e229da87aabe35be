#include "core/csv/CompatibleDrawCsv.h"

#include "core/csv/CsvRowResults.h"
#include "core/rules/FullYearIssue.h"
#include "core/rules/Text.h"

#include <QVarLengthArray>

#include <array>
#include <vector>

// Read in one pass like the template's files (DrawCsv.cpp): no exception per bad row, and no
// text copied per cell but for cells with quotes inside.

namespace {

using Aliases = std::initializer_list<const char16_t *>;

// Header names (see the header), compared after comparedName.
const Aliases kIssue {u"issue",  u"期号",    u"期次",     u"lottery_no",
                      u"期数",   u"期",      u"开奖期号", u"开奖期次",
                      u"period", u"draw_no", u"draw_num", u"lotterydrawnum"};
const Aliases kDate {u"date",     u"draw_date", u"开奖日期",  u"日期",           u"开奖日",
                     u"开奖时间", u"时间",      u"draw_time", u"lotterydrawtime"};
// One cell for a whole area.
const Aliases kFrontArea {u"前区",  u"前区号", u"前区号码",     u"前区开奖号码",
                          u"红球",  u"红球号", u"红球号码",     u"红球开奖号码",
                          u"红区",  u"红区号", u"红区号码",     u"红区开奖号码",
                          u"front", u"fronts", u"frontnumbers", u"frontballs",
                          u"red",   u"reds",   u"rednumbers",   u"redballs"};
const Aliases kBackArea {u"后区", u"后区号", u"后区号码",    u"后区开奖号码",
                         u"蓝球", u"蓝球号", u"蓝球号码",    u"蓝球开奖号码",
                         u"蓝区", u"蓝区号", u"蓝区号码",    u"蓝区开奖号码",
                         u"back", u"backs",  u"backnumbers", u"backballs",
                         u"blue", u"blues",  u"bluenumbers", u"blueballs"};
// One cell for all seven numbers, the front area first.
const Aliases kAllNumbers {u"开奖号码",   u"中奖号码",       u"号码",
                           u"开奖结果",   u"numbers",        u"result",
                           u"drawresult", u"winningnumbers", u"lotterydrawresult"};
// One column per ball: the prefix and the ball's position in its area ("红球1").
const Aliases kFrontBall {u"前区", u"红球", u"红区", u"前", u"红", u"front", u"red"};
const Aliases kBackBall {u"后区", u"蓝球", u"蓝区", u"后", u"蓝", u"back", u"blue"};

// Separators between the numbers inside one cell.
bool isNumberSeparator(QChar c)
{
    switch (c.unicode()) {
    case u',':
    case u'，':
    case u'、':
    case u'|':
    case u'/':
    case u';':
    case u'；':
    case u'+':
        return true;
    default:
        return isWhiteSpace(c);
    }
}

// A header cell or name as it is compared: normalised as the template's, no underscore.
QString comparedName(const QString &text)
{
    QString name = normalizeHeader(text);
    name.remove(u'_');
    return name;
}

qsizetype findColumn(const QStringList &header, const QStringList &texts)
{
    for (qsizetype c = 0; c < header.size(); ++c) {
        if (texts.contains(header.at(c)))
            return c;
    }
    return -1;
}

QStringList normalized(Aliases aliases, const QString &suffix = {})
{
    QStringList texts;
    for (const char16_t *alias : aliases)
        texts.append(comparedName(QString::fromUtf16(alias) + suffix));
    return texts;
}

// The columns of the balls of an area, appended; false when one is missing.
bool findBalls(const QStringList &header, Aliases prefixes, int count,
               std::vector<qsizetype> &columns)
{
    for (int k = 0; k < count; ++k) {
        const qsizetype column = findColumn(header, normalized(prefixes, QString::number(k + 1)));
        if (column < 0)
            return false;
        columns.push_back(column);
    }
    return true;
}

// How the numbers of an area stand in a row: one cell per ball, one cell for the area, or one
// cell for all seven numbers (then for both areas).
enum class NumberCells { Balls, Area, All };

// Where the fields of a draw stand in a recognised header.
struct Layout
{
    // By field: the issue, the date, the cells of numbers, then the cell of all numbers when it
    // stands beside the areas' cells.
    std::vector<qsizetype> columns;
    NumberCells front = NumberCells::All;
    NumberCells back = NumberCells::All;
    bool allNumbersBesideAreas = false;
};
enum Field : qsizetype { Issue, Date, FirstNumbers };

// One area's cells, appended to the layout: its balls, or else its area cell.
bool findArea(const QStringList &header, Aliases balls, int count, Aliases area,
              std::vector<qsizetype> &columns, NumberCells &cells)
{
    std::vector<qsizetype> ballColumns;
    if (findBalls(header, balls, count, ballColumns)) {
        columns.insert(columns.end(), ballColumns.begin(), ballColumns.end());
        cells = NumberCells::Balls;
        return true;
    }
    const qsizetype column = findColumn(header, normalized(area));
    if (column < 0)
        return false;
    columns.push_back(column);
    cells = NumberCells::Area;
    return true;
}

std::optional<Layout> findLayout(const QStringList &headerCells)
{
    QStringList header;
    for (const QString &cell : headerCells)
        header.append(comparedName(cell));
    const qsizetype issue = findColumn(header, normalized(kIssue));
    const qsizetype date = findColumn(header, normalized(kDate));
    if (issue < 0 || date < 0)
        return std::nullopt;
    Layout layout;
    layout.columns = {issue, date};
    const qsizetype allNumbers = findColumn(header, normalized(kAllNumbers));
    if (findArea(header, kFrontBall, kFrontCount, kFrontArea, layout.columns, layout.front) &&
        findArea(header, kBackBall, kBackCount, kBackArea, layout.columns, layout.back)) {
        // Both ways of giving the numbers: a row must give the same in both.
        if (allNumbers >= 0) {
            layout.columns.push_back(allNumbers);
            layout.allNumbersBesideAreas = true;
        }
        return layout;
    }
    if (allNumbers < 0)
        return std::nullopt;
    layout.columns = {issue, date, allNumbers};
    layout.front = layout.back = NumberCells::All;
    return layout;
}

// "第26139期" reads as 26139.
QStringView issueOf(QStringView cell)
{
    QStringView issue = cell;
    if (issue.startsWith(u'第'))
        issue = issue.sliced(1);
    if (issue.endsWith(u'期'))
        issue.chop(1);
    return trimmedView(issue);
}

// The date cell: a date in one of the forms the date rule reads, written 2026-12-05, 2026/12/5,
// 20261205 or 2026年12月5日, and after it nothing but a weekday and a time of day, in either order:
// "(六)", "（星期六）", "周六", "Sat", "21:25", "21:25:00", "T20:30:00Z", "T20:30:00.5+08:00".
// Anything else after the date makes the cell no date.

// Characters of a date: digits, the rule's separators, and 年 and 月.
bool isDateChar(QChar c)
{
    return isAsciiDigit(c) || c == u'-' || c == u'/' || c == u'.' || c == u'年' || c == u'月';
}

bool skipWhiteSpace(QStringView text, qsizetype &at)
{
    const qsizetype start = at;
    while (at < text.size() && isWhiteSpace(text[at]))
        ++at;
    return at > start;
}

// Exactly `digits` ASCII digits at `at` making a number no greater than max.
bool readDigits(QStringView text, qsizetype &at, int digits, int max)
{
    if (at + digits > text.size() || !isAsciiDigits(text.sliced(at, digits)) ||
        text.sliced(at, digits).toInt() > max)
        return false;
    at += digits;
    return true;
}

bool readChar(QStringView text, qsizetype &at, QChar c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// H:MM, H:MM:SS or H:MM:SS.fraction (hour 0 to 23, one or two digits), then perhaps a zone: Z,
// +08:00 or +0800.
bool readTimeOfDay(QStringView text, qsizetype &at)
{
    if (!readDigits(text, at, 2, 23) && !readDigits(text, at, 1, 9))
        return false;
    if (!readChar(text, at, u':') || !readDigits(text, at, 2, 59))
        return false;
    if (readChar(text, at, u':')) {
        if (!readDigits(text, at, 2, 59))
            return false;
        if (readChar(text, at, u'.')) {
            const qsizetype digits = at;
            while (at < text.size() && isAsciiDigit(text[at]))
                ++at;
            if (at == digits)
                return false;
        }
    }
    if (readChar(text, at, u'Z'))
        return true;
    if (readChar(text, at, u'+') || readChar(text, at, u'-')) {
        if (!readDigits(text, at, 2, 99))
            return false;
        readChar(text, at, u':');
        return readDigits(text, at, 2, 99);
    }
    return true;
}

// A weekday's name: 星期六, 周六 or 礼拜六 (or 日, 天), or English, whole or cut to three letters;
// inside brackets the Chinese day alone (六) too.
bool readWeekdayName(QStringView text, qsizetype &at, bool bracketed)
{
    static const QStringView kDays = u"一二三四五六日天";
    for (QStringView prefix : {QStringView(u"星期"), QStringView(u"周"), QStringView(u"礼拜")}) {
        if (text.sliced(at).startsWith(prefix)) {
            const qsizetype day = at + prefix.size();
            if (day < text.size() && kDays.contains(text[day])) {
                at = day + 1;
                return true;
            }
            return false;
        }
    }
    if (bracketed && at < text.size() && kDays.contains(text[at])) {
        ++at;
        return true;
    }
    static const std::array<QStringView, 7> kEnglish {
        u"monday", u"tuesday", u"wednesday", u"thursday", u"friday", u"saturday", u"sunday"};
    // ASCII letters in either case.
    const auto startsWith = [text, at](QStringView lower) {
        if (at + lower.size() > text.size())
            return false;
        for (qsizetype i = 0; i < lower.size(); ++i) {
            const char16_t c = text[at + i].unicode();
            if (c != lower[i].unicode() && c + (u'a' - u'A') != lower[i].unicode())
                return false;
        }
        return true;
    };
    for (QStringView name : kEnglish) {
        for (QStringView form : {name, name.first(3)}) {
            if (startsWith(form)) {
                at += form.size();
                return true;
            }
        }
    }
    return false;
}

bool readWeekday(QStringView text, qsizetype &at)
{
    if (readChar(text, at, u'(') || readChar(text, at, u'（')) {
        return readWeekdayName(text, at, true) &&
               (readChar(text, at, u')') || readChar(text, at, u'）'));
    }
    return readWeekdayName(text, at, false);
}

// What follows the date: nothing; T and a time of day; a weekday, then perhaps a time of day; or
// white space and a time of day, then perhaps a weekday.
bool isDateSuffix(QStringView rest)
{
    if (rest.isEmpty())
        return true;
    // The end of the text, or perhaps white space and what read reads, then the end.
    const auto then = [rest](qsizetype at, bool (*read)(QStringView, qsizetype &)) {
        if (at == rest.size())
            return true;
        skipWhiteSpace(rest, at);
        return read(rest, at) && at == rest.size();
    };
    qsizetype at = 0;
    if (readChar(rest, at, u'T') && readTimeOfDay(rest, at) && then(at, readWeekday))
        return true;
    at = 0;
    skipWhiteSpace(rest, at);
    if (readWeekday(rest, at) && then(at, readTimeOfDay))
        return true;
    at = 0;
    return skipWhiteSpace(rest, at) && readTimeOfDay(rest, at) && then(at, readWeekday);
}

// A text without white space longer than this is no date to the date rule; a longer one is kept
// cut to this length, which the rule refuses as it would the whole.
constexpr qsizetype kDateTextMax = 11;
using DateBuffer = std::array<QChar, kDateTextMax>;

// The date of the cell in the form the rule reads, written into the buffer ("20261205" and
// "2026年12月5日" rewritten, the weekday and time of day dropped); the rule then decides. A cell
// with anything else after its date is given as it is, for the rule to refuse.
QStringView dateOf(QStringView cell, DateBuffer &buffer)
{
    qsizetype end = 0;
    bool months = false;
    while (end < cell.size() && isDateChar(cell[end]))
        months = cell[end++] == u'月' || months;
    const qsizetype rest = months && end < cell.size() && cell[end] == u'日' ? end + 1 : end;
    if (!isDateSuffix(cell.sliced(rest)))
        return cell;
    qsizetype size = 0;
    for (QChar c : cell.first(std::min(end, kDateTextMax)))
        buffer[size_t(size++)] = c == u'年' || c == u'月' ? QChar(u'-') : c;
    if (size == 8 && isAsciiDigits(QStringView(buffer.data(), size))) {
        // YYYYMMDD to YYYY-MM-DD, moved from the back.
        buffer[9] = buffer[7];
        buffer[8] = buffer[6];
        buffer[7] = u'-';
        buffer[6] = buffer[5];
        buffer[5] = buffer[4];
        buffer[4] = u'-';
        size = 10;
    }
    return QStringView(buffer.data(), size);
}

// A row's numbers in the order read; beyond the seven of a valid row they live on the heap.
using Numbers = QVarLengthArray<int, 8>;

// One number read by the cell rule, labelled "??" and its place in its area; front and back
// labels look alike.
QString readNumber(QStringView text, qsizetype place, int &value)
{
    static const std::array<QString, 7> labels {
        QStringLiteral("??1"), QStringLiteral("??2"), QStringLiteral("??3"), QStringLiteral("??4"),
        QStringLiteral("??5"), QStringLiteral("??6"), QStringLiteral("??7")};
    if (place <= qsizetype(labels.size()))
        return numberCellProblem(text, labels[size_t(place - 1)], &value);
    return numberCellProblem(text, QStringLiteral("??") + QString::number(place), &value);
}

// The numbers of a cell, appended, each read by the cell rule with its place as label.
QString numbersIn(QStringView text, Numbers &numbers)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || isNumberSeparator(text[i]);
        if (!separator && start < 0) {
            start = i;
        } else if (separator && start >= 0) {
            int value = 0;
            if (QString problem =
                    readNumber(text.sliced(start, i - start), numbers.size() + 1, value);
                !problem.isNull())
                return problem;
            numbers.append(value);
            start = -1;
        }
    }
    return {};
}

// One area's numbers from its cells, from `field` on; `field` is moved past them.
QString readArea(const CsvRowCells &cells, NumberCells kind, int balls, qsizetype &field,
                 Numbers &numbers)
{
    if (kind == NumberCells::Area)
        return numbersIn(cells[field++], numbers);
    for (int k = 1; k <= balls; ++k) {
        int value = 0;
        if (QString problem = readNumber(cells[field++], k, value); !problem.isNull())
            return problem;
        numbers.append(value);
    }
    return {};
}

// All seven numbers in one cell: the areas split at "+" or "|" when there is one, otherwise
// the first five numbers are the front area.
QString readAllNumbers(QStringView cell, Numbers &front, Numbers &back)
{
    qsizetype areaEnd = cell.indexOf(u'+');
    if (areaEnd < 0)
        areaEnd = cell.indexOf(u'|');
    if (areaEnd >= 0) {
        if (QString problem = numbersIn(cell.left(areaEnd), front); !problem.isNull())
            return problem;
        return numbersIn(cell.sliced(areaEnd + 1), back);
    }
    if (QString problem = numbersIn(cell, front); !problem.isNull())
        return problem;
    for (qsizetype k = kFrontCount; k < front.size(); ++k)
        back.append(front[k]);
    if (front.size() > kFrontCount)
        front.resize(kFrontCount);
    return {};
}

// The areas' numbers; `field` is left past their cells.
QString readNumbers(const CsvRowCells &cells, const Layout &layout, qsizetype &field,
                    Numbers &front, Numbers &back)
{
    if (layout.front == NumberCells::All)
        return readAllNumbers(cells[field++], front, back);
    if (QString problem = readArea(cells, layout.front, kFrontCount, field, front);
        !problem.isNull())
        return problem;
    return readArea(cells, layout.back, kBackCount, field, back);
}

// Whether the numbers of a cell of all numbers are those of the packed row, each area in any
// order.
bool sameNumbers(Numbers front, Numbers back, const PackedDraw &row)
{
    std::sort(front.begin(), front.end());
    std::sort(back.begin(), back.end());
    return std::equal(front.begin(), front.end(), row.front.begin(), row.front.end()) &&
           std::equal(back.begin(), back.end(), row.back.begin(), row.back.end());
}

// Reads the row in the order date, issue (a full-year issue read against the date's year), front
// numbers, back numbers, the cell of all numbers beside them, then checks the draw rules and that
// both give the same numbers; the first problem ends it. A blank cell of all numbers gives none
// to compare. A full-year issue read as five digits is counted.
QString readRow(const CsvRowCells &cells, const Layout &layout, PackedDraw &row,
                FullYearIssues &shortened)
{
    DateBuffer dateText;
    DrawDate date;
    if (QString problem = drawDateProblem(dateOf(cells[Date], dateText), &date); !problem.isNull())
        return problem;
    const QStringView written = issueOf(cells[Issue]);
    const GameIssue game = gameIssue(written, date.year);
    if (!game.problem.isNull())
        return game.problem;
    const QStringView issue = game.issue;
    Numbers front;
    Numbers back;
    qsizetype field = FirstNumbers;
    if (QString problem = readNumbers(cells, layout, field, front, back); !problem.isNull())
        return problem;
    Numbers allFront;
    Numbers allBack;
    const bool compared = layout.allNumbersBesideAreas && !cells[field].isEmpty();
    if (compared) {
        if (QString problem = readAllNumbers(cells[field], allFront, allBack); !problem.isNull())
            return problem;
    }
    if (QString problem = packRow(issue, date, front, back, row); !problem.isNull())
        return problem;
    if (compared && !sameNumbers(allFront, allBack, row))
        return issue.toString() + QStringLiteral(" 开奖号码与前区、后区号码不一致");
    if (game.shortened && ++shortened.rows == 1) {
        shortened.example = written.toString();
        shortened.fiveDigits = issue.toString();
    }
    return {};
}

} // namespace

std::optional<CsvParseResult> parseCompatibleDrawCsv(const QString &text, const QString &source,
                                                     FullYearIssues *shortened)
{
    CsvLineReader lines(text);
    QStringView line;
    if (!lines.next(line))
        return std::nullopt;
    const std::optional<Layout> layout = findLayout(splitCsvCells(line));
    if (!layout)
        return std::nullopt;

    // Rows as parseDrawCsv reads them: numbered among the non-blank lines, the header being 1;
    // the first accepted row of an issue stays.
    CsvRowCells cells(layout->columns);
    FullYearIssues uncounted;
    FullYearIssues &counted = shortened ? *shortened : uncounted;
    return readCsvRows(lines, cells, source, [&](const CsvRowCells &row, PackedDraw &draw) {
        return readRow(row, *layout, draw, counted);
    });
}
