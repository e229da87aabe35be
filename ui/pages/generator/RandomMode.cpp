/*
 * Joins the controls for random generation with the list of tickets they produce. Typed entries
 * and ball clicks go straight into m_entries, m_front and m_back, and generate() turns these into
 * a batch kept in m_tickets. Editing a condition afterwards leaves that batch alone until the next
 * generate() or "清空". Whatever changes m_tickets calls showTickets() and then emits changed(), so
 * the screen is up to date before listeners read the bet count.
 */
#include "ui/pages/generator/RandomMode.h"

#include "core/plans/PlanDraft.h"
#include "ui/pages/generator/ModeColumns.h"
#include "ui/pages/generator/NumberEntry.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"
#include "ui/pages/generator/PickerSection.h"
#include "ui/pages/generator/TicketList.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"

#include <QBoxLayout>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

constexpr int kGridColumns = 3;
constexpr int kGridGap = 12;
constexpr int kFieldGap = 4;
constexpr int kSummaryAbove = 13;
constexpr int kHelpAbove = 13;
constexpr int kWideAbove = 20;

QLabel *richLabel(const QString &html, const QString &role)
{
    auto *label = new QLabel(html);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    Style::setRole(label, role);
    return label;
}

} // namespace

RandomMode::RandomMode(QWidget *parent)
    : GeneratorMode(parent)
{
    setObjectName(QStringLiteral("random-mode"));
    QFrame *left = conditionsPanel();
    QFrame *right = resultPanel();
    m_columns = makeModeColumns(this, left, right);
    // Both calls write to widgets that the two panel builders create, so they come after them.
    // They fill in the starting conditions and the empty result.
    showSummary();
    showTickets();
}

// Takes the tickets as generated and the marks as they stand now; the typed conditions are not
// passed on.
Plan RandomMode::plan(const QDateTime &now) const
{
    return randomPlan(m_tickets, m_front, m_back, now);
}

qsizetype RandomMode::generate()
{
    // If this throws, the assignment does not happen: the old tickets stay, the list is not
    // redrawn and changed() is not emitted.
    m_tickets = generateTickets(constraintsFrom(m_entries, m_front, m_back));
    showTickets();
    Q_EMIT changed();
    return m_tickets.size();
}

// Builds the left panel from top to bottom and sets m_summary, m_frontPicker and m_backPicker on
// the way. The order of the addWidget and addSpacing calls is the order on screen.
QFrame *RandomMode::conditionsPanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("conditions-panel"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(
        makePanelTitle(QStringLiteral("设置生成条件"), QStringLiteral("按明确条件随机生成")));
    column->addWidget(conditionGrid());

    column->addSpacing(kSummaryAbove);
    auto *summary = new QFrame;
    summary->setObjectName(QStringLiteral("condition-summary"));
    Style::setRole(summary, QStringLiteral("condition-summary"));
    auto *summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setContentsMargins(15, 13, 15, 13);
    summaryColumn->setSpacing(2);
    summaryColumn->addWidget(makeLabel(QStringLiteral("当前条件"), QStringLiteral("summary-word")));
    // Left empty here; showSummary() writes the text at the end of construction and after each
    // edit.
    m_summary = makeLabel(QString(), QStringLiteral("summary-text"));
    m_summary->setObjectName(QStringLiteral("condition-summary-text"));
    m_summary->setWordWrap(true);
    summaryColumn->addWidget(m_summary);
    column->addWidget(summary);

    column->addSpacing(kHelpAbove);
    // QColor::name() gives the colour as #rrggbb, the form the style attribute needs.
    auto *help = richLabel(QStringLiteral("<b style=\"color:%1\">怎么设置必选和排除：</b>"
                                          "第一次点击号码 = 每注必须包含；再点一次 = 每注不能包含；"
                                          "第三次点击 = 取消限制。")
                               .arg(QColor::fromRgba(Palette::helpStrong).name()),
                           QStringLiteral("help marking-help"));
    help->setObjectName(QStringLiteral("marking-help"));
    column->addWidget(help);

    addPickerHeading(column, QStringLiteral("前区号码（点击设置必须包含或排除）"));
    m_frontPicker = makeFrontPicker();
    column->addWidget(m_frontPicker);
    addPickerHeading(column, QStringLiteral("后区号码（点击设置必须包含或排除）"));
    m_backPicker = makeBackPicker();
    column->addWidget(m_backPicker);
    // A click moves the number to its next mark in m_front, and markState reads the mark back to
    // colour the ball. Nothing follows the click, because the summary is made from m_entries alone
    // and the tickets do not change. With this object as the context, the connection ends before
    // the marks it refers to could be used after destruction.
    followClicks(m_frontPicker, this, m_front, cycleMark, markState, [] {});
    followClicks(m_backPicker, this, m_back, cycleMark, markState, [] {});

    column->addSpacing(kWideAbove);
    auto *generate = new QPushButton(QStringLiteral("生成号码"));
    generate->setObjectName(QStringLiteral("generate"));
    Style::setRole(generate, QStringLiteral("primary wide"));
    // The button only passes the wish on, so that whoever receives the signal can call generate()
    // and handle the UserError it may throw.
    connect(generate, &QPushButton::clicked, this, &RandomMode::generateRequested);
    column->addWidget(generate);
    return panel;
}

QWidget *RandomMode::conditionGrid()
{
    auto *grid = new QWidget;
    grid->setObjectName(QStringLiteral("condition-grid"));
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGridGap);
    // Equal stretch shares the spare width evenly among the three columns.
    for (int c = 0; c < kGridColumns; ++c)
        layout->setColumnStretch(c, 1);
    // The second argument gives both the cell and the object name, so these calls must keep the
    // order of the names table in addField. The two numbers bound the step controls only; typed
    // text may lie outside them.
    addField(grid, 0, QStringLiteral("一共要生成多少注"), QStringLiteral("可生成 1—100 注"), 1, 100,
             &ConditionEntries::count);
    addField(grid, 1, QStringLiteral("每注前区最少有几个奇数"),
             QStringLiteral("例如设为 1：至少有 1 个奇数"), 0, 5, &ConditionEntries::oddMin);
    addField(grid, 2, QStringLiteral("每注前区最多有几个奇数"),
             QStringLiteral("例如设为 4：不会出现 5 个奇数"), 0, 5, &ConditionEntries::oddMax);
    addField(grid, 3, QStringLiteral("前区 5 个号码相加，最小合计"),
             QStringLiteral("例如 60：前区和值不小于 60"), 15, 175, &ConditionEntries::sumMin);
    addField(grid, 4, QStringLiteral("前区 5 个号码相加，最大合计"),
             QStringLiteral("例如 130：前区和值不大于 130"), 15, 175, &ConditionEntries::sumMax);
    addField(grid, 5, QStringLiteral("连续号码最多允许几个"),
             QStringLiteral("设为 2 可有 08、09，但不允许 08、09、10"), 1, 5,
             &ConditionEntries::maxConsecutive);
    return grid;
}

// Builds one captioned entry bound to a single member of m_entries. The pointer to member lets the
// same code read the starting text and store each edit for all the fields.
NumberEntry *RandomMode::addField(QWidget *grid, int index, const QString &caption,
                                  const QString &hint, double minimum, double maximum,
                                  QString ConditionEntries::*field)
{
    auto *frame = new QFrame;
    Style::setRole(frame, QStringLiteral("condition-field"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(13, 12, 13, 12);
    column->setSpacing(kFieldGap);
    auto *captionLabel = makeLabel(caption, QStringLiteral("field-caption"));
    captionLabel->setWordWrap(true);
    auto *hintLabel = makeLabel(hint, QStringLiteral("field-hint"));
    hintLabel->setWordWrap(true);
    auto *entry = new NumberEntry(minimum, maximum, m_entries.*field);
    // The caption is a separate label, so the entry is given its text for screen readers.
    entry->setAccessibleName(caption);
    Style::setRole(entry, QStringLiteral("number-entry"));
    column->addWidget(captionLabel);
    column->addWidget(hintLabel);
    column->addSpacing(kFieldGap);
    column->addWidget(entry);
    // Takes up the spare height, so captions stay at the top when a neighbour in the row is
    // taller.
    column->addStretch(1);
    // One name for each index that conditionGrid() uses; another field needs another name here, or
    // the lookup reads past the end.
    static const char *const names[] = {"count",   "odd-min", "odd-max",
                                        "sum-min", "sum-max", "max-consecutive"};
    entry->setObjectName(QString::fromLatin1(names[index]));
    // Connected after the entry has its starting text. conditionsPanel() creates m_summary only
    // after the grid, so an edit handled during construction would reach a null label. The text is
    // stored as typed, even when empty.
    connect(entry, &NumberEntry::valueChanged, this, [this, field](const QString &text) {
        m_entries.*field = text;
        showSummary();
    });
    // Relies on conditionGrid() having given grid a QGridLayout. Index 4, for example, lands in
    // row 4 / 3 = 1 and column 4 % 3 = 1.
    static_cast<QGridLayout *>(grid->layout())
        ->addWidget(frame, index / kGridColumns, index % kGridColumns);
    return entry;
}

QFrame *RandomMode::resultPanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("result-panel"));
    QVBoxLayout *column = panelLayout(panel);
    m_clear = new QPushButton(QStringLiteral("清空"));
    m_clear->setObjectName(QStringLiteral("clear-tickets"));
    Style::setRole(m_clear, QStringLiteral("ghost"));
    // Drops the tickets only; the conditions and the marks stay for the next batch.
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_tickets.clear();
        showTickets();
        Q_EMIT changed();
    });
    QWidget *title = makePanelTitle(QStringLiteral("候选结果"), QString(), m_clear);
    // This heading is rewritten by showTickets(), so the label is kept.
    m_resultTitle = titleHeading(title);
    m_resultTitle->setObjectName(QStringLiteral("result-title"));
    column->addWidget(title);

    m_list = makeTicketList(QStringLiteral("ticket-list"), QStringLiteral("候选结果"));
    column->addWidget(m_list);
    // Shares the column with the list; showTickets() shows one of the two and hides the other.
    m_empty = makeEmptyState(QStringLiteral("◎"), QStringLiteral("尚未生成号码"),
                             QStringLiteral("设置左侧条件后点击“生成号码”。"));
    m_empty->setObjectName(QStringLiteral("result-empty"));
    column->addWidget(m_empty);
    return panel;
}

void RandomMode::showSummary()
{
    m_summary->setText(conditionSummary(m_entries));
}

// Brings the heading, the clear button, the rows and the empty state in line with m_tickets.
// Twenty tickets give "20 注" and an enabled button; none gives "等待生成" and a disabled one.
void RandomMode::showTickets()
{
    const bool empty = m_tickets.isEmpty();
    m_resultTitle->setText(empty ? QStringLiteral("等待生成")
                                 : QStringLiteral("%1 注").arg(m_tickets.size()));
    m_clear->setEnabled(!empty);
    // Runs for an empty batch too, so that rows of a cleared batch do not linger in the hidden
    // list.
    showTicketRows(m_list, m_tickets, m_tickets.size(), QStringLiteral("ticket-rows"));
    m_list->setVisible(!empty);
    m_empty->setVisible(empty);
}

void RandomMode::resizeEvent(QResizeEvent *event)
{
    GeneratorMode::resizeEvent(event);
    followModeWindow(m_columns, this);
}

void RandomMode::showEvent(QShowEvent *event)
{
    GeneratorMode::showEvent(event);
    // The window may have changed its width while this mode was hidden, so the arrangement is
    // chosen again on showing.
    followModeWindow(m_columns, this);
}
