#pragma once

#include "core/rules/Draw.h"
#include "core/store/StoreRecords.h"

#include <QList>
#include <QObject>
#include <QString>

// The lists the frame owns and every page reads: all stored draws in canonical order (newest
// first), all plans (newest first) and the storage mode; and, while a page that shows them is
// shown, the newest import log entries and synchronisation audits. Pages never change them; a
// shown page that keeps state of its own listens for the change signals and takes the new lists
// in place.
class FrameLists : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const QList<Draw> &draws() const { return m_draws; }
    const QList<Plan> &plans() const { return m_plans; }
    const QString &storageMode() const { return m_storageMode; }
    const QList<ImportLog> &importLogs() const { return m_importLogs; }
    const QList<SyncAudit> &syncAudits() const { return m_syncAudits; }

    void setDraws(const QList<Draw> &draws);
    void setPlans(const QList<Plan> &plans);
    void setStorageMode(const QString &mode) { m_storageMode = mode; }
    void setLogs(const QList<ImportLog> &importLogs, const QList<SyncAudit> &syncAudits);

Q_SIGNALS:
    void drawsChanged();
    void plansChanged();
    void logsChanged();

private:
    QList<Draw> m_draws;
    QList<Plan> m_plans;
    QString m_storageMode;
    QList<ImportLog> m_importLogs;
    QList<SyncAudit> m_syncAudits;
};
