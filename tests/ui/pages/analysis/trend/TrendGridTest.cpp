#include "tests/ui/TrendHistory.h"
#include "tests/ui/UiTestSupport.h"

#include "core/analysis/TrendChart.h"
#include "ui/pages/analysis/trend/TrendGrid.h"
#include "ui/style/Palette.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// A translucent mark of the palette laid over a colour.
QColor over(QRgb mark, QRgb base = 0xffffffff)
{
    const QColor c = QColor::fromRgba(mark);
    const QColor b = QColor::fromRgb(base);
    const auto blend = [&](int top, int below) {
        return (top * c.alpha() + below * (255 - c.alpha())) / 255;
    };
    return QColor(blend(c.red(), b.red()), blend(c.green(), b.green()), blend(c.blue(), b.blue()));
}

class TrendGridTest : public UiTest
{
protected:
    void show(int rows, DrawArea area, int window = 0)
    {
        m_grid.setChart(trendChart(trendHistory(rows), area, window), area);
        m_grid.resize(1000, m_grid.sizeHint().height());
        m_grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    }

    // Centre of a cell in viewport coordinates.
    QPoint centre(TrendCell::Part part, int row, int number) const
    {
        return m_grid.cellRect({part, row, number - 1}).center();
    }

    QImage screen() const { return m_grid.viewport()->grab().toImage(); }

    // A point inside the cell but away from its text and its rules.
    QColor backgroundOf(const QImage &image, TrendCell::Part part, int row, int number) const
    {
        return image.pixelColor(m_grid.cellRect({part, row, number - 1}).topLeft() + QPoint(3, 3));
    }

    // Pixels of the cell that are not its background: its figure or ball.
    int inkOf(const QImage &image, int row, int number) const
    {
        const QRect cell = m_grid.cellRect({TrendCell::Part::Body, row, number - 1});
        const QColor background = image.pixelColor(cell.topLeft() + QPoint(3, 3));
        int ink = 0;
        for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
            for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
                ink += !nearColour(image.pixelColor(x, y), background, 20);
        }
        return ink;
    }

    TrendGrid m_grid;
};

} // namespace

TEST_F(TrendGridTest, OldestFirstScrolledToTheNewestRowOrNewestOnTop)
{
    show(30, DrawArea::Back);
    EXPECT_EQ(m_grid.shownRow(0).issue, "26001");
    EXPECT_EQ(m_grid.shownRow(29).issue, "26030");
    // Twenty rows fit: the grid opens on the newest one at the bottom.
    const QScrollBar *bar = m_grid.verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(
        m_grid.viewport()->rect().contains(m_grid.cellRect({TrendCell::Part::Body, 29, -1})));
    EXPECT_EQ(m_grid.cellAt(centre(TrendCell::Part::Body, 29, 0)),
              (TrendCell {TrendCell::Part::Body, 29, -1}));

    m_grid.setOptions({.newestFirst = true});
    EXPECT_EQ(m_grid.shownRow(0).issue, "26030");
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Body, 0, -1}), "26030");
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Body, 29, -1}), "26001");
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(TrendGridTest, OmissionFiguresCanBeHidden)
{
    show(30, DrawArea::Front);
    // The newest draw, 26030 (i = 29), holds 5 to 9; 10 was never drawn, 1 last in 26026.
    const int newest = 29;
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Body, newest, 9}), "30");
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Body, newest, 0}), "4");
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Body, newest, 5}), "06");
    QImage image = screen();
    EXPECT_GT(inkOf(image, newest, 10), 0);
    const int ball = inkOf(image, newest, 6);
    EXPECT_GT(ball, 0);

    m_grid.setOptions({.showOmission = false});
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Body, newest, 9}), "");
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Body, newest, 5}), "06");
    image = screen();
    EXPECT_EQ(inkOf(image, newest, 10), 0);
    EXPECT_EQ(inkOf(image, newest, 6), ball);
}

TEST_F(TrendGridTest, LayersShadeTheRowsSinceTheLastHit)
{
    show(30, DrawArea::Back);
    const QColor white(Qt::white);
    const QColor layer = over(Palette::trendBackLayer);
    // The newest row (i = 29) holds back 7 and the row before it back 6 (i % 6 + 2), so only the
    // newest row lies below 6's last hit.
    QImage image = screen();
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 29, 6), white, 2));
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 29, 12), white, 2));

    m_grid.setOptions({.layered = true});
    image = screen();
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 29, 6), layer, 2));
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 28, 6), white, 2));
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 29, 7), white, 2));
    // 12 was never drawn: its whole column is shaded; 1 is in every row: none of it.
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 15, 12), layer, 2));
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 29, 1), white, 2));
}

TEST_F(TrendGridTest, LinesJoinTheBackBallsOnly)
{
    show(30, DrawArea::Back);
    // Rows 28 and 29 hold back 6 and back 7: the line between them crosses row 28's cell of 6.
    const QPointF from = m_grid.cellRect({TrendCell::Part::Body, 28, 5}).center();
    const QPointF to = m_grid.cellRect({TrendCell::Part::Body, 29, 6}).center();
    const QPoint onLine = (from + (to - from) * 0.35).toPoint();
    const auto blueAt = [&](const QImage &image) {
        const QColor c = image.pixelColor(onLine);
        return c.blue() - c.red() > 60;
    };
    EXPECT_TRUE(blueAt(screen()));
    m_grid.setOptions({.lines = false});
    EXPECT_FALSE(blueAt(screen()));

    show(30, DrawArea::Front);
    m_grid.setOptions({.lines = true});
    const QImage with = m_grid.renderImage();
    m_grid.setOptions({.lines = false});
    EXPECT_EQ(m_grid.renderImage(), with);
}

TEST_F(TrendGridTest, HoveringACellTellsItsIssueNumberAndOmission)
{
    show(30, DrawArea::Front);
    const QPoint point = centre(TrendCell::Part::Body, 29, 10);
    QHelpEvent help(QEvent::ToolTip, point, m_grid.viewport()->mapToGlobal(point));
    QApplication::sendEvent(m_grid.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "第 26030 期 · 10 · 遗漏 30");
    EXPECT_EQ(m_grid.cellDescription({TrendCell::Part::Body, 29, 5}), "第 26030 期 · 06 · 遗漏 0");

    // The hovered row is tinted, its issue cell too.
    QTest::mouseMove(m_grid.viewport(), point);
    EXPECT_TRUE(nearColour(backgroundOf(screen(), TrendCell::Part::Body, 29, 0),
                           over(Palette::trendHover), 2));
    QToolTip::hideText();
}

TEST_F(TrendGridTest, ClickingAHeaderHighlightsItsColumn)
{
    show(30, DrawArea::Front);
    QSignalSpy changes(&m_grid, &TrendGrid::highlightChanged);
    const QColor highlight = over(Palette::trendHighlight);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {},
                      centre(TrendCell::Part::Header, -1, 12));
    EXPECT_EQ(m_grid.highlightedNumber(), 12);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 12);
    const QImage image = screen();
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Body, 29, 12), highlight, 2));
    EXPECT_TRUE(nearColour(backgroundOf(image, TrendCell::Part::Footer, 0, 12),
                           over(Palette::trendHighlight, Palette::surfaceSunken), 2));
    EXPECT_FALSE(nearColour(backgroundOf(image, TrendCell::Part::Body, 29, 11), highlight, 2));

    // Another header moves the highlight; the same one again clears it.
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {},
                      centre(TrendCell::Part::Header, -1, 3));
    EXPECT_EQ(m_grid.highlightedNumber(), 3);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {},
                      centre(TrendCell::Part::Header, -1, 3));
    EXPECT_EQ(m_grid.highlightedNumber(), 0);
    // Neither the issue header nor a body cell highlights anything.
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {},
                      centre(TrendCell::Part::Header, -1, 0));
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, centre(TrendCell::Part::Body, 29, 3));
    EXPECT_EQ(m_grid.highlightedNumber(), 0);

    // A new chart (another area, another window) starts without a highlight.
    m_grid.toggleHighlight(20);
    m_grid.setChart(trendChart(trendHistory(30), DrawArea::Back, 0), DrawArea::Back);
    EXPECT_EQ(m_grid.highlightedNumber(), 0);
    EXPECT_EQ(changes.last().at(0).toInt(), 0);
}

TEST_F(TrendGridTest, TheExportedImageHoldsEveryRow)
{
    show(100, DrawArea::Front);
    QTest::mouseMove(m_grid.viewport(), centre(TrendCell::Part::Body, 99, 10));
    const QImage image = m_grid.renderImage();
    const int header = m_grid.cellRect({TrendCell::Part::Header, -1, -1}).height();
    const int row = m_grid.cellRect({TrendCell::Part::Body, 0, -1}).height();
    const int issue = m_grid.cellRect({TrendCell::Part::Body, 0, -1}).width();
    const int cell = m_grid.cellRect({TrendCell::Part::Body, 0, 0}).width();
    EXPECT_EQ(image.size(), QSize(issue + 35 * cell, header + 100 * row + 4 * row));
    EXPECT_EQ(image.size(), m_grid.fullSize());
    EXPECT_GT(image.height(), m_grid.viewport()->height() * 3);
    // The oldest row, far above what the screen shows, has its ball of 01 (26001 holds 1).
    const QColor oldest = image.pixelColor(issue + cell / 2, header + row / 2 + 3);
    EXPECT_GT(oldest.red() - oldest.blue(), 60);
    // The hover stays on the screen: the newest row's issue cell is plain white in the image.
    const QColor newest = image.pixelColor(3, header + 99 * row + 3);
    EXPECT_TRUE(nearColour(newest, Qt::white, 2));
    // The footer follows the last row: its first line is a grey band.
    EXPECT_TRUE(nearColour(image.pixelColor(3, header + 100 * row + 3),
                           QColor::fromRgb(Palette::surfaceSunken), 2));
}

TEST_F(TrendGridTest, AnEmptyChartPaintsItsHeaderAndFooter)
{
    m_grid.setChart(trendChart({}, DrawArea::Back, 0), DrawArea::Back);
    EXPECT_EQ(m_grid.rowCount(), 0);
    EXPECT_EQ(m_grid.cellText({TrendCell::Part::Footer, 3, 11}), "0");
    const QImage image = m_grid.renderImage();
    EXPECT_EQ(image.height(), m_grid.fullSize().height());
    EXPECT_EQ(
        m_grid.cellAt({100, m_grid.cellRect({TrendCell::Part::Header, -1, 0}).height() + 2}).part,
        TrendCell::Part::Footer);
}

TEST_F(TrendGridTest, ScreenReadersReadTheRowsAndTheFooterAsATable)
{
    show(30, DrawArea::Back);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(&m_grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "走势图");
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 34);
    ASSERT_EQ(table->columnCount(), 13);
    EXPECT_EQ(grid->childCount(), 35 * 13);

    const auto name = [&](int row, int column) {
        QAccessibleInterface *cell = table->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    // 26001 holds back 1 and 2; 3 is one draw old.
    EXPECT_EQ(name(0, 0), "26001");
    EXPECT_EQ(name(0, 2), "02");
    EXPECT_EQ(name(0, 3), "1");
    EXPECT_EQ(table->cellAt(0, 3)->text(QAccessible::Description), "第 26001 期 · 03 · 遗漏 1");
    EXPECT_EQ(table->cellAt(0, 0)->role(), QAccessible::RowHeader);
    EXPECT_EQ(table->cellAt(0, 3)->role(), QAccessible::Cell);
    EXPECT_EQ(table->rowDescription(30), "出现次数");
    EXPECT_EQ(table->columnDescription(5), "05");
    // The footer: 1 in all 30 rows, 12 never, so its average omission is 30.
    EXPECT_EQ(name(30, 1), "30");
    EXPECT_EQ(name(31, 0), "平均遗漏");
    EXPECT_EQ(name(31, 12), "30");
    EXPECT_EQ(name(33, 0), "最大连出");
    EXPECT_EQ(table->cellAt(31, 12)->text(QAccessible::Description), "平均遗漏 · 12");
    QAccessibleTableCellInterface *cell = table->cellAt(31, 12)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 31);
    EXPECT_EQ(cell->columnIndex(), 12);
    EXPECT_EQ(cell->columnHeaderCells().value(0)->text(QAccessible::Name), "12");
    EXPECT_EQ(cell->rowHeaderCells().value(0)->text(QAccessible::Name), "平均遗漏");
    EXPECT_EQ(name(34, 0), "(none)");

    // The table follows the order and the options.
    m_grid.setOptions({.showOmission = false, .newestFirst = true});
    EXPECT_EQ(name(0, 0), "26030");
    EXPECT_EQ(name(29, 3), "");
    EXPECT_EQ(table->cellAt(29, 3)->text(QAccessible::Description), "第 26001 期 · 03 · 遗漏 1");
}

TEST_F(TrendGridTest, AHeaderCellIsPressedThroughAccessibility)
{
    show(30, DrawArea::Back);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(&m_grid);
    QAccessibleInterface *header = grid->child(7);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header->text(QAccessible::Name), "07");
    EXPECT_EQ(grid->indexOfChild(header), 7);
    EXPECT_EQ(grid->child(0)->text(QAccessible::Name), "期号");
    EXPECT_EQ(grid->child(0)->actionInterface(), nullptr);
    QAccessibleActionInterface *action = header->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_grid.highlightedNumber(), 7);
    EXPECT_TRUE(header->state().selected);
    EXPECT_TRUE(grid->tableInterface()->isColumnSelected(7));
    EXPECT_EQ(grid->tableInterface()->selectedColumns(), QList<int> {7});
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_grid.highlightedNumber(), 0);
    EXPECT_FALSE(header->state().selected);
}

// Over 1200 draws front 6 to 9 and back 1 are in every row: their counts have four digits.
TEST_F(TrendGridTest, FourDigitCountsStayApartInTheirCells)
{
    for (const DrawArea area : {DrawArea::Front, DrawArea::Back}) {
        show(1200, area);
        const int always = area == DrawArea::Front ? 6 : 1;
        ASSERT_EQ(m_grid.cellText({TrendCell::Part::Footer, 0, always - 1}), "1200");
        const QFontMetrics metrics(TrendGridPainter::figureFont(m_grid.font()));
        for (int number = 1; number <= m_grid.numberCount(); ++number) {
            for (int row = 0; row < TrendGridLayout::kFooterRows; ++row) {
                const TrendCell cell {TrendCell::Part::Footer, row, number - 1};
                // Room on both sides, so that the figures of neighbours do not touch.
                EXPECT_GE(m_grid.cellRect(cell).width(),
                          metrics.horizontalAdvance(m_grid.cellText(cell)) + 4)
                    << number << " " << row;
            }
        }
    }
    // A short chart keeps the narrow columns.
    show(30, DrawArea::Front);
    EXPECT_EQ(m_grid.cellRect({TrendCell::Part::Body, 0, 0}).width(), 25);
}
