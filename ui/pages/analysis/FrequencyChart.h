#pragma once

#include "core/analysis/DrawArea.h"
#include "ui/pages/analysis/AnalysisSample.h"

#include <QList>
#include <QWidget>

class FrequencyColumn;
class QHBoxLayout;

// The frequency chart: one column per number of the area, each with its count above a bar in the
// area's colour, the number and its omission below. Columns keep their widgets when the figures
// change, so a new sample only repaints. The chart is at least as wide as its omission lines need
// (its scroll area scrolls it sideways when the panel is narrower).
class FrequencyChart : public QWidget
{
    Q_OBJECT

public:
    explicit FrequencyChart(QWidget *parent = nullptr);

    void setColumns(const QList<ChartColumn> &columns, DrawArea area);
    QList<FrequencyColumn *> columnViews() const { return m_views; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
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

    // widestOmission: the largest omission of the chart, so that all columns write theirs alike.
    void setColumn(const ChartColumn &column, DrawArea area, int widestOmission);
    const ChartColumn &column() const { return m_column; }
    DrawArea area() const { return m_area; }

    // Where the bar is painted, inside the column.
    QRectF barRect() const;
    // "遗漏 {omission}", on one line
    QString omissionText() const;
    // Its size: the value labels' 9 px, or 8 px in columns too narrow for the chart's widest.
    int omissionPixelSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartColumn m_column;
    DrawArea m_area = DrawArea::Front;
    int m_widestOmission = 0;
};
