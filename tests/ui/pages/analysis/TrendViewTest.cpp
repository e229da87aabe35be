/*
 * Tests the trend chart's view: first alone, with charts handed to it directly, then as the third
 * view of the analysis page, where draws, sample and area come from the page. The view passes its
 * toggles on to the grid and saves the whole grid as a PNG under a title band. The fixture answers
 * the save dialog through savePath, where no value means cancelled, and records the suggested
 * names in saveSuggestions. An export finishes after the click, so tests that look at the file
 * have to wait for the action.
 */
#include "tests/ui/PageFixture.h"
#include "tests/ui/TrendHistory.h"
#include "tests/ui/UiTestSupport.h"

#include "ui/frame/PageRegistry.h"
#include "ui/pages/analysis/AnalysisPage.h"
#include "ui/pages/analysis/TrendImage.h"
#include "ui/pages/analysis/TrendView.h"
#include "ui/pages/analysis/trend/TrendGrid.h"
#include "ui/pages/common/PageAction.h"
#include "ui/style/Palette.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class TrendViewTest : public UiTest
{
protected:
    // The view is shown here because the tests ask isVisible(), which is false for every child of
    // a window that is not shown.
    void SetUp() override
    {
        UiTest::SetUp();
        m_view.resize(1100, 900);
        m_view.show();
    }

    // Computes the chart and hands it over as the page would, with the same area for both. A
    // window of 0 takes all draws.
    void showChart(int draws, DrawArea area, int window = 0)
    {
        m_view.setChart(trendChart(trendHistory(draws), area, window), area);
    }

    QPushButton *button(const char *name) const
    {
        return m_view.findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QLabel *label(const char *name) const
    {
        return m_view.findChild<QLabel *>(QString::fromLatin1(name));
    }
    TrendGrid *grid() const { return m_view.grid(); }

    // Presses "导出图片" and waits until the image is written or the export failed.
    void exportAndWait()
    {
        PageAction *action = m_view.findChild<PageAction *>();
        ASSERT_NE(action, nullptr);
        button("trend-export")->click();
        // The wait ends as soon as the action is idle, so the click has to have made it busy
        // already. A failed assertion leaves this helper only, not the test that calls it.
        ASSERT_TRUE(waitUntil([&] { return !action->isBusy(); }));
    }

    // Declared before the view, which takes its context on construction and is destroyed first.
    PageFixture m_fixture;
    TrendView m_view {m_fixture.context()};
};

} // namespace

TEST_F(TrendViewTest, WithoutDrawsItShowsTheEmptyState)
{
    showChart(0, DrawArea::Front);
    EXPECT_TRUE(grid()->isHidden());
    const QWidget *empty = m_view.findChild<QWidget *>(QStringLiteral("trend-empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_TRUE(visibleLabelTexts(empty).contains(QStringLiteral("暂无开奖数据")));
    // With no rows there is nothing to set or save, so the toggles and the export are off
    // together.
    for (const char *name :
         {"trend-omission", "trend-layered", "trend-lines", "trend-newest-first", "trend-export"}) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    }

    showChart(30, DrawArea::Front);
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_TRUE(empty->isHidden());
    EXPECT_TRUE(button("trend-export")->isEnabled());
}

TEST_F(TrendViewTest, TogglesSetTheGridsOptions)
{
    showChart(30, DrawArea::Back);
    // Captions are the accessible names; the defaults on every visit.
    for (const auto &[name, caption, checked] :
         {std::tuple {"trend-omission", "显示遗漏", true},
          std::tuple {"trend-layered", "遗漏分层", false}, std::tuple {"trend-lines", "折线", true},
          std::tuple {"trend-newest-first", "最新在上", false}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(button(name)->isCheckable());
        EXPECT_EQ(button(name)->isChecked(), checked);
    }
    EXPECT_EQ(grid()->options(), (TrendOptions {}));

    button("trend-omission")->click();
    button("trend-layered")->click();
    button("trend-lines")->click();
    button("trend-newest-first")->click();
    // In order: omission figures, layers, lines, newest first. One click on each turns the
    // defaults true, false, true, false round.
    EXPECT_EQ(grid()->options(), (TrendOptions {false, true, false, true}));
    // Thirty draws run from 26001 to 26030, so the last issue on top shows that the order was
    // turned.
    EXPECT_EQ(grid()->shownRow(0).issue, "26030");

    // The lines belong to the back area; switching the area keeps the other toggles.
    showChart(30, DrawArea::Front);
    // Only the button is disabled. The grid keeps its lines option as it was set.
    EXPECT_FALSE(button("trend-lines")->isEnabled());
    EXPECT_TRUE(button("trend-layered")->isEnabled());
    EXPECT_EQ(grid()->options(), (TrendOptions {false, true, false, true}));
    EXPECT_EQ(grid()->shownRow(0).issue, "26030");
}

TEST_F(TrendViewTest, ExportSavesTheWholeGridAsAPng)
{
    showChart(100, DrawArea::Back);
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("chart.png"));
    exportAndWait();
    EXPECT_EQ(m_fixture.saveSuggestions,
              QStringList {QStringLiteral("大乐透走势图-后区-100期.png")});
    QImageReader reader(*m_fixture.savePath);
    EXPECT_EQ(reader.format(), "png");
    // Brings the pixels into one known format without transparency before colours are compared.
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), grid()->fullSize() + QSize(0, kTrendTitleHeight));
    // Taller than the viewport, so the image holds more than the rows on the screen.
    EXPECT_GT(image.height(), grid()->viewport()->height());
    // The grid under the title band: its header's grey from the band's end, its footer's at the
    // bottom.
    const QColor sunken = QColor::fromRgb(Palette::surfaceSunken);
    // The last pixel row of the band must be pure white. Three pixels further down is inside the
    // grid's header, past its edge.
    EXPECT_TRUE(nearColour(image.pixelColor(3, kTrendTitleHeight - 1), Qt::white, 0));
    EXPECT_TRUE(nearColour(image.pixelColor(3, kTrendTitleHeight + 3), sunken, 2));
    EXPECT_TRUE(nearColour(image.pixelColor(3, image.height() - 3), sunken, 2));
    // The title in ink and the line under it in the muted colour, both in the band.
    const auto inked = [&](int top, int bottom, QRgb colour) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += nearColour(image.pixelColor(x, y), QColor::fromRgb(colour), 30);
        }
        return count;
    };
    EXPECT_GT(inked(0, 36, Palette::ink), 40);
    EXPECT_GT(inked(36, kTrendTitleHeight, Palette::textMuted), 40);
    EXPECT_TRUE(label("trend-error")->isHidden());
    EXPECT_TRUE(label("trend-saved")->isVisible());
    EXPECT_TRUE(label("trend-saved")->text().startsWith(QStringLiteral("走势图已导出：")));
    // The caption and the enabled state are back to normal once the export is done.
    EXPECT_EQ(button("trend-export")->text(), QStringLiteral("导出图片"));
    EXPECT_TRUE(button("trend-export")->isEnabled());
}

TEST_F(TrendViewTest, ACancelledDialogWritesNothing)
{
    showChart(30, DrawArea::Front);
    m_fixture.savePath.reset();
    // A plain click without waiting, since a cancelled dialog starts no export. The one suggestion
    // shows that the dialog did open.
    button("trend-export")->click();
    EXPECT_EQ(m_fixture.saveSuggestions.size(), 1);
    EXPECT_TRUE(label("trend-error")->isHidden());
    EXPECT_TRUE(label("trend-saved")->isHidden());
    EXPECT_TRUE(button("trend-export")->isEnabled());
}

TEST_F(TrendViewTest, AFailedWriteShowsItsMessage)
{
    showChart(30, DrawArea::Front);
    // The folder does not exist, so the write fails after the dialog has returned a path.
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("missing/folder/chart.png"));
    exportAndWait();
    EXPECT_TRUE(label("trend-error")->isVisible());
    EXPECT_TRUE(label("trend-error")->text().startsWith(QStringLiteral("无法保存文件")))
        << label("trend-error")->text().toStdString();
    EXPECT_TRUE(label("trend-saved")->isHidden());
    EXPECT_FALSE(QFile::exists(*m_fixture.savePath));
}

TEST_F(TrendViewTest, AnImageTooTallIsRefusedBeforeTheDialog)
{
    // The limit is read before a chart is set, so it does not depend on the rows shown. Both sides
    // are checked: this many rows fit with the title band, one more does not.
    const int most = m_view.maxExportRows();
    ASSERT_GT(most, 1000);
    // As many rows as fit the height; one more is refused.
    showChart(most, DrawArea::Back);
    EXPECT_LE(grid()->fullSize().height() + kTrendTitleHeight, TrendView::kMaxImageHeight);
    showChart(most + 1, DrawArea::Back);
    EXPECT_GT(grid()->fullSize().height() + kTrendTitleHeight, TrendView::kMaxImageHeight);
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("chart.png"));
    button("trend-export")->click();
    // No name was suggested, so the refusal came before the dialog, although savePath held an
    // answer for it.
    EXPECT_TRUE(m_fixture.saveSuggestions.isEmpty());
    EXPECT_EQ(label("trend-error")->text(),
              QStringLiteral("图片过大：最多可导出 %1 期，请选择较小的统计窗口。").arg(most));
    EXPECT_FALSE(QFile::exists(*m_fixture.savePath));
}

TEST_F(TrendViewTest, TheThirdViewOfTheAnalysisPageWithTheSampleAsItsWindow)
{
    m_fixture.lists.setDraws(trendHistory(150));
    std::unique_ptr<AnalysisPage> page(
        static_cast<AnalysisPage *>(createPage(PageId::Analysis, m_fixture.context())));
    page->resize(1100, 900);
    page->show();
    const auto child = [&](const char *name) {
        QWidget *widget = page->findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    };
    auto *trendButton = static_cast<QPushButton *>(child("analysis-view-trend"));
    EXPECT_EQ(trendButton->text(), "走势图");
    // The switch and the page number their views alike: button 2 opens view 2.
    EXPECT_EQ(page->findChild<SegmentedSwitch *>("analysis-views")->button(2), trendButton);
    // The page still opens on the number frequencies; the chart is not computed until shown.
    EXPECT_EQ(page->currentView(), 0);
    auto *view = static_cast<TrendView *>(page->view(2));
    ASSERT_EQ(view, child("trend"));
    EXPECT_FALSE(view->isVisible());
    // A grid without rows shows that the chart is left alone until its view is opened.
    EXPECT_EQ(view->grid()->rowCount(), 0);

    QTest::mouseClick(trendButton, Qt::LeftButton);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(child("analysis-areas")->isVisible());
    // The newest 100 of 150 draws; 10 was never drawn, so the first row carries in 51.
    ASSERT_EQ(view->grid()->rowCount(), 100);
    EXPECT_EQ(view->grid()->shownRow(0).issue, "26051");
    // Omissions are counted over the whole history and not from the window's first row: 150 - 100
    // = 50 earlier draws and the row itself make 51. Column 9 is number 10.
    EXPECT_EQ(view->grid()->cellText({TrendCell::Part::Body, 0, 9}), "51");

    auto *sample = static_cast<QComboBox *>(child("analysis-sample"));
    sample->setCurrentIndex(sample->findText(QStringLiteral("最近30期")));
    EXPECT_EQ(view->grid()->rowCount(), 30);
    sample->setCurrentIndex(sample->findText(QStringLiteral("全部数据")));
    EXPECT_EQ(view->grid()->rowCount(), 150);
    // Taking all draws moves the first row back to the oldest issue.
    EXPECT_EQ(view->grid()->shownRow(0).issue, "26001");

    QTest::mouseClick(child("analysis-area-back"), Qt::LeftButton);
    EXPECT_EQ(view->grid()->area(), DrawArea::Back);
    EXPECT_EQ(view->grid()->numberCount(), 12);
    EXPECT_TRUE(view->findChild<QPushButton *>("trend-lines")->isEnabled());

    // New draws from the frame are taken in place.
    m_fixture.lists.setDraws(trendHistory(160));
    // The page still has all draws selected, so the chart grows from 150 to 160 rows.
    EXPECT_EQ(view->grid()->rowCount(), 160);
}

TEST(TrendImageTitleTest, NamesTheChartItsAreaItsWindowAndItsIssues)
{
    const QList<Draw> history = trendHistory(150);
    const TrendChart newest = trendChart(history, DrawArea::Front, 100);
    // The title takes the number of stored draws as well as the chart: 100 rows of 150 are named
    // as the newest 100, while 150 of 150 are named as all data.
    EXPECT_EQ(trendImageTitle(DrawArea::Front, newest, history.size()),
              (TrendImageTitle {QStringLiteral("基本走势图"),
                                QStringLiteral("前区 · 最近100期 · 期号 26051—26150")}));
    // A window that takes every stored draw.
    const TrendChart all = trendChart(history, DrawArea::Back, 0);
    EXPECT_EQ(trendImageTitle(DrawArea::Back, all, history.size()).subtitle,
              QStringLiteral("后区 · 全部数据（150期） · 期号 26001—26150"));
    // Without rows there is no first or last issue, so the subtitle ends after the number of
    // draws.
    EXPECT_EQ(trendImageTitle(DrawArea::Back, trendChart({}, DrawArea::Back, 0), 0).subtitle,
              QStringLiteral("后区 · 全部数据（0期）"));
}
