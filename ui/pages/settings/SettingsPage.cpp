/*
 * Builds the settings page and keeps it in step with the data the frame holds. The constructor
 * lays out the sections, connects the signals and then fills the page once from the current lists;
 * later drawsChanged and logsChanged run showDraws and showLogs again. The synchronisation, the
 * import and the restore run outside this class and come back as signals, which the page turns
 * into dataChanged when stored data changed. The page has no message line of its own: notices and
 * errors of the synchronisation, the audit check and the raw download go to the import section's
 * lines.
 */
#include "ui/pages/settings/SettingsPage.h"

#include "core/DateTimeText.h"
#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "ui/models/RecordTableModel.h"
#include "ui/pages/common/FailureText.h"
#include "ui/pages/common/NewDrawsCheck.h"
#include "ui/pages/common/PageAction.h"
#include "ui/pages/common/SyncRuns.h"
#include "ui/pages/settings/SettingsAuditList.h"
#include "ui/pages/settings/SettingsBackupSection.h"
#include "ui/pages/settings/SettingsFileSection.h"
#include "ui/pages/settings/SettingsImportSection.h"
#include "ui/style/Style.h"
#include "ui/widgets/EdgedFrame.h"
#include "ui/widgets/EnabledKeepingFocus.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/RecordTable.h"
#include "ui/widgets/ReflowGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardsGap = 16;
constexpr int kCellsGap = 12;
constexpr int kLineGap = 12;
constexpr int kShownMissing = 20;
constexpr int kDisclaimerAbove = 16;
constexpr int kDisclaimerEdge = 4;
// Index into the column list of logModel, where "文件" comes second, after "时间". logSection hands it
// to setElasticColumn, so a column inserted before the file name there needs this number changed
// as well.
constexpr int kFileColumn = 1;

QString text(qint64 number)
{
    return QString::number(number);
}

QLabel *wrapped(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

// Turns a pointer to a counter member into the function a column uses to get its cell. The pointer
// is captured by value, so the function stays valid after countOf returns. With
// &ImportLog::inserted and an entry whose inserted is 12 it yields the string "12", not a number.
std::function<QVariant(const ImportLog &)> countOf(qint64 ImportLog::*field)
{
    return [field](const ImportLog &entry) {
        return QVariant(text(entry.*field));
    };
}

RecordTableModel<ImportLog> *logModel(QObject *parent)
{
    return new RecordTableModel<ImportLog>(
        {
            {QStringLiteral("时间"), CellKind::Text,
             [](const ImportLog &entry) {
                 return QVariant(storedTimeText(entry.createdAt));
             }},
            {QStringLiteral("文件"), CellKind::Strong,
             [](const ImportLog &entry) {
                 return QVariant(entry.fileName);
             }},
            {QStringLiteral("新增"), CellKind::Text, countOf(&ImportLog::inserted)},
            {QStringLiteral("更新"), CellKind::Text, countOf(&ImportLog::updated)},
            {QStringLiteral("跳过"), CellKind::Text, countOf(&ImportLog::skipped)},
            {QStringLiteral("冲突"), CellKind::Text, countOf(&ImportLog::conflicts)},
            {QStringLiteral("错误"), CellKind::Text, countOf(&ImportLog::errors)},
        },
        parent);
}

} // namespace

// The widgets made in the initialiser list have no parent yet; cards(), integritySection() and the
// other builders put them into layouts, which gives them one. The context is kept as a reference
// and used by slots long after construction, so it must outlive the page.
SettingsPage::SettingsPage(const PageContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_completePill(makeStatusPill(QString(), QStringLiteral("ok")))
    , m_databaseLine(wrapped(makeLabel(QString(), QStringLiteral("muted"))))
    , m_syncButton(new QPushButton(QStringLiteral("立即同步")))
    , m_import(new SettingsImportSection(context))
    , m_backup(new SettingsBackupSection(context))
    , m_integrityTotal(makeLabel(QString(), QStringLiteral("timestamp")))
    , m_integrityCells(new QWidget)
    , m_gaps(wrapped(makeLabel(QString(), QStringLiteral("muted"))))
    , m_audits(new SettingsAuditList)
    , m_logModel(logModel(this))
    , m_logTable(new RecordTable)
    , m_noLogs(makeLabel(QStringLiteral("暂无导入记录。"), QStringLiteral("muted")))
{
    m_completePill->setObjectName(QStringLiteral("complete-pill"));
    m_databaseLine->setObjectName(QStringLiteral("database-line"));
    m_syncButton->setObjectName(QStringLiteral("sync-now"));
    Style::setRole(m_syncButton, QStringLiteral("primary"));
    pressOncePerBurst(m_syncButton);
    m_newDraws = new NewDrawsCheck(context, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makePageHeading(
        QStringLiteral("SETTINGS & DATA"), QStringLiteral("设置与数据"),
        QStringLiteral("维护本地开奖资料、检查数据完整性并查看导入记录。"), m_completePill));
    column->addSpacing(Style::kHeadingGap);
    // The braces need one common element type, hence the casts of the two sections to QWidget *.
    // The builders run here, before showDraws and showLogs below, which rely on what they set up,
    // such as the layout inside m_integrityCells.
    for (QWidget *part :
         {cards(), static_cast<QWidget *>(m_import), static_cast<QWidget *>(m_backup),
          integritySection(), auditSection(), logSection()}) {
        column->addWidget(part);
        column->addSpacing(Style::kSectionGap);
    }
    // The loop has left kSectionGap after the last section too, so adding the difference brings
    // the space above the disclaimer to kDisclaimerAbove, 16 in total.
    column->addSpacing(kDisclaimerAbove - Style::kSectionGap);
    column->addWidget(disclaimer());
    column->addStretch(1);

    connect(m_syncButton, &QPushButton::clicked, this, &SettingsPage::synchronise);
    // A synchronisation started on an earlier visit of the page may still be running.
    connect(&context.sync, &SyncRuns::started, this, &SettingsPage::updateSyncButton);
    // The button is updated whichever kind of run ended, since a run of either kind disables it.
    // The && keeps showSyncEnd from being called for other kinds, and dataChanged goes out only
    // after a success, as a failed synchronisation makes showSyncEnd return false.
    connect(&context.sync, &SyncRuns::ended, this, [this](SyncKind kind) {
        updateSyncButton();
        if (kind == SyncKind::Recent && showSyncEnd())
            Q_EMIT dataChanged();
    });
    connect(m_import, &SettingsImportSection::busyChanged, this, &SettingsPage::updateSyncButton);
    connect(m_import, &SettingsImportSection::drawsImported, this,
            [this](const QList<Draw> &written) {
                checkNewDraws(written);
                Q_EMIT dataChanged();
            });
    connect(m_import, &SettingsImportSection::drawsReset, this, &SettingsPage::dataChanged);
    connect(m_backup, &SettingsBackupSection::restored, this, &SettingsPage::dataChanged);
    connect(m_audits, &SettingsAuditList::checked, m_import, &SettingsImportSection::showNotice);
    connect(m_audits, &SettingsAuditList::downloadRequested, this, &SettingsPage::saveRaw);
    connect(&context.lists, &FrameLists::drawsChanged, this, &SettingsPage::showDraws);
    connect(&context.lists, &FrameLists::logsChanged, this, &SettingsPage::showLogs);

    // The signals connected above report later changes only, so the present state has to be read
    // here once.
    showDraws();
    showLogs();
    updateSyncButton();
    // Picks up the outcome of a synchronisation that ended while no settings page was there to
    // show it. The result is dropped, so no dataChanged follows from here.
    showSyncEnd();
    // The log lists shown so far are those the frame already held. This asks for a new reading,
    // and it comes last so that logsChanged is connected by the time the lists arrive.
    context.reload(Change::Logs);
}

void SettingsPage::chooseCsvFile(const QString &path)
{
    m_import->chooseFile(path);
}

void SettingsPage::chooseBackupFile(const QString &path)
{
    m_backup->chooseFile(path);
}

// With 25 missing issues the line names the first 20 and ends with " 等 25 期": the number is the
// total, not the 5 left out. With exactly 20 there is no suffix. An empty list would leave the
// bare caption, so showDraws calls this only when there is a gap.
QString SettingsPage::missingIssuesText(const QStringList &missing)
{
    QString line = QStringLiteral("检测到的期号缺口：") + missing.mid(0, kShownMissing).join(u'、');
    if (missing.size() > kShownMissing)
        line += QStringLiteral(" 等 %1 期").arg(missing.size());
    return line;
}

QWidget *SettingsPage::cards()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("settings-cards"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kCardsGap);

    QFrame *database = makePanel();
    database->setObjectName(QStringLiteral("database-card"));
    QVBoxLayout *left = panelLayout(database);
    left->addWidget(makePanelTitle(QStringLiteral("数据库"), QStringLiteral("SQLite 本地数据库")));
    left->addWidget(m_databaseLine);
    left->addSpacing(kLineGap);
    left->addWidget(makeStatusPill(QStringLiteral("● 仅保存在本机"), QStringLiteral("ok")), 0,
                    Qt::AlignLeft);
    left->addStretch(1);

    QFrame *sync = makePanel();
    sync->setObjectName(QStringLiteral("sync-card"));
    QVBoxLayout *right = panelLayout(sync);
    right->addWidget(
        makePanelTitle(QStringLiteral("官方同步"), QStringLiteral("中国体彩网 · 最近100期")));
    right->addWidget(wrapped(makeLabel(QStringLiteral("仅从官方公开开奖接口拉取，自动跳过相同记录；"
                                                      "发现期号冲突时保留本地数据并写入审计日志。"),
                                       QStringLiteral("muted"))));
    right->addSpacing(kLineGap);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(kLineGap);
    actions->addWidget(m_syncButton);
    actions->addWidget(makeStatusPill(QStringLiteral("● 官方来源校验"), QStringLiteral("ok")));
    actions->addStretch(1);
    right->addLayout(actions);
    right->addStretch(1);

    for (QFrame *card : {database, sync}) {
        // Ignored takes the width hint of the content out of the calculation, so with the equal
        // stretch of 1 both cards get the same width however long their texts are. The height
        // still follows the content.
        card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(card, 1);
    }
    return row;
}

QWidget *SettingsPage::integritySection()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("integrity-section"));
    QVBoxLayout *column = panelLayout(panel);
    m_integrityTotal->setObjectName(QStringLiteral("integrity-total"));
    column->addWidget(makePanelTitle(QStringLiteral("INTEGRITY"), QStringLiteral("数据完整性报告"),
                                     m_integrityTotal));
    m_integrityCells->setObjectName(QStringLiteral("integrity-cells"));
    // This layout stays for the life of the page. showDraws fetches it through
    // m_integrityCells->layout() and swaps only the grid inside it.
    auto *cells = new QVBoxLayout(m_integrityCells);
    cells->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_integrityCells);
    column->addSpacing(kLineGap);
    m_gaps->setObjectName(QStringLiteral("integrity-gaps"));
    column->addWidget(m_gaps);
    return panel;
}

QFrame *SettingsPage::listPanel(const QString &name, const QString &caption, const QString &heading,
                                const QString &refreshName)
{
    QFrame *panel = makePanel();
    panel->setObjectName(name + QStringLiteral("-section"));
    QPushButton *refresh = new QPushButton(QStringLiteral("刷新"));
    refresh->setObjectName(name + QStringLiteral("-refresh"));
    // Two of them on the page: each says what it reads again.
    refresh->setAccessibleName(refreshName);
    Style::setRole(refresh, QStringLiteral("ghost"));
    // Both panels ask for the same change, because showLogs sets the audits and the import log
    // together; either button therefore refreshes both lists.
    connect(refresh, &QPushButton::clicked, this, [this] { m_context.reload(Change::Logs); });
    panelLayout(panel)->addWidget(makePanelTitle(caption, heading, refresh));
    return panel;
}

QWidget *SettingsPage::auditSection()
{
    QFrame *panel =
        listPanel(QStringLiteral("audit"), QStringLiteral("OFFICIAL SNAPSHOT AUDIT"),
                  QStringLiteral("官方响应快照与校验和"), QStringLiteral("刷新官方同步快照"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(wrapped(makeLabel(
        QStringLiteral(
            "成功的桌面端官方同步会保留原始 JSON、接口地址、HTTP 状态和 SHA-256 校验和。"),
        QStringLiteral("help"))));
    column->addSpacing(kLineGap);
    column->addWidget(m_audits);
    return panel;
}

QWidget *SettingsPage::logSection()
{
    QFrame *panel = listPanel(QStringLiteral("log"), QStringLiteral("IMPORT LOGS"),
                              QStringLiteral("最近导入记录"), QStringLiteral("刷新导入日志"));
    m_logTable->setObjectName(QStringLiteral("log-table"));
    m_logTable->setModel(m_logModel);
    m_logTable->scrollWithinWindow();
    // Long names (a synchronisation's address and window) give way first.
    m_logTable->setElasticColumn(kFileColumn);
    m_logTable->setAccessibleName(QStringLiteral("最近导入记录"));
    m_noLogs->setObjectName(QStringLiteral("log-empty"));
    panelLayout(panel)->addWidget(m_logTable);
    panelLayout(panel)->addWidget(m_noLogs);
    return panel;
}

QWidget *SettingsPage::disclaimer()
{
    auto *panel = new EdgedFrame(Qt::LeftEdge, kDisclaimerEdge, Style::kPanelRadius);
    setUpPanel(panel);
    panel->setObjectName(QStringLiteral("disclaimer"));
    Style::setRole(panel, QStringLiteral("panel disclaimer"));
    QVBoxLayout *column = panelLayout(panel);
    const int p = Style::kPanelPadding;
    // Adding the border widths to the padding keeps the text clear of the coloured left edge; the
    // padding alone would be measured from the outer side of that edge.
    column->setContentsMargins(panel->borderWidths() + QMargins(p, p, p, p));
    column->setSpacing(8);
    column->addWidget(makeLabel(QStringLiteral("免责声明"), QStringLiteral("heading")));
    column->addWidget(wrapped(
        makeLabel(QStringLiteral(
                      "大乐透开奖属于随机事件。本工具提供的频率、遗漏、和值、历史趋势及随机组合，"
                      "仅用于数据整理、学习研究和娱乐参考，不构成投注建议，不承诺或暗示任何中奖概率"
                      "提升。请理性购彩，未满18周岁不得购买彩票。"),
                  QStringLiteral("disclaimer-text"))));
    return panel;
}

// Computes the integrity report anew from the frame's whole list of draws and redraws what depends
// on it. The pill reads complete only when all four findings are zero, so a single missing issue
// is enough for "! 需要检查".
void SettingsPage::showDraws()
{
    m_report = integrityReport(m_context.lists.draws());
    const IntegrityReport &r = m_report;
    const bool complete = r.invalidCount == 0 && r.duplicateIssueCount == 0 &&
                          r.missingIssues.isEmpty() && r.outOfOrderCount == 0;
    m_completePill->setText(complete ? QStringLiteral("● 数据完整") : QStringLiteral("! 需要检查"));
    Style::setRole(m_completePill, complete ? QStringLiteral("status-pill ok")
                                            : QStringLiteral("status-pill danger"));
    m_databaseLine->setText(
        QStringLiteral("已加载 %1 期，数据区间 %2 — %3。")
            .arg(text(m_context.lists.draws().size()), r.earliestDate, r.latestDate));
    m_integrityTotal->setText(QStringLiteral("%1 期").arg(r.total));

    QLayout *holder = m_integrityCells->layout();
    // takeAt hands the item to the caller, and a layout item does not own its widget, so both are
    // deleted. On the first call the layout is empty and the loop does nothing; later it removes
    // the previous grid, which takes its figures with it.
    while (QLayoutItem *item = holder->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto *grid = new ReflowGrid(4, kCellsGap, kCellsGap);
    grid->setObjectName(QStringLiteral("integrity-grid"));
    const QList<std::pair<QString, qsizetype>> cells {
        {QStringLiteral("非法记录"), r.invalidCount},
        {QStringLiteral("重复期号"), r.duplicateIssueCount},
        {QStringLiteral("期号缺口"), r.missingIssues.size()},
        {QStringLiteral("日期顺序异常"), r.outOfOrderCount}};
    for (const auto &[caption, value] : cells) {
        grid->addWidget(makeFigure(caption, text(value),
                                   value != 0 ? QStringLiteral("bad") : QString(),
                                   QStringLiteral("cell")));
    }
    holder->addWidget(grid);

    if (r.missingIssues.isEmpty()) {
        m_gaps->setText(
            QStringLiteral("当前区间未检测到期号序列缺口；号码范围、重复期号和日期排序同时"
                           "参与检查。"));
        // The label is reused, so each branch sets its role; otherwise it would keep the
        // "gap-note" look after the gaps had been filled.
        Style::setRole(m_gaps, QStringLiteral("muted"));
    } else {
        m_gaps->setText(missingIssuesText(r.missingIssues));
        Style::setRole(m_gaps, QStringLiteral("gap-note"));
    }
}

// The old lines are cleared only when syncRecent answers true; otherwise they stay readable. The
// outcome is not awaited here: it arrives through SyncRuns::ended and showSyncEnd.
void SettingsPage::synchronise()
{
    if (m_context.sync.syncRecent())
        m_import->clearLines();
}

// False covers two cases, nothing to show and a failed run whose text went to the error line,
// because the caller needs to know only whether stored data may have changed.
bool SettingsPage::showSyncEnd()
{
    const std::optional<RecentSyncEnd> end = m_context.sync.takeRecentEnd();
    if (!end)
        return false;
    if (!end->result) {
        m_import->errors()(end->failure);
        return false;
    }
    // Conflicts are counted among the skipped draws, so they are subtracted to get the identical
    // ones: 98 skipped with 3 conflicts reads as 95 the same and 3 in conflict.
    const ImportCounters &counters = end->result->counters;
    // Imported without overwriting: the skipped draws are the same ones and the conflicts.
    QString notice =
        QStringLiteral("官方同步完成：新增 %1 期，相同跳过 %2 期，冲突 %3 期（冲突未覆盖）。")
            .arg(text(counters.inserted), text(counters.skipped - counters.conflicts),
                 text(counters.conflicts));
    if (!end->plansLine.isEmpty())
        notice += u'\n' + end->plansLine;
    m_import->showNotice(notice);
    return true;
}

// The notice is remembered when the check starts and compared when its line arrives. If an audit
// check or another operation has replaced the notice meanwhile, the line is dropped rather than
// joined to an unrelated message.
void SettingsPage::checkNewDraws(const QList<Draw> &written)
{
    const QString notice = m_import->noticeText();
    m_newDraws->check(written, [this, notice](const QString &line) {
        if (m_import->noticeText() == notice)
            m_import->showNotice(notice + u'\n' + line);
    });
}

// Label and state follow different rules: the text changes only for a recent synchronisation,
// while the button is disabled during any run and while the import section is busy. It is called
// on started, ended and busyChanged, so a further condition here needs its own signal.
void SettingsPage::updateSyncButton()
{
    const SyncRuns &runs = m_context.sync;
    m_syncButton->setText(runs.isRunning(SyncKind::Recent) ? QStringLiteral("正在同步…")
                                                           : QStringLiteral("立即同步"));
    // One synchronisation at a time, the five-year refresh too.
    setEnabledKeepingFocus(m_syncButton, !runs.running() && !m_import->isBusy());
}

// Runs as a slot, and exceptions must not pass through Qt's signal delivery, so a failure is
// caught here and becomes a line of text.
void SettingsPage::saveRaw(const SyncAudit &audit)
{
    try {
        saveThroughDialog(m_context.shell, SettingsAuditList::rawFileName(audit),
                          QStringLiteral("JSON 文件 (*.json)"), audit.rawJson.toUtf8());
    } catch (const std::exception &error) {
        m_import->errors()(failureText(error));
    }
}

// Answers logsChanged for both lists. The table and the "暂无导入记录。" label take turns: exactly one of
// them is set visible.
void SettingsPage::showLogs()
{
    const QList<ImportLog> &logs = m_context.lists.importLogs();
    m_audits->setAudits(m_context.lists.syncAudits());
    m_logModel->setRecords(logs);
    m_logTable->setVisible(!logs.isEmpty());
    m_noLogs->setVisible(logs.isEmpty());
}
