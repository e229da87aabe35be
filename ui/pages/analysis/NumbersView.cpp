/*
 * Shows how often each number of an area was drawn, as a chart and as a table under it. The
 * constructor builds both panels empty; showSample then computes one list of rows and feeds it to
 * the sample label, the chart and the table model, so the three agree. The table's badge column
 * reads the area from the view, not from the row, which makes the order inside showSample matter.
 */
#include "ui/pages/analysis/NumbersView.h"

#include "ui/models/RecordTableModel.h"
#include "ui/pages/analysis/AnalysisSample.h"
#include "ui/pages/analysis/AnalysisTexts.h"
#include "ui/pages/analysis/FrequencyChart.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/RecordTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kLegendBelow = 20;
constexpr int kSwatchGap = 6;

QWidget *legendSwatch()
{
    auto *swatch = new QLabel;
    Style::setRole(swatch, QStringLiteral("legend-swatch"));
    return swatch;
}

} // namespace

NumbersView::NumbersView(QWidget *parent)
    : AnalysisView(parent)
    , m_sampleSize(makeLabel({}, QStringLiteral("chart-legend")))
    , m_chart(new FrequencyChart)
{
    setObjectName(QStringLiteral("numbers"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Style::kSectionGap);

    QFrame *chartPanel = makePanel();
    chartPanel->setObjectName(QStringLiteral("frequency-panel"));
    QVBoxLayout *chartColumn = panelLayout(chartPanel);
    auto *legend = new QHBoxLayout;
    legend->setSpacing(kSwatchGap);
    legend->addWidget(legendSwatch(), 0, Qt::AlignVCenter);
    legend->addWidget(makeLabel(QStringLiteral("出现次数"), QStringLiteral("chart-legend")));
    legend->addStretch(1);
    m_sampleSize->setObjectName(QStringLiteral("sample-size"));
    legend->addWidget(m_sampleSize);
    chartColumn->addLayout(legend);
    chartColumn->addSpacing(kLegendBelow);
    // The chart keeps its least width; a narrower panel scrolls it sideways.
    auto *scroll = new QScrollArea;
    // Kept as a member because its accessible name has to be renewed with each sample.
    m_chartScroll = scroll;
    scroll->setObjectName(QStringLiteral("frequency-scroll"));
    // A Tab stop of its own (the arrow keys scroll the chart), read as the chart.
    scroll->setAccessibleName(m_chart->accessibleName());
    scroll->setAccessibleDescription(QStringLiteral("每个号码的出现次数和当前遗漏"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the chart grow with a wide panel, while its minimum size hint stops it from shrinking
    // and brings up the sideways scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the chart, which was created without a parent.
    scroll->setWidget(m_chart);
    // Room for the sideways scroll bar below the chart, which it would otherwise cover.
    scroll->setFixedHeight(m_chart->minimumSizeHint().height() +
                           scroll->horizontalScrollBar()->sizeHint().height());
    Style::setRole(scroll, QStringLiteral("chart-scroll"));
    chartColumn->addWidget(scroll);
    column->addWidget(chartPanel);

    QList<TableColumn<NumberStat>> columns {
        {QStringLiteral("号码"), CellKind::Badges,
         [this](const NumberStat &s) {
             // Puts the number into the front or the back list of the cell, depending on the area
             // shown. The row itself doesn't say which area it belongs to, hence the captured
             // view; the model is the view's child, so the pointer stays valid for it.
             return QVariant::fromValue(m_area == DrawArea::Front ? BallCell {{s.number}, {}}
                                                                  : BallCell {{}, {s.number}});
         }},
        {QStringLiteral("出现次数"), CellKind::Text,
         [](const NumberStat &s) {
             return s.count;
         }},
        {QStringLiteral("频率"), CellKind::Text,
         [](const NumberStat &s) {
             return frequencyText(s);
         }},
        {QStringLiteral("当前遗漏"), CellKind::Text,
         [](const NumberStat &s) {
             return s.omission;
         }},
        {QStringLiteral("区间最大遗漏"), CellKind::Text,
         [](const NumberStat &s) {
             return s.maxOmission;
         }},
    };
    m_model = new RecordTableModel<NumberStat>(columns, this);
    QFrame *tablePanel = makePanel();
    tablePanel->setObjectName(QStringLiteral("frequency-table-panel"));
    m_table = new RecordTable;
    m_table->setObjectName(QStringLiteral("frequency-table"));
    m_table->setAccessibleName(QStringLiteral("号码频率"));
    m_table->setModel(m_model);
    m_table->scrollWithinWindow();
    panelLayout(tablePanel)->addWidget(m_table);
    column->addWidget(tablePanel);
}

void NumbersView::showSample(const QList<Draw> &sample, DrawArea area)
{
    // Set before the model gets its records, because the badge column reads it; otherwise back
    // numbers could appear as front ones.
    m_area = area;
    const QList<NumberStat> rows = numberStats(sample, area);
    m_sampleSize->setText(sampleText(sample.size()));
    m_chart->setColumns(frequencyChart(rows), area);
    // The name was copied, not bound, so it is copied again after setColumns has renamed the chart
    // for the area.
    m_chartScroll->setAccessibleName(m_chart->accessibleName());
    m_model->setRecords(rows);
}
