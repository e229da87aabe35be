/*
 * Checks what a DashboardPage shows for given draws and plans by comparing its texts with lists
 * written out in full and in order. A page test first puts the draws and plans into the fixture's
 * lists and only then builds the page on the fixture's context, so the page starts from that data.
 * Tiles and latest draw can be read straight after construction, while the plan check ends later
 * and must be waited for before its lines are read. Draws are listed newest first; creation times
 * are UTC, while the sales cut-off is 20:00 in Beijing.
 */
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "tests/support/DrawSeries.h"
#include "tests/support/LocalZone.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlanCheckPanel.h"
#include "ui/widgets/Ball.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/WrapText.h"

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>

namespace {

Plan plan(qint64 id)
{
    Plan p;
    p.id = id;
    p.name = QStringLiteral("方案");
    return p;
}

// Equality covers all four texts, the tone included, so a card with the right words in the wrong
// colour still fails. The stream operator is there for GoogleTest, which uses it to print the
// differing tiles when a comparison fails.
struct Tile
{
    QString label, value, hint, tone;
    friend bool operator==(const Tile &, const Tile &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Tile &t)
    {
        return out << t.label.toStdString() << "|" << t.value.toStdString() << "|"
                   << t.hint.toStdString() << "|" << t.tone.toStdString();
    }
};

std::vector<Tile> tiles(const QWidget &page)
{
    std::vector<Tile> result;
    for (const MetricCard *card : page.findChildren<MetricCard *>()) {
        result.push_back({card->label(), card->value(), card->hint(), card->toneName()});
    }
    return result;
}

std::vector<Tile> expectedTiles(const char *count, const QString &range, const char *plans)
{
    return {
        {QStringLiteral("开奖记录"), QString::fromLatin1(count),
         QStringLiteral("已通过号码范围校验"), QStringLiteral("red")},
        {QStringLiteral("数据区间"), range, QStringLiteral("滚动五年初始快照"),
         QStringLiteral("blue")},
        {QStringLiteral("选号方案"), QString::fromLatin1(plans), QStringLiteral("保存在本机"),
         QStringLiteral("green")},
        {QStringLiteral("存储模式"), QStringLiteral("SQLite"),
         QStringLiteral("桌面版将使用本地数据库"), QStringLiteral("amber")},
    };
}

const QStringList kHeading {QStringLiteral("OVERVIEW"), QStringLiteral("数据概览"),
                            QStringLiteral("近五年开奖数据、号码方案和本地存储状态。"),
                            QStringLiteral("● 数据就绪")};

const QStringList kReminderAndStatus {
    QStringLiteral("使用提醒"),
    QStringLiteral("理性看待历史统计"),
    QStringLiteral("✓"),
    QStringLiteral("每期开奖均为独立随机事件。"),
    QStringLiteral("✓"),
    QStringLiteral("冷热、遗漏和趋势不代表未来概率提高。"),
    QStringLiteral("✓"),
    QStringLiteral("软件只用于数据整理和号码组合，不提供中奖承诺。"),
    QStringLiteral("开发状态"),
    QStringLiteral("本地桌面版"),
    QStringLiteral("已完成"),
    QStringLiteral("✓ 工程骨架"),
    QStringLiteral("✓ 历史数据"),
    QStringLiteral("✓ 统计与选号"),
    QStringLiteral("✓ 官方同步审计"),
    QStringLiteral("✓ 历史回测"),
    QStringLiteral("✓ 备份恢复"),
    QStringLiteral("✓ Windows桌面程序"),
    QStringLiteral("✓ 本机运行验收"),
};

const QStringList kPlanCheckHead {
    QStringLiteral("PLAN CHECK"), QStringLiteral("方案开奖核对"),
    QStringLiteral("每个方案只核对保存后才截止销售的期次（开奖日北京时间 20:00 截止），按期号自动"
                   "选择奖级规则；仅核对基础命中条件，不计奖金。")};

const QStringList kNoPlansToCheck {QStringLiteral("◇"), QStringLiteral("还没有保存的方案"),
                                   QStringLiteral("保存号码方案后，之后的开奖会在这里自动核对。")};

// The tone is left out because it is no label of its own. Four tiles give twelve texts, in the
// order label, value, hint, which is how they lie between the heading and the next card.
QStringList metricTexts(const std::vector<Tile> &tiles)
{
    QStringList texts;
    for (const Tile &t : tiles) {
        texts << t.label << t.value << t.hint;
    }
    return texts;
}

class DashboardPageTest : public UiTest
{
protected:
    // The lists are filled before the context is handed out. Used as the argument of the page's
    // constructor, this puts the data in place before the page reads it; a second call changes the
    // lists for a page built after it.
    const PageContext &with(const QList<Draw> &draws, const QList<Plan> &plans)
    {
        m_fixture.lists.setDraws(draws);
        m_fixture.lists.setPlans(plans);
        return m_fixture.context();
    }

    PageFixture m_fixture;
};

TEST_F(DashboardPageTest, EmptyListShowsZeroNoRangeAndNoLatestDraw)
{
    DashboardPage page(with({}, {}));
    EXPECT_EQ(tiles(page), expectedTiles("0", QStringLiteral("暂无"), "0"));
    // findChild() also finds hidden widgets, so a null here means the card is not built at all
    // without a draw, not just invisible.
    EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("latest-draw")), nullptr);
    EXPECT_TRUE(page.findChildren<Ball *>().isEmpty());
    EXPECT_EQ(labelTexts(&page), kHeading +
                                     metricTexts(expectedTiles("0", QStringLiteral("暂无"), "0")) +
                                     kReminderAndStatus + kPlanCheckHead + kNoPlansToCheck);
    const auto *progress = page.findChild<QProgressBar *>(QStringLiteral("status-progress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value(), progress->maximum());
}

// With a single draw the newest and the oldest are the same, so its date stands at both ends of
// the range. The labels are read without waiting, while the plan check is still at work, hence its
// progress text for 2 plans rather than a result.
TEST_F(DashboardPageTest, OneDrawShowsItsDateOnBothSidesAndTheLatestDrawCard)
{
    const Draw latest = makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5});
    DashboardPage page(with({latest}, {plan(2), plan(1)}));
    const QString range = QStringLiteral("2026-12-05 — 2026-12-05");
    EXPECT_EQ(tiles(page), expectedTiles("1", range, "2"));
    const QStringList latestCard {
        QStringLiteral("最近一期"), QStringLiteral("第 26139 期"), QStringLiteral("2026-12-05"),
        QStringLiteral("+"),
        QStringLiteral("本期数据来自内置历史快照，后续版本将接入官方增量同步。")};
    EXPECT_EQ(labelTexts(&page), kHeading + metricTexts(expectedTiles("1", range, "2")) +
                                     latestCard + kReminderAndStatus + kPlanCheckHead +
                                     QStringList {QStringLiteral("正在核对 2 个方案…")});

    QStringList balls;
    for (const Ball *ball : page.findChildren<Ball *>()) {
        EXPECT_FALSE(ball->isSmall());
        balls << ball->areaName() + u':' + ball->text();
    }
    EXPECT_EQ(balls, (QStringList {QStringLiteral("front:03"), QStringLiteral("front:13"),
                                   QStringLiteral("front:17"), QStringLiteral("front:29"),
                                   QStringLiteral("front:32"), QStringLiteral("back:04"),
                                   QStringLiteral("back:05")}));
}

TEST_F(DashboardPageTest, CountAndRangeCoverEveryStoredDrawWhateverItsSource)
{
    // Newest first, the oldest well outside any five-year window.
    Draw imported = makeDraw("26140", "2026-12-08", {1, 2, 3, 4, 5}, {1, 2});
    imported.source = QStringLiteral("CSV导入");
    const QList<Draw> draws {imported, makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5}),
                             makeDraw("15001", "2015-01-03", {6, 7, 8, 9, 10}, {11, 12})};
    DashboardPage page(with(draws, {}));
    EXPECT_EQ(tiles(page), expectedTiles("3", QStringLiteral("2015-01-03 — 2026-12-08"), "0"));
    const QStringList texts = labelTexts(page.findChild<QWidget *>(QStringLiteral("latest-draw")));
    EXPECT_TRUE(texts.contains(QStringLiteral("第 26140 期")));
    EXPECT_TRUE(
        texts.contains(QStringLiteral("本期数据来自内置历史快照，后续版本将接入官方增量同步。")));
}

// The check of the plans against the draws since they were made, with the days of UTC.
class PlanCheckPanelTest : public DashboardPageTest
{
protected:
    // createdAt is an ISO time in UTC, the Z at its end included, and decides from which draw on
    // the plan is checked. The bet count is taken from p.tickets because the parameter has been
    // moved from by then.
    static Plan saved(qint64 id, const char *name, const char *createdAt, QList<Ticket> tickets)
    {
        Plan p = plan(id);
        p.name = QString::fromUtf8(name);
        p.createdAt = QString::fromLatin1(createdAt);
        p.tickets = std::move(tickets);
        p.betCount = p.tickets.size();
        return p;
    }

    // The panel of a dashboard on the lists, once its check has ended.
    PlanCheckPanel *checked(DashboardPage &page)
    {
        auto *panel = page.findChild<PlanCheckPanel *>();
        // EXPECT and not ASSERT, since ASSERT needs a function returning void. A missing panel
        // therefore comes back as null after the failure is recorded, and the tests that keep the
        // pointer assert on it before going on.
        EXPECT_TRUE(panel && waitUntil([&] { return !panel->isChecking(); }));
        return panel;
    }

    LocalZone zone {"UTC0"};
};

const QList<Draw> kAroundTheRuleChange {
    makeDraw("26015", "2026-02-04", {1, 2, 3, 4, 5}, {1, 2}),
    makeDraw("26014", "2026-02-02", {6, 7, 8, 9, 10}, {3, 4}),
    makeDraw("26013", "2026-01-31", {11, 12, 13, 14, 15}, {5, 6}),
};

// The plan's one ticket equals the numbers of 26015, so counting that draw by mistake would show a
// first prize. Its sales closed at 20:00 Beijing on 4 February; the plan was made at 08:00 UTC,
// 16:00 Beijing, on the 5th.
TEST_F(PlanCheckPanelTest, PlansWithoutDrawsSinceLeaveTheEmptyState)
{
    DashboardPage page(with(kAroundTheRuleChange, {saved(1, "新方案", "2026-02-05T08:00:00.000Z",
                                                         {{{1, 2, 3, 4, 5}, {1, 2}}})}));
    PlanCheckPanel *panel = checked(page);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->lineTexts().isEmpty());
    EXPECT_EQ(visibleLabelTexts(panel).mid(3),
              (QStringList {QStringLiteral("◇"), QStringLiteral("方案保存后还没有开奖"),
                            QStringLiteral("导入或同步新的开奖后，会在这里核对已保存的方案。")}));
}

// 08:00 UTC on 2 February is 16:00 in Beijing, four hours before the sales of 26014 close, so the
// draw of that very day counts: 26014 and 26015 make the 2 checked.
TEST_F(PlanCheckPanelTest, APlanThatWonNothingSaysSo)
{
    DashboardPage page(with(
        kAroundTheRuleChange,
        {saved(1, "没中的方案", "2026-02-02T08:00:00.000Z", {{{20, 21, 22, 23, 24}, {11, 12}}})}));
    PlanCheckPanel *panel = checked(page);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->lineTexts(),
              QStringList {QStringLiteral("没中的方案 自 2026-02-02 起 已核对 2 期 未中奖")});
    // A screen reader reads the painted line as one text.
    auto *line = panel->findChild<WrapText *>();
    ASSERT_NE(line, nullptr);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name),
              QStringLiteral("没中的方案 自 2026-02-02 起 已核对 2 期 未中奖"));
}

// Ticket 1 wins nothing and tickets 2 to 13 win, so the ten named are 2 to 11, while 12 and 13 are
// the 2 counted. The old plan's first prize came on 26014, so it keeps that as its best while the
// line says 26015 brought it nothing.
TEST_F(PlanCheckPanelTest, NamesTheWinningTicketsOfTheNewestDraw)
{
    // Twelve tickets win the first prize of 26015: ten are named, the rest counted. A second
    // plan won only on the older draw.
    QList<Ticket> lucky {{{30, 31, 32, 33, 34}, {11, 12}}};
    for (int i = 0; i < 12; ++i)
        lucky.append({{1, 2, 3, 4, 5}, {1, 2}});
    DashboardPage page(
        with(kAroundTheRuleChange,
             {saved(2, "幸运方案", "2026-02-03T08:00:00.000Z", lucky),
              saved(1, "旧方案", "2026-02-01T08:00:00.000Z", {{{6, 7, 8, 9, 10}, {3, 4}}})}));
    PlanCheckPanel *panel = checked(page);
    ASSERT_NE(panel, nullptr);
    QStringList named;
    for (int n = 2; n <= 11; ++n)
        named.append(QStringLiteral("第 %1 注：一等奖 (5+2)").arg(n));
    EXPECT_EQ(
        panel->lineTexts(),
        (QStringList {
            QStringLiteral("幸运方案 自 2026-02-04 起 已核对 1 期 最佳：一等奖 第 26015 期： ") +
                named.join(u' ') + QStringLiteral(" 另有 2 注中奖"),
            QStringLiteral("旧方案 自 2026-02-02 起 已核对 2 期 最佳：一等奖 第 26015 期未中奖")}));
}

// Ticket 1 has 3 + 2 on 26013 and ticket 2 has 3 + 2 on 26014. With both draws the fifth prize of
// 26014 beats the sixth of 26013 and ticket 2 is named; with 26013 alone ticket 1 is.
TEST_F(PlanCheckPanelTest, EachDrawIsCheckedUnderItsOwnRule)
{
    // The same 3 + 2 is 五等奖 under the seven tiers of 26014 and 六等奖 under the nine of 26013.
    const QList<Draw> draws {kAroundTheRuleChange[1], kAroundTheRuleChange[2]};
    DashboardPage page(
        with(draws, {saved(1, "跨规则方案", "2026-01-30T08:00:00.000Z",
                           {{{11, 12, 13, 30, 31}, {5, 6}}, {{6, 7, 8, 30, 31}, {3, 4}}})}));
    PlanCheckPanel *panel = checked(page);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->lineTexts(),
              QStringList {QStringLiteral("跨规则方案 自 2026-01-31 起 已核对 2 期 最佳：五等奖 第 "
                                          "26014 期： 第 2 注：五等奖 (3+2)")});

    // Only the older draw: the nine-tier name.
    DashboardPage older(with({draws[1]}, m_fixture.lists.plans()));
    EXPECT_EQ(checked(older)->lineTexts(),
              QStringList {QStringLiteral("跨规则方案 自 2026-01-31 起 已核对 1 期 最佳：六等奖 第 "
                                          "26013 期： 第 1 注：六等奖 (3+2)")});
}

// Under the clock of Los Angeles, sixteen hours behind Beijing: a plan made on the evening of
// 23 November there was made hours after 26134 was drawn, and one made on the morning of
// 25 November after the sales of 26135 had closed.
TEST_F(PlanCheckPanelTest, OnlyDrawsWhoseSalesClosedAfterThePlanWasMadeAreChecked)
{
    // This zone takes over from the fixture's UTC. The first plan, 12:30 UTC on the 25th, is 20:30
    // in Beijing, half an hour after 26135 closed. The second, 07:30 UTC on the 24th, is still 23
    // November in Los Angeles, yet 26134 had closed at 12:00 UTC on the 23rd. Comparing local
    // dates alone would let both in, and as each ticket equals the numbers of the draw it must
    // miss, a first prize would show.
    LocalZone losAngeles("PST8");
    const QList<Draw> draws {makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5}),
                             makeDraw("26135", "2026-11-25", {1, 8, 20, 24, 33}, {3, 4}),
                             makeDraw("26134", "2026-11-23", {4, 15, 17, 24, 31}, {6, 9})};
    DashboardPage page(with(
        draws,
        {saved(2, "早上的方案", "2026-11-25T12:30:00.000Z", {{{1, 8, 20, 24, 33}, {3, 4}}}),
         saved(1, "晚上的方案", "2026-11-24T07:30:00.000Z", {{{4, 15, 17, 24, 31}, {6, 9}}})}));
    PlanCheckPanel *panel = checked(page);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->lineTexts(),
              (QStringList {QStringLiteral("早上的方案 自 2026-12-05 起 已核对 1 期 未中奖"),
                            QStringLiteral("晚上的方案 自 2026-11-25 起 已核对 2 期 未中奖")}));
}

TEST(DashboardText, StorageModeIsShownByItsName)
{
    EXPECT_EQ(DashboardPage::storageModeText(QStringLiteral("sqlite")), QStringLiteral("SQLite"));
    EXPECT_EQ(DashboardPage::storageModeText(QStringLiteral("memory")), QStringLiteral("memory"));
}

} // namespace
