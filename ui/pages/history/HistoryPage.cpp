/*
 * Shows the stored draws through a chain of steps: takeWindow cuts them to the window of
 * m_reference, showWindow updates the cards and gap panel, showMatches applies the search text,
 * and showPage fills the table. Each step ends by calling the next, so a change enters where it
 * first matters: new draws at takeWindow, typed text at showMatches, the pager buttons at
 * showPage. The refresh itself runs in the shared SyncRuns, so the page asks it for the state and
 * keeps no running flag of its own.
 */
#include "ui/pages/history/HistoryPage.h"

#include "ui/models/RecordTableModel.h"
#include "ui/pages/common/PageAction.h"
#include "ui/pages/common/SyncRuns.h"
#include "ui/style/Style.h"
#include "ui/widgets/EnabledKeepingFocus.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/RecordTable.h"
#include "ui/widgets/ReflowGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardGap = 13;
constexpr int kCardsBelow = 16;
constexpr int kBlockGap = 14;
constexpr int kGapLabelWidth = 75;
constexpr int kGapRowGap = 6;
constexpr int kGapColumnGap = 12;
constexpr int kToolbarBelow = 15;
constexpr int kPagerAbove = 16;
constexpr int kPagerGap = 12;

// Sources named after long file names give way first.
constexpr int kSourceColumn = 6;

const QString kRefreshCaption = QStringLiteral("↻ 刷新近五年数据");
const QString kRefreshBusy = QStringLiteral("正在刷新…");

// The order here is the order on screen, and kSourceColumn is the zero-based position of the last
// entry. Adding or removing a column before it means changing that constant too.
QList<TableColumn<Draw>> historyColumns()
{
    return {
        {QStringLiteral("期号"), CellKind::Strong,
         [](const Draw &d) {
             return d.issue;
         }},
        {QStringLiteral("开奖日期"), CellKind::Text,
         [](const Draw &d) {
             return d.date;
         }},
        {QStringLiteral("前区"), CellKind::Balls,
         [](const Draw &d) {
             // The front and back columns use the same cell type and each leaves the other zone's
             // list empty.
             return QVariant::fromValue(BallCell {d.front, {}});
         }},
        {QStringLiteral("后区"), CellKind::Balls,
         [](const Draw &d) {
             return QVariant::fromValue(BallCell {{}, d.back});
         }},
        {QStringLiteral("和值"), CellKind::Text,
         [](const Draw &d) {
             return frontSum(d);
         }},
        {QStringLiteral("奇偶比"), CellKind::Text,
         [](const Draw &d) {
             return oddEvenText(d);
         }},
        {QStringLiteral("来源"), CellKind::Tag,
         [](const Draw &d) {
             return d.source;
         }},
    };
}

QPushButton *ghostButton(const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    Style::setRole(button, QStringLiteral("ghost"));
    return button;
}

} // namespace

// The context is held by reference and must outlive the page. Members are initialised in the order
// the header declares them, and m_window is computed from m_reference, so m_reference has to stay
// declared before it.
HistoryPage::HistoryPage(const PageContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_reference(context.shell.now())
    , m_window(historyWindowRows(context.lists.draws(), m_reference))
    , m_refreshButton(new QPushButton(kRefreshCaption))
{
    m_refreshButton->setObjectName(QStringLiteral("history-refresh"));
    Style::setRole(m_refreshButton, QStringLiteral("primary"));
    pressOncePerBurst(m_refreshButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makePageHeading(
        QStringLiteral("HISTORY"), QStringLiteral("开奖数据库"),
        QStringLiteral("按本机日期动态显示近五年开奖记录；五年前的本地记录会保留，不会自动删除。"),
        m_refreshButton));
    column->addSpacing(Style::kHeadingGap);
    // The cards are filled from m_window, which the initialiser list has already computed.
    column->addWidget(buildCards());
    column->addSpacing(kCardsBelow);

    m_statusLine = makeLabel({}, QStringLiteral("history-refresh-status"));
    m_statusLine->setObjectName(QStringLiteral("history-status"));
    m_statusLine->setWordWrap(true);
    m_statusLine->hide();
    column->addWidget(m_statusLine);
    column->addWidget(buildGapDetail());
    column->addWidget(buildSearchBar());
    column->addSpacing(kToolbarBelow);
    column->addWidget(buildTable());
    column->addStretch(1);

    // The connections follow the build calls because those create m_search, m_previous and m_next;
    // any earlier and the pointers would still be null.
    connect(m_refreshButton, &QPushButton::clicked, this, &HistoryPage::refresh);
    // A new search starts at page 1, since the old page number means nothing in a different set of
    // matches.
    connect(m_search, &QLineEdit::textChanged, this, [this] { showMatches(1); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page.page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page.page + 1); });
    // Changed draws keep the reader on the same page number; if the list got shorter,
    // historyRowPage brings the number back into range. The reference date does not move here.
    connect(&context.lists, &FrameLists::drawsChanged, this, [this] { takeWindow(m_page.page); });
    // A refresh started on an earlier visit of the page may still be running.
    connect(&context.sync, &SyncRuns::started, this, &HistoryPage::updateRefreshButton);
    // The fetch reports each page it asks for; only the refresh shows them.
    connect(&context.sync, &SyncRuns::pageRequested, this, [this](int page) {
        if (isRefreshing()) {
            showStatus(refreshRunningStatus(page));
        }
    });
    // The button is updated after a synchronisation of any kind, as each of them blocks it. The
    // kind is tested first so that showRefreshEnd, which takes the stored end, is not called when
    // something other than the five-year refresh finishes.
    connect(&context.sync, &SyncRuns::ended, this, [this](SyncKind kind) {
        updateRefreshButton();
        if (kind == SyncKind::FiveYears && showRefreshEnd()) {
            Q_EMIT dataChanged();
        }
    });
    // Fills what the build calls left empty: the gap text, the match count and the first page of
    // rows.
    showWindow(1);
    updateRefreshButton();
    // A refresh still running shows the page it is fetching; otherwise an end that no page has
    // shown yet is shown now. The returned value is ignored: nobody can have connected to
    // dataChanged while the constructor runs.
    if (isRefreshing()) {
        showStatus(refreshRunningStatus(context.sync.fetchingPage()));
    } else {
        showRefreshEnd();
    }
}

bool HistoryPage::isRefreshing() const
{
    return m_context.sync.isRunning(SyncKind::FiveYears);
}

// Creates the cards once; showWindow later rewrites their values and hints by index. m_cards
// therefore keeps the order of historyCards, and names needs an entry for each card returned.
QWidget *HistoryPage::buildCards()
{
    auto *grid = new ReflowGrid(4, kCardGap, kCardGap);
    grid->setObjectName(QStringLiteral("history-cards"));
    grid->addReflow(Style::kReflowWide, 2);
    const QStringList names {QStringLiteral("history-range"), QStringLiteral("history-count"),
                             QStringLiteral("history-ends"), QStringLiteral("history-gaps")};
    // The second argument counts all stored draws, including those outside the window.
    const QList<HistoryCard> cards = historyCards(m_window, m_context.lists.draws().size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        auto *card = new MetricCard(cards[i].caption, cards[i].value, cards[i].hint);
        card->setObjectName(names[i]);
        // The range reads best unbroken; in a quarter of the page it needs smaller type.
        if (i == 0) {
            card->setValueOnOneLine();
        }
        grid->addWidget(card);
        m_cards.append(card);
    }
    return grid;
}

// A grid with the label on the left and, to its right, the gap text above the note. The panel sits
// in an outer widget whose bottom margin is the space to the search bar, so hiding m_gapDetail
// removes that space as well.
QWidget *HistoryPage::buildGapDetail()
{
    QFrame *panel = makePanel();
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(kGapColumnGap);
    grid->setVerticalSpacing(kGapRowGap);
    grid->setColumnMinimumWidth(0, kGapLabelWidth);
    grid->setColumnStretch(1, 1);
    grid->addWidget(makeLabel(QStringLiteral("缺口提示"), QStringLiteral("history-gap-label")), 0,
                    0, Qt::AlignTop);
    m_gapText = makeLabel({}, QStringLiteral("history-gap-list"));
    m_gapText->setObjectName(QStringLiteral("history-gap-list"));
    m_gapText->setWordWrap(true);
    grid->addWidget(m_gapText, 0, 1);
    auto *note = makeLabel(
        QStringLiteral("缺口按各年度期号分别检查；再次刷新仍存在时，可在“设置与数据”中查看同步审计"
                       "记录。"),
        QStringLiteral("history-gap-note"));
    note->setWordWrap(true);
    grid->addWidget(note, 1, 1);
    panelLayout(panel)->addLayout(grid);

    m_gapDetail = new QWidget;
    m_gapDetail->setObjectName(QStringLiteral("history-gap-detail"));
    auto *holder = new QVBoxLayout(m_gapDetail);
    holder->setContentsMargins(0, 0, 0, kBlockGap);
    holder->addWidget(panel);
    return m_gapDetail;
}

QWidget *HistoryPage::buildSearchBar()
{
    QFrame *bar = makeToolbar();
    bar->setObjectName(QStringLiteral("history-search-bar"));
    QHBoxLayout *row = toolbarLayout(bar);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("history-search"));
    Style::setRole(m_search, QStringLiteral("search"));
    m_search->setPlaceholderText(QStringLiteral("输入期号、日期或号码，例如 26138 / 2026-12 / 08"));
    // Reuses the placeholder, so it has to come after the placeholder is set.
    m_search->setAccessibleName(m_search->placeholderText());
    // Must precede the loop below: the line edit has no clear button to find until this is
    // switched on.
    m_search->setClearButtonEnabled(true);
    // The clear button shows only a sign; it reads, and tells the mouse, what it does.
    for (QToolButton *clear : m_search->findChildren<QToolButton *>()) {
        clear->setAccessibleName(QStringLiteral("清空搜索"));
        clear->setToolTip(clear->accessibleName());
    }
    row->addWidget(m_search, 1);
    m_matchCount = makeLabel({}, QStringLiteral("toolbar-note"));
    m_matchCount->setObjectName(QStringLiteral("history-match-count"));
    row->addWidget(m_matchCount);
    return bar;
}

QWidget *HistoryPage::buildTable()
{
    // In its place from the start: the table measures itself in the style of where it is, and
    // polished elsewhere it would be polished again once it moved.
    QFrame *panel = makePanel(this);
    panel->setObjectName(QStringLiteral("history-table-panel"));
    QVBoxLayout *column = panelLayout(panel);
    m_model = new RecordTableModel<Draw>(historyColumns(), this);
    m_table = new RecordTable(panel);
    m_table->setObjectName(QStringLiteral("history-table"));
    m_table->setAccessibleName(QStringLiteral("开奖记录"));
    m_table->setModel(m_model);
    m_table->scrollWithinWindow();
    m_table->setElasticColumn(kSourceColumn);
    column->addWidget(m_table);
    // A label under the table, not a table row; showPage shows it when the page has no rows.
    m_emptyRow =
        makeLabel(QStringLiteral("当前近五年窗口内没有匹配记录"), QStringLiteral("table-empty"));
    m_emptyRow->setObjectName(QStringLiteral("history-empty"));
    column->addWidget(m_emptyRow);

    auto *pager = new QHBoxLayout;
    pager->setContentsMargins(0, kPagerAbove, 0, 0);
    pager->setSpacing(kPagerGap);
    pager->addStretch(1);
    m_previous = ghostButton(QStringLiteral("上一页"), QStringLiteral("history-previous"));
    m_pager = makeLabel({}, QStringLiteral("muted"));
    m_pager->setObjectName(QStringLiteral("history-pager"));
    m_next = ghostButton(QStringLiteral("下一页"), QStringLiteral("history-next"));
    pager->addWidget(m_previous);
    pager->addWidget(m_pager);
    pager->addWidget(m_next);
    column->addLayout(pager);
    return panel;
}

// The synchronisation is asked first: if it declines, the date, page and status stay as they were.
// Once accepted, the same moment is used for the fetch and for the window, so a page left open
// overnight moves to the new day here and starts again at page 1.
void HistoryPage::refresh()
{
    const QDateTime reference = m_context.shell.now();
    if (!m_context.sync.refreshFiveYears(reference)) {
        return;
    }
    // Has to be set before takeWindow, which reads it.
    m_reference = reference;
    takeWindow(1);
    showStatus(refreshRunningStatus());
}

// Returns false both when there is no end to show and when the refresh failed, so the caller
// announces changed data only after a success. The failure is read only when there is no result.
bool HistoryPage::showRefreshEnd()
{
    const std::optional<RefreshEnd> end = m_context.sync.takeRefreshEnd();
    if (!end) {
        return false;
    }
    if (!end->result) {
        showStatus(refreshFailedStatus(end->failure));
        return false;
    }
    HistoryStatus done = refreshDoneStatus(end->result->result);
    // The plans' line, when there is one, goes on a line of its own below the refresh result.
    if (!end->plansLine.isEmpty()) {
        done.text += u'\n' + end->plansLine;
    }
    showStatus(done);
    return true;
}

// Caption and enabled state answer different questions. While another kind of synchronisation
// runs, the button keeps its normal caption but is disabled.
void HistoryPage::updateRefreshButton()
{
    m_refreshButton->setText(isRefreshing() ? kRefreshBusy : kRefreshCaption);
    // One synchronisation at a time, the settings page's too.
    setEnabledKeepingFocus(m_refreshButton, !m_context.sync.running());
}

// The status is also kept in m_status for status(). The role joins the fixed name with the kind,
// so a later status replaces the look of the one before.
void HistoryPage::showStatus(const HistoryStatus &status)
{
    m_status = status;
    m_statusLine->setText(status.text);
    Style::setRole(m_statusLine, QStringLiteral("history-refresh-status ") + status.kindName());
    m_statusLine->show();
}

void HistoryPage::takeWindow(int wantedPage)
{
    m_window = historyWindowRows(m_context.lists.draws(), m_reference);
    showWindow(wantedPage);
}

// Expects historyCards to return no more cards than buildCards made, as it indexes m_cards without
// a check. Captions are not rewritten.
void HistoryPage::showWindow(int wantedPage)
{
    const QList<HistoryCard> cards = historyCards(m_window, m_context.lists.draws().size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        m_cards[i]->setValue(cards[i].value);
        m_cards[i]->setHint(cards[i].hint);
    }
    // One flag drives both the look of the last card, which is the gap card, and the detail panel.
    // The plain role is set again when there are no gaps, or the card would stay marked after they
    // were filled.
    const bool gaps = !m_window.gaps.isEmpty();
    Style::setRole(m_cards.last(), gaps ? QStringLiteral("metric-card history-gap-card")
                                        : QStringLiteral("metric-card"));
    m_gapText->setText(gapDetailText(m_window.gaps));
    m_gapDetail->setVisible(gaps);
    showMatches(wantedPage);
}

// Searches the whole window each time rather than the previous matches, so deleting characters
// brings rows back.
void HistoryPage::showMatches(int wantedPage)
{
    m_matches = searchHistory(m_window.draws, m_search->text());
    m_matchCount->setText(matchCountText(m_matches.size()));
    showPage(wantedPage);
}

// wantedPage may be out of range, for instance after the matches shrink. historyRowPage limits it,
// and m_page.page holds the page really shown, from which the pager buttons count.
void HistoryPage::showPage(int wantedPage)
{
    m_page = historyRowPage(m_matches, wantedPage);
    m_model->setRecords(m_page.rows);
    m_emptyRow->setVisible(m_page.rows.isEmpty());
    m_pager->setText(pagerText(m_page));
    m_previous->setEnabled(m_page.hasPrevious());
    m_next->setEnabled(m_page.hasNext());
}
