/*
 * Shows the trend chart with its option buttons and exports it as a PNG. A new sample goes through
 * showSample to setChart, which also decides which controls are usable; the option buttons go
 * through applyOptions and leave the chart data alone. An export checks the size, asks for a path
 * and renders the picture on the interface thread, then encodes and writes it on another. The
 * success line belongs to the chart it was exported from, so a new chart or a new export hides it.
 */
#include "ui/pages/analysis/TrendView.h"

#include "core/UserError.h"
#include "shell/FileSaving.h"
#include "ui/pages/analysis/TrendImage.h"
#include "ui/pages/analysis/trend/TrendGrid.h"
#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QBuffer>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kControlGap = 8;
constexpr int kAlertGap = 12;

QPushButton *toggle(const QString &caption, const QString &name, bool checked)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setChecked(checked);
    Style::setRole(button, QStringLiteral("chip"));
    return button;
}

// Encodes the image and writes it off the interface thread: a tall chart takes a while.
QFuture<void> writePng(const QImage &image, const QString &path)
{
    // Captures copies, since the caller's image and path may be gone before the work runs; copying
    // a QImage only shares its pixels.
    return runOffThread([image, path] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Encoding goes to memory first, so a failure here throws before the chosen file is
        // touched.
        if (!image.save(&buffer, "PNG"))
            throw UserError(QStringLiteral("无法生成走势图图片。"));
        writeChosenFile(path, bytes);
    });
}

} // namespace

TrendView::TrendView(const PageContext &context, QWidget *parent)
    : AnalysisView(parent)
    , m_context(context)
    , m_grid(new TrendGrid)
    , m_omission(toggle(QStringLiteral("显示遗漏"), QStringLiteral("trend-omission"), true))
    , m_layered(toggle(QStringLiteral("遗漏分层"), QStringLiteral("trend-layered"), false))
    , m_lines(toggle(QStringLiteral("折线"), QStringLiteral("trend-lines"), true))
    , m_newestFirst(toggle(QStringLiteral("最新在上"), QStringLiteral("trend-newest-first"), false))
    , m_export(new QPushButton(QStringLiteral("导出图片")))
    , m_error(makeLabel(QString(), QStringLiteral("alert error")))
    , m_saved(makeLabel(QString(), QStringLiteral("alert success")))
{
    setObjectName(QStringLiteral("trend"));
    m_export->setObjectName(QStringLiteral("trend-export"));
    Style::setRole(m_export, QStringLiteral("ghost"));
    m_error->setObjectName(QStringLiteral("trend-error"));
    m_saved->setObjectName(QStringLiteral("trend-saved"));
    for (QLabel *line : {m_error, m_saved}) {
        line->setWordWrap(true);
        line->hide();
    }
    // Has to exist before setChart runs at the end of the constructor, which asks it whether an
    // export is busy.
    m_exportAction =
        new PageAction(m_export, QStringLiteral("正在导出…"), errorLine(m_error), this);

    auto *controls = new QWidget;
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kControlGap);
    for (QPushButton *button : {m_omission, m_layered, m_lines, m_newestFirst}) {
        row->addWidget(button);
        // Connected after toggle() has set the initial state, so those first changes reach no
        // slot; the constructor calls applyOptions itself for that reason.
        connect(button, &QPushButton::toggled, this, &TrendView::applyOptions);
    }
    row->addSpacing(kControlGap);
    row->addWidget(m_export);
    connect(m_export, &QPushButton::clicked, this, &TrendView::exportImage);

    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("trend-panel"));
    QVBoxLayout *column = panelLayout(panel);
    column->addWidget(
        makePanelTitle(QStringLiteral("TREND CHART"), QStringLiteral("基本走势图"), controls));
    // Aligned left so that the layout keeps the grid at its own width instead of stretching it
    // across the panel.
    column->addWidget(m_grid, 0, Qt::AlignLeft);
    m_empty = makeEmptyState(QStringLiteral("▦"), QStringLiteral("暂无开奖数据"),
                             QStringLiteral("导入或同步开奖数据后即可查看走势图。"));
    m_empty->setObjectName(QStringLiteral("trend-empty"));
    column->addWidget(m_empty);
    column->addSpacing(kAlertGap);
    column->addWidget(m_error);
    column->addWidget(m_saved);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addStretch(1);
    applyOptions();
    // Starts with an empty chart, so the empty state shows and the controls are disabled until the
    // first sample arrives.
    setChart(trendChart({}, DrawArea::Front, 0), DrawArea::Front);
}

int TrendView::maxExportRows() const
{
    // The title band is part of the exported picture, so its 64 px are taken off the height limit
    // before rows are counted.
    return m_grid->rowsWithin(kMaxImageHeight - kTrendTitleHeight);
}

void TrendView::showSample(const QList<Draw> &sample, DrawArea area)
{
    // The sample is the newest draws of the stored list, so its length is the window.
    setChart(trendChart(m_context.lists.draws(), area, int(sample.size())), area);
}

void TrendView::setChart(const TrendChart &chart, DrawArea area)
{
    m_grid->setChart(chart, area);
    const bool empty = chart.rows.isEmpty();
    m_grid->setVisible(!empty);
    m_empty->setVisible(empty);
    for (QPushButton *button : {m_omission, m_layered, m_newestFirst})
        button->setEnabled(!empty);
    // Lines are offered for the back area only. Disabling the button leaves it checked or
    // unchecked as it was, so the choice is still there on return to the back area.
    m_lines->setEnabled(!empty && area == DrawArea::Back);
    m_lines->setToolTip(area == DrawArea::Back ? QString()
                                               : QStringLiteral("折线只用于后区走势图"));
    // A sample may change while an export is running; without the busy check this would enable the
    // button again in the middle of it.
    m_export->setEnabled(!empty && !m_exportAction->isBusy());
    m_saved->hide();
}

void TrendView::applyOptions()
{
    m_grid->setOptions({.showOmission = m_omission->isChecked(),
                        .layered = m_layered->isChecked(),
                        .lines = m_lines->isChecked(),
                        .newestFirst = m_newestFirst->isChecked()});
}

void TrendView::exportImage()
{
    // Clears the outcome of the previous export, so that an old message can't be taken for the
    // result of this one.
    m_exportAction->setError(QString());
    m_saved->hide();
    const int rows = m_grid->rowCount();
    // Checked before the dialog opens, so nobody picks a file name for a picture that is then
    // refused.
    if (rows > maxExportRows()) {
        m_exportAction->setError(
            QStringLiteral("图片过大：最多可导出 %1 期，请选择较小的统计窗口。")
                .arg(maxExportRows()));
        return;
    }
    const QString area =
        m_grid->area() == DrawArea::Front ? QStringLiteral("前区") : QStringLiteral("后区");
    // Suggests a name made of area and row count, such as "大乐透走势图-前区-100期.png". Without a chosen
    // path the export ends with no message.
    const std::optional<QString> path = m_context.shell.chooseSavePath(
        QStringLiteral("大乐透走势图-%1-%2期.png").arg(area).arg(rows),
        QStringLiteral("PNG 图片 (*.png)"));
    if (!path)
        return;
    const TrendImageTitle title =
        trendImageTitle(m_grid->area(), m_grid->chart(), m_context.lists.draws().size());
    // Rendered here because the grid is a widget and belongs to the interface thread; only the
    // finished image is handed to the worker.
    const QImage image = titledTrendImage(m_grid->renderImage(), title, m_grid->font());
    // The callback holds its own copy of the path, as the local one is gone by the time the export
    // finishes.
    m_exportAction->run(writePng(image, *path), [this, target = *path] {
        m_saved->setText(QStringLiteral("走势图已导出：") + QDir::toNativeSeparators(target));
        m_saved->show();
    });
}
