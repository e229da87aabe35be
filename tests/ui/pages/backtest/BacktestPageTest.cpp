/*
 * Drives a real backtest page through its own widgets and checks what it shows against the engine,
 * run a second time inside the test. The fixture holds the draws, the page is built on first use,
 * a click on the run button starts a run, and the button being enabled again marks its end.
 * Helpers then gather the visible texts, table cells and ticket details into plain values that can
 * be compared whole. Draws and settings must be in place before the click, and the expected result
 * must be computed before they change again. The comparison rests on the engine giving the same
 * result for the same draws, settings and seed.
 */
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "tests/support/DrawSeries.h"

#include "core/analysis/Backtest.h"
#include "ui/pages/backtest/BacktestPage.h"
#include "ui/pages/backtest/BacktestPeriodModel.h"
#include "ui/pages/backtest/BacktestPeriodView.h"
#include "ui/pages/common/PageAction.h"
#include "ui/style/Palette.h"
#include "ui/widgets/MetricCard.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTest>
#include <QThreadPool>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Texts of the labels under root that the user sees.
QStringList shownTexts(const QWidget *root)
{
    // isVisibleTo asks whether a label would show if root did, so a hidden root does not empty the
    // list, while a hidden label or a hidden panel between the two drops its texts. The order is
    // that of the object tree, which the exact list comparisons depend on.
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root)) {
            texts.append(label->text());
        }
    }
    return texts;
}

// The page's history: count draws newest first, issues 26139 downwards three days apart back
// from 2026-12-05, all under one prize rule. The front numbers keep to 1-21 and the back ones to
// 1-8, so that both the weighted strategies and the random baseline win now and then.
QList<Draw> history(int count = 80)
{
    // i counts from the newest draw, so i = 0 belongs to issue 26139.
    return drawSeries(
        count, {.newestIssue = 26139, .newestDate = QDate(2026, 12, 5), .daysApart = 3}, [](int i) {
            // i = 0 gives 1 3 6 10 15 + 1 5 and i = 6 gives 7 9 12 16 21 + 3 7. The front repeats
            // after 7 draws and the back after 4, so a whole ticket comes again after 28. The
            // largest numbers are 7 + 14 = 21 in front and 4 + 4 = 8 at the back.
            const int a = i % 7 + 1;
            return Ticket {{a, a + 2, a + 5, a + 9, a + 14}, {i % 4 + 1, i % 4 + 5}};
        });
}

// A figure as the page writes it: a whole value plainly, any other with two decimals, a "+"
// before a difference above zero; read back, within the rounding of what the engine gave.
void expectFigure(const QString &text, double value, bool signedFigure = false)
{
    // Decides which of the two forms is demanded: 3 must read "3" and not "3.00", while 2.5 must
    // read "2.50".
    const bool whole = value == std::trunc(value);
    // With signedFigure, 2.5 must read "+2.50", 0 plain "0" and -0.4 "-0.40". The pattern lets a
    // minus through for any value; that it belongs there is settled by the numeric check below.
    const QRegularExpression form(
        QStringLiteral("^%1-?\\d+%2$")
            .arg(signedFigure && value > 0 ? QStringLiteral("\\+") : QString(),
                 whole ? QString() : QStringLiteral("\\.\\d\\d")));
    EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString() << " for " << value;
    // Two decimals are off by at most half of the last one, 0.005. The extra 1e-9 absorbs binary
    // rounding where a value lies right on that half.
    EXPECT_NEAR(text.toDouble(), value, 0.005 + 1e-9) << text.toStdString();
}

// The first of the seeds "seed0", "seed1", ... with which the engine's run of config over draws
// is as wanted; empty when none of the first 3000 is.
QString seedWhere(const QList<Draw> &draws, BacktestConfig config,
                  const std::function<bool(const BacktestResult &)> &wanted)
{
    // Runs the engine directly on the calling thread, with no page involved. config is a copy, so
    // the caller's settings keep their seed; its other fields must equal those the page will run
    // with, or the seed found here says nothing about the page's run. Callers assert that the seed
    // is not empty before they type it in.
    for (int i = 0; i < 3000; ++i) {
        config.seed = QStringLiteral("seed%1").arg(i);
        if (wanted(runBacktest(draws, config)))
            return config.seed;
    }
    return {};
}

// One summary card reduced to its texts, so that cards can be compared with == and kept after the
// page has moved on to another run.
struct Tile
{
    QString label, value, hint, trend;
    friend bool operator==(const Tile &, const Tile &) = default;
    // Lets a failed comparison print the texts; QString has no output to a standard stream of its
    // own.
    friend std::ostream &operator<<(std::ostream &out, const Tile &t)
    {
        return out << t.label.toStdString() << "|" << t.value.toStdString() << "|"
                   << t.hint.toStdString() << "|" << t.trend.toStdString();
    }
};

// Everything a run shows, as the user reads it.
struct Shown
{
    std::vector<Tile> tiles;
    QStringList prizes; // the visible labels of the prize panel
    QStringList rules;
    QList<QStringList> rows; // per period: the seven cells and the small line
    QStringList details; // per period: its draw and tickets
    // Two runs, or one run before and after a change of settings, are compared in a single step
    // through this.
    friend bool operator==(const Shown &, const Shown &) = default;
};

// The test framework builds a new object for each test, so settings, seeds and open rows do not
// carry over from one test to the next.
class BacktestPageTest : public UiTest
{
protected:
    // Puts the 80 draws in place before any page exists. That is fewer than the default settings
    // ask for: 20 draws are needed as training ahead of the oldest period, which leaves 60 to
    // evaluate.
    void SetUp() override
    {
        UiTest::SetUp();
        m_fixture.lists.setDraws(history());
    }

    // Built on the first call, so a test can replace the draws before the page comes to life.
    // After m_page has been reset, the next call builds a fresh page with default settings;
    // helpers that go through here may therefore create one as a side effect.
    BacktestPage &page()
    {
        if (!m_page) {
            m_page = std::make_unique<BacktestPage>(m_fixture.context());
            // A fixed size and a shown window give the table real geometry, which the clicks on
            // rows and the pixel checks need.
            m_page->resize(1200, 900);
            m_page->show();
        }
        return *m_page;
    }

    // Looks a widget up by type and object name anywhere below the page. A miss is recorded as a
    // failure and null is returned, because the fatal assertions work just in functions that
    // return nothing.
    template<typename T>
    T *child(const char *name)
    {
        T *found = page().findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // What the engine returns for the page's draws and settings.
    BacktestResult engineResult() { return runBacktest(m_fixture.lists.draws(), page().config()); }

    // Its enabled state doubles as the sign that a run has ended, whether with a result or with an
    // error.
    QPushButton *runButton() { return child<QPushButton>("backtest-run"); }
    // Found by type alone, with no object name and no expectation, unlike child().
    BacktestPeriodView *periods() { return page().findChild<BacktestPeriodView *>(); }
    // The result sections, when they are shown.
    QWidget *result()
    {
        // isHidden tells whether the sections themselves were hidden, whatever the state of the
        // window around them. Null stands both for sections that are hidden and for sections that
        // do not exist.
        QWidget *sections = page().findChild<QWidget *>(QStringLiteral("backtest-result"));
        return sections && !sections->isHidden() ? sections : nullptr;
    }

    // findText wants the whole text, so "1注" does not match "10注". A text that is not offered ends
    // this helper but not the calling test, which then goes on with the old choice.
    void choose(const char *combo, const QString &text)
    {
        QComboBox *box = child<QComboBox>(combo);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        box->setCurrentIndex(index);
    }

    // Presses the button and waits until the run has ended.
    void press()
    {
        // The click is handled before this call returns, so the button is already disabled when
        // the wait begins. Otherwise the wait could be satisfied by the enabled button from before
        // the run.
        QTest::mouseClick(runButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return runButton()->isEnabled(); }));
    }

    // The trend is read from a dynamic property of the card. A card that is missing yields an
    // empty Tile, so the comparison that follows fails with readable output.
    Tile tile(const char *name)
    {
        const MetricCard *card = child<MetricCard>(name);
        return card ? Tile {card->label(), card->value(), card->hint(),
                            card->property("trend").toString()}
                    : Tile {};
    }

    // Copies everything into strings, so the value stays as it is when a later run replaces the
    // model. To be called once a run has ended with a result, since it reads the period model.
    Shown shown()
    {
        Shown s;
        // The order matters: tests address these tiles by position, with the two differences at 3
        // and 4.
        for (const char *name : {"summary-draws", "summary-tickets", "summary-winning-draws",
                                 "summary-ticket-difference", "summary-draw-difference"}) {
            s.tiles.push_back(tile(name));
        }
        s.prizes = shownTexts(child<QWidget>("backtest-prizes"));
        s.rules = shownTexts(child<QWidget>("backtest-rules"));
        const BacktestPeriodModel *model = periods()->periodModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < BacktestPeriodModel::ColumnCount; ++column) {
                cells.append(model->index(row, column).data().toString());
            }
            // The small line becomes the eighth entry, after the seven columns. It holds the
            // number of training draws, such as "20期", and tests reach it as the last entry of a
            // row.
            cells.append(model->index(row, BacktestPeriodModel::Training)
                             .data(BacktestPeriodModel::SmallLineRole)
                             .toString());
            s.rows.append(cells);
            // Each period has one child row, under its column 0, and that child's text lists the
            // draw and the tickets.
            s.details.append(model->index(0, 0, model->index(row, 0)).data().toString());
        }
        return s;
    }

    // Clicks in the middle of the date cell, which also makes column 1 of that row the current
    // cell; the focus test counts on that.
    void clickRow(int row)
    {
        BacktestPeriodView *view = periods();
        // Scrolling has to come before the rectangle is taken, since visualRect is in viewport
        // coordinates and changes with the scroll position. A row such as 40 may lie outside the
        // viewport until then. The click goes to the viewport, where an item view receives its
        // mouse events.
        view->scrollTo(view->periodModel()->index(row, 1));
        const QRect cell = view->visualRect(view->periodModel()->index(row, 1));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The issues whose detail rows are open.
    QStringList openIssues()
    {
        // Asks the view which rows are expanded instead of trusting the page's own record, so the
        // tests can compare the two. A tree view keeps the expansion on column 0, and a model row
        // and its entry in periods() share the same number.
        QStringList issues;
        const BacktestPeriodModel *model = periods()->periodModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (periods()->isExpanded(model->index(row, 0))) {
                issues.append(model->periods().at(row).draw.issue);
            }
        }
        return issues;
    }

    // Declared ahead of the page so that it is destroyed after it: the page is built from this
    // fixture's context.
    PageFixture m_fixture;
    std::unique_ptr<BacktestPage> m_page;
};

// The two rules whose wording depends on no setting; they close the list that rulesWith builds.
const QStringList kFixedRules {QStringLiteral("随机种子固定，相同设置可复现相同结果。"),
                               QStringLiteral("不计算奖金、追加投注或派奖。")};

// The expected labels of the rules panel: two headings, then a tick and a text for each of five
// rules, 12 entries in all. total is the tickets per draw times the draws evaluated, so 5 tickets
// over 60 draws make 300.
QStringList rulesWith(int tickets, int runs, int total)
{
    QStringList rules {QStringLiteral("FAIR COMPARISON"), QStringLiteral("对比口径")};
    for (const QString &rule :
         QStringList {QStringLiteral("策略和基准每期都使用 %1 注。").arg(tickets),
                      QStringLiteral("随机基准独立重复 %1 次后取平均。").arg(runs),
                      QStringLiteral("共评估 %1 注策略号码。").arg(total)} +
             kFixedRules) {
        rules << QStringLiteral("✓") << rule;
    }
    return rules;
}

} // namespace

TEST_F(BacktestPageTest, OpensWithTheSettingsTheirOptionsAndNoResult)
{
    // The list is exact, so it also shows that no error text and no label of a result is visible
    // before the first run.
    EXPECT_EQ(visibleLabelTexts(&page()),
              (QStringList {
                  QStringLiteral("WALK-FORWARD BACKTEST"),
                  QStringLiteral("历史回测"),
                  QStringLiteral("每期只使用该期开奖前的数据生成号码，并与等注数纯随机基准比较。"),
                  QStringLiteral("无未来数据泄漏"),
                  QStringLiteral("CONFIGURATION"),
                  QStringLiteral("回测设置"),
                  QStringLiteral("策略类型"),
                  QStringLiteral("训练窗口"),
                  QStringLiteral("验证区间"),
                  QStringLiteral("每期注数"),
                  QStringLiteral("随机基准重复"),
                  QStringLiteral("可复现种子"),
                  QStringLiteral("频次加权"),
                  QStringLiteral("根据当期之前训练窗口内的出现次数设置抽样权重。"),
                  QStringLiteral("回测结果只是历史模拟。统计差异可能由随机波动产生，不能证明或预测"
                                 "未来优势。"),
              }));
    EXPECT_EQ(runButton()->text(), QStringLiteral("开始回测"));
    EXPECT_TRUE(runButton()->isEnabled());
    EXPECT_EQ(result(), nullptr);

    // texts and values run in parallel: the text is what the user picks, the value is the data
    // stored with that item.
    struct Case
    {
        const char *name;
        QStringList texts;
        QVariantList values;
        QString current;
        QString accessibleName;
    };
    // The number in a text is also the stored value, with one exception: the training window that
    // takes all known draws is stored as 0.
    const QList<Case> cases {
        {"backtest-strategy",
         {QStringLiteral("频次加权"), QStringLiteral("遗漏加权"), QStringLiteral("结构均衡")},
         {QStringLiteral("frequency"), QStringLiteral("omission"), QStringLiteral("balanced")},
         QStringLiteral("频次加权"),
         QStringLiteral("策略类型")},
        {"backtest-training-window",
         {QStringLiteral("前50期"), QStringLiteral("前100期"), QStringLiteral("前200期"),
          QStringLiteral("前300期"), QStringLiteral("所有已知期次")},
         {50, 100, 200, 300, 0},
         QStringLiteral("前100期"),
         QStringLiteral("训练窗口")},
        {"backtest-validation-count",
         {QStringLiteral("最近30期"), QStringLiteral("最近50期"), QStringLiteral("最近100期"),
          QStringLiteral("最近200期")},
         {30, 50, 100, 200},
         QStringLiteral("最近100期"),
         QStringLiteral("验证区间")},
        {"backtest-tickets-per-draw",
         {QStringLiteral("1注"), QStringLiteral("5注"), QStringLiteral("10注"),
          QStringLiteral("20注")},
         {1, 5, 10, 20},
         QStringLiteral("5注"),
         QStringLiteral("每期注数")},
        {"backtest-baseline-runs",
         {QStringLiteral("10次"), QStringLiteral("30次"), QStringLiteral("50次"),
          QStringLiteral("100次")},
         {10, 30, 50, 100},
         QStringLiteral("30次"),
         QStringLiteral("随机基准重复")},
    };
    for (const Case &c : cases) {
        QComboBox *box = child<QComboBox>(c.name);
        QStringList texts;
        QVariantList values;
        for (int i = 0; i < box->count(); ++i) {
            texts.append(box->itemText(i));
            values.append(box->itemData(i));
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(values, c.values) << c.name;
        EXPECT_EQ(box->currentText(), c.current) << c.name;
        EXPECT_EQ(box->accessibleName(), c.accessibleName) << c.name;
    }
    QLineEdit *seed = child<QLineEdit>("backtest-seed");
    EXPECT_EQ(seed->text(), QStringLiteral("QINGLAN-2026"));
    EXPECT_EQ(seed->accessibleName(), QStringLiteral("可复现种子"));
    // Ties the opening state of the widgets to the engine's default settings. The prize test leans
    // on this when it searches for a seed with a default config and then types nothing but the
    // seed.
    EXPECT_EQ(page().config(), BacktestConfig {});
}

TEST_F(BacktestPageTest, TheMethodNoteFollowsTheStrategy)
{
    // The weighting by frequency comes last because the page opens with it. Choosing it first
    // would change nothing and could not show that the note follows.
    const QList<std::pair<QString, QString>> notes {
        {QStringLiteral("遗漏加权"), QStringLiteral("根据当期之前各号码的当前遗漏设置抽样权重。")},
        {QStringLiteral("结构均衡"),
         QStringLiteral("使用当期之前的和值、奇偶和后区和值平均水平选择结构接近的样本。")},
        {QStringLiteral("频次加权"),
         QStringLiteral("根据当期之前训练窗口内的出现次数设置抽样权重。")},
    };
    for (const auto &[label, text] : notes) {
        choose("backtest-strategy", label);
        EXPECT_EQ(child<QLabel>("backtest-method-label")->text(), label);
        EXPECT_EQ(child<QLabel>("backtest-method-text")->text(), text);
    }
}

TEST_F(BacktestPageTest, ARunIsBusyAtOnceAndGoesOnOffTheInterfaceThread)
{
    // Clicked directly instead of through press(), to look at the page before the run has ended.
    // No events are processed between the click and the wait, so even a very quick run cannot
    // replace the busy state before the checks.
    QTest::mouseClick(runButton(), Qt::LeftButton);
    EXPECT_EQ(runButton()->text(), QStringLiteral("计算中…"));
    EXPECT_FALSE(runButton()->isEnabled());
    EXPECT_EQ(result(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return runButton()->isEnabled(); }));
    EXPECT_EQ(runButton()->text(), QStringLiteral("开始回测"));
    EXPECT_TRUE(child<QLabel>("backtest-error")->isHidden());
    EXPECT_NE(result(), nullptr);
}

TEST_F(BacktestPageTest, TheTilesAreLabelledAndSayWhatTheyCompare)
{
    press();
    const Shown s = shown();
    // An empty second text means that the hint depends on the run and is checked elsewhere. The
    // label of the ticket difference uses the typographic minus U+2212, while the figures
    // themselves use the plain hyphen.
    const QList<std::pair<QString, QString>> labels {
        {QStringLiteral("验证期次"), QString()},
        {QStringLiteral("策略中奖注数"), QString()},
        {QStringLiteral("策略中奖期数"), QString()},
        {QStringLiteral("中奖注数差"), QStringLiteral("策略 \u2212 随机平均")},
        {QStringLiteral("中奖期数差"), QStringLiteral("不代表未来收益")},
    };
    ASSERT_EQ(s.tiles.size(), labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(s.tiles.at(i).label, labels.at(i).first);
        if (!labels.at(i).second.isEmpty()) {
            EXPECT_EQ(s.tiles.at(i).hint, labels.at(i).second) << i;
        }
    }
    // The prefix is five characters long, four ideographs and a space. The next test cuts exactly
    // that many off to reach the figure.
    EXPECT_TRUE(s.tiles.at(1).hint.startsWith(QStringLiteral("随机平均 ")));
    EXPECT_TRUE(s.tiles.at(2).hint.startsWith(QStringLiteral("随机平均 ")));
}

TEST_F(BacktestPageTest, TheTilesShowWhatTheEngineReturned)
{
    press();
    // Taken after the run with the settings untouched, so the page and the engine have worked from
    // the same draws and config.
    const BacktestResult expected = engineResult();
    EXPECT_EQ(tile("summary-draws").value, QString::number(expected.evaluatedDraws));
    EXPECT_EQ(tile("summary-draws").hint,
              expected.firstValidationDate + QStringLiteral(" — ") + expected.lastValidationDate);
    const BacktestTally &strategy = expected.strategy;
    const BacktestTally &baseline = expected.baselineAverage;
    // The strategy's own counts are whole and so appear without decimals, while the baseline is an
    // average over repeated runs and may need two.
    expectFigure(tile("summary-tickets").value, strategy.winningTickets);
    expectFigure(tile("summary-tickets").hint.mid(5), baseline.winningTickets);
    expectFigure(tile("summary-winning-draws").value, strategy.winningDraws);
    expectFigure(tile("summary-winning-draws").hint.mid(5), baseline.winningDraws);
    expectFigure(tile("summary-ticket-difference").value,
                 strategy.winningTickets - baseline.winningTickets, true);
    expectFigure(tile("summary-draw-difference").value,
                 strategy.winningDraws - baseline.winningDraws, true);
}

// The prize lines: what the strategy won in the order it first won them, then what only the
// baseline won, each with both counts; on a run where the baseline won a prize the strategy did
// not.
TEST_F(BacktestPageTest, ThePrizesListTheStrategysFirstThenWhatOnlyTheBaselineWon)
{
    BacktestConfig config;
    // Asks for at least two prizes of the strategy, so that their order can be wrong at all, and
    // for a prize that the baseline alone won, so that the second part of the list is not empty.
    const QString seed = seedWhere(history(), config, [](const BacktestResult &r) {
        const auto names = [](const BacktestTally &tally) {
            QStringList list;
            for (const BacktestPrizeCount &count : tally.prizeCounts)
                list.append(count.prize);
            return list;
        };
        const QStringList strategy = names(r.strategy);
        const QStringList baseline = names(r.baselineAverage);
        return strategy.size() >= 2 &&
               std::any_of(baseline.begin(), baseline.end(),
                           [&](const QString &prize) { return !strategy.contains(prize); });
    });
    ASSERT_FALSE(seed.isEmpty());
    child<QLineEdit>("backtest-seed")->setText(seed);
    press();
    const BacktestResult expected = engineResult();

    const QStringList shownPrizes = shown().prizes;
    // Guards the cut below, which needs at least the five heading labels; anything beyond them
    // means that prize lines exist.
    ASSERT_GT(shownPrizes.size(), 5);
    EXPECT_EQ(
        shownPrizes.first(5),
        (QStringList {QStringLiteral("PRIZE DISTRIBUTION"), QStringLiteral("历史命中奖级"),
                      QStringLiteral("奖级"), QStringLiteral("策略"), QStringLiteral("随机平均")}));
    // A prize the baseline did not win counts as zero. The literal is 0.0 because both returns of
    // the lambda must have the same type, double.
    const auto baselineCount = [&](const QString &prize) {
        for (const BacktestPrizeCount &count : expected.baselineAverage.prizeCounts) {
            if (count.prize == prize)
                return count.count;
        }
        return 0.0;
    };
    struct Line
    {
        QString prize;
        double strategy, baseline;
    };
    // Rebuilds the expected order from the engine's tallies: the strategy's prizes as they stand,
    // then those of the baseline not listed yet, with a strategy count of 0.
    QList<Line> lines;
    QStringList listed;
    for (const BacktestPrizeCount &count : expected.strategy.prizeCounts) {
        lines.append({count.prize, count.count, baselineCount(count.prize)});
        listed.append(count.prize);
    }
    for (const BacktestPrizeCount &count : expected.baselineAverage.prizeCounts) {
        if (!listed.contains(count.prize))
            lines.append({count.prize, 0, count.count});
    }
    // After five headings each prize takes three labels: name, strategy count, baseline count.
    // Three prizes make 5 + 9 = 14 labels, and the second one has its name at 8 and its counts at
    // 9 and 10.
    ASSERT_EQ(shownPrizes.size(), 5 + 3 * lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines.at(i).prize.toStdString());
        EXPECT_EQ(shownPrizes.at(5 + 3 * i), lines.at(i).prize);
        expectFigure(shownPrizes.at(6 + 3 * i), lines.at(i).strategy);
        expectFigure(shownPrizes.at(7 + 3 * i), lines.at(i).baseline);
    }
}

TEST_F(BacktestPageTest, TheRulesTellTheSettingsOfTheRunAndTheTicketsEvaluated)
{
    choose("backtest-tickets-per-draw", QStringLiteral("10注"));
    choose("backtest-baseline-runs", QStringLiteral("50次"));
    press();
    const BacktestResult expected = engineResult();
    // 10 tickets for each of the 60 evaluated draws make 600. The next check ties the engine's
    // total to that product, so the rule is not just compared with itself.
    EXPECT_EQ(shown().rules, rulesWith(10, 50, int(expected.strategy.totalTickets)));
    EXPECT_EQ(expected.strategy.totalTickets, 10.0 * expected.evaluatedDraws);
}

TEST_F(BacktestPageTest, TheResultStaysAsItWasRunWhenTheSettingsChange)
{
    press();
    const Shown before = shown();
    // Changes five settings without starting a run. A text bound to the live widgets instead of to
    // the finished run would differ in the comparison below.
    choose("backtest-strategy", QStringLiteral("遗漏加权"));
    choose("backtest-validation-count", QStringLiteral("最近30期"));
    choose("backtest-tickets-per-draw", QStringLiteral("20注"));
    choose("backtest-baseline-runs", QStringLiteral("100次"));
    child<QLineEdit>("backtest-seed")->setText(QStringLiteral("other"));
    EXPECT_EQ(shown(), before);
    // The rules still tell the defaults, 5 tickets and 30 repeats, and not the 20 and 100 chosen
    // since; with 60 rows the total is 300.
    EXPECT_EQ(before.rules, rulesWith(5, 30, 5 * int(before.rows.size())));
}

// Each row is its period as the engine returned it, newest first; the averages plain when whole,
// the average best hits always with two decimals.
TEST_F(BacktestPageTest, EachRowShowsItsPeriod)
{
    press();
    const BacktestResult expected = engineResult();
    const Shown s = shown();
    ASSERT_EQ(s.rows.size(), expected.periods.size());
    ASSERT_EQ(s.rows.size(), 60); // the newest 60: 20 draws train the oldest
    // Both averages need their decimals here even when whole, as in "2.00+1.00", unlike the
    // figures that expectFigure accepts.
    const QRegularExpression twoDecimals(QStringLiteral("^(\\d+\\.\\d\\d)\\+(\\d+\\.\\d\\d)$"));
    for (qsizetype row = 0; row < s.rows.size(); ++row) {
        SCOPED_TRACE(row);
        const BacktestPeriod &period = expected.periods.at(row);
        const QStringList &cells = s.rows.at(row);
        // Seven columns and the small line; the checks below index up to 7.
        ASSERT_EQ(cells.size(), 8);
        EXPECT_EQ(cells.at(0), period.draw.issue);
        EXPECT_EQ(cells.at(1), period.draw.date);
        EXPECT_EQ(cells.at(2),
                  period.trainingStartDate + QStringLiteral(" — ") + period.trainingEndDate);
        EXPECT_EQ(cells.at(3), QString::number(period.strategyWinningTickets));
        expectFigure(cells.at(4), period.baselineAverageWinningTickets);
        EXPECT_EQ(cells.at(5), QStringLiteral("%1+%2")
                                   .arg(period.strategyBestFrontHits)
                                   .arg(period.strategyBestBackHits));
        const QRegularExpressionMatch best = twoDecimals.match(cells.at(6));
        ASSERT_TRUE(best.hasMatch()) << cells.at(6).toStdString();
        EXPECT_NEAR(best.captured(1).toDouble(), period.baselineAverageBestFrontHits, 0.005);
        EXPECT_NEAR(best.captured(2).toDouble(), period.baselineAverageBestBackHits, 0.005);
        EXPECT_EQ(cells.at(7), QStringLiteral("%1期").arg(period.trainingCount));
    }
    // 60 consecutive issues ending at 26139 begin at 26139 - 59 = 26080, so this catches both a
    // reversed order and a range shifted by one.
    EXPECT_EQ(s.rows.first().first(), QStringLiteral("26139"));
    EXPECT_EQ(s.rows.last().first(), QStringLiteral("26080"));
}

// Columns as wide as the style needs for their texts (the issue in bold): none is cut short.
TEST_F(BacktestPageTest, TheColumnsAreAsWideAsTheirTexts)
{
    press();
    for (int column : {BacktestPeriodModel::Issue, BacktestPeriodModel::Date,
                       BacktestPeriodModel::BaselineWinners, BacktestPeriodModel::StrategyBest}) {
        // A plain delegate with the view's style and font tells how much room a cell needs. The
        // issue is measured in bold because bold text runs wider; a column sized for the normal
        // weight would cut it.
        QStyleOptionViewItem option;
        option.initFrom(periods());
        option.widget = periods();
        option.font = periods()->font();
        option.font.setBold(column == BacktestPeriodModel::Issue);
        for (int row : {0, 1, 2}) {
            const QModelIndex cell = periods()->periodModel()->index(row, column);
            EXPECT_GE(periods()->header()->sectionSize(column),
                      QStyledItemDelegate().sizeHint(option, cell).width())
                << column << " " << row;
        }
    }
}

TEST_F(BacktestPageTest, TheHeaderNamesEveryColumn)
{
    press();
    const BacktestPeriodModel *model = periods()->periodModel();
    QStringList headers;
    // Walks the columns in the same order in which shown() collects the cells, so the position of
    // a header here is the position of its cell there.
    for (int column = 0; column < BacktestPeriodModel::ColumnCount; ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(headers, (QStringList {QStringLiteral("期号"), QStringLiteral("日期"),
                                     QStringLiteral("训练窗口"), QStringLiteral("策略中奖注数"),
                                     QStringLiteral("随机平均"), QStringLiteral("策略最佳命中"),
                                     QStringLiteral("随机平均最佳")}));
}

TEST_F(BacktestPageTest, TwoPressesShowTheSameFiguresAndTickets)
{
    choose("backtest-strategy", QStringLiteral("结构均衡"));
    choose("backtest-tickets-per-draw", QStringLiteral("10注"));
    press();
    const Shown first = shown();
    ASSERT_EQ(first.rows.size(), 60);
    // The tenth ticket is named in the detail text, so the comparison of the two runs really
    // covers all ten and not a shortened list.
    EXPECT_TRUE(first.details.first().contains(QStringLiteral("策略 10 ")));

    QTest::mouseClick(runButton(), Qt::LeftButton);
    // The old result goes as the run starts.
    EXPECT_EQ(result(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return runButton()->isEnabled(); }));
    EXPECT_EQ(shown(), first);
}

TEST_F(BacktestPageTest, ASeedIsUsedTrimmedAndShownTrimmedOnceCommitted)
{
    press();
    const Shown plain = shown();

    QLineEdit *seed = child<QLineEdit>("backtest-seed");
    // Blanks of several kinds surround the seed: space, tab and ideographic space in front,
    // no-break space, space and paragraph separator behind. Trimming plain spaces alone would
    // leave another seed and with it other tickets.
    seed->setText(QStringLiteral(" \t\u3000QINGLAN-2026\u00A0 \u2029"));
    EXPECT_EQ(page().config().seed, QStringLiteral("QINGLAN-2026"));
    press();
    EXPECT_EQ(shown(), plain);

    // Reading the config trims the seed without touching the field. The field itself is rewritten
    // when the entry is committed, here with Return, so that the user's text is not altered while
    // typing.
    seed->setFocus();
    QTest::keyClick(seed, Qt::Key_Return);
    EXPECT_EQ(seed->text(), QStringLiteral("QINGLAN-2026"));

    // Another seed gives other tickets; at most 60 code units are taken.
    seed->setText(QString(70, u'x'));
    EXPECT_EQ(seed->text(), QString(60, u'x'));
    press();
    // Compares the tickets and not the tallies, as two different seeds can reach the same counts
    // by chance.
    EXPECT_NE(shown().details, plain.details);
}

// A difference above zero has a "+" and the gain colour, one of zero is "0" in the ink colour,
// one below zero keeps its minus and has the loss colour: on runs the engine says differ so. With
// one ticket a draw the two differences are the same.
TEST_F(BacktestPageTest, DifferencesAboveAtAndBelowZero)
{
    // Small runs make all three signs easy to find. The strategy's count is whole and an average
    // over 10 repeats comes in steps of a tenth, so a difference of exactly zero turns up among
    // the seeds.
    choose("backtest-validation-count", QStringLiteral("最近30期"));
    choose("backtest-tickets-per-draw", QStringLiteral("1注"));
    choose("backtest-baseline-runs", QStringLiteral("10次"));
    // Reads the colour the value label is really drawn with. A style may set a widget's palette
    // when polishing it, so this is forced first; otherwise the colour could still be the default.
    const auto valueColour = [&](const char *name) {
        auto *value = child<QWidget>(name)->findChild<QLabel *>(QStringLiteral("metric-value"));
        value->ensurePolished();
        return value->palette().color(QPalette::WindowText);
    };
    struct Case
    {
        QString trend;
        int sign;
        QRgb colour;
    };
    for (const Case &c : {Case {QStringLiteral("positive"), 1, Palette::gainText},
                          Case {QStringLiteral("neutral"), 0, Palette::ink},
                          Case {QStringLiteral("negative"), -1, Palette::lossText}}) {
        SCOPED_TRACE(c.trend.toStdString());
        // The search uses the settings chosen above and replaces the seed alone. The two
        // comparisons turn a difference into 1, 0 or -1, so that one predicate serves all three
        // cases.
        const QString seed = seedWhere(history(), page().config(), [&](const BacktestResult &r) {
            const double difference = r.strategy.winningTickets - r.baselineAverage.winningTickets;
            return (difference > 0) - (difference < 0) == c.sign;
        });
        ASSERT_FALSE(seed.isEmpty());
        child<QLineEdit>("backtest-seed")->setText(seed);
        press();
        const BacktestResult expected = engineResult();
        const double difference =
            expected.strategy.winningTickets - expected.baselineAverage.winningTickets;
        // With one ticket a draw, a winning ticket is also a winning draw. The ticket difference
        // computed above therefore holds for both tiles.
        for (const char *name : {"summary-ticket-difference", "summary-draw-difference"}) {
            const Tile shownTile = tile(name);
            expectFigure(shownTile.value, difference, true);
            EXPECT_EQ(shownTile.value.startsWith(u'+'), c.sign > 0) << name;
            EXPECT_EQ(shownTile.value.startsWith(u'-'), c.sign < 0) << name;
            EXPECT_EQ(shownTile.trend, c.trend) << name;
            EXPECT_EQ(valueColour(name), QColor::fromRgb(c.colour)) << name;
        }
    }
}

TEST_F(BacktestPageTest, FewDrawsClampTheValidationRange)
{
    // The default asks for 100 periods, but of 50 draws the oldest 20 can just train, so 30
    // remain. At 5 tickets each they make the 150 in the rules.
    m_fixture.lists.setDraws(history(50));
    press();
    EXPECT_EQ(tile("summary-draws").value, QStringLiteral("30"));
    EXPECT_EQ(shownTexts(child<QWidget>("backtest-rules")), rulesWith(5, 30, 150));
    const Shown s = shown();
    ASSERT_EQ(s.rows.size(), 30);
    // With 20 earlier draws at the oldest, the training lists grow by one per period.
    EXPECT_EQ(s.rows.last().last(), QStringLiteral("20期"));
    // The newest of 50 draws has 49 before it. That is still below the default window of 100, so
    // the window does not cut any of these training lists.
    EXPECT_EQ(s.rows.first().last(), QStringLiteral("49期"));
}

TEST_F(BacktestPageTest, TwentyDrawsAreTooFewAndTheNextRunClearsTheError)
{
    // 20 draws would all be needed for training and leave none to evaluate; the 21st is the first
    // that can be.
    m_fixture.lists.setDraws(history(20));
    press();
    QLabel *error = child<QLabel>("backtest-error");
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), QStringLiteral("开奖数据不足，至少需要 21 期"));
    EXPECT_EQ(result(), nullptr);
    EXPECT_EQ(runButton()->text(), QStringLiteral("开始回测"));

    // The draws change while the page is alive, so this also shows that a run takes the draws as
    // they are when the button is pressed. The click stands alone, without the wait, to see that
    // the error goes as the run starts and not just when it succeeds.
    m_fixture.lists.setDraws(history(21));
    QTest::mouseClick(runButton(), Qt::LeftButton);
    EXPECT_TRUE(error->isHidden());
    ASSERT_TRUE(waitUntil([&] { return runButton()->isEnabled(); }));
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(tile("summary-draws").value, QStringLiteral("1"));
    EXPECT_EQ(shown().rows.first().last(), QStringLiteral("20期"));
}

TEST_F(BacktestPageTest, ARunWithoutAnyPrizeSaysSo)
{
    // One evaluated draw with one ticket against ten baseline repeats puts very few tickets in
    // play, so a seed without any prize is within reach of the search.
    m_fixture.lists.setDraws(history(21));
    choose("backtest-tickets-per-draw", QStringLiteral("1注"));
    choose("backtest-baseline-runs", QStringLiteral("10次"));
    const QString seed = seedWhere(history(21), page().config(), [](const BacktestResult &r) {
        return r.strategy.prizeCounts.isEmpty() && r.baselineAverage.prizeCounts.isEmpty();
    });
    ASSERT_FALSE(seed.isEmpty());
    child<QLineEdit>("backtest-seed")->setText(seed);
    press();
    // The two titles stay and a sentence takes the place of the table; the column headings must be
    // gone as well, since the list is exact.
    EXPECT_EQ(shownTexts(child<QWidget>("backtest-prizes")),
              (QStringList {QStringLiteral("PRIZE DISTRIBUTION"), QStringLiteral("历史命中奖级"),
                            QStringLiteral("当前回测区间未命中基础奖级。")}));
    EXPECT_EQ(tile("summary-tickets").value, QStringLiteral("0"));
    EXPECT_EQ(tile("summary-tickets").hint, QStringLiteral("随机平均 0"));
}

TEST_F(BacktestPageTest, ARowOpensItsTicketsAndStaysOpenAcrossRuns)
{
    press();
    EXPECT_TRUE(openIssues().isEmpty());
    clickRow(1);
    // The issue is copied as a string, because the model's periods are replaced by the runs that
    // follow.
    const QString second = periods()->periodModel()->periods().at(1).draw.issue;
    EXPECT_EQ(openIssues(), QStringList {second});
    EXPECT_EQ(page().expandedIssue(), second);

    // One open at a time; a click on the open row closes it.
    clickRow(0);
    const QString first = periods()->periodModel()->periods().at(0).draw.issue;
    EXPECT_EQ(openIssues(), QStringList {first});
    clickRow(0);
    EXPECT_TRUE(openIssues().isEmpty());
    EXPECT_TRUE(page().expandedIssue().isEmpty());

    // The open issue survives a run, also one that does not show it.
    clickRow(40);
    const QString older = periods()->periodModel()->periods().at(40).draw.issue;
    press();
    EXPECT_EQ(openIssues(), QStringList {older});
    choose("backtest-validation-count", QStringLiteral("最近30期"));
    press();
    EXPECT_TRUE(openIssues().isEmpty());
    // The page goes on remembering the issue although no row shows it; without that it could not
    // be opened again by the next run.
    EXPECT_EQ(page().expandedIssue(), older);
    choose("backtest-validation-count", QStringLiteral("最近50期"));
    press();
    EXPECT_EQ(openIssues(), QStringList {older});
}

TEST_F(BacktestPageTest, TheOpenRowShowsTheDrawAndEveryTicketAsBadges)
{
    press();
    clickRow(0);
    const BacktestPeriodModel *model = periods()->periodModel();
    // A reference into the model's list, valid as long as no new run replaces the periods.
    const BacktestPeriod &period = model->periods().first();
    ASSERT_EQ(period.strategyTickets.size(), 5);
    // The newest draw of the history: 01 03 06 10 15 + 01 05.
    QStringList expected {QStringLiteral("当期开奖 01 03 06 10 15 + 01 05")};
    // Each ticket becomes one part, such as "策略 1 01 03 06 10 15 + 01 05", with two digits to a
    // number. Draw and tickets are then joined with full-width semicolons, and a screen reader is
    // given the same text.
    for (int i = 0; i < 5; ++i) {
        const Ticket &ticket = period.strategyTickets.at(i);
        QStringList numbers;
        for (int n : ticket.front) {
            numbers << twoDigit(n);
        }
        numbers << QStringLiteral("+");
        for (int n : ticket.back) {
            numbers << twoDigit(n);
        }
        expected << QStringLiteral("策略 %1 ").arg(i + 1) + numbers.join(u' ');
    }
    const QModelIndex detail = model->index(0, 0, model->index(0, 0));
    EXPECT_EQ(detail.data().toString(), expected.join(QStringLiteral("；")));
    EXPECT_EQ(detail.data(Qt::AccessibleTextRole).toString(), expected.join(QStringLiteral("；")));

    // Painted: front badges red and back badges blue on the detail row's ground, which spans
    // the table.
    BacktestPeriodView *view = periods();
    // The rectangle is in logical pixels and is used directly as positions in the grabbed image,
    // which fits at a device pixel ratio of 1.
    const QRect row = view->visualRect(detail);
    ASSERT_GT(row.height(), 60);
    EXPECT_GE(row.width(), view->header()->length() - 1);
    const QImage image = view->viewport()->grab().toImage();
    // Counts pixels instead of looking for a badge at a fixed place, so small shifts in the layout
    // do not matter. The tolerance of 2 admits the fill colour but few of the softened edge
    // pixels.
    int front = 0, back = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            front += nearColour(c, QColor(0xdf, 0x3b, 0x4c), 2) ? 1 : 0;
            back += nearColour(c, QColor(0x28, 0x78, 0xda), 2) ? 1 : 0;
        }
    }
    // 6 x 5 front and 6 x 2 back badges of about 28 px.
    EXPECT_GT(front, 30 * 300);
    // Even a round badge 28 px across covers about 615 pixels, so asking for 300 leaves room for
    // the digits and the edges, while a missing line of badges or a wrong colour would still bring
    // the sum down.
    EXPECT_GT(back, 12 * 300);
    // A point close to the corner of the row, clear of the badges, where the ground itself shows.
    EXPECT_TRUE(
        nearColour(image.pixelColor(row.left() + 5, row.top() + 3), QColor(0xf8, 0xfa, 0xfc), 1));
}

TEST_F(BacktestPageTest, LeavingDuringARunDropsItsResult)
{
    press();
    QTest::mouseClick(runButton(), Qt::LeftButton);
    ASSERT_FALSE(runButton()->isEnabled());
    // Left while the run is going: the page is gone before its result comes.
    m_page.reset();
    // The order counts: first the run has to finish, then what it posted is delivered. The other
    // way round the result could arrive after the checks, and a callback into the destroyed page
    // would go unnoticed here.
    QThreadPool::globalInstance()->waitForDone();
    deliverPostedEvents();
    EXPECT_TRUE(m_fixture.reloads.isEmpty());

    // Coming back starts from the defaults.
    EXPECT_EQ(result(), nullptr);
    // result() above has already built a new page, so this reads the settings of that one and not
    // of the page that was left.
    EXPECT_EQ(page().config(), BacktestConfig {});
    press();
    EXPECT_EQ(tile("summary-draws").value, QStringLiteral("60"));
}

TEST_F(BacktestPageTest, AFirstRunThatEndsAtOnceIsShownWhenTheEventLoopHandsItOver)
{
    // On a loaded machine the run can end before the page has begun to wait for it: here the
    // action, on going busy, waits until the thread pool has finished the run.
    auto *action = page().findChild<PageAction *>();
    ASSERT_NE(action, nullptr);
    // The slot runs inside the click, on the interface thread, and holds it until the run is over.
    // Going idle again does nothing. The action is also the context object, so the connection ends
    // with it.
    QObject::connect(action, &PageAction::busyChanged, action, [](bool busy) {
        if (busy) {
            QThreadPool::globalInstance()->waitForDone();
        }
    });
    QTest::mouseClick(runButton(), Qt::LeftButton);
    // The run is finished by now, yet the page must still be busy: its result comes through the
    // event loop, which has not turned since the click.
    EXPECT_FALSE(runButton()->isEnabled());
    EXPECT_EQ(result(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return runButton()->isEnabled(); }));
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(tile("summary-draws").value, QStringLiteral("60"));
    EXPECT_EQ(periods()->periodModel()->rowCount(), 60);
}

TEST_F(BacktestPageTest, KeysAndTheAccessibleToggleOpenRowsAsAClickDoes)
{
    press();
    BacktestPeriodView *view = periods();
    const BacktestPeriodModel *model = view->periodModel();
    view->setFocus();
    // Sets the current row without a click, so the Space key alone is responsible for the row that
    // opens.
    view->setCurrentIndex(model->index(2, 0));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(openIssues(), QStringList {model->periods().at(2).draw.issue});
    // Moving through the rows opens nothing.
    QTest::keyClick(view, Qt::Key_Down);
    // Which row two steps down lead to is left open here, as the opened detail row may take part
    // in the movement. The checks below just ask that one issue is open, that the page names the
    // same one and that it is not the one of row 2.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(openIssues(), QStringList {model->periods().at(2).draw.issue});
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(openIssues(), QStringList {page().expandedIssue()});
    EXPECT_NE(page().expandedIssue(), model->periods().at(2).draw.issue);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(openIssues().isEmpty());

    // A screen reader finds the period's cells and toggles them.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(table, nullptr);
    QAccessibleInterface *issueCell = nullptr;
    // Searches by name instead of computing a position, since the accessible children of an item
    // view include its header cells. The loop stops at the first match.
    for (int i = 0; i < table->childCount() && !issueCell; ++i) {
        QAccessibleInterface *cell = table->child(i);
        if (cell && cell->text(QAccessible::Name) == model->periods().at(3).draw.issue) {
            issueCell = cell;
        }
    }
    ASSERT_NE(issueCell, nullptr);
    ASSERT_NE(issueCell->actionInterface(), nullptr);
    EXPECT_TRUE(issueCell->state().expandable);
    // The same action a screen reader triggers. It has to go through the page like a click does,
    // which the check of expandedIssue shows: an expansion known to the view alone would leave
    // that unchanged.
    issueCell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(openIssues(), QStringList {model->periods().at(3).draw.issue});
    EXPECT_EQ(page().expandedIssue(), model->periods().at(3).draw.issue);
    EXPECT_TRUE(issueCell->state().expanded);
    issueCell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(openIssues().isEmpty());
}

TEST_F(BacktestPageTest, ThePeriodTableIsNamedAndReadsNoCellAsFocusedOnceTheFocusHasLeft)
{
    press();
    BacktestPeriodView *view = periods();
    // A widget has the focus just while its window is active, so without the activation and the
    // wait the check of hasFocus below could fail for reasons outside the page.
    page().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page()));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("逐期明细"));
    clickRow(2);
    ASSERT_TRUE(view->hasFocus());
    const QModelIndex clicked = view->periodModel()->index(2, 1);
    EXPECT_EQ(view->currentIndex(), clicked);
    // Counts the cells that report themselves as focused, skipping children for which there is no
    // interface. It asks anew at each call, so it can be used before and after the focus moves.
    const auto focusedCells = [&] {
        int focused = 0;
        for (int i = 0; i < table->childCount(); ++i)
            focused += table->child(i) && table->child(i)->state().focused;
        return focused;
    };
    EXPECT_GT(focusedCells(), 0);

    // The view keeps its current cell when the focus goes, and that cell must then stop reporting
    // itself as focused. Coming back finds the same cell current, so a keyboard user goes on where
    // they left.
    runButton()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedCells(), 0);
    view->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(view->currentIndex(), clicked);
}

// A row opened by a click looks like the others: white or, under the mouse, the hover colour; its
// detail row has the detail colour. Only the keyboard brings the focus ring.
TEST_F(BacktestPageTest, AnOpenedRowShowsOnlyTheHoverAndDetailColoursAndARingForTheKeyboard)
{
    press();
    BacktestPeriodView *view = periods();
    // With this attribute on the window, styles are told that the keyboard moved the focus and may
    // draw their focus marks. The row has to stay plain after a click even so.
    page().setAttribute(Qt::WA_KeyboardFocusChange); // as after the window was shown
    clickRow(1);
    ASSERT_EQ(openIssues().size(), 1);
    ASSERT_TRUE(view->hasFocus());
    // Samples where a ring or a selection colour would show: the six leftmost pixels over the
    // height of the row and a line just below its top edge, one pixel in seven. The outermost
    // lines are left out to keep clear of the borders between rows.
    const auto edgePixels = [&](int row) {
        const QImage image = view->viewport()->grab().toImage();
        const QRect rect = view->visualRect(view->periodModel()->index(row, 0));
        QList<QColor> colours;
        for (int y = rect.top() + 1; y < rect.bottom() - 1; ++y) {
            for (int x = 0; x < 6; ++x)
                colours.append(image.pixelColor(x, y));
        }
        for (int x = 0; x < view->header()->length(); x += 7)
            colours.append(image.pixelColor(x, rect.top() + 1));
        return colours;
    };
    // Both colours are accepted, because whether the row is drawn as hovered depends on where the
    // mouse pointer is.
    const auto plain = [](const QColor &c) {
        return nearColour(c, Qt::white, 2) ||
               nearColour(c, QColor::fromRgb(Palette::periodHover), 2);
    };
    for (const QColor &colour : edgePixels(1))
        ASSERT_TRUE(plain(colour)) << colour.name().toStdString();
    // The detail row is the child of row 1; its colour is taken near the top left corner, away
    // from the badges.
    const QModelIndex detail = view->periodModel()->index(0, 0, view->periodModel()->index(1, 0));
    const QImage image = view->viewport()->grab().toImage();
    EXPECT_TRUE(nearColour(image.pixelColor(view->visualRect(detail).topLeft() + QPoint(5, 3)),
                           QColor::fromRgb(Palette::periodDetail), 1));

    // A key: the current row is ringed.
    QTest::keyClick(view, Qt::Key_Up);
    // Up leads from row 1 to row 0, which was not clicked. One sampled pixel that is neither white
    // nor the hover colour is enough to show the ring.
    const QList<QColor> ringed = edgePixels(0);
    EXPECT_TRUE(
        std::any_of(ringed.begin(), ringed.end(), [&](const QColor &c) { return !plain(c); }));
}
