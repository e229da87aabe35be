// Reading 4 MiB of tickets written as text, the most vardelo-cli parse-tickets reads and more than
// anyone pastes: time and the most heap held while the reader runs (its result included), as a
// multiple of the text's size, for lines that all fail and for lines that all read. Also the
// whole parse-tickets command on the failing lines, as a separate process: time, peak resident
// memory and the bytes it prints.
// Target: peak heap under three times the text, the command's output under 64 KiB.
#include "bench/CountingAllocator.h"
#include "core/plans/TicketText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr qsizetype kTextBytes = 4 * 1024 * 1024;

// Lines in turn: a number out of range, a word that is no number, no separator between the
// areas, too few numbers, numbering read two ways, a line of one character.
QByteArray failingText()
{
    const QByteArray lines[] = {
        "01 05 12 23 36 + 03 09\n", "01 05 12 23 3O + 03 09\n",  "01 05 12 23 30 03 09\n",
        "1、05 12 23 + 03 09\n",    "01.05.12.23.30.33+03.09\n", "x\n",
    };
    QByteArray text;
    text.reserve(kTextBytes + 64);
    for (qsizetype i = 0; text.size() + lines[i % 6].size() <= kTextBytes; ++i)
        text += lines[i % 6];
    return text;
}

// Single tickets in the common forms, numbered: past the 5000 bets only counted.
QByteArray readingText()
{
    QByteArray text;
    text.reserve(kTextBytes + 64);
    for (qsizetype i = 1; text.size() < kTextBytes - 64; ++i)
        text += QByteArray::number(i) +
                (i % 2 ? "、01 05 12 23 30 + 03 09\n" : ". 01,05,12,23,30|03,09\n");
    return text;
}

void read(benchmark::State &state, const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    qint64 peak = 0;
    for (auto _ : state) {
        const qint64 before = CountingAllocator::liveBytes();
        CountingAllocator::resetPeak();
        const TicketText result = readTicketText(text);
        benchmark::DoNotOptimize(result.errorLines);
        peak = std::max(peak, CountingAllocator::peakBytes() - before);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["lines"] = double(bytes.count('\n'));
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_per_text_byte"] = double(peak) / double(bytes.size());
}

void BM_ReadFailingLines(benchmark::State &state)
{
    read(state, failingText());
}
BENCHMARK(BM_ReadFailingLines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadTickets(benchmark::State &state)
{
    read(state, readingText());
}
BENCHMARK(BM_ReadTickets)->Unit(benchmark::kMillisecond)->Iterations(5);

// vardelo-cli parse-tickets on the failing lines: reading, decoding, reading the tickets and
// printing the answer.
void BM_ParseTicketsCommand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tickets.txt"));
    const QString outPath = dir.filePath(QStringLiteral("out.json"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(failingText());
    }
    for (auto _ : state) {
        QProcess cli;
        cli.setStandardOutputFile(outPath);
        QElapsedTimer clock;
        clock.start();
        cli.start(QStringLiteral(VARDELO_CLI), {QStringLiteral("parse-tickets"), path});
        if (!cli.waitForFinished(600000) || cli.exitCode() != 0) {
            state.SkipWithError("parse-tickets failed");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) * 1024 / 1e6;
    state.counters["output_KB"] = double(QFile(outPath).size()) / 1024;
}
BENCHMARK(BM_ParseTicketsCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
