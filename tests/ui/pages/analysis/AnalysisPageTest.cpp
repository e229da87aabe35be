/*
 * Drives the analysis page through its widgets and checks what a user would read there: number
 * frequencies, structure figures, the sample choice and the area switch. Each test puts draws into
 * the fixture's lists, builds the page over them, then clicks or picks a sample and reads labels,
 * bars and table models back. The page computes just the view on show, so a test has to switch to
 * a view before its figures mean anything. Draws replaced in the lists reach an open page at once,
 * without a new page being built.
 */
#include "tests/support/DrawSeries.h"
#include "tests/ui/ModelCheck.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "ui/frame/PageRegistry.h"
#include "ui/pages/analysis/AnalysisPage.h"
#include "ui/pages/analysis/DistributionCard.h"
#include "ui/pages/analysis/FrequencyChart.h"
#include "ui/pages/analysis/NumbersView.h"
#include "ui/pages/analysis/StructureView.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/RecordTable.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// count draws newest first, issues 26500 downwards, a week apart from 2026-12-19 back (400 reach
// back seven years). Number 35 is drawn only by the oldest one.
QList<Draw> history(int count)
{
    return drawSeries(
        count, {.newestIssue = 26500, .newestDate = QDate(2026, 12, 19), .daysApart = 7},
        [count](int i) {
            // a runs from 1 to 28 and then repeats, so a + 6 is at most 34 and 35 cannot turn up
            // by accident. Position 0 gives 01 02 04 06 07, position 27 gives 28 29 31 33 34. The
            // first back number stays within 1 to 11 and so never equals the fixed 12.
            const int a = i % 28 + 1;
            return Ticket {{a, a + 1, a + 3, a + 5, i == count - 1 ? 35 : a + 6}, {i % 11 + 1, 12}};
        });
}

// The helpers find widgets by object name and return plain text, so that a test can compare whole
// rows and lists. They read m_page, so open() has to come first in each test.
class AnalysisPageTest : public UiTest
{
protected:
    // Fills the lists before the page exists, so its first computation already sees the draws. The
    // page is shown because isVisible() is true only when the parents are shown too. On a second
    // call the new page is built before reset() deletes the old one.
    void open(const QList<Draw> &draws)
    {
        m_fixture.lists.setDraws(draws);
        m_page.reset(
            static_cast<AnalysisPage *>(createPage(PageId::Analysis, m_fixture.context())));
        m_page->resize(1100, 900);
        m_page->show();
    }

    // The search goes through all levels below the page and matches both the class and the object
    // name. A wrong T therefore finds nothing, and the failure message names the widget.
    template<typename T = QPushButton>
    T *child(const char *name) const
    {
        T *widget = m_page->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Sends a real press and release to the middle of the widget, so the click passes through its
    // own mouse handling.
    void click(const char *name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    // The caption must match the entry in full. The page reacts to a change of index, so choosing
    // the entry already selected does nothing.
    void chooseSample(const QString &caption)
    {
        QComboBox *box = child<QComboBox>("analysis-sample");
        box->setCurrentIndex(box->findText(caption));
    }

    // These casts rely on the page's order of views: 0 is the numbers view, 1 the structure view.
    // Reordering the views means changing the indexes here.
    NumbersView *numbers() const { return static_cast<NumbersView *>(m_page->view(0)); }
    StructureView *structure() const { return static_cast<StructureView *>(m_page->view(1)); }
    // The legend states how many draws were really used, which can be fewer than the sample asks
    // for.
    QString legend() const { return child<QLabel>("sample-size")->text(); }

    // The cells of the numbers table, row by row.
    QList<QStringList> numberRows() const
    {
        // Reading the display role gives the text as the table shows it. The columns are the
        // number, its count, its frequency, its current omission and its largest omission.
        const QAbstractItemModel *model = numbers()->table()->model();
        QList<QStringList> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells);
        }
        return rows;
    }

    // The order is that of the tiles: front sum, span, share with consecutive numbers, share with
    // repeats, back sum, neighbours.
    QStringList tileValues() const
    {
        QStringList values;
        for (const MetricCard *tile : structure()->tiles())
            values.append(tile->value());
        return values;
    }

    PageFixture m_fixture;
    // Declared after the fixture so that it is destroyed first, while the context it was given
    // still exists.
    std::unique_ptr<AnalysisPage> m_page;
};

} // namespace

// With 150 draws stored, the legend's 100 can only come from the default sample and not from the
// length of the history.
TEST_F(AnalysisPageTest, OpensOnTheFrontNumbersOfTheNewestHundredDraws)
{
    open(history(150));
    EXPECT_EQ(m_page->currentView(), 0);
    EXPECT_EQ(m_page->area(), DrawArea::Front);
    EXPECT_EQ(m_page->sampleSize(), 100);
    EXPECT_TRUE(child("analysis-view-numbers")->isChecked());
    EXPECT_FALSE(child("analysis-view-structure")->isChecked());
    EXPECT_EQ(child("analysis-view-numbers")->text(), "号码频率");
    EXPECT_EQ(child("analysis-view-structure")->text(), "结构分析");
    EXPECT_TRUE(child("analysis-area-front")->isChecked());
    EXPECT_EQ(child("analysis-area-front")->text(), "前区 01—35");
    EXPECT_EQ(child("analysis-area-back")->text(), "后区 01—12");
    EXPECT_FALSE(child<QLabel>("analysis-note")->isVisible());
    EXPECT_TRUE(numbers()->isVisible());
    EXPECT_FALSE(structure()->isVisible());

    QComboBox *box = child<QComboBox>("analysis-sample");
    QStringList options;
    for (int i = 0; i < box->count(); ++i)
        options.append(box->itemText(i));
    EXPECT_EQ(options,
              (QStringList {"最近30期", "最近50期", "最近100期", "最近300期", "全部数据"}));
    EXPECT_EQ(box->currentText(), "最近100期");
    EXPECT_EQ(legend(), "样本：100 期");
    EXPECT_EQ(numbers()->chart()->columnViews().size(), 35);
    EXPECT_EQ(numberRows().size(), 35);
}

// Twenty draws are fewer than both the default 100 and the chosen 30, so the legend has to stay
// the same.
TEST_F(AnalysisPageTest, FewerDrawsThanTheSampleUsesThemAllAndSaysHowMany)
{
    open(history(20));
    EXPECT_EQ(legend(), "样本：20 期");
    chooseSample("最近30期");
    EXPECT_EQ(legend(), "样本：20 期");
}

TEST_F(AnalysisPageTest, ColumnsAndRowsShowCountsFrequenciesAndOmissions)
{
    // Number 1 in the newest two of three draws, 2 in the oldest only, 3 in none.
    open({makeDraw("26500", "2026-12-19", {1, 10, 11, 12, 13}),
          makeDraw("26499", "2026-12-17", {1, 14, 15, 16, 17}),
          makeDraw("26498", "2026-12-15", {2, 18, 19, 20, 21})});
    // Row 0 is number 1. Its frequency is 2 of 3 draws, 66.67 %. The omission counts the draws
    // since the last hit: 0 for number 1, 2 for number 2. The last column is the longest gap,
    // which is 1 for number 1 because only the oldest draw lacks it. A number never drawn has the
    // whole sample, 3, in both.
    const QList<QStringList> rows = numberRows();
    EXPECT_EQ(rows[0], (QStringList {"01", "2", "66.67%", "0", "1"}));
    EXPECT_EQ(rows[1], (QStringList {"02", "1", "33.33%", "2", "2"}));
    EXPECT_EQ(rows[2], (QStringList {"03", "0", "0.00%", "3", "3"}));

    // Heights are relative to the largest count, here 2, and not to the number of draws: 1 of 2
    // gives 50.
    const QList<FrequencyColumn *> columns = numbers()->chart()->columnViews();
    EXPECT_EQ(columns[0]->column().heightPercent, 100); // the tallest bar
    EXPECT_EQ(columns[1]->column().heightPercent, 50);
    EXPECT_EQ(columns[2]->column().heightPercent, 4); // never drawn: still visible
    // A full bar is 190 px high, so the minimum of 4 % comes to 7.6 px.
    EXPECT_DOUBLE_EQ(columns[2]->barRect().height(), 0.04 * 190);
    EXPECT_DOUBLE_EQ(columns[0]->barRect().height(), 190);
    EXPECT_EQ(columns[1]->accessibleName(), "02");
    EXPECT_EQ(columns[1]->accessibleDescription(), "出现次数 1，遗漏 2");
    EXPECT_EQ(columns[1]->omissionText(), "遗漏 2");
}

TEST_F(AnalysisPageTest, TableNumbersAreFlatBadgesInTheAreaColour)
{
    open({makeDraw("26500", "2026-12-19", {1, 10, 11, 12, 13})});
    deliverPostedEvents();
    for (const auto &[button, colour] :
         {std::pair {"analysis-area-front", QColor(0xdf, 0x3b, 0x4c)},
          std::pair {"analysis-area-back", QColor(0x28, 0x78, 0xda)}}) {
        click(button);
        // Runs what the click has posted before the cell is measured and the viewport is grabbed.
        deliverPostedEvents();
        RecordTable *table = numbers()->table();
        const QRect cell = table->visualRect(table->model()->index(0, 0));
        const QImage image = table->viewport()->grab().toImage();
        // Inside the 28 px circle, 16 px in, clear of its number: one flat colour.
        const QPoint top(cell.left() + 16 + 14, cell.center().y() - 11);
        // The circle's centre is 16 + 14 = 30 px into the cell. Both points lie 11 px from it, one
        // above and one to the left, within the radius of 14.
        const QPoint left(cell.left() + 16 + 3, cell.center().y());
        EXPECT_TRUE(nearColour(image.pixelColor(top), colour, 4)) << button;
        EXPECT_TRUE(nearColour(image.pixelColor(left), colour, 4)) << button;
    }
}

TEST_F(AnalysisPageTest, WithoutDrawsTheNumbersViewShowsMinimalBarsAndZeros)
{
    open({});
    EXPECT_EQ(legend(), "样本：0 期");
    for (const FrequencyColumn *column : numbers()->chart()->columnViews()) {
        EXPECT_EQ(column->column().heightPercent, 4) << column->column().number;
        EXPECT_EQ(column->column().count, 0);
    }
    // mid(1) drops the number, the one cell that differs between rows. The frequency reads 0.00%
    // although there is no draw to divide by.
    for (const QStringList &row : numberRows())
        EXPECT_EQ(row.mid(1), (QStringList {"0", "0.00%", "0", "0"})) << row[0].toStdString();
}

// Unlike the frequency bars, which keep 4 %, the distribution bars go down to 0.
TEST_F(AnalysisPageTest, WithoutDrawsTheStructureViewShowsZerosAndAnEmptyTable)
{
    open({});
    click("analysis-view-structure");
    EXPECT_EQ(tileValues(), (QStringList {"0.0", "0.0", "0.0%", "0.0%", "0.0", "0.00"}));
    EXPECT_EQ(structure()->tiles()[0]->hint(), "区间 0 — 0");
    for (const DistributionCard *card : structure()->distributions()) {
        for (const DistributionCard::RowView &row : card->rowViews()) {
            EXPECT_EQ(row.value->text(), "0期 · 0.0%") << card->objectName().toStdString();
            EXPECT_EQ(row.bar->percent(), 0);
        }
    }
    EXPECT_EQ(structure()->recentTable()->model()->rowCount(), 0);
}

TEST_F(AnalysisPageTest, TheStructureViewDescribesTheSample)
{
    // One draw: 01 02 03 10 20 + 03 08.
    open({makeDraw("26500", "2026-12-19", {1, 2, 3, 10, 20}, {3, 8})});
    click("analysis-view-structure");
    EXPECT_TRUE(structure()->isVisible());
    EXPECT_FALSE(numbers()->isVisible());
    // The structure figures cover front and back together, so there is no area to choose: the
    // switch goes and the note appears.
    EXPECT_FALSE(child<SegmentedSwitch>("analysis-areas")->isVisible());
    EXPECT_TRUE(child<QLabel>("analysis-note")->isVisible());
    EXPECT_EQ(child<QLabel>("analysis-note")->text(), "结构指标按每期开奖计算，仅描述历史样本。");

    // The sum is 1 + 2 + 3 + 10 + 20 = 36, the span 20 - 1 = 19, the back sum 3 + 8 = 11. 01 02 03
    // makes this one draw consecutive, hence 100 %. With no earlier draw to compare, repeats and
    // neighbours are 0.
    EXPECT_EQ(tileValues(), (QStringList {"36.0", "19.0", "100.0%", "0.0%", "11.0", "0.00"}));
    const QList<MetricCard *> &tiles = structure()->tiles();
    QStringList captions, hints;
    for (const MetricCard *tile : tiles) {
        captions.append(tile->label());
        hints.append(tile->hint());
    }
    EXPECT_EQ(captions, (QStringList {"前区平均和值", "前区平均跨度", "出现连号期占比",
                                      "出现重号期占比", "后区平均和值", "前区平均邻号数"}));
    EXPECT_EQ(hints, (QStringList {"区间 36 — 36", "最大号减最小号", "至少含一组相邻号码",
                                   "与上一期至少重复一个前区号", "两枚后区号码之和",
                                   "与上一期号码相差1的数量"}));

    // Joins caption and value of each row, so that one comparison covers the text and the order of
    // a card.
    auto rowsOf = [&](const char *name) {
        QStringList rows;
        for (const DistributionCard::RowView &row : child<DistributionCard>(name)->rowViews())
            rows.append(row.label->text() + u'|' + row.value->text());
        return rows;
    };
    // 1 and 3 are odd, 2, 10 and 20 are even, so the draw falls in the row 2:3.
    EXPECT_EQ(rowsOf("distribution-odd"),
              (QStringList {"0:5|0期 · 0.0%", "1:4|0期 · 0.0%", "2:3|1期 · 100.0%",
                            "3:2|0期 · 0.0%", "4:1|0期 · 0.0%", "5:0|0期 · 0.0%"}));
    // This card counts numbers and not draws: 1, 2, 3 and 10 lie in the first zone, 4 of 5 or 80
    // %, and 20 in the second.
    EXPECT_EQ(rowsOf("distribution-zones"),
              (QStringList {"一区|4期 · 80.0%", "二区|1期 · 20.0%", "三区|0期 · 0.0%"}));
    EXPECT_EQ(rowsOf("distribution-sums").first(), "?70|1期 · 100.0%");
    // The primes are 2 and 3, since 1 is not one. The last digits 1, 2, 3, 0, 0 make four
    // different ones.
    EXPECT_EQ(rowsOf("distribution-primes")[2], "2个|1期 · 100.0%");
    EXPECT_EQ(rowsOf("distribution-tails")[4], "4种|1期 · 100.0%");
    // Bars are measured against the card's largest row, so 4 gives 100 and 1 of 4 gives 25,
    // whatever the percentages in the text.
    EXPECT_EQ(child<DistributionCard>("distribution-zones")->rowViews()[0].bar->percent(), 100);
    EXPECT_EQ(child<DistributionCard>("distribution-zones")->rowViews()[1].bar->percent(), 25);

    const QAbstractItemModel *recent = structure()->recentTable()->model();
    ASSERT_EQ(recent->rowCount(), 1);
    QStringList cells, headers;
    for (int column = 0; column < recent->columnCount(); ++column) {
        cells.append(recent->index(0, column).data().toString());
        headers.append(recent->headerData(column, Qt::Horizontal).toString());
    }
    EXPECT_EQ(headers,
              (QStringList {"期号", "日期", "前区和值", "跨度", "奇偶比", "大小比", "三区比",
                            "连号对", "重号数", "邻号数", "质数数", "不同尾数", "后区和值"}));
    // Only 20 counts as large, hence 1:4. The two consecutive pairs are 01 02 and 02 03.
    EXPECT_EQ(cells, (QStringList {"26500", "2026-12-19", "36", "19", "2:3", "1:4", "4:1:0", "2",
                                   "0", "0", "2", "4", "11"}));
}

TEST_F(AnalysisPageTest, AllDataReachesDrawsOlderThanFiveYears)
{
    const QList<Draw> draws = history(400);
    // The dates are text with year, month and day in that order, so comparing them as text orders
    // them by time. This makes sure that the series really goes back more than five years.
    ASSERT_LT(draws.last().date, "2021-12-20");
    open(draws);
    // Index 34 is number 35. The default sample holds the newest 100 draws and so does not reach
    // the oldest one.
    EXPECT_EQ(numbers()->chart()->columnViews()[34]->column().count, 0);
    chooseSample("全部数据");
    // A sample size of 0 stands for all draws.
    EXPECT_EQ(m_page->sampleSize(), 0);
    EXPECT_EQ(legend(), "样本：400 期");
    EXPECT_EQ(numbers()->chart()->columnViews()[34]->column().count, 1); // the oldest draw's 35
    EXPECT_EQ(numberRows()[34][1], "1");
    EXPECT_EQ(numberRows()[34][3], "399"); // every newer draw lacks it
}

TEST_F(AnalysisPageTest, SwitchingTheAreaKeepsTheSampleAndTheView)
{
    open(history(400));
    chooseSample("最近300期");
    click("analysis-area-back");
    EXPECT_EQ(m_page->area(), DrawArea::Back);
    EXPECT_EQ(m_page->sampleSize(), 300);
    EXPECT_EQ(m_page->currentView(), 0);
    EXPECT_EQ(legend(), "样本：300 期");
    EXPECT_TRUE(child("analysis-area-back")->isChecked());
    EXPECT_FALSE(child("analysis-area-front")->isChecked());
    // Asserted before indexing: the chart has to be down from 35 columns to the 12 of the back
    // area.
    ASSERT_EQ(numbers()->chart()->columnViews().size(), 12);
    EXPECT_EQ(numbers()->chart()->columnViews()[0]->area(), DrawArea::Back);
    const QList<QStringList> rows = numberRows();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[11][0], "12");
    EXPECT_EQ(rows[11][1], "300"); // every draw holds back number 12
    EXPECT_EQ(rows[11][2], "100.00%");

    // The structure view hides the area switch, so the trip there and back shows that the choice
    // is kept meanwhile.
    click("analysis-view-structure");
    click("analysis-view-numbers");
    EXPECT_EQ(m_page->area(), DrawArea::Back);
    EXPECT_EQ(m_page->sampleSize(), 300);
    EXPECT_EQ(numbers()->chart()->columnViews().size(), 12);
}

// Both tables' models as the page feeds them: every sample, both areas, both views, the frame's
// draws replaced by fewer and by none.
TEST_F(AnalysisPageTest, TheTablesModelsPassQtsModelTesterAsThePageFeedsThem)
{
    open(history(400));
    // The checks stay attached to the same two models to the end of the test, so every later
    // change of sample, area or draws runs under them.
    ModelCheck numberCheck(numbers()->table()->model());
    ModelCheck shapeCheck(structure()->recentTable()->model());
    const QAbstractItemModel *recent = structure()->recentTable()->model();
    for (const char *sample : {"最近30期", "最近300期", "全部数据"}) {
        chooseSample(QString::fromUtf8(sample));
        // The area is changed while the numbers view is open, because the structure view hides the
        // switch.
        click("analysis-area-back");
        EXPECT_EQ(numberRows().size(), 12);
        click("analysis-area-front");
        EXPECT_EQ(numberRows().size(), 35);
        click("analysis-view-structure");
        // The table of recent draws stops at 30 rows, also for samples of 300 and 400 draws.
        EXPECT_EQ(recent->rowCount(), 30);
        click("analysis-view-numbers");
    }
    // The structure view has to be open here: a hidden view is not computed, and its table would
    // not follow the new draws.
    click("analysis-view-structure");
    m_fixture.lists.setDraws(history(12));
    EXPECT_EQ(recent->rowCount(), 12);
    m_fixture.lists.setDraws({});
    EXPECT_EQ(recent->rowCount(), 0);
    click("analysis-view-numbers");
    // The numbers table keeps a row for each front number even without draws.
    EXPECT_EQ(numberRows().size(), 35);
}

TEST_F(AnalysisPageTest, OnlyTheViewShownIsComputed)
{
    open(history(150));
    // The page holds 150 draws, but the structure view has not been opened, so its tiles still
    // read as they do without draws.
    EXPECT_EQ(tileValues(), (QStringList {"0.0", "0.0", "0.0%", "0.0%", "0.0", "0.00"}));
    chooseSample("全部数据");
    // Opening the view computes it, with the sample chosen while it was hidden.
    click("analysis-view-structure");
    EXPECT_NE(tileValues()[0], "0.0");
    EXPECT_EQ(structure()->recentTable()->model()->rowCount(), 30);
}

TEST_F(AnalysisPageTest, NewDrawsFromTheFrameAreTakenInPlaceKeepingTheChoices)
{
    open(history(40));
    click("analysis-area-back");
    // Both 40 and 60 are below the default sample of 100, so the legend shows the new number in
    // full.
    m_fixture.lists.setDraws(history(60));
    EXPECT_EQ(legend(), "样本：60 期");
    EXPECT_EQ(m_page->area(), DrawArea::Back);
}

// View, sample and area belong to the page object. The first page leaves the default view and
// sample, and the second must not take them over.
TEST_F(AnalysisPageTest, EveryVisitStartsFromTheDefaults)
{
    open(history(120));
    click("analysis-view-structure");
    chooseSample("最近30期");
    open(history(120)); // the page built anew, as the frame does on every visit
    EXPECT_EQ(m_page->currentView(), 0);
    EXPECT_EQ(m_page->sampleSize(), 100);
    EXPECT_EQ(m_page->area(), DrawArea::Front);
}

// Page widths as the window gives them at 1360, 1250 and 1100 px; the front chart's 35 columns
// share what the panel leaves. Over 100 draws the largest omission has two digits (99), over 400
// three (399). No omission touches its neighbours' ("遗漏 13遗漏 10"): on one line or two, each
// line stands apart from the line beside it, inside its own column.
TEST_F(AnalysisPageTest, EveryOmissionStandsApartFromItsNeighbours)
{
    struct Case
    {
        int draws;
        int pageWidth;
        bool scrolls; // the chart is wider than its panel
    };
    // The first three cases narrow the page until the chart no longer fits its panel and scrolls.
    // The last one repeats the widest page with a longer history.
    for (const Case c : {Case {100, 1040, false}, Case {100, 930, true}, Case {100, 780, true},
                         Case {400, 1040, false}}) {
        SCOPED_TRACE(testing::Message() << c.draws << " draws at " << c.pageWidth);
        open(history(c.draws));
        m_page->resize(c.pageWidth, 900);
        // The new width reaches the columns through posted layout events, so these must run before
        // anything is measured.
        deliverPostedEvents();
        auto *scroll = child<QScrollArea>("frequency-scroll");
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum() > 0, c.scrolls);
        const QList<FrequencyColumn *> columns = numbers()->chart()->columnViews();
        QList<QList<QRectF>> lines; // per column, in the chart
        for (const FrequencyColumn *column : columns) {
            QList<QRectF> rects = column->omissionRects();
            // Rectangles and lines are matched by index below, so there must be one rectangle for
            // each line.
            ASSERT_EQ(rects.size(), column->omissionLines().size());
            // The widths are measured with the column's font at 9 px, so this size has to agree
            // with the one the omissions are painted in.
            QFont font = column->font();
            font.setPixelSize(9);
            for (qsizetype i = 0; i < rects.size(); ++i) {
                EXPECT_GE(rects[i].width(),
                          QFontMetricsF(font).horizontalAdvance(column->omissionLines()[i]));
                EXPECT_GE(rects[i].left(), 0);
                EXPECT_LE(rects[i].right(), column->width());
                // Up to here the rectangle is relative to its column, as the checks against its
                // width need. Adding the column's position makes it comparable with those of other
                // columns.
                rects[i].translate(column->pos());
            }
            // Breaking the text over two lines may drop a space but no other character.
            EXPECT_EQ(column->omissionLines().join(QString()).remove(u' '),
                      column->omissionText().remove(u' '));
            lines.append(rects);
        }
        // From here c is a column index and hides the case of the same name. It starts at 1
        // because each column is compared with the one to its left.
        for (qsizetype c = 1; c < lines.size(); ++c) {
            // With the same number of lines in both columns, line i of one stands beside line i of
            // the other, and at least 4 px must lie between them.
            ASSERT_EQ(lines[c].size(), lines[c - 1].size()); // every column alike
            for (qsizetype i = 0; i < lines[c].size(); ++i)
                EXPECT_GE(lines[c][i].left() - lines[c - 1][i].right(), 4)
                    << columns[c - 1]->omissionLines()[i].toStdString() << " | "
                    << columns[c]->omissionLines()[i].toStdString();
        }
    }
}
