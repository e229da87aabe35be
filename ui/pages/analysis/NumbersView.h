/*
 * Declares the view that turns a sample into per-number figures and keeps pointers to the widgets
 * it refills.
 */
#pragma once

#include "core/analysis/NumberStats.h"
#include "ui/pages/analysis/AnalysisView.h"

class FrequencyChart;
class QLabel;
class QScrollArea;
class RecordTable;
template<typename Record>
class RecordTableModel;

// Frequency and omission of every number of the area: the chart, then the table.
class NumbersView : public AnalysisView
{
    Q_OBJECT

public:
    explicit NumbersView(QWidget *parent = nullptr);

    void showSample(const QList<Draw> &sample, DrawArea area) override;

    FrequencyChart *chart() const { return m_chart; }
    RecordTable *table() const { return m_table; }

private:
    // Area of the rows now in the model; the table's number column reads it to choose the badge
    // kind.
    DrawArea m_area = DrawArea::Front;
    QLabel *m_sampleSize;
    FrequencyChart *m_chart;
    QScrollArea *m_chartScroll;
    RecordTableModel<NumberStat> *m_model;
    RecordTable *m_table;
};
