// The backtest page's largest run (所有已知期次, 最近200期, 20注, 100次) over the built-in history,
// in the window as the program shows it: from the press of the button to the painted result, and
// the longest the window went without handling an event meanwhile. Once on a page just opened
// (its result sections are made during that run) and once for a press after a press.
#include "bench/WindowBench.h"
#include "core/store/Store.h"
#include "harness/EventLoopWait.h"
#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// The program's window on a fresh database, loaded.
struct Window
{
    QTemporaryDir data;
    DatabaseWorker worker {data.filePath(QStringLiteral("vardelo.db")), startStore};
    HttpSyncService sync {worker};
    AppFrame frame {worker, sync};
};
Window *window = nullptr;

// Notes the first paint of the result sections (those in sight: the summary and the panels
// under it).
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            for (QObject *o = watched; o; o = o->parent()) {
                if (o->objectName() == u"backtest-result") {
                    painted = true;
                    break;
                }
            }
        }
        return false;
    }
};

// Opens the backtest page afresh with the largest run chosen; returns its button.
QPushButton *openLargestRun()
{
    AppFrame &frame = window->frame;
    frame.navigate(PageId::Dashboard);
    frame.navigate(PageId::Backtest);
    settle(100);
    const auto choose = [&](const char *name, const QString &text) {
        auto *box = frame.content()->findChild<QComboBox *>(QString::fromLatin1(name));
        box->setCurrentIndex(box->findText(text));
    };
    choose("backtest-training-window", QStringLiteral("所有已知期次"));
    choose("backtest-validation-count", QStringLiteral("最近200期"));
    choose("backtest-tickets-per-draw", QStringLiteral("20注"));
    choose("backtest-baseline-runs", QStringLiteral("100次"));
    settle(50);
    return frame.content()->findChild<QPushButton *>(QStringLiteral("backtest-run"));
}

struct Press
{
    bool painted = false;
    double ms = 0; // press to painted result
    double longestGapMs = 0; // between two beats of a 1 ms timer
};

Press pressAndWait(QPushButton *run)
{
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer beat;
    qint64 lastBeat = 0, longestGap = 0;
    QTimer heart;
    heart.setTimerType(Qt::PreciseTimer);
    heart.setInterval(1);
    QObject::connect(&heart, &QTimer::timeout, [&] {
        const qint64 now = beat.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastBeat);
        lastBeat = now;
    });
    QElapsedTimer clock;
    clock.start();
    beat.start();
    heart.start();
    run->click();
    while (!watch.painted && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const qint64 elapsed = clock.nsecsElapsed();
    heart.stop();
    qApp->removeEventFilter(&watch);
    // Let the run's last paints and deletions pass before the next press.
    settle(50);
    return {watch.painted, double(elapsed) / 1e6, double(longestGap) / 1e6};
}

void report(benchmark::State &state, double gapSum)
{
    state.counters["longest_gap_ms"] =
        benchmark::Counter(gapSum, benchmark::Counter::kAvgIterations);
}

void BM_BacktestPageFirstPress(benchmark::State &state)
{
    double gapSum = 0;
    for (auto _ : state) {
        QPushButton *run = openLargestRun();
        const Press press = pressAndWait(run);
        if (!press.painted) {
            state.SkipWithError("the result was not painted");
            break;
        }
        state.SetIterationTime(press.ms / 1000);
        gapSum += press.longestGapMs;
    }
    report(state, gapSum);
}

void BM_BacktestPageNextPress(benchmark::State &state)
{
    QPushButton *run = openLargestRun();
    pressAndWait(run);
    double gapSum = 0;
    for (auto _ : state) {
        const Press press = pressAndWait(run);
        if (!press.painted) {
            state.SkipWithError("the result was not painted");
            break;
        }
        state.SetIterationTime(press.ms / 1000);
        gapSum += press.longestGapMs;
    }
    report(state, gapSum);
}

} // namespace

BENCHMARK(BM_BacktestPageFirstPress)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_BacktestPageNextPress)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    configureApplication(app);
    auto shown = std::make_unique<Window>();
    window = shown.get();
    if (!showLoaded(window->frame))
        return 1;
    settle(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
