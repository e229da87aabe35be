#pragma once

#include "core/data/StoreRecords.h"

#include <QList>
#include <QWidget>

#include <optional>

class QVBoxLayout;

// The audit records of official synchronisation, one row each: time, issues, size, the start of
// the checksum, the HTTP status and the buttons 详情 / 收起, 校验 and 下载. At most one record
// shows its details, with the raw response in a block that opens on demand.
class SettingsAuditList : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsAuditList(QWidget *parent = nullptr);

    // The open record stays open when it is still listed.
    void setAudits(const QList<SyncAudit> &audits);
    std::optional<qint64> expandedId() const { return m_expanded; }

    // The notice for a record's check: whether its raw response still has its checksum.
    static QString checkText(const SyncAudit &audit);
    // "official-dlt-{firstIssue}.json", or "official-dlt-{id}.json" without a first issue.
    static QString rawFileName(const SyncAudit &audit);

Q_SIGNALS:
    void checked(const QString &notice);
    void downloadRequested(const SyncAudit &audit);

private:
    void rebuild();
    void toggle(qint64 id);
    QWidget *row(const SyncAudit &audit);
    QWidget *details(const SyncAudit &audit);

    QList<SyncAudit> m_audits;
    std::optional<qint64> m_expanded;
    QVBoxLayout *m_rows;
    QWidget *m_empty;
};
