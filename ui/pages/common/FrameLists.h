#pragma once

#include "core/rules/Draw.h"
#include "core/store/StoreRecords.h"

#include <QList>
#include <QObject>
#include <QString>

// The lists the frame owns and every page reads: all stored draws in canonical order (newest
// first), all plans (newest first) and the storage mode. Pages never change them; a shown page
// that keeps state of its own listens for the change signals and takes the new lists in place.
class FrameLists : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const QList<Draw> &draws() const { return m_draws; }
    const QList<Plan> &plans() const { return m_plans; }
    const QString &storageMode() const { return m_storageMode; }

    void setDraws(const QList<Draw> &draws);
    void setPlans(const QList<Plan> &plans);
    void setStorageMode(const QString &mode) { m_storageMode = mode; }
    // Another program changed the database: the lists are being reloaded, and a page showing
    // stored data of its own (the import log) loads it again.
    void announceChangedElsewhere() { Q_EMIT changedElsewhere(); }

Q_SIGNALS:
    void drawsChanged();
    void plansChanged();
    void changedElsewhere();

private:
    QList<Draw> m_draws;
    QList<Plan> m_plans;
    QString m_storageMode;
};
