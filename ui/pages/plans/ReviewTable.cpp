/*
 * Presents the draws of a review that had hits as a table whose rows grow with the number of tags
 * they hold. The model reads straight from the shared review, the delegate measures and paints the
 * cells, and the view brings the two together. A new review passes through in a fixed order: tag
 * size first, then the model reset, then the widths of the leading columns, then the row heights.
 * Those heights depend on the width of the detail column, so a resize that changes that width
 * computes them again.
 */
#include "ui/pages/plans/ReviewTable.h"

#include "core/rules/PrizeRules.h"
#include "ui/models/RowHover.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/widgets/RecordTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kMaxHeight = 480;
constexpr int kPaddingH = 12;
constexpr int kPaddingV = 10;
constexpr int kRuleGap = 6;
constexpr int kRulePx = 10;
constexpr int kTagPaddingH = 7;
constexpr int kTagPaddingV = 4;
constexpr int kTagRight = 5;
constexpr int kTagBelow = 4;
constexpr int kTagRadius = 6;

} // namespace

// The reset makes attached views drop their old indexes, since the rows of the new review have
// nothing to do with those before. A null review is allowed and leaves the model without rows.
void ReviewHitModel::setReview(std::shared_ptr<const PlanReview> review)
{
    beginResetModel();
    m_review = std::move(review);
    endResetModel();
}

// Needs a review and a valid row, as neither is checked here. The texts are built anew on each
// call, which is why painting goes through the winners itself and formats just the tags in view.
QStringList ReviewHitModel::tags(int row) const
{
    const ReviewHit &h = hit(row);
    QStringList texts;
    texts.reserve(h.hitCount);
    for (const ReviewWinner &winner : winnersOf(*m_review, h))
        texts.append(winnerTag(h, winner));
    return texts;
}

// The table is flat, so a valid parent has no children. Zero rows without a review also keeps
// callers that go by the row count away from hit() and drawOf(), which dereference the review
// unchecked.
int ReviewHitModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_review ? 0 : int(m_review->hits.size());
}

int ReviewHitModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The accessible text is the same as the displayed one. The delegate asks for it when painting the
// date and hit count, but draws the issue and the tags from the review's records.
QVariant ReviewHitModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const int row = index.row();
    switch (index.column()) {
    case Issue:
        return drawOf(row).issue + u' ' + hit(row).rule->label;
    case Date:
        return drawOf(row).date;
    case Hits:
        return QString::number(hit(row).hitCount);
    case Detail:
        return tags(row).join(u' ');
    default:
        return {};
    }
}

QVariant ReviewHitModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Issue:
        return QStringLiteral("期号");
    case Date:
        return QStringLiteral("日期");
    case Hits:
        return QStringLiteral("命中注数");
    case Detail:
        return QStringLiteral("命中明细");
    default:
        return {};
    }
}

// Paints the cells: text at the top left, the issue with its rule's label in small type, the
// tags as a grid of equal pills (one width for every tag of the table, so that a row's height is
// a count of lines and 10 000 rows lay out at once).
class ReviewTable::Cells : public QStyledItemDelegate
{
public:
    Cells(ReviewHitModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {
    }

    // Has to run before anything is measured or painted, because the sizes start at zero. The
    // width is that of the longest possible tag: as many 8s as the ticket count has digits, plus
    // the widest prize of all rules. 1200 tickets give "#8888  (5+2)", whose two spaces are those
    // on either side of the prize.
    void setTagWidth(const QFont &font, qsizetype ticketCount)
    {
        const QFontMetrics metrics(font);
        int widestPrize = 0;
        for (const PrizeRule &rule : prizeRules()) {
            for (const PrizeTier &tier : rule.tiers)
                widestPrize = std::max(widestPrize, metrics.horizontalAdvance(tier.prize));
        }
        const QString number(QString::number(std::max<qsizetype>(ticketCount, 1)).size(), u'8');
        m_tagWidth = metrics.horizontalAdvance(QStringLiteral("#%1  (5+2)").arg(number)) +
                     widestPrize + 2 * kTagPaddingH;
        m_tagHeight = metrics.height() + 2 * kTagPaddingV;
        m_lineHeight = metrics.height();
    }

    // The last tag of a line needs no gap after it, so one gap is added to the room before
    // dividing. With a cell of 400 px and tags of 120 px this is (400 - 24 + 5) / 125 = 3. The
    // minimum of 1 keeps a very narrow column from causing a division by zero in rowHeight() and
    // paintTags().
    int tagsPerLine(int cellWidth) const
    {
        return std::max(1, (cellWidth - 2 * kPaddingH + kTagRight) / (m_tagWidth + kTagRight));
    }

    // Lines are rounded up: 7 tags at 3 per line give (7 + 2) / 3 = 3. With a text height of 16 a
    // tag is 24 high, so the row takes 20 + 3 * 28 + 1 = 105 px. The last line counts its gap
    // below too.
    int rowHeight(int tagCount, int detailWidth) const
    {
        const int lines = (tagCount + tagsPerLine(detailWidth) - 1) / tagsPerLine(detailWidth);
        const int tags = lines * (m_tagHeight + kTagBelow);
        return 2 * kPaddingV + std::max(m_lineHeight, tags) + 1; // + the bottom rule
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The row's background, hover and bottom rule as the sheet gives them; the content is
        // painted here (the detail cell's text would be all its tags).
        QStyleOptionViewItem plain = option;
        // Both the flag and the text are cleared so that the style draws no text beneath the
        // content painted below.
        plain.features &= ~QStyleOptionViewItem::HasDisplay;
        plain.text.clear();
        markHoveredRow(&plain, index);
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);

        const QRect content = option.rect.adjusted(kPaddingH, kPaddingV, -kPaddingH, -kPaddingV);
        painter->save();
        // A line takes at least one tag even when the cell is narrower than it, so painting has to
        // be cut at the cell's edge.
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        painter->setPen(QColor::fromRgba(Palette::textSecondary));
        const int row = index.row();
        switch (index.column()) {
        case ReviewHitModel::Issue: {
            const QString issue = m_model->drawOf(row).issue;
            const QRect text(content.left(), content.top(), content.width(), m_lineHeight);
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, issue);
            QFont small = option.font;
            small.setPixelSize(kRulePx);
            // Measured in the cell's font, in which the issue was just drawn, before the painter
            // changes to the small one. Both texts are centred in the same line height, which
            // keeps them level with each other.
            const int x =
                content.left() + QFontMetrics(option.font).horizontalAdvance(issue) + kRuleGap;
            painter->setFont(small);
            painter->setPen(QColor::fromRgba(Palette::textFaint));
            painter->drawText(QRect(x, text.top(), content.right() - x, m_lineHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, m_model->hit(row).rule->label);
            break;
        }
        case ReviewHitModel::Detail:
            paintTags(painter, option, content, row);
            break;
        default:
            painter->drawText(QRect(content.topLeft(), QSize(content.width(), m_lineHeight)),
                              Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        }
        painter->restore();
    }

    // Only the columns before the detail are sized by this. The issue column measures a fixed
    // sample, so its width does not depend on the row asked about; the sample is taken wholly in
    // the cell's font although the label is painted at kRulePx. The height relies on setTagWidth()
    // having run.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QFontMetrics metrics(option.font);
        const QString text = index.column() == ReviewHitModel::Issue
                                 ? QStringLiteral("8888888 九奖级规则")
                                 : index.data().toString();
        return {metrics.horizontalAdvance(text) + 2 * kPaddingH, 2 * kPaddingV + m_lineHeight};
    }

private:
    void paintTags(QPainter *painter, const QStyleOptionViewItem &option, const QRect &content,
                   int row) const
    {
        const ReviewHit &hit = m_model->hit(row);
        const auto winners = winnersOf(*m_model->review(), hit);
        const int perLine = tagsPerLine(option.rect.width());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QColor::fromRgba(Palette::hitTagText));
        // Only the tags in view: a row of thousands of tags is far taller than the table.
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        // The cell's rectangle is in viewport coordinates, so the two can be intersected directly.
        // Without a view the whole cell counts as visible.
        const QRect visible =
            view ? option.rect.intersected(view->viewport()->rect()) : option.rect;
        for (qsizetype i = 0; i < qsizetype(winners.size()); ++i) {
            const int line = int(i / perLine);
            const int y = content.top() + line * (m_tagHeight + kTagBelow);
            // Tags are placed line by line downwards, so the first one below the visible part ends
            // the work; those above it are merely skipped.
            if (y > visible.bottom())
                break;
            if (y + m_tagHeight < visible.top())
                continue;
            const int x = content.left() + int(i % perLine) * (m_tagWidth + kTagRight);
            const QRectF pill(x, y, m_tagWidth, m_tagHeight);
            QPainterPath path;
            path.addRoundedRect(pill, kTagRadius, kTagRadius);
            painter->fillPath(path, QColor::fromRgba(Palette::hitTagBackground));
            painter->drawText(pill, Qt::AlignCenter, winnerTag(hit, winners[i]));
        }
    }

    ReviewHitModel *m_model;
    int m_tagWidth = 0;
    int m_tagHeight = 0;
    int m_lineHeight = 0;
};

// The delegate is built from the model, so m_model has to stay declared before m_cells. Both are
// children of the table, because a view does not take ownership of a model or delegate set on it.
ReviewTable::ReviewTable(QWidget *parent)
    : QTableView(parent)
    , m_model(new ReviewHitModel(this))
    , m_cells(new Cells(m_model, this))
{
    setObjectName(QStringLiteral("review-table"));
    Style::setRole(this, QStringLiteral("review-table"));
    setAccessibleName(QStringLiteral("历史命中回看"));
    setModel(m_model);
    setItemDelegate(m_cells);
    setUpRecordView(this);
    // contentHeight() counts no room for a horizontal scroll bar; one that appeared would cover
    // part of the last row.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ReviewTable::setReview(std::shared_ptr<const PlanReview> review, qsizetype ticketCount)
{
    // Applies the style sheet's font now; otherwise the tags could be measured in a font that is
    // replaced before the first paint.
    ensurePolished();
    m_cells->setTagWidth(font(), ticketCount);
    m_model->setReview(std::move(review));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int column = ReviewHitModel::Issue; column < ReviewHitModel::Detail; ++column) {
        // Without rows this index is invalid and the header alone sets the width.
        const QModelIndex first = m_model->index(0, column);
        const int content = first.isValid() ? m_cells->sizeHint(option, first).width() : 0;
        const int header = horizontalHeader()->sectionSizeHint(column);
        setColumnWidth(column, std::max(content, header));
    }
    // No column has this width, so fitRows() cannot return early: the rows are new even if the
    // detail column is as wide as before.
    m_fittedWidth = -1;
    fitRows();
}

void ReviewTable::fitRows()
{
    // Row heights change with this width alone, so a resize in height costs nothing. The check
    // also ends the round in which updateGeometry() below leads to another resize of the same
    // width.
    const int detail = columnWidth(ReviewHitModel::Detail);
    if (detail == m_fittedWidth)
        return;
    m_fittedWidth = detail;
    // Without updates the header does not reposition anything per row.
    QHeaderView *rows = verticalHeader();
    rows->setUpdatesEnabled(false);
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows->resizeSection(row, m_cells->rowHeight(m_model->hit(row).hitCount, detail));
    rows->setUpdatesEnabled(true);
    // Both size hints add up the row heights, so the layout has to ask for them again.
    updateGeometry();
    viewport()->update();
}

void ReviewTable::resizeEvent(QResizeEvent *event)
{
    // The base class has to lay out the headers first, so that fitRows() reads the detail column's
    // new width.
    QTableView::resizeEvent(event);
    fitRows();
}

int ReviewTable::contentHeight() const
{
    return horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth();
}

// A short table is shown whole, a long one scrolls: content of 300 px asks for 300, content of
// 2000 px for 480.
QSize ReviewTable::sizeHint() const
{
    return {QTableView::sizeHint().width(), std::min(kMaxHeight, contentHeight())};
}

// The same height as the preferred one, so that a layout short of room does not squeeze the table
// into scrolling earlier.
QSize ReviewTable::minimumSizeHint() const
{
    return {QTableView::minimumSizeHint().width(), std::min(kMaxHeight, contentHeight())};
}
