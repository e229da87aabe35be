// The draw CSV reader as it was first written, row by row with a throw per bad row: slow, but
// plainly the rules as stated. The fast reader must give exactly its results.
#include "tests/support/ReferenceDrawCsv.h"

#include "core/UserError.h"
#include "core/rules/Text.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

constexpr QChar kByteOrderMark(0xFEFF);

struct HeaderField
{
    const char *name;
    std::array<const char16_t *, 4> aliases;
};

// In the order the fields are looked up and reported missing.
const std::array<HeaderField, 9> kFields {{
    {"issue", {u"issue", u"期号", u"期次", u"lottery_no"}},
    {"date", {u"date", u"draw_date", u"开奖日期", u"日期"}},
    {"front1", {u"front1", u"前区1", u"前1", nullptr}},
    {"front2", {u"front2", u"前区2", u"前2", nullptr}},
    {"front3", {u"front3", u"前区3", u"前3", nullptr}},
    {"front4", {u"front4", u"前区4", u"前4", nullptr}},
    {"front5", {u"front5", u"前区5", u"前5", nullptr}},
    {"back1", {u"back1", u"后区1", u"后1", nullptr}},
    {"back2", {u"back2", u"后区2", u"后2", nullptr}},
}};
enum FieldIndex { Issue, Date, Front1, Back1 = 7 };
using FieldColumns = std::array<qsizetype, kFields.size()>;

QStringView withoutByteOrderMark(QStringView text)
{
    return text.startsWith(kByteOrderMark) ? text.sliced(1) : text;
}

bool isBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isWhiteSpace);
}

} // namespace

// Non-blank lines; a line ends at a line feed, a carriage return before it belongs to the end.
QList<QStringView> referenceCsvLines(QStringView text)
{
    QList<QStringView> lines;
    for (QStringView line : withoutByteOrderMark(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!isBlank(line))
            lines.append(line);
    }
    return lines;
}

// A quote toggles quoted mode wherever it stands; inside it, a comma is part of the cell and two
// quotes give one literal quote.
QStringList referenceCsvCells(QStringView line)
{
    QStringList cells;
    if (!line.contains(u'"')) {
        // The common case, trimmed in place so that each cell costs one allocation.
        cells.reserve(line.count(u',') + 1);
        qsizetype start = 0;
        while (true) {
            const qsizetype comma = line.indexOf(u',', start);
            const QStringView cell = line.sliced(start, (comma < 0 ? line.size() : comma) - start);
            cells.append(trimmedView(cell).toString());
            if (comma < 0)
                return cells;
            start = comma + 1;
        }
    }
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            cells.append(trimmed(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.append(trimmed(cell));
    return cells;
}

QString referenceGameIssue(const QString &issue, const QString &date)
{
    if (issue.size() != 7 || !isAsciiDigits(issue))
        return issue;
    const QString year = date.section(u'-', 0, 0);
    if (issue.left(4).toInt() != year.toInt())
        throw UserError(QStringLiteral("7 位期号 %1 与开奖日期的年份 %2 不一致").arg(issue, year));
    if (year.size() != 4 || !year.startsWith(QStringLiteral("20")))
        throw UserError(
            QStringLiteral("7 位期号 %1 无法转为 5 位：只有 2000 至 2099 年的期号可以转换")
                .arg(issue));
    return issue.mid(2);
}

namespace {

// Column of each field (-1 when none): the leftmost header cell matching one of its aliases.
FieldColumns findColumns(const QStringList &headerCells)
{
    QStringList normalized;
    for (const QString &cell : headerCells)
        normalized.append(normalizeHeader(cell));
    FieldColumns columns {};
    for (size_t f = 0; f < kFields.size(); ++f) {
        columns[f] = -1;
        for (qsizetype c = 0; c < normalized.size() && columns[f] < 0; ++c) {
            for (const char16_t *alias : kFields[f].aliases) {
                if (alias && normalized.at(c) == normalizeHeader(QString::fromUtf16(alias))) {
                    columns[f] = c;
                    break;
                }
            }
        }
    }
    return columns;
}

// The cell of a field; a short row lacks its last cells.
QString cellOf(const QStringList &cells, const FieldColumns &columns, int field)
{
    const qsizetype column = columns[size_t(field)];
    return column < cells.size() ? cells.at(column) : QString();
}

QList<int> readNumbers(const QStringList &cells, const FieldColumns &columns, int firstField,
                       int count)
{
    // "??" and the cell's position in its area; front and back labels look alike.
    static const QStringList labels {QStringLiteral("??1"), QStringLiteral("??2"),
                                     QStringLiteral("??3"), QStringLiteral("??4"),
                                     QStringLiteral("??5")};
    QList<int> numbers;
    numbers.reserve(count);
    for (int k = 0; k < count; ++k)
        numbers.append(parseNumberCell(cellOf(cells, columns, firstField + k), labels.at(k)));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Draw readDraw(const QStringList &cells, const FieldColumns &columns, const QString &source)
{
    Draw draw;
    draw.issue = cellOf(cells, columns, Issue);
    draw.date = normalizeDrawDate(cellOf(cells, columns, Date));
    draw.front = readNumbers(cells, columns, Front1, kFrontCount);
    draw.back = readNumbers(cells, columns, Back1, kBackCount);
    draw.source = source;
    validateDraw(draw);
    draw.issue = referenceGameIssue(draw.issue, draw.date);
    return draw;
}

} // namespace

ReferenceCsvResult referenceParseDrawCsv(const QString &text, const QString &source)
{
    ReferenceCsvResult result;
    const QList<QStringView> lines = referenceCsvLines(text);
    if (lines.isEmpty()) {
        result.errors.append(QStringLiteral("文件为空"));
        return result;
    }
    result.totalRows = int(lines.size() - 1);

    const auto columns = findColumns(referenceCsvCells(lines.first()));
    QStringList missing;
    for (size_t f = 0; f < kFields.size(); ++f) {
        if (columns[f] < 0)
            missing.append(QString::fromLatin1(kFields[f].name));
    }
    if (!missing.isEmpty()) {
        result.errors.append(QStringLiteral("缺少必要表头?") + missing.join(QStringLiteral(", ")));
        return result;
    }

    QHash<QString, qsizetype> accepted; // issue -> index in result.draws
    accepted.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype rowNumber = i + 1;
        try {
            const Draw draw = readDraw(referenceCsvCells(lines.at(i)), columns, source);
            const auto earlier = accepted.constFind(draw.issue);
            if (earlier != accepted.constEnd()) {
                ++result.duplicateRows;
                if (!sameDraw(result.draws.at(*earlier), draw)) {
                    result.errors.append(QStringLiteral("第 %1 行：期号 %2 重复且内容不一致")
                                             .arg(QString::number(rowNumber), draw.issue));
                }
                continue;
            }
            accepted.insert(draw.issue, result.draws.size());
            result.draws.append(draw);
        } catch (const UserError &error) {
            result.errors.append(
                QStringLiteral("Row %1: %2").arg(QString::number(rowNumber), error.message()));
        }
    }
    return result;
}
