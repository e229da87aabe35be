/*
 * Lists the stored records of past syncs as rows, at most one of them unfolded to its details and
 * raw response. New data and unfolding both change the members first and then have rebuild()
 * replace all rows, while a check updates its row in place. The unfolded id and the check outcomes
 * are kept by record id outside the widgets, which is how they outlast a rebuild. Object names are
 * part of the logic: rows, check lines and the focus to restore are found by them. A download is
 * only signalled, with the record attached.
 */
#include "ui/pages/settings/SettingsAuditList.h"

#include "core/DateTimeText.h"
#include "core/sync/SyncDigest.h"
#include "shell/FileSaving.h"
#include "ui/style/Style.h"
#include "ui/widgets/HideDroppingFocus.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRowGap = 12;
constexpr int kSummaryMin = 230;
constexpr int kChecksumMin = 150;
constexpr int kStatusWidth = 80;
constexpr int kSummaryStretch = 13; // 1.3 : 0.8
constexpr int kChecksumStretch = 8;
constexpr int kButtonGap = 8;
constexpr int kShownChecksum = 16;
constexpr int kRawMaxHeight = 300;

// A row's button, named with the record it acts on ("校验 26139 同步记录") and described by its
// time and issues, as the row shows them.
QPushButton *rowButton(const QString &caption, const QString &name, const SyncAudit &audit,
                       const QString &description)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    Style::setRole(button, QStringLiteral("ghost"));
    // Without an issue the record's id takes its place, so that the buttons of different rows
    // still have different accessible names.
    const QString record = audit.firstIssue.isEmpty()
                               ? QStringLiteral("第 %1 条同步记录").arg(audit.id)
                               : QStringLiteral("%1 同步记录").arg(audit.firstIssue);
    button->setAccessibleName(caption + u' ' + record);
    button->setAccessibleDescription(description);
    return button;
}

QString text(qint64 number)
{
    return QString::number(number);
}

QString checkNotice(bool passes)
{
    return passes ? QStringLiteral("快照校验通过：SHA-256 与存档一致。")
                  : QStringLiteral("警告：快照内容与存档校验和不一致。");
}

// A row's line with the outcome of its check.
void showCheck(QLabel *line, bool passes)
{
    line->setText(checkNotice(passes));
    // The role is set for both outcomes, because the same line is used again when a record is
    // checked a second time.
    Style::setRole(line, passes ? QStringLiteral("alert success audit-check-result")
                                : QStringLiteral("alert error audit-check-result"));
    line->show();
}

} // namespace

SettingsAuditList::SettingsAuditList(QWidget *parent)
    : QWidget(parent)
    , m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("audit-list"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // The rows have a layout of their own, so rebuild() can empty it without touching the label
    // for the empty list. Nesting it here makes this widget the parent of each row, which the
    // focus search in rebuild() relies on.
    column->addLayout(m_rows);
    QLabel *empty =
        makeLabel(QStringLiteral("暂无官方同步快照。需在桌面版成功执行一次官方同步后生成。"),
                  QStringLiteral("muted"));
    empty->setObjectName(QStringLiteral("audit-empty"));
    empty->setWordWrap(true);
    m_empty = empty;
    column->addWidget(m_empty);
}

void SettingsAuditList::setAudits(const QList<SyncAudit> &audits)
{
    m_audits = audits;
    const bool stillListed = std::any_of(audits.begin(), audits.end(), [this](const SyncAudit &a) {
        return m_expanded && a.id == *m_expanded;
    });
    // An unfolded record that has left the list is forgotten, so it does not come back unfolded
    // should its id be listed again later.
    if (!stillListed)
        m_expanded.reset();
    // Outcomes are carried over, without checking again, for the records still listed; the rest
    // are dropped. With outcomes for 3 and 5 and a new list of 5 and 6, only that of 5 remains.
    QHash<qint64, bool> checks;
    for (const SyncAudit &audit : audits) {
        if (m_checks.contains(audit.id))
            checks.insert(audit.id, m_checks.value(audit.id));
    }
    m_checks = checks;
    rebuild();
}

// Computes the digest anew from the stored response and compares the texts as they are, so the
// stored checksum has to be written exactly as sha256Hex() writes it.
bool SettingsAuditList::checkPasses(const SyncAudit &audit)
{
    return sha256Hex(audit.rawJson) == audit.sha256;
}

QString SettingsAuditList::rawFileName(const SyncAudit &audit)
{
    // The whole issue as the server sent it, made safe: none of it may become a folder.
    return suggestedFileName(QStringLiteral("official-dlt-") +
                                 (audit.firstIssue.isEmpty() ? text(audit.id) : audit.firstIssue),
                             QStringLiteral(".json"));
}

// Unfolding one record folds the other: with 3 open, toggle(5) leaves 5 open, and a second
// toggle(5) leaves none.
void SettingsAuditList::toggle(qint64 id)
{
    if (m_expanded == id)
        m_expanded.reset();
    else
        m_expanded = id;
    rebuild();
}

QWidget *SettingsAuditList::shownRow(qint64 id) const
{
    // The rows of the layout only: those replaced may linger until deleted.
    for (int i = 0; i < m_rows->count(); ++i) {
        QWidget *row = m_rows->itemAt(i)->widget();
        if (row && row->objectName() == QStringLiteral("audit-%1").arg(id))
            return row;
    }
    return nullptr;
}

// Writes into the existing row instead of rebuilding, so the focus and an opened raw response stay
// as they are. The outcome is stored and signalled even when no row for the record is shown.
void SettingsAuditList::check(const SyncAudit &audit)
{
    const bool passes = checkPasses(audit);
    m_checks.insert(audit.id, passes);
    if (QWidget *row = shownRow(audit.id))
        showCheck(row->findChild<QLabel *>(QStringLiteral("audit-check-%1").arg(audit.id)), passes);
    Q_EMIT checked(checkNotice(passes));
}

// The order matters: the focus is noted while the old rows still exist, then they are removed, the
// new ones built, and the focus set last, once there is something to receive it.
void SettingsAuditList::rebuild()
{
    // A focus in a row goes on to its like in the row that takes its place (the pressed 详情 to
    // 收起, 校验 to 校验 after 刷新).
    QString focusedRow;
    QString focusedName;
    // Climbs from the focused widget to this one, keeping the first object name met and the name
    // of the direct child of this widget. For 详情 in the row of record 7 these are "audit-details"
    // and "audit-7". A focus outside the list ends the loop at once and leaves both empty.
    for (QWidget *w = QApplication::focusWidget(); w && isAncestorOf(w); w = w->parentWidget()) {
        if (focusedName.isEmpty())
            focusedName = w->objectName();
        if (w->parentWidget() == this)
            focusedRow = w->objectName();
    }
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A focus inside goes nowhere rather than on to the next control (the sidebar).
            hideDroppingFocus(widget);
            // Deleted later, not now: toggle() runs inside the clicked signal of a button in one
            // of these rows, which must outlive its own signal.
            widget->deleteLater();
        }
        // takeAt() hands over the layout item, and deleting it does not delete the widget it
        // holds.
        delete item;
    }
    for (const SyncAudit &audit : std::as_const(m_audits)) {
        // The details go in right after their row as a separate widget of the layout, so they
        // appear beneath it and a row's position is not its index in m_audits.
        m_rows->addWidget(row(audit));
        if (m_expanded == audit.id)
            m_rows->addWidget(details(audit));
    }
    m_empty->setVisible(m_audits.isEmpty());
    for (int i = 0; i < m_rows->count() && !focusedRow.isEmpty(); ++i) {
        QWidget *row = m_rows->itemAt(i)->widget();
        if (row && row->objectName() == focusedRow) {
            // Button names repeat from row to row, so the search is limited to the row found. If
            // nothing there has the name, the focus stays unset.
            if (auto *like = row->findChild<QWidget *>(focusedName))
                like->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

QWidget *SettingsAuditList::row(const SyncAudit &audit)
{
    auto *row = new QFrame;
    row->setObjectName(QStringLiteral("audit-%1").arg(audit.id));
    Style::setRole(row, QStringLiteral("audit-row"));
    auto *cells = new ReflowGrid(4, kRowGap, kRowGap);
    cells->setObjectName(QStringLiteral("audit-cells"));
    cells->setColumns({{kSummaryStretch, kSummaryMin},
                       {kChecksumStretch, kChecksumMin},
                       {0, kStatusWidth},
                       {0, 0}});
    cells->addReflow(Style::kReflowNarrow, 2);
    auto *rowColumn = new QVBoxLayout(row);
    rowColumn->addWidget(cells);
    // The outcome of 校验, under the row's buttons.
    QLabel *checkLine = makeLabel(QString(), QStringLiteral("alert success audit-check-result"));
    checkLine->setObjectName(QStringLiteral("audit-check-%1").arg(audit.id));
    checkLine->setWordWrap(true);
    // Takes no room in the row until there is an outcome to show.
    checkLine->hide();
    rowColumn->addWidget(checkLine);

    auto *summary = new QWidget;
    auto *summaryLines = new QVBoxLayout(summary);
    summaryLines->setContentsMargins(0, 0, 0, 0);
    summaryLines->setSpacing(4);
    const QString time = storedTimeText(audit.createdAt);
    // Filling all markers in one call matters: issue texts come from the server, and with chained
    // calls a "%3" within one would be taken for a marker.
    const QString meta = QStringLiteral("%1 — %2 · %3 期 · %4 bytes")
                             .arg(audit.lastIssue, audit.firstIssue, text(audit.recordCount),
                                  text(audit.responseBytes));
    summaryLines->addWidget(makeLabel(time, QStringLiteral("strong")));
    summaryLines->addWidget(makeLabel(meta, QStringLiteral("audit-meta")));
    cells->addWidget(summary);
    cells->addWidget(makeLabel(audit.sha256.left(kShownChecksum) + QStringLiteral("…"),
                               QStringLiteral("audit-checksum")));
    cells->addWidget(makeLabel(QStringLiteral("HTTP ") + text(audit.httpStatus),
                               QStringLiteral("audit-status")));

    const bool open = m_expanded == audit.id;
    const QString description = time + QStringLiteral(" · ") + meta;
    QPushButton *more = rowButton(open ? QStringLiteral("收起") : QStringLiteral("详情"),
                                  QStringLiteral("audit-details"), audit, description);
    QPushButton *check =
        rowButton(QStringLiteral("校验"), QStringLiteral("audit-check"), audit, description);
    QPushButton *save =
        rowButton(QStringLiteral("下载"), QStringLiteral("audit-download"), audit, description);
    auto *buttons = new QWidget;
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(kButtonGap);
    for (QPushButton *button : {more, check, save})
        buttonRow->addWidget(button);
    // In two columns the buttons' cell is wider than they are; they keep to its start.
    buttonRow->addStretch(1);
    cells->addContentWidget(buttons);

    // The handlers keep copies, since the audit passed in belongs to m_audits, which setAudits()
    // may replace.
    const qint64 id = audit.id;
    connect(more, &QPushButton::clicked, this, [this, id] { toggle(id); });
    // "this->" is needed because the local button named check hides the method.
    connect(check, &QPushButton::clicked, this, [this, audit] { this->check(audit); });
    // Brings back the outcome of an earlier check, as this row may replace one that already showed
    // it.
    if (m_checks.contains(audit.id))
        showCheck(checkLine, m_checks.value(audit.id));
    connect(save, &QPushButton::clicked, this, [this, audit] { Q_EMIT downloadRequested(audit); });
    return row;
}

QWidget *SettingsAuditList::details(const SyncAudit &audit)
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("audit-expanded"));
    Style::setRole(box, QStringLiteral("audit-details"));
    auto *column = new QVBoxLayout(box);
    column->setSpacing(8);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(kRowGap);
    grid->setVerticalSpacing(6);
    const QList<std::pair<QString, QString>> fields {
        {QStringLiteral("Endpoint"), audit.endpoint},
        {QStringLiteral("SHA-256"), audit.sha256},
        {QStringLiteral("Content-Type"),
         audit.contentType.isEmpty() ? QStringLiteral("-") : audit.contentType},
        {QStringLiteral("导入结果"), QStringLiteral("新增 %1 · 更新 %2 · 跳过 %3 · 冲突 %4")
                                         .arg(text(audit.inserted), text(audit.updated),
                                              text(audit.skipped), text(audit.conflicts))}};
    int line = 0;
    for (const auto &[name, value] : fields) {
        grid->addWidget(makeLabel(name, QStringLiteral("detail-name")), line, 0, Qt::AlignTop);
        QLabel *shown = makeLabel(value, QStringLiteral("detail-value"));
        shown->setWordWrap(true);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The line number moves on only here, so a name and its value share a line.
        grid->addWidget(shown, line++, 1);
    }
    // The values take all the spare width, which leaves long ones such as the checksum fewer lines
    // to wrap.
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    // The raw response, shown only when asked for: it may be a few megabytes.
    auto *rawToggle = new QPushButton(QStringLiteral("查看原始 JSON"));
    rawToggle->setObjectName(QStringLiteral("audit-raw-toggle"));
    rawToggle->setCheckable(true);
    Style::setRole(rawToggle, QStringLiteral("raw-toggle"));
    column->addWidget(rawToggle, 0, Qt::AlignLeft);
    auto *raw = new QPlainTextEdit;
    raw->setObjectName(QStringLiteral("audit-raw"));
    Style::setRole(raw, QStringLiteral("audit-raw"));
    raw->setReadOnly(true);
    raw->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    raw->setMaximumHeight(kRawMaxHeight);
    raw->setAccessibleName(QStringLiteral("原始 JSON"));
    raw->hide();
    column->addWidget(raw);
    // The handler keeps this value, so the box does not depend on the record once built.
    const QString rawJson = audit.rawJson;
    // The text is filled in at the first opening; later ones only show or hide it. With raw as the
    // context object the connection ends when the editor is destroyed. A rebuild creates a new
    // box, so the raw response is hidden again after it.
    connect(rawToggle, &QPushButton::toggled, raw, [raw, rawJson](bool shown) {
        if (shown && raw->document()->isEmpty())
            raw->setPlainText(rawJson);
        raw->setVisible(shown);
    });
    return box;
}
