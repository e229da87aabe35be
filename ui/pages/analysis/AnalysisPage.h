#pragma once

#include "core/analysis/DrawArea.h"
#include "ui/pages/common/PageContext.h"

#include <QList>
#include <QWidget>

class AnalysisView;
class QComboBox;
class QLabel;
class SegmentedSwitch;

// The statistics page ("统计分析"): the chosen view (number frequencies or draw shapes) over a
// sample of the newest stored draws. It only reads; view, area and sample start from their
// defaults on every visit, and only the view shown is computed.
class AnalysisPage : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisPage(const PageContext &context, QWidget *parent = nullptr);

    int currentView() const { return m_view; }
    DrawArea area() const { return m_area; }
    int sampleSize() const;
    AnalysisView *view(int index) const { return m_views.value(index); }

private:
    QWidget *buildToolbar();
    void setView(int index);
    void setArea(DrawArea area);
    // Computes the shown view over the current sample.
    void showCurrent();

    const PageContext &m_context;
    int m_view = 0;
    DrawArea m_area = DrawArea::Front;
    SegmentedSwitch *m_viewSwitch;
    SegmentedSwitch *m_areaSwitch = nullptr;
    QLabel *m_note = nullptr;
    QComboBox *m_sample = nullptr;
    QList<AnalysisView *> m_views;
};
