#pragma once

#include "core/analysis/ShapeStats.h"
#include "ui/pages/analysis/AnalysisTexts.h"

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A horizontal bar on its track, filled to a share of its length.
class DistributionBar : public QWidget
{
    Q_OBJECT

public:
    explicit DistributionBar(BarTone tone, QWidget *parent = nullptr);

    void setPercent(double percent);
    double percent() const { return m_percent; }
    BarTone tone() const { return m_tone; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BarTone m_tone;
    double m_percent = 0;
};

// One distribution of the structure view: a Latin caption over a title, then one row per
// distribution row with its label, its bar against the card's largest count and
// "{count}期 · {percentage}%".
class DistributionCard : public QWidget
{
    Q_OBJECT

public:
    // suffix follows every row label ("个", "种", or nothing).
    DistributionCard(const QString &caption, const QString &title, BarTone tone,
                     const QString &suffix = {}, QWidget *parent = nullptr);

    void setRows(const QList<DistributionRow> &rows);

    struct RowView
    {
        QLabel *label;
        DistributionBar *bar;
        QLabel *value;
    };
    const QList<RowView> &rowViews() const { return m_rows; }

    // "{count}期 · {percentage, one decimal}%"
    static QString valueText(const DistributionRow &row);

private:
    BarTone m_tone;
    QString m_suffix;
    QVBoxLayout *m_column;
    QList<RowView> m_rows;
};
