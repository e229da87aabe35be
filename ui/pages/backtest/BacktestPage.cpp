/*
 * Lets the user set up a backtest, runs it in the background and shows its result below the
 * settings. The constructor builds the settings panel first, since the run action and the method
 * note use widgets made there. A click on the button reads the controls into a configuration and
 * hands it with the draws to the run action; the callback then fills the result view. That view is
 * made on the first run and reused, and the page remembers which issue is open from one result to
 * the next.
 */
#include "ui/pages/backtest/BacktestPage.h"

#include "core/rules/Text.h"
#include "ui/pages/backtest/BacktestFigures.h"
#include "ui/pages/backtest/BacktestPeriodView.h"
#include "ui/pages/backtest/BacktestResultView.h"
#include "ui/pages/backtest/BacktestRun.h"
#include "ui/pages/common/PageAction.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSeedMaxLength = 60;
constexpr int kControlColumns = 3;
constexpr int kControlGap = 14;
constexpr int kControlMinWidth = 170;
constexpr int kLabelGap = 6;
constexpr int kNoteAbove = 16;
constexpr int kBannerAbove = 12;
constexpr int kNoteGap = 6;
constexpr int kNotePaddingV = 13;
constexpr int kNotePaddingH = 15;
constexpr int kReflowMedium = 900;
constexpr int kReflowSmall = 620;

using Options = QList<std::pair<QString, QVariant>>;

// Pairs each shown text with the number behind it: 50 with the pattern for the training window
// gives "前50期" and the value 50.
Options countOptions(const QList<int> &values, const QString &pattern)
{
    Options options;
    for (int value : values) {
        options.append({pattern.arg(value), value});
    }
    return options;
}

} // namespace

BacktestPage::BacktestPage(const PageContext &context, QWidget *parent)
    : QWidget(parent)
    , m_lists(context.lists)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(makePageHeading(
        QStringLiteral("WALK-FORWARD BACKTEST"), QStringLiteral("历史回测"),
        QStringLiteral("每期只使用该期开奖前的数据生成号码，并与等注数纯随机基准比较。"),
        makeStatusPill(QStringLiteral("无未来数据泄漏"), QStringLiteral("ok"))));
    m_column->addSpacing(Style::kHeadingGap);
    m_column->addWidget(configurationPanel());
    // Takes up the spare height so the panel stays at the top. It must remain the last item, as
    // run() finds the place for the result view by counting back from the end.
    m_column->addStretch(1);
    // Needs the button and the error label, so it can only be made after configurationPanel() has
    // set both members.
    m_run = new PageAction(m_runButton, QStringLiteral("计算中…"), errorLine(m_error), this);
    // The first strategy was selected before its signal was connected, so the note has to be
    // filled once by hand.
    showMethod();
}

QWidget *BacktestPage::configurationPanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("backtest-configuration"));
    QVBoxLayout *column = panelLayout(panel);
    m_runButton = new QPushButton(QStringLiteral("开始回测"));
    m_runButton->setObjectName(QStringLiteral("backtest-run"));
    Style::setRole(m_runButton, QStringLiteral("primary"));
    connect(m_runButton, &QPushButton::clicked, this, &BacktestPage::run);
    column->addWidget(
        makePanelTitle(QStringLiteral("CONFIGURATION"), QStringLiteral("回测设置"), m_runButton));

    // Only the seed comes from the default configuration; the other controls start at the index
    // given to choice().
    const BacktestConfig defaults;
    Options strategies;
    for (const BacktestStrategy strategy : kBacktestStrategies)
        strategies.append({strategyLabel(strategy), strategyId(strategy)});
    m_strategy = choice(QStringLiteral("backtest-strategy"), strategies, 0);
    // Starts at index 1, the 100 draws before each tested one. The last entry carries 0 as its
    // value, which stands for all known draws.
    m_trainingWindow = choice(QStringLiteral("backtest-training-window"),
                              countOptions({50, 100, 200, 300}, QStringLiteral("前%1期")) +
                                  Options {{QStringLiteral("所有已知期次"), 0}},
                              1);
    // Index 2 selects 100 draws. The positions count from 0, so adding or moving an entry in one
    // of these lists can change what is selected at the start.
    m_validationCount = choice(QStringLiteral("backtest-validation-count"),
                               countOptions({30, 50, 100, 200}, QStringLiteral("最近%1期")), 2);
    m_ticketsPerDraw = choice(QStringLiteral("backtest-tickets-per-draw"),
                              countOptions({1, 5, 10, 20}, QStringLiteral("%1注")), 1);
    m_baselineRuns = choice(QStringLiteral("backtest-baseline-runs"),
                            countOptions({10, 30, 50, 100}, QStringLiteral("%1次")), 1);
    m_seed = new QLineEdit(defaults.seed);
    m_seed->setObjectName(QStringLiteral("backtest-seed"));
    m_seed->setMaxLength(kSeedMaxLength);
    // The field shows what a run uses once the edit is done.
    connect(m_seed, &QLineEdit::editingFinished, this, [this] {
        const QString seed = trimmed(m_seed->text());
        // The text is set only when trimming changes it, because setText() moves the cursor to the
        // end and clears the undo history.
        if (seed != m_seed->text()) {
            m_seed->setText(seed);
        }
    });
    // Connected after the list is filled and its start index set, so showMethod() is not called
    // before the labels it writes to exist.
    connect(m_strategy, &QComboBox::currentIndexChanged, this, &BacktestPage::showMethod);

    // The six fields fill two rows of three and go over to two columns, then one, at the reflow
    // widths.
    auto *controls = new ReflowGrid(kControlColumns, kControlGap, kControlGap);
    controls->setObjectName(QStringLiteral("backtest-controls"));
    controls->addReflow(kReflowMedium, 2);
    controls->addReflow(kReflowSmall, 1);
    controls->addWidget(field(QStringLiteral("策略类型"), m_strategy));
    controls->addWidget(field(QStringLiteral("训练窗口"), m_trainingWindow));
    controls->addWidget(field(QStringLiteral("验证区间"), m_validationCount));
    controls->addWidget(field(QStringLiteral("每期注数"), m_ticketsPerDraw));
    controls->addWidget(field(QStringLiteral("随机基准重复"), m_baselineRuns));
    controls->addWidget(field(QStringLiteral("可复现种子"), m_seed));
    column->addWidget(controls);

    column->addSpacing(kNoteAbove);
    auto *note = new QFrame;
    note->setObjectName(QStringLiteral("backtest-method"));
    Style::setRole(note, QStringLiteral("method-note"));
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(kNotePaddingH, kNotePaddingV, kNotePaddingH, kNotePaddingV);
    noteRow->setSpacing(kNoteGap);
    // Both labels stay empty here; showMethod() fills them for the selected strategy.
    m_methodLabel = makeLabel(QString(), QStringLiteral("method-label"));
    m_methodLabel->setObjectName(QStringLiteral("backtest-method-label"));
    m_methodText = makeLabel(QString(), QStringLiteral("method-text"));
    m_methodText->setObjectName(QStringLiteral("backtest-method-text"));
    m_methodText->setWordWrap(true);
    // Aligned to the top so that the name stays beside the first line when the explanation wraps.
    // The explanation takes the remaining width.
    noteRow->addWidget(m_methodLabel, 0, Qt::AlignTop);
    noteRow->addWidget(m_methodText, 1);
    column->addWidget(note);

    column->addSpacing(kBannerAbove);
    QLabel *risk =
        makeLabel(QStringLiteral("回测结果只是历史模拟。统计差异可能由随机波动产生，不能证明或"
                                 "预测未来优势。"),
                  QStringLiteral("risk-banner"));
    risk->setObjectName(QStringLiteral("backtest-risk"));
    risk->setWordWrap(true);
    column->addWidget(risk);

    m_error = makeLabel(QString(), QStringLiteral("alert error"));
    m_error->setObjectName(QStringLiteral("backtest-error"));
    m_error->setWordWrap(true);
    // A hidden label takes no room in the layout, so no empty alert box shows before there is an
    // error.
    m_error->hide();
    column->addSpacing(Style::kAlertGap);
    column->addWidget(m_error);
    return panel;
}

QWidget *BacktestPage::field(const QString &label, QWidget *control)
{
    auto *box = new QWidget;
    box->setMinimumWidth(kControlMinWidth);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kLabelGap);
    QLabel *caption = makeLabel(label, QStringLiteral("field-label"));
    // The buddy ties the caption to its control for keyboard access, and the accessible name gives
    // screen readers the same text.
    caption->setBuddy(control);
    control->setAccessibleName(label);
    column->addWidget(caption);
    column->addWidget(control);
    return box;
}

// Each value is stored as the item's data next to its text. config() reads the data alone, so the
// wording can change without touching what a run receives.
QComboBox *BacktestPage::choice(const QString &name, const Options &options, int current)
{
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    for (const auto &[text, value] : options) {
        combo->addItem(text, value);
    }
    combo->setCurrentIndex(current);
    return combo;
}

BacktestConfig BacktestPage::config() const
{
    BacktestConfig config;
    // The list holds strategy ids, not enumeration values, so the selected one is converted back
    // here and in showMethod().
    config.strategy = strategyOfId(m_strategy->currentData().toString());
    config.trainingWindow = m_trainingWindow->currentData().toInt();
    config.validationCount = m_validationCount->currentData().toInt();
    config.ticketsPerDraw = m_ticketsPerDraw->currentData().toInt();
    config.baselineRuns = m_baselineRuns->currentData().toInt();
    // Trimmed here as well, because the field cleans itself only when editing finishes and a run
    // may start before that.
    config.seed = trimmed(m_seed->text());
    return config;
}

void BacktestPage::showMethod()
{
    // Reads the selection itself instead of an index from the signal, which lets the constructor
    // call it without one.
    const BacktestStrategy strategy = strategyOfId(m_strategy->currentData().toString());
    m_methodLabel->setText(strategyLabel(strategy));
    m_methodText->setText(strategyExplanation(strategy));
}

void BacktestPage::run()
{
    // A second start during a run is ignored before anything changes, so the view and the running
    // calculation stay as they are.
    if (m_run->isBusy()) {
        return;
    }
    // The former result goes out of sight as soon as a new run starts, so it is never shown beside
    // settings it does not belong to. It stays hidden unless a new result arrives.
    if (m_result) {
        m_result->hide();
    }
    // The configuration is read once, at the start, so changes to the controls during the run do
    // not affect it. The callback uses m_result without a check and must therefore not be called
    // before the view below exists.
    m_run->run(runBacktestInBackground(m_lists.draws(), config()),
               [this](const BacktestResult &result) { showResult(result); });
    if (!m_result) {
        // Made and styled while the first run goes on, shown when it ends.
        m_result = new BacktestResultView;
        // Hidden explicitly, because a new child put into the layout of a visible page would
        // otherwise be shown while still empty.
        m_result->hide();
        // Connected once, with the creation of the view, so repeated runs do not add further
        // connections. The stored issue is handed back with the next result.
        connect(m_result->periods(), &BacktestPeriodView::openIssueChanged, this,
                [this](const QString &issue) { m_expandedIssue = issue; });
        // On the first run the column holds the heading, a gap, the panel and the stretch, four
        // items, so the view goes in at index 3.
        m_column->insertWidget(m_column->count() - 1, m_result); // before the closing stretch
    }
}

void BacktestPage::showResult(const BacktestResult &result)
{
    // Filled before it is shown, so the figures of the previous run do not appear for a moment.
    m_result->showResult(result, m_expandedIssue);
    m_result->show();
}
