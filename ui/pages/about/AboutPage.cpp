/*
 * Builds the whole about page in the constructor, as one column of heading, hero panel, feature
 * cards, two contact cards and a notice. The helpers above it return finished widgets without a
 * parent, which the page's layouts adopt when they are added. After that only the error line under
 * the website button changes: a click clears it, calls the opener taken from the page context and
 * writes the failure there if the call throws.
 */
#include "ui/pages/about/AboutPage.h"

#include "ui/pages/common/FailureText.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Style.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/LogoTile.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/ReflowGrid.h"

#include "BuildSettings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int kLogoSide = 190;
constexpr int kLogoRadius = 26;
constexpr int kHeroGap = 28;
constexpr int kHeroPadding = 28;
constexpr int kFeatureGap = 14;
constexpr int kContactGap = 16;
constexpr int kTagGap = 8;
constexpr int kLineGap = 10;
constexpr int kNoticePadding = 18;

// Holds pointers to UTF-16 literals rather than QStrings, so the table below can be constexpr;
// text() makes the strings when the cards are built.
struct Feature
{
    const char16_t *icon;
    const char16_t *title;
    const char16_t *text;
};

constexpr Feature kFeatures[] = {
    {u"▦", u"开奖数据库",
     u"保存并查询近五年大乐透开奖记录，可按本机日期从中国体彩网官方接口分页刷新、检查缺口和记录同步"
     u"审计。"},
    {u"⌁", u"统计分析",
     u"查看号码出现次数、遗漏、和值、跨度、奇偶、大小、分区、连号及其他历史结构统计。"},
    {u"◎", u"多样式选号",
     u"支持随机选号、条件随机、复式、前区胆拖、后区胆拖和双区胆拖，并可保存常用策略模板。"},
    {u"◇", u"方案管理",
     u"在本机保存选号方案，计算注数与金额，并结合已开奖数据进行单期核验和历史回看。"},
    {u"↻", u"历史回测",
     u"使用无未来数据泄漏的滚动回测，对选号策略与随机基准进行历史比较，仅用于方法检验。"},
    {u"⚙", u"本地数据安全",
     u"使用本机 SQLite 保存数据，支持 CSV 导入、完整备份与恢复；冲突数据不会被静默覆盖。"},
};

// Reads up to the terminating zero, so s must be a literal or otherwise zero-terminated.
QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// The logo keeps its size at the top left; the text column has the row's only stretch and takes
// the remaining width.
QFrame *heroPanel()
{
    QFrame *panel = makePanel();
    panel->setObjectName(QStringLiteral("about-hero"));
    QVBoxLayout *outer = panelLayout(panel);
    outer->setContentsMargins(kHeroPadding + 1, kHeroPadding + 1, kHeroPadding + 1,
                              kHeroPadding + 1);
    auto *row = new QHBoxLayout;
    row->setSpacing(kHeroGap);
    auto *logo = new LogoTile(kLogoSide, kLogoRadius, QStringLiteral("青岚大乐透助手 LOGO"));
    addDropShadow(logo, {0, 16}, 38, QColor::fromRgba(Palette::aboutTileShadow));
    row->addWidget(logo, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(kLineGap);
    column->addWidget(makeLabel(QStringLiteral("QINGLAN"), QStringLiteral("kicker")));
    column->addWidget(makeLabel(QStringLiteral("青岚大乐透助手"), QStringLiteral("about-title")));
    auto *intro =
        makeLabel(QStringLiteral(
                      "一款面向大乐透历史数据整理、统计研究、条件选号和本地方案管理的桌面辅助工具。"
                      "程序以清晰、可核验和本地数据安全为设计原则，帮助用户更方便地查询开奖记录、"
                      "观察历史数据结构并管理自己的号码方案。"),
                  QStringLiteral("muted"));
    // Unwrapped, the paragraph would ask for its full length on one line and force the page that
    // wide.
    intro->setWordWrap(true);
    column->addWidget(intro);
    auto *tags = new QWidget;
    tags->setObjectName(QStringLiteral("about-tags"));
    auto *flow = new FlowLayout(kTagGap, kTagGap, tags);
    for (const QString &tag : {QStringLiteral("本地 SQLite"), QStringLiteral("滚动五年数据"),
                               QStringLiteral("多样式选号"), QStringLiteral("数据备份恢复")}) {
        flow->addWidget(makeLabel(tag, QStringLiteral("tag")));
    }
    column->addWidget(tags);
    // Takes up spare height, so the lines stay together at the top when the logo is taller than
    // the text.
    column->addStretch(1);
    row->addLayout(column, 1);
    outer->addLayout(row);
    return panel;
}

QWidget *sectionTitle()
{
    auto *title = new QWidget;
    auto *row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QVBoxLayout;
    caption->setSpacing(5);
    caption->addWidget(makeLabel(QStringLiteral("FEATURES"), QStringLiteral("kicker")));
    caption->addWidget(makeLabel(QStringLiteral("功能简介"), QStringLiteral("heading")));
    row->addLayout(caption);
    row->addStretch(1);
    // Bottom alignment sets the remark level with the heading rather than with the small caption
    // above it.
    row->addWidget(makeLabel(QStringLiteral("所有分析均基于历史数据，不代表未来开奖结果。"),
                             QStringLiteral("muted")),
                   0, Qt::AlignBottom);
    return title;
}

QFrame *featureCard(const Feature &feature)
{
    QFrame *card = makePanel();
    QVBoxLayout *column = panelLayout(card);
    column->setSpacing(kLineGap);
    column->addWidget(makeLabel(text(feature.icon), QStringLiteral("feature-icon")));
    column->addSpacing(4);
    column->addWidget(makeLabel(text(feature.title), QStringLiteral("feature-title")));
    auto *body = makeLabel(text(feature.text), QStringLiteral("feature-text"));
    body->setWordWrap(true);
    column->addWidget(body);
    // A card made taller than its text keeps the text at the top and the spare height below.
    column->addStretch(1);
    return card;
}

// Fills the card with its caption and heading and returns the column for the caller to continue,
// so both contact cards start alike. The column has no spacing of its own: callers add each gap
// themselves.
QVBoxLayout *contactCard(QFrame *card, const QString &caption, const QString &heading)
{
    QVBoxLayout *column = panelLayout(card);
    column->setSpacing(0);
    auto *top = new QVBoxLayout;
    top->setSpacing(5);
    top->addWidget(makeLabel(caption, QStringLiteral("kicker")));
    top->addWidget(makeLabel(heading, QStringLiteral("heading")));
    column->addLayout(top);
    // With the column's spacing at 0, this is the whole gap between the heading and what the
    // caller adds next.
    column->addSpacing(Style::kPanelTitleGap - 5);
    return column;
}

QFrame *supportCard()
{
    QFrame *card = makePanel();
    card->setObjectName(QStringLiteral("support-card"));
    QVBoxLayout *column =
        contactCard(card, QStringLiteral("TECHNICAL SUPPORT"), QStringLiteral("技术支持单位"));
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(makeLabel(QStringLiteral("技"), QStringLiteral("company-icon")));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    lines->addWidget(makeLabel(QStringLiteral("SOLVEREN"), QStringLiteral("company-name")));
    lines->addWidget(
        makeLabel(QStringLiteral("为本程序提供技术开发与运行支持"), QStringLiteral("muted")));
    row->addLayout(lines, 1);
    column->addLayout(row);
    column->addStretch(1);
    return card;
}

QFrame *noticeCard()
{
    auto *notice = new QFrame;
    notice->setObjectName(QStringLiteral("about-notice"));
    Style::setRole(notice, QStringLiteral("notice"));
    auto *row = new QHBoxLayout(notice);
    // 18 pixels at the sides, 16 above and below.
    row->setContentsMargins(kNoticePadding, kNoticePadding - 2, kNoticePadding, kNoticePadding - 2);
    row->setSpacing(14);
    row->addWidget(makeLabel(QStringLiteral("使用说明"), QStringLiteral("notice-title")), 0,
                   Qt::AlignTop);
    auto *body =
        makeLabel(QStringLiteral("本程序仅作为历史数据整理、方法研究及娱乐辅助工具，不具备预测开奖"
                                 "结果的能力，也不承诺提高中奖概率。请理性购彩，未满18周岁者不得"
                                 "购买彩票。"),
                  QStringLiteral("notice-text"));
    body->setWordWrap(true);
    row->addWidget(body, 1);
    return notice;
}

} // namespace

AboutPage::AboutPage(const PageContext &context, QWidget *parent)
    : AboutPage(context, QString::fromUtf8(kWebsiteUrl), parent)
{
}

// The opener is copied out of the context, so a later click does not depend on the context still
// being there.
AboutPage::AboutPage(const PageContext &context, const QString &websiteUrl, QWidget *parent)
    : QWidget(parent)
    , m_websiteUrl(websiteUrl)
    , m_opener(context.shell.openUrl)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        makePageHeading(QStringLiteral("ABOUT US"), QStringLiteral("关于我们"),
                        QStringLiteral("了解青岚大乐透助手的用途、主要功能与技术支持信息。"),
                        makeStatusPill(QStringLiteral("● 本机运行版"), QStringLiteral("ok"))));
    column->addSpacing(Style::kHeadingGap);
    column->addWidget(heroPanel());
    column->addSpacing(Style::kSectionGap + 8);
    column->addWidget(sectionTitle());
    column->addSpacing(Style::kSectionGap);

    auto *features = new ReflowGrid(3, kFeatureGap, kFeatureGap);
    features->setObjectName(QStringLiteral("about-features"));
    features->addReflow(Style::kReflowNarrow, 2);
    // One card per table entry, in table order; a new feature needs only a new entry in kFeatures.
    for (const Feature &feature : kFeatures) {
        features->addWidget(featureCard(feature));
    }
    column->addWidget(features);
    column->addSpacing(Style::kSectionGap);

    auto *contacts = new QHBoxLayout;
    contacts->setSpacing(kContactGap);
    QFrame *website = makePanel();
    website->setObjectName(QStringLiteral("website-card"));
    QVBoxLayout *webColumn =
        contactCard(website, QStringLiteral("OFFICIAL WEBSITE"), QStringLiteral("官方网站"));
    webColumn->addWidget(
        makeLabel(QStringLiteral("访问官方网站了解相关产品与服务信息。"), QStringLiteral("muted")));
    webColumn->addSpacing(14);

    // The button has no text of its own: two labels in a layout on top of it give the host and the
    // call to open it their separate styles.
    auto *websiteButton = new QPushButton;
    websiteButton->setObjectName(QStringLiteral("website-button"));
    Style::setRole(websiteButton, QStringLiteral("website"));
    websiteButton->setCursor(Qt::PointingHandCursor);
    // Only the host is shown, while the click opens the full address. QUrl reads an address
    // without a scheme as a path, which leaves the host empty, so the setting needs its scheme.
    const QString host = QUrl(m_websiteUrl).host();
    // With no button text to fall back on, a screen reader depends on this name.
    websiteButton->setAccessibleName(host + QStringLiteral(" 打开官网 ↗"));
    auto *buttonRow = new QHBoxLayout(websiteButton);
    buttonRow->setContentsMargins(16, 12, 16, 12);
    buttonRow->setSpacing(18);
    for (QLabel *label :
         {makeLabel(host, QStringLiteral("website-host")),
          makeLabel(QStringLiteral("打开官网 ↗"), QStringLiteral("website-label"))}) {
        // The labels cover much of the button; this lets the mouse reach the button itself, as if
        // they were not there.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        buttonRow->addWidget(label);
    }
    // Index 1 lies between the two labels, so the host stays at the left edge and the call to open
    // at the right.
    buttonRow->insertStretch(1, 1);
    // QPushButton takes its size hint from its own text and icon and ignores a layout set on it,
    // so the height must come from the row. Labels 20 pixels high give 12 + 20 + 12 = 44. Ask only
    // after the labels are in.
    websiteButton->setMinimumHeight(buttonRow->sizeHint().height());
    connect(websiteButton, &QPushButton::clicked, this, &AboutPage::openWebsite);
    webColumn->addWidget(websiteButton);

    m_linkError = makeLabel(QString(), QStringLiteral("link-error"));
    m_linkError->setObjectName(QStringLiteral("link-error"));
    m_linkError->setWordWrap(true);
    m_linkError->setContentsMargins(0, 8, 0, 0);
    // While hidden, the line takes no room in the card.
    m_linkError->hide();
    webColumn->addWidget(m_linkError);
    webColumn->addStretch(1);

    for (QFrame *card : {website, supportCard()}) {
        // Ignored drops the cards' own width hints, so the equal stretch gives both the same width
        // however long their texts are.
        card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        contacts->addWidget(card, 1);
    }
    column->addLayout(contacts);
    column->addSpacing(Style::kSectionGap);
    column->addWidget(noticeCard());
    // Spare height gathers below the notice instead of spreading the sections apart.
    column->addStretch(1);
}

QString AboutPage::linkError() const
{
    // The label is the only store of the message; the text is empty when the last attempt did not
    // fail.
    return m_linkError->text();
}

// An empty text hides the line, so its text and its visibility cannot disagree.
void AboutPage::setLinkError(const QString &text)
{
    m_linkError->setText(text);
    m_linkError->setVisible(!text.isEmpty());
}

void AboutPage::openWebsite()
{
    // Cleared before the attempt, so a success after a failure leaves no old message behind.
    setLinkError(QString());
    try {
        // Exceptions must not escape from a slot into Qt's event loop. An empty opener ends up in
        // the handler too, since calling it throws std::bad_function_call, a std::exception.
        m_opener(m_websiteUrl);
    } catch (const std::exception &error) {
        setLinkError(QStringLiteral("打开官网失败：") + failureText(error));
    }
}
