// Reading large draw CSV files: rows per second and the most heap held while parseDrawCsv runs
// (its result included), as a multiple of the file's size. Also the whole parse-csv command of
// vardelo-cli on the same file, as a separate process.
#include "bench/CountingAllocator.h"
#include "core/data/DrawCsv.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// About 50 MB of valid draws with distinct issues and dates, numbers random.
const CsvFile &validFile()
{
    static const CsvFile file = [] {
        CsvFile csv;
        csv.bytes = header();
        csv.bytes.reserve(kFileBytes + 100);
        std::mt19937 random(7);
        QDate date(1000, 1, 1);
        for (qint64 issue = 100000; csv.bytes.size() < kFileBytes;
             ++issue, date = date.addDays(1)) {
            int front[35];
            for (int n = 0; n < 35; ++n)
                front[n] = n + 1;
            std::shuffle(front, front + 35, random);
            const int back = int(random() % 11) + 1;
            csv.bytes += QByteArray::number(issue) + ',' + date.toString(Qt::ISODate).toLatin1();
            for (int k = 0; k < 5; ++k)
                csv.bytes += ',' + QByteArray::number(front[k]);
            csv.bytes += ',' + QByteArray::number(back) + ',' + QByteArray::number(back + 1) + '\n';
            ++csv.rows;
        }
        return csv;
    }();
    return file;
}

// About 50 MB of rows that each fail, in turn: a bad date, a number out of range, a repeated
// number, a cell that is no number, a row cut short, a repeated issue with other numbers.
const CsvFile &invalidFile()
{
    static const CsvFile file = [] {
        CsvFile csv;
        csv.bytes = header() + "1000000,2026-12-05,1,2,3,4,5,1,2\n";
        csv.bytes.reserve(kFileBytes + 100);
        static const char *const rows[] = {
            ",2026-13-05,3,13,17,29,32,4,5\n",
            ",2026-12-05,3,13,17,29,36,4,5\n",
            ",2026-12-05,3,13,17,29,29,4,5\n",
            ",2026-12-05,3,13,x,29,32,4,5\n",
            ",2026-12-05\n",
        };
        for (qint64 i = 0; csv.bytes.size() < kFileBytes; ++i) {
            csv.bytes += QByteArray::number(1000001 + i) + rows[i % 5];
            if (i % 5 == 4)
                csv.bytes += "1000000,2026-12-05,1,2,3,4,6,1,2\n";
        }
        csv.rows = csv.bytes.count('\n') - 1;
        return csv;
    }();
    return file;
}

void parse(benchmark::State &state, const CsvFile &file)
{
    const QString text = QString::fromUtf8(file.bytes);
    qint64 peak = 0;
    for (auto _ : state) {
        const qint64 before = CountingAllocator::liveBytes();
        CountingAllocator::resetPeak();
        const CsvParseResult result = parseDrawCsv(text, QStringLiteral("bench.csv"));
        benchmark::DoNotOptimize(result.draws.size());
        peak = std::max(peak, CountingAllocator::peakBytes() - before);
    }
    state.SetItemsProcessed(state.iterations() * file.rows);
    state.counters["rows"] = double(file.rows);
    state.counters["file_MB"] = double(file.bytes.size()) / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_per_file_byte"] = double(peak) / double(file.bytes.size());
}

void BM_ParseValidRows(benchmark::State &state)
{
    parse(state, validFile());
}
BENCHMARK(BM_ParseValidRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseInvalidRows(benchmark::State &state)
{
    parse(state, invalidFile());
}
BENCHMARK(BM_ParseInvalidRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// vardelo-cli parse-csv on the valid file: reading, decoding, parsing and printing every draw.
void BM_ParseCsvCommand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("valid.csv"));
    {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(validFile().bytes);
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
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.SetItemsProcessed(state.iterations() * validFile().rows);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) * 1024 / 1e6;
    state.counters["peak_rss_per_file_byte"] =
        double(usage.ru_maxrss) * 1024 / double(validFile().bytes.size());
}
BENCHMARK(BM_ParseCsvCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
