#include "core/data/DrawCsv.h"

#include "core/UserError.h"
#include "core/rules/DrawRules.h"
#include "core/rules/Text.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <vector>

// Large files are read in one pass that keeps a packed record per accepted row and turns the
// errors into texts at the end: no exceptions per bad row, no text copied per cell.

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
constexpr size_t kFieldCount = kFields.size();
using FieldColumns = std::array<qsizetype, kFieldCount>;

QStringView withoutByteOrderMark(QStringView text)
{
    return text.startsWith(kByteOrderMark) ? text.sliced(1) : text;
}

bool isBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isWhiteSpace);
}

// The non-blank lines of a text, one after the other; a line ends at a line feed, a carriage
// return before it belongs to the end.
class LineReader
{
public:
    explicit LineReader(QStringView text)
        : m_text(text)
    {
    }

    bool next(QStringView &line)
    {
        while (m_at <= m_text.size()) {
            const qsizetype end = m_text.indexOf(u'\n', m_at);
            const qsizetype stop = end < 0 ? m_text.size() : end;
            line = m_text.sliced(m_at, stop - m_at);
            m_at = stop + 1;
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!isBlank(line))
                return true;
        }
        return false;
    }

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

// A quote toggles quoted mode wherever it stands; inside it, a comma is part of the cell and two
// quotes give one literal quote.
QStringList splitQuotedCells(QStringView line)
{
    QStringList cells;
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

// Column of each field (-1 when none): the leftmost header cell matching one of its aliases.
FieldColumns findColumns(const QStringList &headerCells)
{
    QStringList normalized;
    for (const QString &cell : headerCells)
        normalized.append(normalizeHeader(cell));
    FieldColumns columns {};
    for (size_t f = 0; f < kFieldCount; ++f) {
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

// The trimmed cells of the fields in one line, viewed in place; a short row lacks its last cells.
// A line with a quote among the cells read is unquoted into texts of its own.
class RowCells
{
public:
    explicit RowCells(const FieldColumns &columns)
    {
        for (size_t f = 0; f < kFieldCount; ++f) {
            const qsizetype column = columns[f];
            if (column >= qsizetype(m_fieldsOf.size()))
                m_fieldsOf.resize(size_t(column) + 1);
            m_fieldsOf[size_t(column)].push_back(int(f));
        }
    }

    void read(QStringView line)
    {
        m_cells.fill(QStringView());
        qsizetype start = 0;
        for (size_t column = 0; column < m_fieldsOf.size(); ++column) {
            qsizetype end = start;
            while (end < line.size() && line[end] != u',') {
                if (line[end] == u'"') {
                    readQuoted(line);
                    return;
                }
                ++end;
            }
            const QStringView cell = trimmedView(line.sliced(start, end - start));
            for (int field : m_fieldsOf[column])
                m_cells[size_t(field)] = cell;
            if (end >= line.size())
                return;
            start = end + 1;
        }
    }

    QStringView operator[](int field) const { return m_cells[size_t(field)]; }

private:
    void readQuoted(QStringView line)
    {
        m_unquoted = splitQuotedCells(line);
        m_cells.fill(QStringView());
        for (size_t column = 0; column < m_fieldsOf.size(); ++column) {
            if (qsizetype(column) >= m_unquoted.size())
                return;
            for (int field : m_fieldsOf[column])
                m_cells[size_t(field)] = m_unquoted.at(qsizetype(column));
        }
    }

    std::vector<std::vector<int>> m_fieldsOf; // by column: the fields read from it
    std::array<QStringView, kFieldCount> m_cells;
    QStringList m_unquoted;
};

// The issues seen so far: one bit per possible issue of each length, a bit set of 1.4 MB at most
// and 12.5 KB for five-digit issues.
class IssueSet
{
public:
    // Whether the issue was there already.
    bool insert(quint32 key)
    {
        const int length = int(key >> 24);
        std::vector<quint64> &bits = m_bits[size_t(length - 5)];
        if (bits.empty())
            bits.resize(size_t(kPowersOfTen[length - 5] / 64 + 1));
        const quint32 value = key & 0xFFFFFF;
        quint64 &word = bits[value / 64];
        const quint64 bit = quint64(1) << (value % 64);
        const bool seen = word & bit;
        word |= bit;
        return seen;
    }

private:
    static constexpr quint32 kPowersOfTen[] = {100000, 1000000, 10000000};
    std::array<std::vector<quint64>, 3> m_bits;
};

// A row that was not taken: its number, and the problem, or for a repeated issue that differs
// from the accepted one, that issue.
struct RowError
{
    qsizetype row = 0;
    QString problem;
    quint32 repeatedIssue = 0;
};

// Appends in blocks that never move; taken in order, each block freed once read.
template<typename T>
class Blocks
{
public:
    void append(T value)
    {
        if (m_blocks.empty() || m_blocks.back().size() == kBlockSize) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(kBlockSize);
        }
        m_blocks.back().push_back(std::move(value));
        ++m_size;
    }

    qsizetype size() const { return m_size; }

    template<typename F>
    void drain(F &&take)
    {
        for (std::vector<T> &block : m_blocks) {
            for (T &value : block)
                take(std::move(value));
            std::vector<T>().swap(block);
        }
        m_blocks.clear();
        m_size = 0;
    }

private:
    static constexpr qsizetype kBlockSize = 16384;
    std::vector<std::vector<T>> m_blocks;
    qsizetype m_size = 0;
};

template<size_t N>
void sortSmall(std::array<int, N> &numbers)
{
    for (size_t i = 1; i < N; ++i) {
        for (size_t j = i; j > 0 && numbers[j] < numbers[j - 1]; --j)
            std::swap(numbers[j], numbers[j - 1]);
    }
}

template<size_t N>
QString readNumbers(const RowCells &cells, int firstField, std::array<int, N> &numbers)
{
    // "??" and the cell's position in its area; front and back labels look alike.
    static const std::array<QString, 5> labels {QStringLiteral("??1"), QStringLiteral("??2"),
                                                QStringLiteral("??3"), QStringLiteral("??4"),
                                                QStringLiteral("??5")};
    for (size_t k = 0; k < N; ++k) {
        QString problem = numberCellProblem(cells[firstField + int(k)], labels[k], &numbers[k]);
        if (!problem.isNull())
            return problem;
    }
    sortSmall(numbers);
    return {};
}

// Reads the row in the order date, front cells, back cells, then checks the draw rules; the
// first problem ends it.
QString readRow(const RowCells &cells, PackedDraw &row)
{
    DrawDate date;
    if (QString problem = drawDateProblem(cells[Date], &date); !problem.isNull())
        return problem;
    std::array<int, kFrontCount> front {};
    if (QString problem = readNumbers(cells, Front1, front); !problem.isNull())
        return problem;
    std::array<int, kBackCount> back {};
    if (QString problem = readNumbers(cells, Back1, back); !problem.isNull())
        return problem;
    const QStringView issue = cells[Issue];
    if (QString problem = drawRulesProblem(issue, date, front, back); !problem.isNull())
        return problem;
    row.issue = packIssue(issue);
    row.date = packDate(date);
    std::copy(front.begin(), front.end(), row.front.begin());
    std::copy(back.begin(), back.end(), row.back.begin());
    return {};
}

QString errorText(const RowError &error)
{
    const QString row = QString::number(error.row);
    if (error.repeatedIssue)
        return QStringLiteral("第 %1 行：期号 %2 重复且内容不一致")
            .arg(row, issueText(error.repeatedIssue));
    return QStringLiteral("Row ") + row + QStringLiteral(": ") + error.problem;
}

} // namespace

QList<QStringView> csvContentLines(QStringView text)
{
    QList<QStringView> lines;
    LineReader reader(withoutByteOrderMark(text));
    for (QStringView line; reader.next(line);)
        lines.append(line);
    return lines;
}

QStringList splitCsvCells(QStringView line)
{
    return splitQuotedCells(line);
}

QString defaultCsvSource()
{
    return QStringLiteral("CSV??");
}

QString normalizeHeader(const QString &text)
{
    QString lowered = trimmed(withoutByteOrderMark(text).toString()).toLower();
    lowered.removeIf(isWhiteSpace);
    return lowered;
}

CsvParseResult parseDrawCsv(const QString &text, const QString &source)
{
    CsvParseResult result;
    result.draws = PackedDraws(source);
    LineReader lines(withoutByteOrderMark(text));
    QStringView line;
    if (!lines.next(line)) {
        result.errors.append(QStringLiteral("文件为空"));
        return result;
    }

    const FieldColumns columns = findColumns(splitQuotedCells(line));
    QStringList missing;
    for (size_t f = 0; f < kFieldCount; ++f) {
        if (columns[f] < 0)
            missing.append(QString::fromLatin1(kFields[f].name));
    }
    if (!missing.isEmpty()) {
        while (lines.next(line))
            ++result.totalRows;
        result.errors.append(QStringLiteral("缺少必要表头?") + missing.join(QStringLiteral(", ")));
        return result;
    }

    RowCells cells(columns);
    PackedDraws &accepted = result.draws;
    Blocks<RowError> errors;
    IssueSet issues;
    // Issue key -> index in accepted, built when the first repeated issue turns up.
    QHash<quint32, qsizetype> acceptedByIssue;
    bool repeats = false;
    qsizetype rowNumber = 1;
    while (lines.next(line)) {
        ++rowNumber;
        cells.read(line);
        PackedDraw row;
        QString problem = readRow(cells, row);
        if (!problem.isNull()) {
            errors.append({rowNumber, std::move(problem), 0});
            continue;
        }
        if (issues.insert(row.issue)) {
            if (!repeats) {
                repeats = true;
                for (qsizetype i = 0; i < accepted.size(); ++i)
                    acceptedByIssue.insert(accepted.packedAt(i).issue, i);
            }
            ++result.duplicateRows;
            if (!(accepted.packedAt(acceptedByIssue.value(row.issue)) == row))
                errors.append({rowNumber, QString(), row.issue});
            continue;
        }
        if (repeats)
            acceptedByIssue.insert(row.issue, accepted.size());
        accepted.append(row);
    }
    result.totalRows = int(rowNumber - 1);
    acceptedByIssue = {};
    issues = {};

    result.errors.reserve(errors.size());
    errors.drain([&](RowError &&error) { result.errors.append(errorText(error)); });
    return result;
}

QList<Draw> parseDrawCsvOrThrow(const QString &text, const QString &source)
{
    CsvParseResult result = parseDrawCsv(text, source);
    if (!result.errors.isEmpty())
        throw UserError(result.errors.first());
    return result.draws.toList();
}

QString decodeUserFileBytes(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
    if (!gb18030.isValid())
        throw UserError(QStringLiteral("无法按 GB18030 解码文件"));
    return gb18030.decode(bytes);
}
