#pragma once

#include "core/store/StoreRecords.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class QVBoxLayout;

// The audit records of official synchronisation, one row each: time, issues, size, the start of
// the checksum, the HTTP status and the buttons 详情 / 收起, 校验 and 下载. At most one record
// shows its details, with the raw response in a block that opens on demand. A check's outcome
// shows in its row, where it was asked for, as well as on the section's notice line.
class SettingsAuditList : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsAuditList(QWidget *parent = nullptr);

    // The open record stays open when it is still listed.
    void setAudits(const QList<SyncAudit> &audits);
    std::optional<qint64> expandedId() const { return m_expanded; }

    // Whether a record's raw response still has its checksum.
    static bool checkPasses(const SyncAudit &audit);
    // "official-dlt-{firstIssue}.json", or "official-dlt-{id}.json" without a first issue.
    static QString rawFileName(const SyncAudit &audit);

Q_SIGNALS:
    void checked(const QString &notice);
    void downloadRequested(const SyncAudit &audit);

private:
    void rebuild();
    void toggle(qint64 id);
    void check(const SyncAudit &audit);
    QWidget *shownRow(qint64 id) const;
    QWidget *row(const SyncAudit &audit);
    QWidget *details(const SyncAudit &audit);

    QList<SyncAudit> m_audits;
    std::optional<qint64> m_expanded;
    QHash<qint64, bool> m_checks; // the outcome of each record checked, by id
    QVBoxLayout *m_rows;
    QWidget *m_empty;
};
