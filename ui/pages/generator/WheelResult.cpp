/*
 * Builds and fills the panel that shows a generated wheel and, later, its check over past draws.
 * The constructor creates the fixed widgets once and puts them in the waiting state; after that
 * showWheel and showReview refill them and switch their visibility. showWheel hides the review
 * area, so a review has to be shown after the wheel it belongs to. Neither wheel nor review is
 * stored: what is on display lives in labels and rows, and ticketTexts and tileTexts read it back
 * from there.
 */
#include "ui/pages/generator/WheelResult.h"

#include "core/rules/BetCount.h"
#include "core/rules/Draw.h"
#include "core/rules/PrizeTable.h"
#include "ui/pages/generator/TicketList.h"
#include "ui/style/Style.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/PageParts.h"
#include "ui/widgets/PanelHelpers.h"
#include "ui/widgets/TicketRow.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTileGap = 10;
constexpr int kReviewAbove = 16;
constexpr int kTileValueAbove = 6;

// The label is added before the value, and tileTexts counts on that order when it reads the two
// back. The frame has no parent yet; it gets one when showReview adds it to the layout of m_tiles.
QFrame *tile(const QString &label, const QString &value)
{
    auto *tile = new QFrame;
    Style::setRole(tile, QStringLiteral("wheel-tile"));
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(kTileValueAbove);
    column->addWidget(makeLabel(label, QStringLiteral("wheel-tile-label")));
    column->addWidget(makeLabel(value, QStringLiteral("wheel-tile-value")));
    return tile;
}

} // namespace

// With frontMet 12, frontHeld 12, bothMet 3 and bothHeld 2, the front part reads "每期都", the part
// for both zones "其中 2 期", and the closing words say the guarantee did not hold every time. When
// the front condition was never met there is nothing to judge, so that case returns first.
QString reviewSentence(const WheelReview &review, const WheelRequest &request)
{
    if (review.frontMet == 0)
        return QStringLiteral(
                   "这 %1 期中没有一期有 %2 个前区开奖号码落在所选号码中：保证条件从未满足。")
            .arg(review.review.draws.size())
            .arg(request.frontMatch);
    const auto held = [](int count, int met) {
        return count == met ? QStringLiteral("每期都") : QStringLiteral("其中 %1 期").arg(count);
    };
    QString text = QStringLiteral("前区条件满足 %1 期，%2至少一注命中 %3 个前区号码")
                       .arg(review.frontMet)
                       .arg(held(review.frontHeld, review.frontMet))
                       .arg(request.frontHits);
    // No draw meeting both conditions needs its own wording: held(0, 0) sees equal counts and
    // would answer "每期都" about no draws.
    text += review.bothMet == 0
                ? QStringLiteral("；没有一期两区条件都满足。")
                : QStringLiteral("；两区条件都满足 %1 期，%2有一注同时命中后区 %3 个。")
                      .arg(review.bothMet)
                      .arg(held(review.bothHeld, review.bothMet))
                      .arg(guaranteedBackHits(request.backGuarantee));
    // With both back counts at 0 the second comparison is true, so the front counts alone decide.
    const bool kept = review.frontHeld == review.frontMet && review.bothHeld == review.bothMet;
    return text +
           (kept ? QStringLiteral("保证每期都成立。") : QStringLiteral("保证未能每期成立。"));
}

WheelResult::WheelResult(QWidget *parent)
    : QFrame(parent)
    , m_review(new QPushButton(QStringLiteral("历史验证")))
    , m_proof(makeLabel(QString(), QStringLiteral("help")))
    , m_list(makeTicketList(QStringLiteral("wheel-tickets"), QStringLiteral("旋转矩阵结果")))
    , m_empty(makeEmptyState(QStringLiteral("◎"), QStringLiteral("尚未生成旋转矩阵"),
                             QStringLiteral("选好号码和保证条件后点击“生成旋转矩阵”。")))
    , m_reviewArea(new QWidget)
    , m_reviewText(makeLabel(QString(), QStringLiteral("help")))
    , m_tiles(new QWidget)
{
    setUpPanel(this);
    setObjectName(QStringLiteral("wheel-result"));
    QVBoxLayout *column = panelLayout(this);
    m_review->setObjectName(QStringLiteral("wheel-review"));
    Style::setRole(m_review, QStringLiteral("ghost"));
    QWidget *title = makePanelTitle(QStringLiteral("旋转矩阵结果"), QString(), m_review);
    // m_heading is missing from the initialiser list because the title row creates it; it must be
    // set before showWheel below writes to it.
    m_heading = titleHeading(title);
    m_heading->setObjectName(QStringLiteral("wheel-result-title"));
    column->addWidget(title);
    m_proof->setObjectName(QStringLiteral("wheel-proof"));
    m_proof->setWordWrap(true);
    column->addWidget(m_proof);

    column->addWidget(m_list);
    m_empty->setObjectName(QStringLiteral("wheel-empty"));
    column->addWidget(m_empty);

    m_reviewArea->setObjectName(QStringLiteral("wheel-review-result"));
    auto *review = new QVBoxLayout(m_reviewArea);
    review->setContentsMargins(0, kReviewAbove, 0, 0);
    review->setSpacing(kTileGap);
    m_reviewText->setObjectName(QStringLiteral("wheel-review-text"));
    m_reviewText->setWordWrap(true);
    review->addWidget(m_reviewText);
    m_tiles->setObjectName(QStringLiteral("wheel-tiles"));
    new FlowLayout(kTileGap, kTileGap, m_tiles);
    review->addWidget(m_tiles);
    column->addWidget(m_reviewArea);
    // Comes last because it touches the heading, proof, list, empty notice and review area built
    // above.
    showWheel(nullptr);
}

// A null wheel returns the panel to waiting. The old proof text then stays in its label, but
// hidden.
void WheelResult::showWheel(const Wheel *wheel)
{
    // A review on display belongs to the wheel shown before. Its tiles are only hidden here; the
    // next showReview deletes them.
    m_reviewArea->hide();
    m_review->setEnabled(wheel != nullptr);
    m_heading->setText(wheel ? QStringLiteral("%1 注 · 已逐一验证").arg(wheel->tickets.size())
                             : QStringLiteral("等待生成"));
    if (wheel) {
        const WheelRequest &request = wheel->request;
        m_proof->setText(
            QStringLiteral(
                "已逐一检查 %1 种前区开奖情况与 %2 种后区开奖情况的每一种组合，保证全部成立。")
                .arg(combinationCount(int(request.front.size()), request.frontMatch))
                .arg(combinationCount(int(request.back.size()), kBackCount)));
        // Exactly 100 tickets add nothing; with 101 the sentence says that the first 100 of 101
        // are listed.
        if (wheel->tickets.size() > kListedTickets)
            m_proof->setText(m_proof->text() +
                             QStringLiteral("下面列出前 %1 注，保存后方案保留全部 %2 注。")
                                 .arg(kListedTickets)
                                 .arg(wheel->tickets.size()));
    }
    m_proof->setVisible(wheel != nullptr);

    // A named empty list lets the reference below bind to either list directly; a temporary in its
    // place would turn the choice into a copy.
    const QList<Ticket> none;
    const QList<Ticket> &tickets = wheel ? wheel->tickets : none;
    showTicketRows(m_list, tickets, std::min<qsizetype>(tickets.size(), kListedTickets),
                   QStringLiteral("wheel-ticket-rows"));
    m_list->setVisible(wheel != nullptr);
    m_empty->setVisible(wheel == nullptr);
}

// The request supplies the numbers quoted in the sentence, so it should be the one the review was
// made for.
void WheelResult::showReview(const WheelReview &review, const WheelRequest &request)
{
    m_reviewText->setText(reviewSentence(review, request));
    // Direct children only: QLabel is itself a QFrame, so a recursive search would also return the
    // labels inside each tile and they would be deleted twice.
    qDeleteAll(m_tiles->findChildren<QFrame *>(Qt::FindDirectChildrenOnly));
    QList<QFrame *> tiles = {
        tile(QStringLiteral("核对期数"), QString::number(review.review.draws.size())),
        tile(QStringLiteral("前区条件满足"), QString::number(review.frontMet)),
        tile(QStringLiteral("两区条件满足"), QString::number(review.bothMet)),
        tile(QStringLiteral("有命中期数"), QString::number(review.review.hits.size())),
        tile(QStringLiteral("命中总注数"), QString::number(review.review.winningTickets)),
    };
    // From the best prize down, as the tiers are read; the review lists them as first won.
    QList<PrizeCount> prizes = review.review.prizeTotals;
    // Works on a copy, as the review is const. Being stable, it leaves prizes of equal rank in the
    // order they were first won.
    std::stable_sort(prizes.begin(), prizes.end(), [](const PrizeCount &a, const PrizeCount &b) {
        return prizeRank(a.prize) < prizeRank(b.prize);
    });
    for (const PrizeCount &prize : std::as_const(prizes))
        tiles.append(tile(prize.prize, QString::number(prize.count)));
    for (QFrame *item : std::as_const(tiles))
        m_tiles->layout()->addWidget(item);
    m_reviewArea->show();
}

QStringList WheelResult::ticketTexts() const
{
    QStringList texts;
    for (const TicketRow *row : m_list->findChildren<TicketRow *>())
        texts.append(row->text());
    return texts;
}

QStringList WheelResult::tileTexts() const
{
    QStringList texts;
    // A recursive search would return the labels too, and those have no two labels of their own to
    // read.
    for (const QFrame *item : m_tiles->findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
        const QList<QLabel *> labels = item->findChildren<QLabel *>();
        texts.append(labels.at(0)->text() + u' ' + labels.at(1)->text());
    }
    return texts;
}
