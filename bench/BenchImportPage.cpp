// One CSV import as the user makes it, in the window over a real database: from the press of
// "仅新增，跳过冲突" on the settings page, through the frame's reload and the check of the saved
// plan against the new draws, to the history page opened and painted. Each press imports ten draws
// not stored yet; the preview is made before the clock starts. The counter "trips" is the number
// of operations the press sent to the database worker.
#include "bench/WindowBench.h"
#include "core/store/Store.h"
#include "harness/EventLoopWait.h"
#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kDrawsPerImport = 10;

ShellServices benchShell(const QString &csvPath)
{
    ShellServices shell;
    shell.chooseOpenPath = [csvPath](const QString &) {
        return std::optional<QString>(csvPath);
    };
    shell.askConfirmation = [](const QString &) {
        return true;
    };
    // After the imported draws, so that the history page's window holds them.
    shell.now = [] {
        return QDateTime(QDate(2031, 6, 1), QTime(9, 30));
    };
    return shell;
}

// The program's window on a fresh database holding one plan, loaded.
struct Window
{
    QTemporaryDir data;
    QString csvPath = data.filePath(QStringLiteral("new.csv"));
    DatabaseWorker worker {data.filePath(QStringLiteral("vardelo.db")), startStore};
    HttpSyncService sync {worker};
    AppFrame frame {worker, sync, benchShell(csvPath)};
};
Window *window = nullptr;

// The file of the n-th import: ten new issues from 30001 on, a day apart from 2030-01-01.
void writeImportFile(int n)
{
    QByteArray csv = "issue,date,front1,front2,front3,front4,front5,back1,back2\n";
    for (int i = 0; i < kDrawsPerImport; ++i) {
        const int k = n * kDrawsPerImport + i;
        csv += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
                   .arg(30001 + k)
                   .arg(QDate(2030, 1, 1).addDays(k).toString(Qt::ISODate))
                   .arg(1 + k % 7)
                   .arg(9 + k % 5)
                   .arg(17)
                   .arg(24 + k % 3)
                   .arg(33)
                   .arg(1 + k % 11)
                   .arg(12)
                   .toUtf8();
    }
    QFile file(window->csvPath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(csv);
}

// Every operation issued so far has ended.
void drainWorker()
{
    window->worker.run([](SqlConnection &) {}).waitForFinished();
    settle(20);
}

QWidget *content()
{
    return window->frame.content();
}

// A settings page opened afresh with the preview of the n-th file; returns the import button.
QPushButton *openPreview(int n)
{
    writeImportFile(n);
    AppFrame &frame = window->frame;
    frame.navigate(PageId::Dashboard);
    frame.navigate(PageId::Settings);
    drainWorker();
    content()
        ->findChild<QWidget *>(QStringLiteral("csv-field"))
        ->findChild<QPushButton *>()
        ->click();
    QPushButton *import = nullptr;
    waitUntil([&] {
        import = content()->findChild<QPushButton *>(QStringLiteral("import-add-only"));
        return import && import->isEnabled();
    });
    drainWorker();
    return import;
}

QString notice()
{
    const auto *line = content()->findChild<QLabel *>(QStringLiteral("data-notice"));
    return line ? line->text() : QString();
}

void BM_ImportToHistoryTable(benchmark::State &state)
{
    AppFrame &frame = window->frame;
    QImage screen(frame.size(), QImage::Format_ARGB32_Premultiplied);
    QList<double> times;
    double tripSum = 0;
    int n = 0;
    for (auto _ : state) {
        QPushButton *import = openPreview(n++);
        if (!import) {
            state.SkipWithError("no preview");
            break;
        }
        int draws = 0, plans = 0;
        const QMetaObject::Connection drawsSeen =
            QObject::connect(&frame, &AppFrame::drawsReloaded, [&draws] { ++draws; });
        const QMetaObject::Connection plansSeen =
            QObject::connect(&frame, &AppFrame::plansReloaded, [&plans] { ++plans; });
        const int issued = window->worker.issuedOperations();
        QElapsedTimer clock;
        clock.start();
        import->click();
        const bool done =
            waitUntil([&] { return draws > 0 && plans > 0 && notice().contains(u"已核对"); });
        QObject::disconnect(drawsSeen);
        QObject::disconnect(plansSeen);
        frame.navigate(PageId::History);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        frame.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!done) {
            state.SkipWithError("the lists were not reloaded or the check line not shown");
            break;
        }
        state.SetIterationTime(ms / 1000);
        times.append(ms);
        tripSum += window->worker.issuedOperations() - issued;
    }
    if (!times.isEmpty()) {
        std::sort(times.begin(), times.end());
        state.counters["median_ms"] = times.at(times.size() / 2);
        state.counters["trips"] = tripSum / times.size();
    }
}

} // namespace

BENCHMARK(BM_ImportToHistoryTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    configureApplication(app);
    auto shown = std::make_unique<Window>();
    window = shown.get();
    // Only the press's own trips are counted.
    window->frame.findChild<QTimer *>(QStringLiteral("store-watch-timer"))->stop();
    if (!showLoaded(window->frame))
        return 1;
    Plan plan;
    plan.name = QStringLiteral("基准方案");
    plan.type = QStringLiteral("单式");
    plan.tickets = {{{1, 9, 17, 24, 33}, {1, 12}}, {{3, 11, 17, 25, 33}, {4, 12}}};
    plan.betCount = plan.tickets.size();
    plan.cost = 2 * plan.betCount;
    plan.createdAt = QStringLiteral("2026-12-01T08:00:00.000Z");
    window->worker.run([plan](SqlConnection &db) { addPlan(db, plan); }).waitForFinished();
    window->frame.reloadLists(Change::Plans);
    settle(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
