// Reading large draw CSV files, in the template's shape and in the compatible shapes: rows per
// second and the most heap held while the reader runs (its result included), as a multiple of the
// file's size. Also the whole parse-csv command of vardelo-cli on the same files, as a separate
// process.
#include "bench/CountingAllocator.h"
#include "core/csv/CompatibleDrawCsv.h"
#include "core/csv/DrawCsv.h"
#include "core/csv/DrawFileReading.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <limits>
#include <optional>
#include <random>

#include <sys/resource.h>

namespace {

constexpr qint64 kFileBytes = 50 * 1000 * 1000;

struct CsvFile
{
    QByteArray bytes;
    qint64 rows = 0;
};

QByteArray header()
{
    return "issue,date,front1,front2,front3,front4,front5,back1,back2\n";
}

// About 50 MB of draws after the header, or fewer when the issues reach endIssue, with distinct
// issues from firstIssue on and distinct dates, numbers random; row(issue, date, front, back)
// writes one, with the back numbers back and back + 1.
template<typename Row>
CsvFile validRows(const QByteArray &header, Row row, qint64 firstIssue = 100000,
                  qint64 endIssue = std::numeric_limits<qint64>::max())
{
    CsvFile csv;
    csv.bytes = header;
    csv.bytes.reserve(kFileBytes + 200);
    std::mt19937 random(7);
    QDate date(1000, 1, 1);
    for (qint64 issue = firstIssue; csv.bytes.size() < kFileBytes && issue < endIssue;
         ++issue, date = date.addDays(1)) {
        int front[35];
        for (int n = 0; n < 35; ++n)
            front[n] = n + 1;
        std::shuffle(front, front + 35, random);
        csv.bytes += row(issue, date, front, int(random() % 11) + 1);
        ++csv.rows;
    }
    return csv;
}

// About 50 MB of rows that each fail: six-digit issues from 100001 on, each followed by the rest
// of a row from failing in turn, and after every fifth a row repeating an accepted issue with
// other numbers.
CsvFile failingRows(const QByteArray &headerAndAccepted, const std::array<const char *, 5> &failing,
                    const QByteArray &repeated)
{
    CsvFile csv;
    csv.bytes = headerAndAccepted;
    csv.bytes.reserve(kFileBytes + 200);
    for (qint64 i = 0; csv.bytes.size() < kFileBytes; ++i) {
        csv.bytes += QByteArray::number(100001 + i % 899999) + failing[size_t(i % 5)];
        if (i % 5 == 4)
            csv.bytes += repeated;
    }
    csv.rows = csv.bytes.count('\n') - 1;
    return csv;
}

QByteArray templateRow(qint64 issue, QDate date, const int *front, int back)
{
    QByteArray row = QByteArray::number(issue) + ',' + date.toString(Qt::ISODate).toLatin1();
    for (int k = 0; k < 5; ++k)
        row += ',' + QByteArray::number(front[k]);
    return row + ',' + QByteArray::number(back) + ',' + QByteArray::number(back + 1) + '\n';
}

// The six-digit issues only (900 000 rows, about 33 MB): seven digits are read against the date's
// year, which none of these dates has.
const CsvFile &validFile()
{
    static const CsvFile file = validRows(header(), templateRow, 100000, 1000000);
    return file;
}

// Every issue of seven digits (1000000 on), none of them the year of its draw: the template's
// reader refuses each with its message.
const CsvFile &sevenDigitFile()
{
    static const CsvFile file = validRows(header(), templateRow, 1000000);
    return file;
}

// About 50 MB of rows that each fail, in turn: a bad date, a number out of range, a repeated
// number, a cell that is no number, a row cut short, a repeated issue with other numbers.
const CsvFile &invalidFile()
{
    static const CsvFile file = failingRows(header() + "100000,2026-12-05,1,2,3,4,5,1,2\n",
                                            {
                                                ",2026-13-05,3,13,17,29,32,4,5\n",
                                                ",2026-12-05,3,13,17,29,36,4,5\n",
                                                ",2026-12-05,3,13,17,29,29,4,5\n",
                                                ",2026-12-05,3,13,x,29,32,4,5\n",
                                                ",2026-12-05\n",
                                            },
                                            "100000,2026-12-05,1,2,3,4,6,1,2\n");
    return file;
}

// The compatible shapes: area cells, extra columns, and each row in one of four forms in turn
// (plain; issue words, a slashed date and quoted cells with commas; a compact date with other
// separators; a written date with a weekday and a time of day).
QByteArray compatibleHeader()
{
    return "期号,开奖日期,前区号码,后区号码,销售额\n";
}

QByteArray twoDigits(int number)
{
    return QByteArray::number(number).rightJustified(2, '0');
}

QByteArray compatibleRow(qint64 issue, QDate date, const int *front, int back, int form)
{
    const auto joined = [](const int *numbers, int count, const char *separator) {
        QByteArray text;
        for (int k = 0; k < count; ++k)
            text += (k ? separator : "") + twoDigits(numbers[k]);
        return text;
    };
    const int backs[] = {back, back + 1};
    const QByteArray year = QByteArray::number(date.year());
    const QByteArray month = QByteArray::number(date.month());
    const QByteArray day = QByteArray::number(date.day());
    switch (form) {
    case 0:
        return QByteArray::number(issue) + ',' + date.toString(Qt::ISODate).toLatin1() + ',' +
               joined(front, 5, " ") + ',' + joined(backs, 2, " ") + ",300000000\n";
    case 1:
        return "第" + QByteArray::number(issue) + "期," + year + '/' + month + '/' + day + ",\"" +
               joined(front, 5, ",") + "\",\"" + joined(backs, 2, ",") + "\",300000000\n";
    case 2:
        return QByteArray::number(issue) + ',' +
               date.toString(QStringLiteral("yyyyMMdd")).toLatin1() + ',' + joined(front, 5, "、") +
               ',' + joined(backs, 2, "|") + ",300000000\n";
    default:
        return QByteArray::number(issue) + ',' + year + "年" + month + "月" + day +
               "日(六) 21:25:00," + joined(front, 5, " ") + ',' + joined(backs, 2, " ") +
               ",300000000\n";
    }
}

// About 50 MB of valid draws in the compatible shapes, distinct issues and dates.
const CsvFile &compatibleValidFile()
{
    static const CsvFile file =
        validRows(compatibleHeader(), [](qint64 issue, QDate date, const int *front, int back) {
            return compatibleRow(issue, date, front, back, int(issue % 4));
        });
    return file;
}

// About 50 MB of rows in the compatible shapes that each fail, in turn: a bad date, a number out
// of range, a repeated number, a cell that is no number, a row cut short, a repeated issue with
// other numbers.
const CsvFile &compatibleInvalidFile()
{
    static const CsvFile file =
        failingRows(compatibleHeader() + "第100000期,2026年12月5日,01 02 03 04 05,01 02,0\n",
                    {
                        ",2026/13/5,03 13 17 29 32,04 05,300000000\n",
                        ",20261205,\"03,13,17,29,36\",\"04,05\",300000000\n",
                        ",2026-12-05 21:25:00,03 13 17 29 29,04 05,300000000\n",
                        ",2026年12月5日,03 13 x 29 32,04 05,300000000\n",
                        ",2026-12-05\n",
                    },
                    "第100000期,2026年12月5日,01 02 03 04 06,01 02,0\n");
    return file;
}

template<typename Read>
void parse(benchmark::State &state, const CsvFile &file, Read read)
{
    const QString text = QString::fromUtf8(file.bytes);
    qint64 peak = 0;
    for (auto _ : state) {
        const qint64 before = CountingAllocator::liveBytes();
        CountingAllocator::resetPeak();
        const std::optional<CsvParseResult> result = read(text);
        if (!result) {
            state.SkipWithError("the reader did not take the file");
            return;
        }
        benchmark::DoNotOptimize(result->draws.size());
        peak = std::max(peak, CountingAllocator::peakBytes() - before);
    }
    state.SetItemsProcessed(state.iterations() * file.rows);
    state.counters["rows"] = double(file.rows);
    state.counters["file_MB"] = double(file.bytes.size()) / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_per_file_byte"] = double(peak) / double(file.bytes.size());
}

std::optional<CsvParseResult> readTemplate(const QString &text)
{
    return parseDrawCsv(text, QStringLiteral("bench.csv"));
}

std::optional<CsvParseResult> readCompatible(const QString &text)
{
    return parseCompatibleDrawCsv(text, QStringLiteral("bench.csv"));
}

void BM_ParseValidRows(benchmark::State &state)
{
    parse(state, validFile(), readTemplate);
}
BENCHMARK(BM_ParseValidRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseInvalidRows(benchmark::State &state)
{
    parse(state, invalidFile(), readTemplate);
}
BENCHMARK(BM_ParseInvalidRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// A user's file as the import and parse-csv read it: the template's reader, then the count of
// full-year issues.
void BM_ReadSevenDigitIssues(benchmark::State &state)
{
    parse(state, sevenDigitFile(), [](const QString &text) {
        return std::optional(readDrawFile(text, QStringLiteral("bench.csv")).result);
    });
}
BENCHMARK(BM_ReadSevenDigitIssues)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseCompatibleValidRows(benchmark::State &state)
{
    parse(state, compatibleValidFile(), readCompatible);
}
BENCHMARK(BM_ParseCompatibleValidRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseCompatibleInvalidRows(benchmark::State &state)
{
    parse(state, compatibleInvalidFile(), readCompatible);
}
BENCHMARK(BM_ParseCompatibleInvalidRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// vardelo-cli parse-csv on a valid file: reading, decoding, parsing and printing every draw.
void parseCsvCommand(benchmark::State &state, const CsvFile &file)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("valid.csv"));
    {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(file.bytes);
    }
    for (auto _ : state) {
        QProcess cli;
        cli.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        cli.start(QStringLiteral(VARDELO_CLI), {QStringLiteral("parse-csv"), path});
        if (!cli.waitForFinished(600000) || cli.exitCode() != 0) {
            state.SkipWithError("parse-csv failed");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    // The largest child so far: run on its own (--benchmark_filter) for this command's figure.
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.SetItemsProcessed(state.iterations() * file.rows);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) * 1024 / 1e6;
    state.counters["peak_rss_per_file_byte"] =
        double(usage.ru_maxrss) * 1024 / double(file.bytes.size());
}

void BM_ParseCsvCommand(benchmark::State &state)
{
    parseCsvCommand(state, validFile());
}
BENCHMARK(BM_ParseCsvCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseSevenDigitCsvCommand(benchmark::State &state)
{
    parseCsvCommand(state, sevenDigitFile());
}
BENCHMARK(BM_ParseSevenDigitCsvCommand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ParseCompatibleCsvCommand(benchmark::State &state)
{
    parseCsvCommand(state, compatibleValidFile());
}
BENCHMARK(BM_ParseCompatibleCsvCommand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
