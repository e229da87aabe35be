// The draw CSV reader written again from the file format's rules, its header texts from their list
// rather than the reader's, row by row with a throw per bad row: slow, but plainly the rules. The
// fast reader must give exactly its results.
#include "tests/support/ReferenceDrawCsv.h"

#include "core/UserError.h"
#include "core/rules/Text.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr QChar kByteOrderMark(0xFEFF);

// The header texts each field accepts, as the file format lists them: its own name, then the
// names in other words; the number fields add their place in the area to each name.
struct HeaderField
{
    QString name;
    QStringList texts;
};

QList<HeaderField> templateFields()
{
    QList<HeaderField> fields {
        {QStringLiteral("issue"),
         {QStringLiteral("issue"), QStringLiteral("期号"), QStringLiteral("期次"),
          QStringLiteral("lottery_no")}},
        {QStringLiteral("date"),
         {QStringLiteral("date"), QStringLiteral("draw_date"), QStringLiteral("开奖日期"),
          QStringLiteral("日期")}},
    };
    const auto area = [&fields](const QString &name, const QStringList &chinese, int count) {
        for (int place = 1; place <= count; ++place) {
            QStringList texts {name + QString::number(place)};
            for (const QString &word : chinese)
                texts.append(word + QString::number(place));
            fields.append({texts.first(), texts});
        }
    };
    area(QStringLiteral("front"), {QStringLiteral("前区"), QStringLiteral("前")}, kFrontCount);
    area(QStringLiteral("back"), {QStringLiteral("后区"), QStringLiteral("后")}, kBackCount);
    return fields;
}

const QList<HeaderField> kFields = templateFields();
enum FieldIndex { Issue, Date, Front1, Back1 = 7 };
using FieldColumns = QList<qsizetype>;

QStringView withoutByteOrderMark(QStringView text)
{
    return text.startsWith(kByteOrderMark) ? text.sliced(1) : text;
}

bool isBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isWhiteSpace);
}

} // namespace

// A leading U+FEFF removed, trimmed, lower-cased, and no white space left inside.
QString referenceHeaderText(const QString &cell)
{
    QString text = cell.startsWith(kByteOrderMark) ? cell.mid(1) : cell;
    text = trimmed(text).toLower();
    text.removeIf(isWhiteSpace);
    return text;
}

QStringList referenceTemplateTexts(const QString &field)
{
    for (const HeaderField &f : kFields) {
        if (f.name == field)
            return f.texts;
    }
    return {};
}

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

// Column of each field (-1 when none): the leftmost header cell that reads as one of its texts.
FieldColumns findColumns(const QStringList &headerCells)
{
    FieldColumns columns;
    for (const HeaderField &field : kFields) {
        qsizetype column = -1;
        for (qsizetype c = 0; c < headerCells.size() && column < 0; ++c) {
            for (const QString &text : field.texts) {
                if (referenceHeaderText(headerCells.at(c)) == referenceHeaderText(text))
                    column = c;
            }
        }
        columns.append(column);
    }
    return columns;
}

// The cell of a field; a short row lacks its last cells.
QString cellOf(const QStringList &cells, const FieldColumns &columns, int field)
{
    const qsizetype column = columns.at(field);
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
    for (qsizetype f = 0; f < kFields.size(); ++f) {
        if (columns.at(f) < 0)
            missing.append(kFields.at(f).name);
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
