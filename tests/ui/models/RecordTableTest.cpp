#include "tests/support/DrawSeries.h"
#include "tests/ui/ModelCheck.h"
#include "tests/ui/UiTestSupport.h"

#include "ui/models/RecordTableModel.h"
#include "ui/widgets/RecordTable.h"

#include "ui/style/Palette.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The values 0, 1 and 2 serve directly as model columns, so their order must match the column list
// in drawModel.
enum Column { Issue, Numbers, Source };

// Builds the model from one entry per column: the header text, the kind of cell, and a function
// that reads the cell's value from a draw. The parent owns the result.
RecordTableModel<Draw> *drawModel(QObject *parent)
{
    return new RecordTableModel<Draw>(
        {
            {QStringLiteral("期号"), CellKind::Strong,
             [](const Draw &d) {
                 return d.issue;
             }},
            {QStringLiteral("开奖号码"), CellKind::Balls,
             [](const Draw &d) {
                 // A ball cell carries both number lists in one variant; they are read back with
                 // value<BallCell>().
                 return QVariant::fromValue(BallCell {d.front, d.back});
             }},
            {QStringLiteral("来源"), CellKind::Tag,
             [](const Draw &d) {
                 return d.source;
             }},
        },
        parent);
}

// count rows of the snapshot's newest draw, issues 26139 downwards.
QList<Draw> draws(int count)
{
    return drawSeries(count,
                      {.newestIssue = 26139,
                       .newestDate = QDate(2026, 12, 5),
                       .daysApart = 0,
                       .source = QStringLiteral("内置历史快照")},
                      [](int) {
                          return Ticket {{3, 13, 17, 29, 32}, {4, 5}};
                      });
}

using RecordTableTest = UiTest;

// A window whose scroll area holds a field, then a fitted table of 30 draws far down the page.
struct TablePage
{
    TablePage()
    {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        field = new QLineEdit;
        column->addWidget(field);
        column->addSpacing(700);
        table = new RecordTable;
        table->setModel(drawModel(table));
        static_cast<RecordTableModel<Draw> *>(table->model())->setRecords(draws(30));
        column->addWidget(table);
        scroll.setWidget(page);
        scroll.setWidgetResizable(true);
        scroll.resize(900, 600);
        scroll.show();
        scroll.activateWindow();
        deliverPostedEvents();
        // The table's first rows at the top of the window.
        scroll.verticalScrollBar()->setValue(table->y());
        deliverPostedEvents();
    }

    QRect cell(int row, int column) const
    {
        return table->visualRect(table->model()->index(row, column));
    }

    QScrollArea scroll;
    QLineEdit *field;
    RecordTable *table;
};

TEST_F(RecordTableTest, CellsReadAsTheTextTheyPaint)
{
    QObject owner;
    RecordTableModel<Draw> *model = drawModel(&owner);
    model->setRecords(draws(2));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(Numbers, Qt::Horizontal).toString(), QStringLiteral("开奖号码"));
    EXPECT_EQ(model->index(1, Issue).data().toString(), QStringLiteral("26138"));
    // The accessible text pads each number to two digits and sets a plus sign between the areas,
    // so 3 reads as 03.
    EXPECT_EQ(model->index(0, Numbers).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("03 13 17 29 32 + 04 05"));
    const BallCell balls = model->index(0, Numbers).data(CellRole::Balls).value<BallCell>();
    EXPECT_EQ(balls.front, (QList<int> {3, 13, 17, 29, 32}));
    EXPECT_EQ(model->index(0, Source).data().toString(), QStringLiteral("内置历史快照"));
    EXPECT_EQ(CellKind(model->index(0, Source).data(CellRole::Kind).toInt()), CellKind::Tag);
    // Two records give rows 0 and 1. Row 2 has no valid index, so its data is an invalid variant
    // and not an empty text.
    EXPECT_FALSE(model->index(2, Issue).data().isValid());
}

TEST_F(RecordTableTest, AFittedTableIsAsTallAsItsRowsAndAScrollingOneStopsAtItsHeight)
{
    RecordTable fitted;
    fitted.setModel(drawModel(&fitted));
    auto *fittedModel = static_cast<RecordTableModel<Draw> *>(fitted.model());
    fittedModel->setRecords(draws(3));
    const int three = fitted.height();
    fittedModel->setRecords(draws(30));
    const int thirty = fitted.height();
    const int row = fitted.verticalHeader()->defaultSectionSize();
    EXPECT_GE(row, 29); // a small ball fits
    EXPECT_EQ(thirty - three, 27 * row);

    RecordTable scrolling;
    scrolling.scrollWithin(480);
    scrolling.setModel(drawModel(&scrolling));
    static_cast<RecordTableModel<Draw> *>(scrolling.model())->setRecords(draws(10000));
    scrolling.resize(900, 480);
    scrolling.show();
    deliverPostedEvents();
    EXPECT_LE(scrolling.height(), 480);
    EXPECT_GT(scrolling.verticalScrollBar()->maximum(), 0);
}

// A long table in a window: at most the window's height less 260 px, following the window.
TEST_F(RecordTableTest, AWindowTableScrollsUnderItsHeaderAndFollowsTheWindowHeight)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *table = new RecordTable;
    table->setModel(drawModel(table));
    table->scrollWithinWindow();
    static_cast<RecordTableModel<Draw> *>(table->model())->setRecords(draws(30));
    column->addWidget(table);
    column->addStretch(1);
    window.resize(1100, 860);
    window.show();
    deliverPostedEvents();
    EXPECT_LE(table->height(), 860 - RecordTable::kWindowReserve);
    EXPECT_GT(table->height(), 400);

    // The rows scroll; the header stays at the top of the table, in view.
    QScrollBar *rows = table->verticalScrollBar();
    ASSERT_GT(rows->maximum(), 0);
    rows->setValue(rows->maximum());
    deliverPostedEvents();
    QHeaderView *header = table->horizontalHeader();
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->mapTo(table, QPoint(0, 0)).y(), table->frameWidth());
    EXPECT_EQ(table->viewport()->mapTo(table, QPoint(0, 0)).y(), header->height());
    EXPECT_GT(table->rowAt(0), 0);
    EXPECT_EQ(table->rowAt(table->viewport()->height() - 1), 29);
    // Other records (the next page) show from their first row.
    static_cast<RecordTableModel<Draw> *>(table->model())->setRecords(draws(30).mid(1));
    EXPECT_EQ(rows->value(), 0);

    window.resize(1100, 720);
    deliverPostedEvents();
    EXPECT_LE(table->height(), 720 - RecordTable::kWindowReserve);
    window.resize(1100, 2400);
    deliverPostedEvents();
    // Short of the window's room, the table is as tall as its rows.
    EXPECT_EQ(rows->maximum(), 0);
}

// A column given up first shortens its texts, the others keep theirs; the cut text is a tool tip.
TEST_F(RecordTableTest, TheElasticColumnGivesWayAndATooNarrowTableScrollsSideways)
{
    QList<Draw> long_ = draws(3);
    long_[1].source = QStringLiteral("https://webapi.sporttery.cn/gateway/lottery/"
                                     "getHistoryPageListV1.qry（2021-12-19 至 2026-12-19）");
    RecordTable table;
    table.setModel(drawModel(&table));
    static_cast<RecordTableModel<Draw> *>(table.model())->setRecords(long_);
    table.setElasticColumn(Source);
    table.resize(520, 300);
    table.show();
    deliverPostedEvents();
    // Public in the item view, hidden by the table view.
    const auto contentWidth = [&](int column) {
        return static_cast<const QAbstractItemView &>(table).sizeHintForColumn(column);
    };
    const int wanted = contentWidth(Source);
    EXPECT_LT(table.columnWidth(Source), wanted);
    EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
    for (const int kept : {Issue, Numbers})
        EXPECT_GE(table.columnWidth(kept), contentWidth(kept));

    const QRect cell = table.visualRect(table.model()->index(1, Source));
    QHelpEvent help(QEvent::ToolTip, cell.center(), table.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(table.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), long_[1].source);
    QToolTip::hideText();

    // Narrower than even the balls: the table scrolls sideways.
    table.resize(240, 300);
    deliverPostedEvents();
    EXPECT_GT(table.horizontalHeader()->length(), table.viewport()->width());
    EXPECT_TRUE(table.horizontalScrollBar()->isVisible());
    EXPECT_GE(table.columnWidth(Numbers), contentWidth(Numbers));
}

TEST_F(RecordTableTest, AClickMakesItsRowCurrentAndGivesTheTableTheArrowKeys)
{
    TablePage page;
    QScrollBar *pageBar = page.scroll.verticalScrollBar();
    const int scrolled = pageBar->value();
    QTest::mouseClick(page.table->viewport(), Qt::LeftButton, {}, page.cell(2, Source).center());
    EXPECT_TRUE(page.table->hasFocus());
    EXPECT_EQ(page.table->currentIndex().row(), 2);
    // No ring from the mouse.
    EXPECT_FALSE(page.scroll.testAttribute(Qt::WA_KeyboardFocusChange));
    EXPECT_EQ(pageBar->value(), scrolled);

    QTest::keyClick(page.table, Qt::Key_Down);
    QTest::keyClick(page.table, Qt::Key_Down);
    EXPECT_EQ(page.table->currentIndex().row(), 4);
    // The table has all its rows: the page, not the table, follows the current row down.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(page.table, Qt::Key_Down);
    EXPECT_EQ(page.table->currentIndex().row(), 29);
    const QRect last = page.cell(29, Issue);
    const QPoint bottom = page.table->viewport()->mapTo(page.scroll.viewport(), last.bottomLeft());
    EXPECT_LE(bottom.y(), page.scroll.viewport()->height());
    EXPECT_GT(pageBar->value(), scrolled);
}

TEST_F(RecordTableTest, TheFocusLeavingTheTableTakesItsCurrentCellAndTheKeyboardBringsItBack)
{
    TablePage page;
    QTest::mouseClick(page.table->viewport(), Qt::LeftButton, {}, page.cell(3, Issue).center());
    ASSERT_EQ(page.table->currentIndex().row(), 3);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(page.table);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_TRUE(table->tableInterface()->cellAt(3, Issue)->state().focused);

    page.field->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(page.table->currentIndex().isValid());
    for (int row = 0; row < 30; ++row)
        ASSERT_FALSE(table->tableInterface()->cellAt(row, Issue)->state().focused) << row;

    page.table->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(page.table->currentIndex().row(), 3);
    EXPECT_TRUE(table->tableInterface()->cellAt(3, Issue)->state().focused);
}

// The hover colour fills every cell of the row under the mouse, and no other row.
TEST_F(RecordTableTest, HoverLightsTheWholeRow)
{
    TablePage page;
    moveMouseTo(page.table->viewport(), page.cell(1, Issue).center());
    deliverPostedEvents();
    const QImage image = page.table->viewport()->grab().toImage();
    // Inside each cell, clear of its text, balls and tags: its right end.
    const auto background = [&](int row, int column) {
        const QRect cell = page.cell(row, column);
        return image.pixelColor(cell.right() - 3, cell.top() + 3);
    };
    const QColor hover = QColor::fromRgba(Palette::surfaceHover);
    for (int column : {Issue, Numbers, Source}) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(nearColour(background(1, column), hover, 0))
            << background(1, column).name().toStdString();
        EXPECT_TRUE(nearColour(background(2, column), Qt::white, 0))
            << background(2, column).name().toStdString();
    }
}

// The style draws a cell's text within its padding and text margins, and elides what does not fit.
class FittedTable : public RecordTable
{
public:
    using RecordTable::initViewItemOption;
};

TEST_F(RecordTableTest, ABoldCellShowsItsWholeTextFromWhereTheBallsStart)
{
    FittedTable table;
    table.setModel(drawModel(&table));
    static_cast<RecordTableModel<Draw> *>(table.model())->setRecords(draws(3));
    table.resize(900, 300);
    table.show();
    deliverPostedEvents();
    const QModelIndex index = table.model()->index(0, Issue);
    QStyleOptionViewItem option;
    table.initViewItemOption(&option);
    option.rect = table.visualRect(index);
    option.text = index.data().toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.font.setBold(true);
    const QRect text = table.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &table);
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, &table) + 1;
    EXPECT_LE(QFontMetrics(option.font).horizontalAdvance(option.text), text.width() - 2 * margin);
    // 16 px in, as the header's text and the painted balls and tags.
    EXPECT_EQ(text.left() + margin, option.rect.left() + 16);
}

// Every kind of cell, in a table as the pages show it, through the lists a page hands it in turn:
// none, a few, more than the table shows at once, one, none again.
TEST_F(RecordTableTest, TheModelPassesQtsModelTesterAsItsRecordsAreSetReplacedAndEmptied)
{
    RecordTable table;
    auto *model = new RecordTableModel<Draw>(
        {
            {QStringLiteral("期号"), CellKind::Strong,
             [](const Draw &d) {
                 return d.issue;
             }},
            {QStringLiteral("日期"), CellKind::Text,
             [](const Draw &d) {
                 return d.date;
             }},
            {QStringLiteral("前区"), CellKind::Badges,
             [](const Draw &d) {
                 return QVariant::fromValue(BallCell {d.front, {}});
             }},
            {QStringLiteral("开奖号码"), CellKind::Balls,
             [](const Draw &d) {
                 return QVariant::fromValue(BallCell {d.front, d.back});
             }},
            {QStringLiteral("来源"), CellKind::Tag, [](const Draw &d) { return d.source; },
             Qt::AlignCenter,
             [](const Draw &) {
                 return QStringLiteral("accent");
             }},
            {QStringLiteral("标签"), CellKind::Tags,
             [](const Draw &d) {
                 return QStringList {d.issue, d.source};
             }},
            {QStringLiteral("备注"), CellKind::Muted,
             [](const Draw &d) {
                 return d.source;
             }},
        },
        &table);
    table.setModel(model);
    table.resize(900, 400);
    table.show();
    ModelCheck check(model);
    for (int count : {3, 30, 1, 0, 2}) {
        model->setRecords(draws(count));
        deliverPostedEvents();
        EXPECT_EQ(model->rowCount(), count);
    }
}

} // namespace
