#include "tests/ui/ModelCheck.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/analysis/Backtest.h"
#include "core/csv/Snapshot.h"
#include "ui/pages/backtest/BacktestPage.h"
#include "ui/pages/backtest/BacktestPeriodModel.h"
#include "ui/pages/backtest/BacktestPeriodView.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The built-in history, newest first, or its newest count draws.
QList<Draw> history(qsizetype count = -1)
{
    QList<Draw> draws = loadSnapshotDraws();
    sortDraws(draws);
    return count < 0 ? draws : draws.first(count);
}

QList<BacktestPeriod> periodsOf(const QList<Draw> &draws, int validationCount)
{
    BacktestConfig config;
    config.validationCount = validationCount;
    config.ticketsPerDraw = 2;
    config.baselineRuns = 2;
    return runBacktest(draws, config).periods;
}

using BacktestPeriodModelTest = UiTest;

// The periods of real results, of the lengths the page shows (one period, the least range, the
// default one), in turn and after none, in a view that has one detail row open.
TEST_F(BacktestPeriodModelTest, PassesQtsModelTesterAsResultsReplaceOneAnother)
{
    BacktestPeriodView view;
    view.resize(1100, 700);
    view.show();
    BacktestPeriodModel *model = view.periodModel();
    ModelCheck check(model);
    const QList<Draw> draws = history();
    for (const QList<BacktestPeriod> &periods : {periodsOf(history(21), 30), periodsOf(draws, 30),
                                                 QList<BacktestPeriod> {}, periodsOf(draws, 100)}) {
        const QString open = periods.isEmpty() ? QString() : periods.last().draw.issue;
        view.setPeriods(periods, open);
        deliverPostedEvents();
        ASSERT_EQ(model->rowCount(), periods.size());
        for (int row = 0; row < model->rowCount(); ++row)
            EXPECT_EQ(model->rowCount(model->index(row, 0)), 1) << row;
        EXPECT_EQ(view.openIssue(), open);
    }
}

// A period's detail row hangs under its first cell only: the other cells have no rows, and an
// index asked of them is none, as their row count says.
TEST_F(BacktestPeriodModelTest, OnlyAPeriodsFirstCellHasTheDetailRow)
{
    BacktestPeriodModel model;
    model.setPeriods(periodsOf(history(22), 30));
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex first = model.index(1, 0);
    EXPECT_EQ(model.rowCount(first), 1);
    EXPECT_EQ(model.parent(model.index(0, 3, first)), first);
    for (int column = 1; column < BacktestPeriodModel::ColumnCount; ++column) {
        const QModelIndex cell = model.index(1, column);
        EXPECT_EQ(model.rowCount(cell), 0) << column;
        EXPECT_FALSE(model.index(0, 0, cell).isValid()) << column;
    }
    EXPECT_FALSE(model.index(0, 0, model.index(0, 0, first)).isValid()); // no row under a detail
}

// On the page: runs of the default range and of the least one, a row opened between them, and a
// history too short for any.
TEST_F(BacktestPeriodModelTest, ThePagesModelPassesQtsModelTesterAsRunsFeedIt)
{
    PageFixture fixture;
    fixture.lists.setDraws(history());
    BacktestPage page(fixture.context());
    page.resize(1200, 900);
    page.show();
    auto *run = page.findChild<QPushButton *>(QStringLiteral("backtest-run"));
    const auto press = [&] {
        QTest::mouseClick(run, Qt::LeftButton);
        return waitUntil([&] { return run->isEnabled(); });
    };
    const auto choose = [&](const char *combo, const char *text) {
        auto *box = page.findChild<QComboBox *>(QString::fromLatin1(combo));
        box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
    };
    choose("backtest-tickets-per-draw", "1注");
    choose("backtest-baseline-runs", "10次");
    ASSERT_TRUE(press());
    // The result's sections, the table among them, are made by the first run.
    BacktestPeriodView *view = page.findChild<BacktestPeriodView *>();
    ASSERT_NE(view, nullptr);
    ModelCheck check(view->periodModel());
    EXPECT_EQ(view->periodModel()->rowCount(), 100);
    view->togglePeriod(view->periodModel()->index(3, 0));
    choose("backtest-validation-count", "最近30期");
    ASSERT_TRUE(press());
    EXPECT_EQ(view->periodModel()->rowCount(), 30);
    fixture.lists.setDraws(history(20));
    ASSERT_TRUE(press());
    fixture.lists.setDraws(history(21));
    ASSERT_TRUE(press());
    EXPECT_EQ(view->periodModel()->rowCount(), 1);
}

} // namespace
