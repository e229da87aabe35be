/*
 * Each setter stores the list before signalling, so listeners read the new one.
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
