/*
 * Shows the shape statistics of a sample as tiles, distribution cards and a table of recent draws.
 * The constructor creates all widgets once from shapeTiles and distributionSpecs, and showSample
 * later replaces just their contents. The two share no key but the position: the widget at an
 * index in m_tiles or m_distributions belongs to the entry at that index, so both lists must keep
 * their order and length between calls.
 */
#include "ui/pages/analysis/StructureView.h"

#include "ui/models/RecordTableModel.h"
#include "ui/pages/analysis/AnalysisTexts.h"
#include "ui/pages/analysis/DistributionCard.h"
#include "ui/style/Style.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/RecordTable.h"
#include "ui/widgets/ReflowGrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Six tiles in five columns put the last one on a second row; the three columns of the reflow make
// two full rows.
constexpr int kTileColumns = 5;
constexpr int kTileGap = 13;
constexpr int kTilesBelow = 16;
constexpr int kTileColumnsWide = 3;
constexpr int kDistributionColumns = 3;
constexpr int kDistributionGap = 16;

// A free function whose cell functions capture nothing, so it can run in the constructor's
// initialiser list before the view's other members are set.
QList<TableColumn<DrawShape>> shapeColumns()
{
    using S = const DrawShape &;
    return {
        {QStringLiteral("期号"), CellKind::Strong,
         [](S s) {
             return s.issue;
         }},
        {QStringLiteral("日期"), CellKind::Text,
         [](S s) {
             return s.date;
         }},
        {QStringLiteral("前区和值"), CellKind::Text,
         [](S s) {
             return s.frontSum;
         }},
        {QStringLiteral("跨度"), CellKind::Text,
         [](S s) {
             return s.frontSpan;
         }},
        {QStringLiteral("奇偶比"), CellKind::Text,
         [](S s) {
             // The odd count comes first and the rest of the five follows: three odd numbers read
             // "3:2".
             return splitText(s.frontOdd);
         }},
        {QStringLiteral("大小比"), CellKind::Text,
         [](S s) {
             // Written like the odd/even split, so one big number reads "1:4".
             return splitText(s.frontBig);
         }},
        {QStringLiteral("三区比"), CellKind::Text,
         [](S s) {
             return zonesText(s);
         }},
        {QStringLiteral("连号对"), CellKind::Text,
         [](S s) {
             return s.consecutivePairs;
         }},
        {QStringLiteral("重号数"), CellKind::Text,
         [](S s) {
             return s.repeatedFront;
         }},
        {QStringLiteral("邻号数"), CellKind::Text,
         [](S s) {
             return s.frontNeighbor;
         }},
        {QStringLiteral("质数数"), CellKind::Text,
         [](S s) {
             return s.frontPrime;
         }},
        {QStringLiteral("不同尾数"), CellKind::Text,
         [](S s) {
             return s.frontUniqueTails;
         }},
        {QStringLiteral("后区和值"), CellKind::Text,
         [](S s) {
             return s.backSum;
         }},
    };
}

} // namespace

StructureView::StructureView(QWidget *parent)
    : AnalysisView(parent)
    , m_model(new RecordTableModel<DrawShape>(shapeColumns(), this))
    , m_recent(new RecordTable)
{
    setObjectName(QStringLiteral("structure"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *tiles = new ReflowGrid(kTileColumns, kTileGap, kTileGap);
    tiles->setObjectName(QStringLiteral("shape-tiles"));
    tiles->addReflow(Style::kReflowWide, kTileColumnsWide);
    // An empty summary is enough here: it supplies the captions, which stay, and first values and
    // hints, which showSample overwrites.
    for (const ShapeTile &tile : shapeTiles({})) {
        auto *card = new MetricCard(tile.caption, tile.value, tile.hint);
        tiles->addWidget(card);
        // Appended in the order of shapeTiles, since showSample finds the card by index.
        m_tiles.append(card);
    }
    column->addWidget(tiles);
    column->addSpacing(kTilesBelow);

    auto *distributions = new ReflowGrid(kDistributionColumns, kDistributionGap, kDistributionGap);
    distributions->setObjectName(QStringLiteral("distributions"));
    distributions->addReflow(Style::kReflowWide, 1);
    for (const DistributionSpec &spec : distributionSpecs()) {
        // Caption, title, tone and suffix are fixed for the card's life; the rows arrive with the
        // first sample.
        auto *card = new DistributionCard(spec.caption, spec.title, spec.tone, spec.suffix);
        card->setObjectName(spec.name);
        distributions->addWidget(card);
        // Same order as distributionSpecs, for the lookup by index in showSample.
        m_distributions.append(card);
    }
    column->addWidget(distributions);
    column->addSpacing(Style::kSectionGap);

    QFrame *recent = makePanel();
    recent->setObjectName(QStringLiteral("recent-shapes"));
    QVBoxLayout *recentColumn = panelLayout(recent);
    recentColumn->addWidget(makePanelTitle(
        QStringLiteral("RECENT SHAPES"), QStringLiteral("最近30期结构明细"),
        makeLabel(QStringLiteral("三区：01—12 / 13—24 / 25—35"), QStringLiteral("timestamp"))));
    m_recent->setObjectName(QStringLiteral("recent-shapes-table"));
    m_recent->setAccessibleName(QStringLiteral("最近30期结构明细"));
    m_recent->setModel(m_model);
    m_recent->scrollWithinWindow();
    recentColumn->addWidget(m_recent);
    column->addWidget(recent);
}

// The area has no name because nothing here reads it: switching it would give the same figures.
void StructureView::showSample(const QList<Draw> &sample, DrawArea)
{
    // Computed once per call, so tiles, cards and table describe the same draws.
    const ShapeSummary summary = shapeStats(sample);
    const QList<ShapeTile> tiles = shapeTiles(summary);
    // Runs over the new texts and indexes the cards without a check, so shapeTiles must return as
    // many tiles for a filled summary as for the empty one in the constructor.
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        m_tiles[i]->setValue(tiles[i].value);
        m_tiles[i]->setHint(tiles[i].hint);
    }
    const QList<DistributionSpec> &specs = distributionSpecs();
    // The spec holds a pointer to a member of ShapeSummary, which picks the card's list out of
    // this summary. A new distribution therefore needs a new spec and no change here.
    for (qsizetype i = 0; i < specs.size(); ++i)
        m_distributions[i]->setRows(summary.*(specs[i].rows));
    // Passed on uncut: how many shapes the table lists is decided in shapeStats, while the panel's
    // title states 30 in fixed text.
    m_model->setRecords(summary.recentShapes);
}
