/*
 * Lets the user pick front and back numbers with a guarantee for each area, and holds the wheel
 * made for that choice. Each click, switch change or "清空" edits m_request and runs refresh(),
 * which drops the held wheel, recounts the bets and emits changed(). The generate button only
 * emits generateRequested; a finished wheel comes in through showWheel(), which takes it only
 * while its request still equals m_request. plan() and showReview() work on that held wheel, so
 * they need showWheel() to have succeeded first.
 */
#include "ui/pages/generator/WheelMode.h"

#include "core/UserError.h"
#include "core/plans/Picking.h"
#include "core/plans/PlanDraft.h"
#include "core/rules/TicketExpansion.h"
#include "core/wheels/WheelGuarantee.h"
#include "ui/pages/generator/ModeColumns.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickerSection.h"
#include "ui/pages/generator/WheelFigures.h"
#include "ui/pages/generator/WheelResult.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

constexpr int kChoiceGap = 12;
constexpr int kWideAbove = 20;

// The front guarantees offered, in the switch's order, as m:t.
constexpr std::pair<int, int> kFrontGuarantees[] = {{5, 4}, {5, 3}, {4, 4}, {4, 3}, {3, 3}};

// Made from the table itself, so that position i in the switch is entry i of kFrontGuarantees, as
// the handler of the switch expects.
QStringList frontGuaranteeNames()
{
    QStringList names;
    for (const auto &[m, t] : kFrontGuarantees)
        names.append(frontGuaranteeName(m, t));
    return names;
}

} // namespace

WheelMode::WheelMode(QWidget *parent)
    : GeneratorMode(parent)
    , m_frontGuarantee(new SegmentedSwitch(frontGuaranteeNames()))
    , m_backGuarantee(new SegmentedSwitch(
          {backGuaranteeName(BackGuarantee::Full), backGuaranteeName(BackGuarantee::TwoOne)}))
    , m_figures(new WheelFigures)
    , m_generate(new QPushButton(QStringLiteral("生成旋转矩阵")))
    , m_result(new WheelResult)
{
    setObjectName(QStringLiteral("wheel-mode"));
    // choicePanel() places the switches, the figures and the button, so the initialisers above
    // have to create them first.
    m_columns = makeModeColumns(this, choicePanel(), m_result);
    connect(m_result->reviewButton(), &QPushButton::clicked, this, &WheelMode::reviewRequested);
    // Fills the heading and the figures for the starting request; it needs m_heading, which
    // choicePanel() sets.
    refresh();
}

QFrame *WheelMode::choicePanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("wheel-panel"));
    QVBoxLayout *column = panelLayout(panel);
    auto *clear = new QPushButton(QStringLiteral("清空"));
    clear->setObjectName(QStringLiteral("clear-wheel"));
    Style::setRole(clear, QStringLiteral("ghost"));
    QWidget *title = makePanelTitle(QStringLiteral("旋转矩阵"), QString(), clear);
    m_heading = titleHeading(title);
    m_heading->setObjectName(QStringLiteral("wheel-title"));
    column->addWidget(title);
    auto *help = makeLabel(
        QStringLiteral(
            "选择 6—20 个前区号码、2—12 个后区号码和保证条件：用尽量少的注数，保证开奖号码"
            "落在所选号码中时的命中。每个保证都逐一检查所有情况，不做任何预测。"),
        QStringLiteral("help"));
    help->setObjectName(QStringLiteral("wheel-help"));
    help->setWordWrap(true);
    column->addWidget(help);

    addPickerHeading(column, QStringLiteral("前区号码（6—20 个）"));
    m_frontPicker = makeFrontPicker();
    column->addWidget(m_frontPicker);
    addPickerHeading(column, QStringLiteral("后区号码（2—12 个）"));
    m_backPicker = makeBackPicker();
    column->addWidget(m_backPicker);
    // followClicks calls this last, after the number was toggled in m_request and its ball
    // recoloured, so refresh() counts the new selection.
    const auto after = [this] {
        refresh();
    };
    followClicks(m_frontPicker, this, m_request.front, toggleNumber, selectionState, after);
    followClicks(m_backPicker, this, m_request.back, toggleNumber, selectionState, after);
    // The balls show the selection and m_request holds it, so both are emptied before the single
    // refresh(). The chosen guarantees stay.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_frontPicker->unmarkAll();
        m_backPicker->unmarkAll();
        m_request.front.clear();
        m_request.back.clear();
        refresh();
    });

    column->addSpacing(kWideAbove);
    column->addWidget(guaranteeChoice(QStringLiteral("前区保证"), m_frontGuarantee));
    column->addSpacing(kChoiceGap);
    column->addWidget(guaranteeChoice(QStringLiteral("后区保证"), m_backGuarantee));
    m_frontGuarantee->setObjectName(QStringLiteral("front-guarantee"));
    m_backGuarantee->setObjectName(QStringLiteral("back-guarantee"));
    connect(m_frontGuarantee, &SegmentedSwitch::currentChanged, this, [this](int index) {
        // Assigns both halves of the pair at once: index 2 is {4, 4}, so frontMatch and frontHits
        // both become 4.
        std::tie(m_request.frontMatch, m_request.frontHits) = kFrontGuarantees[index];
        refresh();
    });
    connect(m_backGuarantee, &SegmentedSwitch::currentChanged, this, [this](int index) {
        // Follows the order of the names given to this switch in the constructor, with Full first.
        m_request.backGuarantee = index == 0 ? BackGuarantee::Full : BackGuarantee::TwoOne;
        refresh();
    });

    column->addSpacing(kWideAbove);
    column->addWidget(m_figures);
    column->addSpacing(kWideAbove);
    m_generate->setObjectName(QStringLiteral("generate-wheel"));
    Style::setRole(m_generate, QStringLiteral("primary wide"));
    connect(m_generate, &QPushButton::clicked, this, &WheelMode::generateRequested);
    column->addWidget(m_generate);
    return panel;
}

// The caption, then the switch; screen readers name the switch by the caption.
QWidget *WheelMode::guaranteeChoice(const QString &caption, SegmentedSwitch *choice)
{
    choice->setAccessibleName(caption);
    auto *label = makeLabel(caption, QStringLiteral("picker-heading"));
    label->setBuddy(choice);
    auto *row = rowOf({label, choice}, kChoiceGap);
    // Keeps the caption and the switch together at the left; it relies on rowOf giving the row a
    // QHBoxLayout.
    qobject_cast<QHBoxLayout *>(row->layout())->addStretch(1);
    return row;
}

QPushButton *WheelMode::reviewButton() const
{
    return m_result->reviewButton();
}

Plan WheelMode::plan(const QDateTime &now) const
{
    // True at the start and again after each edit, since refresh() discards the wheel.
    if (!m_wheel)
        throw UserError(QStringLiteral("请先点击“生成旋转矩阵”。"));
    return wheelPlan(*m_wheel, now);
}

bool WheelMode::showWheel(const Wheel &wheel)
{
    // The selection may have changed between the request and the delivery of the wheel. Such a
    // wheel is turned down with false, and the screen and the held wheel stay as they are.
    if (wheel.request != m_request)
        return false;
    m_wheel = wheel;
    // Passes the address of the copy held in m_wheel, not of the argument, which may end with the
    // call.
    m_result->showWheel(&*m_wheel);
    // The number of tickets really in the wheel takes the place of the count from refresh().
    m_betCount = m_wheel->tickets.size();
    Q_EMIT changed();
    return true;
}

void WheelMode::showReview(const WheelReview &review)
{
    // A review that arrives after an edit finds no wheel and is dropped.
    if (m_wheel)
        m_result->showReview(review, m_wheel->request);
}

// Brings all that depends on m_request up to date, and has to follow every change to it.
void WheelMode::refresh()
{
    m_heading->setText(QStringLiteral("前区 %1 个 · 后区 %2 个")
                           .arg(m_request.front.size())
                           .arg(m_request.back.size()));
    m_wheel.reset();
    // The result panel was given a pointer into m_wheel, so it is switched to no wheel together
    // with the reset.
    m_result->showWheel(nullptr);
    const QString problem = wheelRequestProblem(m_request);
    // Ready covers for every choice offered here: counting is a lookup and a proof, quick
    // enough for every click.
    m_betCount = problem.isNull() ? wheelBetCount(m_request) : 0;
    // A problem comes before the limit note, and its count is 0. Without a problem, a count equal
    // to kExpansionLimit still gets no note; one more does.
    const QString note = !problem.isNull()              ? problem
                         : m_betCount > kExpansionLimit ? overLimitText()
                                                        : QString();
    m_figures->show(m_request, m_betCount, note);
    // Sent last, so that listeners see the new count and the dropped wheel.
    Q_EMIT changed();
}

void WheelMode::resizeEvent(QResizeEvent *event)
{
    GeneratorMode::resizeEvent(event);
    followModeWindow(m_columns, this);
}

void WheelMode::showEvent(QShowEvent *event)
{
    GeneratorMode::showEvent(event);
    // Catches up with a window width that changed while the mode was hidden.
    followModeWindow(m_columns, this);
}
