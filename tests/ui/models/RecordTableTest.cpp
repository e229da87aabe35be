#include "tests/ui/UiTestSupport.h"

#include "core/rules/Draw.h"
#include "ui/models/RecordTableModel.h"
#include "ui/widgets/RecordTable.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

enum Column { Issue, Numbers, Source };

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
                 return QVariant::fromValue(BallCell {d.front, d.back});
             }},
            {QStringLiteral("来源"), CellKind::Tag,
             [](const Draw &d) {
                 return d.source;
             }},
        },
        parent);
}

QList<Draw> draws(int count)
{
    QList<Draw> list;
    for (int i = 0; i < count; ++i) {
        list.append(Draw {QString::number(26139 - i),
                          QStringLiteral("2026-12-05"),
                          {3, 13, 17, 29, 32},
                          {4, 5},
                          QStringLiteral("内置历史快照")});
    }
    return list;
}

using RecordTableTest = UiTest;

TEST_F(RecordTableTest, CellsReadAsTheTextTheyPaint)
{
    QObject owner;
    RecordTableModel<Draw> *model = drawModel(&owner);
    model->setRecords(draws(2));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(Numbers, Qt::Horizontal).toString(), QStringLiteral("开奖号码"));
    EXPECT_EQ(model->index(1, Issue).data().toString(), QStringLiteral("26138"));
    EXPECT_EQ(model->index(0, Numbers).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("03 13 17 29 32 + 04 05"));
    const BallCell balls = model->index(0, Numbers).data(CellRole::Balls).value<BallCell>();
    EXPECT_EQ(balls.front, (QList<int> {3, 13, 17, 29, 32}));
    EXPECT_EQ(model->index(0, Source).data().toString(), QStringLiteral("内置历史快照"));
    EXPECT_EQ(CellKind(model->index(0, Source).data(CellRole::Kind).toInt()), CellKind::Tag);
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
    settle();
    EXPECT_LE(scrolling.height(), 480);
    EXPECT_GT(scrolling.verticalScrollBar()->maximum(), 0);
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
    settle();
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

} // namespace
