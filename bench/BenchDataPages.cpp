// The draw database and statistics pages over 10 000 stored draws: opening the draw database to
// its first screen, one keystroke in its search, and each control of the statistics page, every
// time repainted as the window shows it.
#include "bench/PageBench.h"
#include "bench/TenThousandDraws.h"
#include "ui/pages/analysis/AnalysisPage.h"
#include "ui/pages/history/HistoryPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 10 000 draws dated inside one five-year window, five or six a day: every stored draw is shown.
const QList<Draw> &tenThousandInTheWindow()
{
    static const QList<Draw> draws = [] {
        QList<Draw> list = tenThousandDraws();
        const QDate newest(2026, 12, 5);
        for (int i = 0; i < list.size(); ++i)
            list[i].date = newest.addDays(-(i * 1800 / int(list.size()))).toString(Qt::ISODate);
        return list;
    }();
    return draws;
}

const QList<Draw> &history(int allInWindow)
{
    return allInWindow ? tenThousandInTheWindow() : tenThousandDraws();
}

// Arg: 1 when all 10 000 draws lie inside the window (else about 900 do).
void BM_HistoryOpen(benchmark::State &state)
{
    BenchContext context(history(int(state.range(0))));
    QImage screen = screenImage();
    for (auto _ : state) {
        auto page = std::make_unique<HistoryPage>(*context.context);
        page->resize(kPageWidth, page->sizeHint().height());
        page->show();
        paintScreen(*page, screen);
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

// A keystroke repaints the search bar, with its count, and the table panel with its pager; the
// cards and the heading above stay as they are.
void BM_HistoryKeystroke(benchmark::State &state)
{
    BenchContext context(history(int(state.range(0))));
    HistoryPage page(*context.context);
    page.resize(kPageWidth, page.sizeHint().height());
    page.show();
    QImage screen = screenImage();
    paintScreen(page, screen);
    auto *search = page.findChild<QLineEdit *>(QStringLiteral("history-search"));
    const QList<QWidget *> changed {
        page.findChild<QWidget *>(QStringLiteral("history-search-bar")),
        page.findChild<QWidget *>(QStringLiteral("history-table-panel"))};
    // Typing "08" and "35" and taking them back, one character at a time: every keystroke
    // changes the rows shown.
    const QStringList keystrokes {
        QStringLiteral("0"), QStringLiteral("08"), QStringLiteral("0"), QString(),
        QStringLiteral("3"), QStringLiteral("35"), QStringLiteral("3"), QString()};
    qsizetype next = 0;
    for (auto _ : state) {
        search->setText(keystrokes[next]);
        next = (next + 1) % keystrokes.size();
        paintScreen(page, screen, changed);
    }
}

// Arg: the control changed back and forth, 0 the sample ("全部数据" and "最近100期"), 1 the area,
// 2 the view.
void BM_AnalysisChange(benchmark::State &state)
{
    BenchContext context(tenThousandDraws());
    AnalysisPage page(*context.context);
    page.resize(kPageWidth, page.sizeHint().height());
    page.show();
    QImage screen = screenImage();
    paintScreen(page, screen);
    auto *sample = page.findChild<QComboBox *>(QStringLiteral("analysis-sample"));
    const int all = sample->findText(QStringLiteral("全部数据"));
    const int hundred = sample->currentIndex();
    const QList<QPushButton *> pair =
        state.range(0) == 1
            ? QList<QPushButton *> {page.findChild<QPushButton *>("analysis-area-back"),
                                    page.findChild<QPushButton *>("analysis-area-front")}
            : QList<QPushButton *> {page.findChild<QPushButton *>("analysis-view-structure"),
                                    page.findChild<QPushButton *>("analysis-view-numbers")};
    sample->setCurrentIndex(all);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        if (state.range(0) == 0)
            sample->setCurrentIndex(flip ? hundred : all);
        else
            pair[flip ? 0 : 1]->click();
        paintScreen(page, screen);
    }
}

} // namespace

BENCHMARK(BM_HistoryOpen)->ArgName("allInWindow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryKeystroke)
    ->ArgName("allInWindow")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisChange)
    ->ArgName("control")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
