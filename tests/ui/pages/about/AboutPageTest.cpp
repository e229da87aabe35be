/*
 * Clicks the website button of the about page and checks the captions, the address passed on and
 * the error text that follows. The page opens addresses through a function in its context. The
 * fixture's function records each address, and some tests put in one that throws, or the real
 * opener, before they build the page from that context.
 */
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/UserError.h"
#include "shell/UrlOpener.h"
#include "ui/pages/about/AboutPage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// The expected labels in the order visibleLabelTexts yields them. They are compared as one list,
// so a missing, extra or reordered caption fails the test, and the name that occurs twice needs
// both entries. The two texts of the website button are included because they are labels inside
// it. Adjacent literals join into one caption; the line break between them adds no character.
const QStringList kCaptions {
    QStringLiteral("ABOUT US"),
    QStringLiteral("关于我们"),
    QStringLiteral("了解青岚大乐透助手的用途、主要功能与技术支持信息。"),
    QStringLiteral("● 本机运行版"),
    QStringLiteral("QINGLAN"),
    QStringLiteral("青岚大乐透助手"),
    QStringLiteral(
        "一款面向大乐透历史数据整理、统计研究、条件选号和本地方案管理的桌面辅助工具。程序以清晰、"
        "可核验和本地数据安全为设计原则，帮助用户更方便地查询开奖记录、观察历史数据结构并管理自己"
        "的号码方案。"),
    QStringLiteral("本地 SQLite"),
    QStringLiteral("滚动五年数据"),
    QStringLiteral("多样式选号"),
    QStringLiteral("数据备份恢复"),
    QStringLiteral("FEATURES"),
    QStringLiteral("功能简介"),
    QStringLiteral("所有分析均基于历史数据，不代表未来开奖结果。"),
    QStringLiteral("▦"),
    QStringLiteral("开奖数据库"),
    QStringLiteral("保存并查询近五年大乐透开奖记录，可按本机日期从中国体彩网官方接口分页刷新、检查"
                   "缺口和记录同步"
                   "审计。"),
    QStringLiteral("⌁"),
    QStringLiteral("统计分析"),
    QStringLiteral(
        "查看号码出现次数、遗漏、和值、跨度、奇偶、大小、分区、连号及其他历史结构统计。"),
    QStringLiteral("◎"),
    QStringLiteral("多样式选号"),
    QStringLiteral(
        "支持随机选号、条件随机、复式、前区胆拖、后区胆拖和双区胆拖，并可保存常用策略模板。"),
    QStringLiteral("◇"),
    QStringLiteral("方案管理"),
    QStringLiteral("在本机保存选号方案，计算注数与金额，并结合已开奖数据进行单期核验和历史回看。"),
    QStringLiteral("↻"),
    QStringLiteral("历史回测"),
    QStringLiteral(
        "使用无未来数据泄漏的滚动回测，对选号策略与随机基准进行历史比较，仅用于方法检验。"),
    QStringLiteral("⚙"),
    QStringLiteral("本地数据安全"),
    QStringLiteral(
        "使用本机 SQLite 保存数据，支持 CSV 导入、完整备份与恢复；冲突数据不会被静默覆盖。"),
    QStringLiteral("OFFICIAL WEBSITE"),
    QStringLiteral("官方网站"),
    QStringLiteral("访问官方网站了解相关产品与服务信息。"),
    QStringLiteral("www.example.com"),
    QStringLiteral("打开官网 ↗"),
    QStringLiteral("TECHNICAL SUPPORT"),
    QStringLiteral("技术支持单位"),
    QStringLiteral("技"),
    QStringLiteral("SOLVEREN"),
    QStringLiteral("为本程序提供技术开发与运行支持"),
    QStringLiteral("使用说明"),
    QStringLiteral("本程序仅作为历史数据整理、方法研究及娱乐辅助工具，不具备预测开奖结果的能力，也"
                   "不承诺提高中奖"
                   "概率。请理性购彩，未满18周岁者不得购买彩票。"),
};

class AboutPageTest : public UiTest
{
protected:
    PageFixture m_fixture;
};

QPushButton *websiteButton(const AboutPage &page)
{
    // findChild looks for the object name at any depth and gives null if no button bears it.
    return page.findChild<QPushButton *>(QStringLiteral("website-button"));
}

TEST_F(AboutPageTest, ShowsEveryCaptionAndNoLinkErrorAtFirst)
{
    AboutPage page(m_fixture.context(), QStringLiteral("https://www.example.com"));
    EXPECT_EQ(visibleLabelTexts(&page), kCaptions);
    EXPECT_TRUE(page.linkError().isEmpty());
}

TEST_F(AboutPageTest, TheButtonShowsTheHostOfTheBuiltInWebsite)
{
    // Without a second argument the page uses its built-in address.
    AboutPage page(m_fixture.context());
    // The button's caption is made of labels inside the button, and the address appears there as
    // its bare host, without the scheme.
    const QStringList texts = labelTexts(websiteButton(page));
    EXPECT_EQ(texts,
              (QStringList {QStringLiteral("www.example.com"), QStringLiteral("打开官网 ↗")}));
}

TEST_F(AboutPageTest, ASuccessfulClickOpensTheSiteAndShowsNoMessage)
{
    AboutPage page(m_fixture.context(), QStringLiteral("https://maker.example.org/about"));
    QTest::mouseClick(websiteButton(page), Qt::LeftButton);
    // One click passes on exactly one address, whole and with its path.
    EXPECT_EQ(m_fixture.openedUrls,
              QStringList {QStringLiteral("https://maker.example.org/about")});
    EXPECT_TRUE(page.linkError().isEmpty());
    // The page is not shown in this test, so isVisible would be false in any case; isHidden tells
    // whether the label itself is hidden.
    EXPECT_TRUE(page.findChild<QLabel *>(QStringLiteral("link-error"))->isHidden());
}

TEST_F(AboutPageTest, AFailureShowsItsMessageUntilTheNextClickClearsIt)
{
    bool fail = true;
    QStringList errorsSeenByOpener;
    // The opener needs the page, yet the page is built from the context that holds the opener. A
    // pointer captured by reference solves this, provided it is set before the first click.
    AboutPage *pagePtr = nullptr;
    PageContext context = m_fixture.context();
    context.shell.openUrl = [&](const QString &) {
        // Noting the message at the moment of the call tells whether the page cleared it before
        // trying again or only afterwards.
        errorsSeenByOpener << pagePtr->linkError();
        if (fail) {
            throw UserError(QStringLiteral("没有可用的浏览器"));
        }
    };
    AboutPage page(context, QStringLiteral("https://www.example.com"));
    pagePtr = &page;
    QTest::mouseClick(websiteButton(page), Qt::LeftButton);
    EXPECT_EQ(page.linkError(), QStringLiteral("打开官网失败：没有可用的浏览器"));
    EXPECT_FALSE(page.findChild<QLabel *>(QStringLiteral("link-error"))->isHidden());

    QTest::mouseClick(websiteButton(page), Qt::LeftButton);
    // Two clicks have failed by now. The third will succeed, but it still finds the second one's
    // message to clear.
    fail = false;
    QTest::mouseClick(websiteButton(page), Qt::LeftButton);
    // Each click removed the old message before it tried again.
    EXPECT_EQ(errorsSeenByOpener, (QStringList {QString(), QString(), QString()}));
    EXPECT_TRUE(page.linkError().isEmpty());
}

TEST_F(AboutPageTest, AFailureThatIsPlainTextIsShownAsThatText)
{
    PageContext context = m_fixture.context();
    context.shell.openUrl = [](const QString &) {
        // This is not a UserError, so the page has to take the text from what(); the prefix stays
        // the same.
        throw std::runtime_error("no browser");
    };
    AboutPage page(context, QStringLiteral("https://www.example.com"));
    QTest::mouseClick(websiteButton(page), Qt::LeftButton);
    EXPECT_EQ(page.linkError(), QStringLiteral("打开官网失败：no browser"));
}

TEST_F(AboutPageTest, TheSystemOpenerRefusesAnAddressOutsideItsScope)
{
    PageContext context = m_fixture.context();
    // With the real opener in place, a refusal must reach the page's error text in the same way as
    // the failures above, and it must name the address.
    context.shell.openUrl = openUrl;
    AboutPage page(context, QStringLiteral("file:///etc/hosts"));
    QTest::mouseClick(websiteButton(page), Qt::LeftButton);
    EXPECT_TRUE(page.linkError().startsWith(QStringLiteral("打开官网失败：")));
    EXPECT_TRUE(page.linkError().contains(QStringLiteral("file:///etc/hosts")));
}

} // namespace
