#include "core/csv/DrawCsv.h"

#include "core/Gb18030.h"
#include "core/UserError.h"
#include "core/csv/CsvRowResults.h"
#include "core/rules/FullYearIssue.h"
#include "core/rules/Text.h"

#include <QStringDecoder>

#include <array>

// Large files are read in one pass that keeps a packed record per accepted row and turns the
// errors into texts at the end: no exceptions per bad row, no text copied per cell.

namespace {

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

template<size_t N>
QString readNumbers(const CsvRowCells &cells, int firstField, std::array<int, N> &numbers)
{
    // "??" and the cell's position in its area; front and back labels look alike.
    static const std::array<QString, 5> labels {QStringLiteral("??1"), QStringLiteral("??2"),
                                                QStringLiteral("??3"), QStringLiteral("??4"),
                                                QStringLiteral("??5")};
    for (size_t k = 0; k < N; ++k) {
        QString problem =
            numberCellProblem(cells[firstField + qsizetype(k)], labels[k], &numbers[k]);
        if (!problem.isNull())
            return problem;
    }
    return {};
}

// Reads the row in the order date, front cells, back cells, then checks the draw rules and reads
// a full-year issue against the date's year; the first problem ends it. A full-year issue read
// as five digits is counted.
QString readRow(const CsvRowCells &cells, PackedDraw &row, FullYearIssues &shortened)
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
    const QStringView written = cells[Issue];
    if (QString problem = packRow(written, date, front, back, row); !problem.isNull())
        return problem;
    // The draw rules have left 5 to 7 digits; only seven need reading again.
    if (issueDigits(row.issue) != 7)
        return {};
    const GameIssue game = gameIssue(written, date.year);
    if (!game.problem.isNull())
        return game.problem;
    row.issue = packIssue(game.issue);
    if (++shortened.rows == 1) {
        shortened.example = written.toString();
        shortened.fiveDigits = game.issue.toString();
    }
    return {};
}

} // namespace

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
    return readTemplateCsv(text, source).result;
}

TemplateCsvReading readTemplateCsv(const QString &text, const QString &source)
{
    TemplateCsvReading reading;
    CsvParseResult &result = reading.result;
    result.draws = PackedDraws(source);
    CsvLineReader lines(text);
    QStringView line;
    if (!lines.next(line)) {
        result.errors.append(QStringLiteral("文件为空"));
        return reading;
    }

    const FieldColumns columns = findColumns(splitCsvCells(line));
    QStringList missing;
    for (size_t f = 0; f < kFieldCount; ++f) {
        if (columns[f] < 0)
            missing.append(QString::fromLatin1(kFields[f].name));
    }
    if (!missing.isEmpty()) {
        while (lines.next(line))
            ++result.totalRows;
        result.errors.append(QStringLiteral("缺少必要表头?") + missing.join(QStringLiteral(", ")));
        reading.headerMissing = true;
        return reading;
    }

    CsvRowCells cells(columns);
    result = readCsvRows(lines, cells, source, [&](const CsvRowCells &row, PackedDraw &draw) {
        return readRow(row, draw, reading.fullYearIssues);
    });
    return reading;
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
    // UTF-16 (Notepad's "Unicode", Excel's "Unicode text") begins with its byte-order mark, which
    // neither a UTF-8 nor a GB18030 text can begin with.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith('\xFF') ? QStringDecoder::Utf16LE
                                                      : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16.decode(bytes.sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeGb18030(bytes);
}
