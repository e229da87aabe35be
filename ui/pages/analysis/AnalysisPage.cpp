/*
 * Shows one statistics view at a time over a chosen number of draws. The constructor builds the
 * views from analysisViews() and keeps them in m_views in the same order, so one index picks the
 * switch button, the entry and the widget. A change of view, area, window size or draw list ends
 * in showCurrent(), which takes a new sample and hands it to the current view alone.
 */
#include "ui/pages/analysis/AnalysisPage.h"

#include "ui/pages/analysis/AnalysisSample.h"
#include "ui/pages/analysis/AnalysisView.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kToolbarBelow = 15;
constexpr int kLabelGap = 8;

// One button per entry, in the order of analysisViews(); setView() relies on this when it uses the
// button's index.
SegmentedSwitch *viewSwitch()
{
    QStringList captions;
    for (const AnalysisViewEntry &entry : analysisViews())
        captions.append(entry.caption);
    auto *views = new SegmentedSwitch(captions);
    views->setObjectName(QStringLiteral("analysis-views"));
    views->setAccessibleName(QStringLiteral("视图"));
    for (int i = 0; i < views->count(); ++i)
        views->button(i)->setObjectName(QStringLiteral("analysis-view-") + analysisViews()[i].name);
    return views;
}

} // namespace

AnalysisPage::AnalysisPage(const PageContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_viewSwitch(viewSwitch())
{

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makePageHeading(
        QStringLiteral("ANALYSIS"), QStringLiteral("统计分析"),
        QStringLiteral("从号码频率和开奖结构两个角度查看指定历史窗口。"), m_viewSwitch));
    column->addSpacing(Style::kHeadingGap);
    // Creates m_areaSwitch, m_note and m_sample, so it must run before the connections and
    // setView() below.
    column->addWidget(buildToolbar());
    column->addSpacing(kToolbarBelow);
    // Every view is built now, hidden, and computed only when it is shown.
    for (const AnalysisViewEntry &entry : analysisViews()) {
        AnalysisView *view = entry.create(context);
        view->hide();
        column->addWidget(view);
        m_views.append(view);
    }
    column->addStretch(1);

    // Connected only now that the toolbar and views exist: choosing the default window in
    // buildToolbar() changes the combo box's index, and showCurrent() would then find m_views
    // empty.
    connect(m_viewSwitch, &SegmentedSwitch::currentChanged, this, &AnalysisPage::setView);
    connect(m_areaSwitch, &SegmentedSwitch::currentChanged, this,
            [this](int index) { setArea(index == 0 ? DrawArea::Front : DrawArea::Back); });
    connect(m_sample, &QComboBox::currentIndexChanged, this, &AnalysisPage::showCurrent);
    connect(&context.lists, &FrameLists::drawsChanged, this, &AnalysisPage::showCurrent);
    // Brings the switches, note and views into their first state and computes the first view.
    setView(0);
}

QWidget *AnalysisPage::buildToolbar()
{
    QFrame *bar = makeToolbar();
    bar->setObjectName(QStringLiteral("analysis-toolbar"));
    QHBoxLayout *row = toolbarLayout(bar);

    m_areaSwitch =
        new SegmentedSwitch({QStringLiteral("前区 01—35"), QStringLiteral("后区 01—12")});
    m_areaSwitch->setObjectName(QStringLiteral("analysis-areas"));
    m_areaSwitch->setAccessibleName(QStringLiteral("号码区"));
    m_areaSwitch->button(0)->setObjectName(QStringLiteral("analysis-area-front"));
    m_areaSwitch->button(1)->setObjectName(QStringLiteral("analysis-area-back"));
    row->addWidget(m_areaSwitch);
    m_note = makeLabel({}, QStringLiteral("toolbar-note"));
    m_note->setObjectName(QStringLiteral("analysis-note"));
    row->addWidget(m_note);
    row->addStretch(1);

    auto *label = makeLabel(QStringLiteral("统计窗口"), QStringLiteral("field-label"));
    m_sample = new QComboBox;
    m_sample->setObjectName(QStringLiteral("analysis-sample"));
    m_sample->setAccessibleName(label->text());
    label->setBuddy(m_sample);
    for (const SampleOption &option : sampleOptions()) {
        // The size travels as the item's data, where sampleSize() reads it, so captions can be
        // reworded freely.
        m_sample->addItem(option.caption, option.size);
        // The item just added is the last one. If no option has the default size, the combo box
        // stays on its first item.
        if (option.size == kDefaultSampleSize)
            m_sample->setCurrentIndex(m_sample->count() - 1);
    }
    auto *field = new QHBoxLayout;
    field->setSpacing(kLabelGap);
    field->addWidget(label);
    field->addWidget(m_sample);
    row->addLayout(field);
    return bar;
}

int AnalysisPage::sampleSize() const
{
    return m_sample->currentData().toInt();
}

void AnalysisPage::setView(int index)
{
    const AnalysisViewEntry &entry = analysisViews().at(index);
    m_view = index;
    m_viewSwitch->setCurrentIndex(index);
    m_areaSwitch->setVisible(entry.usesArea);
    m_note->setText(entry.note);
    // The note stands in for the area switch: exactly one of them is visible.
    m_note->setVisible(!entry.usesArea);
    // The others hidden first: shown beside the one still shown, a view would be squeezed to
    // fit, laid out for nothing.
    for (qsizetype i = 0; i < m_views.size(); ++i) {
        if (i != index)
            m_views[i]->hide();
    }
    m_views[index]->show();
    showCurrent();
}

// The area outlasts a change of view, as showCurrent() passes it along whichever view is shown.
void AnalysisPage::setArea(DrawArea area)
{
    m_area = area;
    showCurrent();
}

void AnalysisPage::showCurrent()
{
    // The draws are read anew on each call, so a view that was hidden while they changed is up to
    // date once shown.
    m_views[m_view]->showSample(analysisSample(m_context.lists.draws(), sampleSize()), m_area);
}
