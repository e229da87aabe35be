#pragma once

#include "core/analysis/ShapeStats.h"
#include "ui/pages/analysis/AnalysisView.h"

class DistributionCard;
class MetricCard;
class RecordTable;
template<typename Record>
class RecordTableModel;

// The shapes of the sample's draws: six tiles, six distributions and the 30 most recent shapes.
// The area plays no part.
class StructureView : public AnalysisView
{
    Q_OBJECT

public:
    explicit StructureView(QWidget *parent = nullptr);

    void showSample(const QList<Draw> &sample, DrawArea area) override;

    const QList<MetricCard *> &tiles() const { return m_tiles; }
    const QList<DistributionCard *> &distributions() const { return m_distributions; }
    RecordTable *recentTable() const { return m_recent; }

private:
    QList<MetricCard *> m_tiles;
    QList<DistributionCard *> m_distributions;
    RecordTableModel<DrawShape> *m_model;
    RecordTable *m_recent;
};
