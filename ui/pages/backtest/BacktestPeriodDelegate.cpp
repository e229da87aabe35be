/*
 * Draws and measures the cells of the backtest's period table. paint and sizeHint tell three forms
 * apart: a detail row, a cell with a small second line, and a plain cell measured by the style and
 * painted by the base class. For a detail row both build the same groups and pass them through
 * layoutGroups, so the height reserved and the badges painted follow one wrapping as long as both
 * give it the same width. Period rows share one height, kept in mutable members until the font's
 * key changes.
 */
#include "ui/pages/backtest/BacktestPeriodDelegate.h"

#include "ui/pages/backtest/BacktestPeriodModel.h"
#include "ui/paint/MiniNumber.h"
#include "ui/style/Palette.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kCellPaddingH = 16;
constexpr int kCellPaddingV = 12;
constexpr int kSmallLineGap = 3;
constexpr int kSmallLinePx = 11;
constexpr int kDetailPaddingV = 14;
constexpr int kDetailPaddingH = 20;
// The side of a badge is also the height of a line of groups: caption and plus sign are centred in
// it.
constexpr int kBadge = MiniNumber::kSize;
constexpr int kBadgeGap = 4;
constexpr int kPlusWidth = 14;
constexpr int kCaptionGap = 8;
constexpr int kCaptionPx = 12;
constexpr int kGroupGapH = 24;
constexpr int kGroupGapV = 10;

// One captioned set of numbers of a detail row.
struct NumberGroup
{
    QString caption;
    QList<int> front;
    // May be empty; numbersWidth and paintGroup then both leave out the plus sign and its room.
    QList<int> back;
};

// The draw comes first, so the list has at least one group even without tickets.
// BacktestPeriodModel::detailText gives the same groups in the same order as text; change both
// together.
QList<NumberGroup> groupsOf(const BacktestPeriod &period)
{
    QList<NumberGroup> groups {{QStringLiteral("当期开奖"), period.draw.front, period.draw.back}};
    for (qsizetype i = 0; i < period.strategyTickets.size(); ++i) {
        const Ticket &ticket = period.strategyTickets.at(i);
        groups.append({QStringLiteral("策略 %1").arg(i + 1), ticket.front, ticket.back});
    }
    return groups;
}

QFont captionFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(kCaptionPx);
    font.setBold(true);
    return font;
}

// The width that paintGroup covers after the caption, without a trailing gap. Five front and two
// back numbers take 7 badges, 6 gaps of 4 and 14 for the plus sign: 7 * kBadge + 38. The max keeps
// an empty group from counting a gap of -4.
int numbersWidth(const NumberGroup &group)
{
    const int count = int(group.front.size() + group.back.size());
    return count * kBadge + std::max(0, count - 1) * kBadgeGap +
           (group.back.isEmpty() ? 0 : kPlusWidth);
}

// Where each group starts within a detail row of the given width, from its content's top left,
// and the content's height.
struct DetailLayout
{
    // One origin per group, in the order of the groups; paintDetail pairs them by position.
    QList<QPoint> origins;
    int height = 0;
};

// Flows the groups from left to right like words. With groups 300 wide and a width of 1000 they
// start at x = 0, 324 and 648; a fourth at 972 would end at 1272, so it starts the next line.
DetailLayout layoutGroups(const QList<NumberGroup> &groups, const QFontMetrics &caption, int width)
{
    DetailLayout layout;
    int x = 0, y = 0;
    for (const NumberGroup &group : groups) {
        const int groupWidth =
            caption.horizontalAdvance(group.caption) + kCaptionGap + numbersWidth(group);
        // The first group of a line stays there even when it is wider than the row. Without the x
        // > 0 test such a group would leave an empty line above it.
        if (x > 0 && x + groupWidth > width) {
            x = 0;
            y += kBadge + kGroupGapV;
        }
        layout.origins.append({x, y});
        x += groupWidth + kGroupGapH;
    }
    // y is the top of the last line, so one badge height completes it: two lines give 2 * kBadge +
    // 10.
    layout.height = groups.isEmpty() ? 0 : y + kBadge;
    return layout;
}

// The steps in x must add up to what numbersWidth reports, or groups on one line would overlap or
// drift apart.
void paintGroup(QPainter &painter, const NumberGroup &group, QPoint origin, const QFont &caption,
                const QFont &badge)
{
    painter.setFont(caption);
    painter.setPen(QColor::fromRgba(Palette::textSecondary));
    const int captionWidth = QFontMetrics(caption).horizontalAdvance(group.caption);
    painter.drawText(QRect(origin.x(), origin.y(), captionWidth, kBadge),
                     Qt::AlignLeft | Qt::AlignVCenter, group.caption);
    int x = origin.x() + captionWidth + kCaptionGap;
    painter.setFont(badge);
    for (int n : group.front) {
        MiniNumber::paint(painter, QRect(x, origin.y(), kBadge, kBadge), n, BallArea::Front);
        x += kBadge + kBadgeGap;
    }
    if (!group.back.isEmpty()) {
        painter.setPen(QColor::fromRgba(Palette::ballPlus));
        // x already lies one gap past the last front badge. Starting the box a gap earlier centres
        // the sign between the last front and the first back badge.
        painter.drawText(QRect(x - kBadgeGap, origin.y(), kPlusWidth + kBadgeGap, kBadge),
                         Qt::AlignCenter, QStringLiteral("+"));
        x += kPlusWidth;
    }
    for (int n : group.back) {
        MiniNumber::paint(painter, QRect(x, origin.y(), kBadge, kBadge), n, BallArea::Back);
        x += kBadge + kBadgeGap;
    }
}

QFont smallFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(kSmallLinePx);
    return font;
}

} // namespace

// detailWidth is called without a check whenever a detail row is measured, so it must hold a
// function. Calling it each time picks up the current width.
BacktestPeriodDelegate::BacktestPeriodDelegate(std::function<int()> detailWidth, QObject *parent)
    : CellDelegate(parent)
    , m_detailWidth(std::move(detailWidth))
{
}

void BacktestPeriodDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (BacktestPeriodModel::isDetail(index)) {
        // Column 0 paints the whole row, which the view spans over the table; the other columns
        // have nothing to add.
        if (index.column() == 0) {
            paintDetail(*painter, option, index);
        }
        return;
    }
    if (index.data(BacktestPeriodModel::SmallLineRole).isValid()) {
        paintTwoLines(*painter, option, index);
        return;
    }
    CellDelegate::paint(painter, option, index);
}

// Must add up the same parts as paintTwoLines, plus the padding above and below, or the lines
// would not fit the row.
int BacktestPeriodDelegate::twoLineHeight(const QFont &font)
{
    return QFontMetrics(font).height() + kSmallLineGap + QFontMetrics(smallFont(font)).height() +
           2 * kCellPaddingV;
}

// The wider line decides: lines of 180 and 40 px give 180 + 32 = 212. The cell's font must already
// be the one used for painting.
int BacktestPeriodDelegate::twoLineWidth(const QStyleOptionViewItem &cell, const QModelIndex &index)
{
    const int main = QFontMetrics(cell.font).horizontalAdvance(index.data().toString());
    const int small =
        QFontMetrics(smallFont(cell.font))
            .horizontalAdvance(index.data(BacktestPeriodModel::SmallLineRole).toString());
    return std::max(main, small) + 2 * kCellPaddingH;
}

int BacktestPeriodDelegate::periodRowHeight(const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    const QString key = option.font.key();
    // The font key is all that is compared, so the first row asked about sets the height for all
    // the others.
    if (m_rowHeightFont != key) {
        const QModelIndex date = index.sibling(index.row(), BacktestPeriodModel::Date);
        m_rowHeightFont = key;
        // The qualified call goes past this class's own sizeHint, which itself relies on this
        // method for the height. The date stands for the one-line cells.
        m_rowHeight = std::max(QStyledItemDelegate::sizeHint(option, date).height(),
                               twoLineHeight(option.font));
    }
    return m_rowHeight;
}

void BacktestPeriodDelegate::paintTwoLines(QPainter &painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    // The cell's background and rule as for any cell, then both lines.
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    // Must follow initStyleOption, which fills in the text: left there, the style would draw it as
    // well, under the two lines painted below.
    panel.text.clear();
    const QWidget *widget = option.widget;
    // An option may come without a widget; the application's style then draws the cell.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, &painter, widget);

    const QFontMetrics main(panel.font);
    const QFont small = smallFont(panel.font);
    const QFontMetrics smallMetrics(small);
    const int height = main.height() + kSmallLineGap + smallMetrics.height();
    const QRect text = option.rect.adjusted(kCellPaddingH, 0, -kCellPaddingH, 0);
    // Centres both lines as one block: a block of 34 px in a row of 60 starts 13 px down.
    const int top = option.rect.top() + (option.rect.height() - height) / 2;
    painter.save();
    painter.setFont(panel.font);
    painter.setPen(QColor::fromRgba(Palette::textSecondary));
    painter.drawText(QRect(text.left(), top, text.width(), main.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter.setFont(small);
    painter.setPen(QColor::fromRgba(Palette::textPale));
    painter.drawText(QRect(text.left(), top + main.height() + kSmallLineGap, text.width(),
                           smallMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     index.data(BacktestPeriodModel::SmallLineRole).toString());
    painter.restore();
}

void BacktestPeriodDelegate::paintDetail(QPainter &painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    // The cast needs the index to come straight from a BacktestPeriodModel; a proxy model in
    // between would break it.
    const auto *model = static_cast<const BacktestPeriodModel *>(index.model());
    const QList<NumberGroup> groups = groupsOf(model->period(index));
    const QRect row = option.rect;
    painter.save();
    painter.fillRect(row, QColor::fromRgba(Palette::periodDetail));
    // QRect::bottom() is the last pixel row inside the rectangle, so the rule stays within this
    // row.
    painter.fillRect(QRect(row.left(), row.bottom(), row.width(), 1),
                     QColor::fromRgba(Palette::rule));
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont caption = captionFont(option.font);
    const QFont badge = MiniNumber::font(option.font);
    const QPoint content(row.left() + kDetailPaddingH, row.top() + kDetailPaddingV);
    // The width must equal the one sizeHint uses, m_detailWidth() less the same padding. A
    // narrower row could wrap into more lines than its height has room for.
    const DetailLayout layout =
        layoutGroups(groups, QFontMetrics(caption), row.width() - 2 * kDetailPaddingH);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        paintGroup(painter, groups.at(i), content + layout.origins.at(i), caption, badge);
    }
    painter.restore();
}

QSize BacktestPeriodDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (BacktestPeriodModel::isDetail(index)) {
        if (index.column() != 0) {
            // Column 0 alone gives the detail row its height.
            return {0, 0};
        }
        const auto *model = static_cast<const BacktestPeriodModel *>(index.model());
        // The width comes from the callback because option.rect has no usable one when the tree
        // asks for row heights.
        const int width = m_detailWidth() - 2 * kDetailPaddingH;
        const DetailLayout layout = layoutGroups(groupsOf(model->period(index)),
                                                 QFontMetrics(captionFont(option.font)), width);
        // No width: the row spans the table, and must not widen the first column.
        return {0, layout.height + 2 * kDetailPaddingV};
    }
    const int height = periodRowHeight(option, index);
    // The tree asks for row heights with a width of -1, for every cell of every row: they are
    // all the same. Widths are asked for the first rows only, when the columns are sized.
    if (option.rect.width() < 0) {
        return {0, height};
    }
    if (index.data(BacktestPeriodModel::SmallLineRole).isValid()) {
        // The copy takes on the cell's own font from the model, as in paintTwoLines, so that the
        // measured width fits what is painted.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        return {twoLineWidth(cell, index), height};
    }
    // The style's own measure, in the cell's font (bold for the issue), margins included.
    return {QStyledItemDelegate::sizeHint(option, index).width(), height};
}
