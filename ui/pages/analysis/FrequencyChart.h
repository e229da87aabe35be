#pragma once

#include "core/analysis/DrawArea.h"
#include "ui/pages/analysis/AnalysisSample.h"

#include <QList>
#include <QWidget>

class FrequencyColumn;
class QHBoxLayout;

// The frequency chart: one column per number of the area, each with its count above a bar in the
// area's colour, the number and its omission below. Columns keep their widgets when the figures
// change, so a new sample only repaints. The omissions are on one line ("遗漏 13") where every
// column has room for it apart from its neighbours', else on two ("遗漏" over "13"); the chart is
// at least as wide as two lines need (its scroll area scrolls it sideways when the panel is
// narrower).
class FrequencyChart : public QWidget
{
    Q_OBJECT

public:
    explicit FrequencyChart(QWidget *parent = nullptr);

    void setColumns(const QList<ChartColumn> &columns, DrawArea area);
    QList<FrequencyColumn *> columnViews() const { return m_views; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Clear space at least between the omission lines of two columns.
    static constexpr int kOmissionGap = 6;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void splitOmissions();

    QHBoxLayout *m_row;
    QList<FrequencyColumn *> m_views;
    int m_widestOmission = 0;
};

// One painted column of the chart. Its accessible name is the number's two-digit text, its
// description the count and the omission.
class FrequencyColumn : public QWidget
{
    Q_OBJECT

public:
    explicit FrequencyColumn(QWidget *parent = nullptr);

    void setColumn(const ChartColumn &column, DrawArea area);
    const ChartColumn &column() const { return m_column; }
    DrawArea area() const { return m_area; }

    // Where the bar is painted, inside the column.
    QRectF barRect() const;
    // "遗漏 {omission}", as read
    QString omissionText() const;
    // As painted: that text, or "遗漏" and the number on two lines.
    QStringList omissionLines() const;
    void setOmissionSplit(bool split);
    // Where each line is painted (as wide as its text), inside the column.
    QList<QRectF> omissionRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartColumn m_column;
    DrawArea m_area = DrawArea::Front;
    bool m_split = false;
};
