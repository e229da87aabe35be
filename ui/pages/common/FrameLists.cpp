/*
 * Each setter stores its lists before emitting its signal, so a slot that calls the getters
 * already reads the new ones.
 */
#include "ui/pages/common/FrameLists.h"

void FrameLists::setDraws(const QList<Draw> &draws)
{
    m_draws = draws;
    Q_EMIT drawsChanged();
}

void FrameLists::setPlans(const QList<Plan> &plans)
{
    m_plans = plans;
    Q_EMIT plansChanged();
}

void FrameLists::setLogs(const QList<ImportLog> &importLogs, const QList<SyncAudit> &syncAudits)
{
    m_importLogs = importLogs;
    m_syncAudits = syncAudits;
    Q_EMIT logsChanged();
}
