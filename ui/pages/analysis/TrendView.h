#pragma once

#include "core/analysis/TrendChart.h"
#include "ui/pages/analysis/AnalysisView.h"
#include "ui/pages/common/PageContext.h"

class PageAction;
class QLabel;
class QPushButton;
class TrendGrid;

// The trend chart of the Analysis page: its toggles, the grid, the export of the whole grid under
// its title as a PNG image through the save dialog, and the empty state when there are no draws.
class TrendView : public AnalysisView
{
    Q_OBJECT

public:
    explicit TrendView(const PageContext &context, QWidget *parent = nullptr);

    // The sample's draws are the rows; their omissions run on from the oldest stored draw.
    void showSample(const QList<Draw> &sample, DrawArea area) override;
    void setChart(const TrendChart &chart, DrawArea area);
    TrendGrid *grid() const { return m_grid; }

    // An image taller than this is refused: many viewers and editors open nothing larger.
    static constexpr int kMaxImageHeight = 32767;
    // The most rows an exported image holds.
    int maxExportRows() const;

private:
    void applyOptions();
    void exportImage();

    const PageContext &m_context;
    TrendGrid *m_grid;
    QWidget *m_empty;
    QPushButton *m_omission;
    QPushButton *m_layered;
    QPushButton *m_lines;
    QPushButton *m_newestFirst;
    QPushButton *m_export;
    QLabel *m_error;
    QLabel *m_saved;
    PageAction *m_exportAction;
};
