/*
 * Draws table cells that hold plain text, rows of number balls or flat badges, or rounded tags.
 * The base delegate paints the background and any text from the options that initStyleOption()
 * prepares, and paint() then adds balls or tags on top. The model supplies the kind, numbers, tags
 * and tone through item roles. sizeHint() relies on the same paddings and width helpers as the
 * painting, so a change to one side has to be matched on the other. Ball images and measured text
 * sizes are cached between calls.
 */
#include "ui/models/CellDelegate.h"

#include "ui/models/RowHover.h"
#include "ui/models/TableCell.h"
#include "ui/paint/BallPaint.h"
#include "ui/paint/MiniNumber.h"
#include "ui/style/Palette.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPaddingH = 16;
constexpr int kPaddingV = 12;
constexpr int kBallGap = 5;
constexpr int kPlusWidth = 14;
constexpr int kTagGap = 6;
constexpr int kTagPaddingH = 8;
constexpr int kTagHeight = 22;
constexpr int kTagTextPx = 10; // the source tag's size

CellKind kindOf(const QModelIndex &index)
{
    // A cell without this role gives an invalid variant, which toInt() turns into 0, so it gets
    // the kind with that value.
    return CellKind(index.data(CellRole::Kind).toInt());
}

struct TagColours
{
    QRgb text;
    QRgb background;
};

TagColours tagColours(const QString &tone)
{
    if (tone == u"red")
        return {Palette::tagRedText, Palette::tagRedBackground};
    if (tone == u"blue")
        return {Palette::tagBlueText, Palette::tagBlueBackground};
    if (tone == u"green")
        return {Palette::okPillText, Palette::okPillBackground};
    if (tone == u"amber")
        return {Palette::amberText, Palette::tagAmberBackground};
    // A tone other than the four above gets the neutral colours.
    return {Palette::tagText, Palette::surfaceMuted};
}

// Used for painting and for sizeHint() alike, so that tags are measured in the font they are drawn
// in.
QFont tagFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(kTagTextPx);
    return font;
}

int tagWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text) + 2 * kTagPaddingH;
}

void paintTags(QPainter &painter, const QRect &cell, const QStringList &tags, const QString &tone,
               Qt::Alignment alignment)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(tagFont(painter.font()));
    const QFontMetrics metrics(painter.font());
    const TagColours colours = tagColours(tone);
    // A lone tag in a column narrower than it is elided in the middle.
    QStringList shown = tags;
    const int room = cell.width() - 2 * kPaddingH;
    if (shown.size() == 1 && tagWidth(metrics, shown.front()) > room) {
        // The pill's own padding comes off as well: a cell 100 px wide has 100 - 32 = 68 px of
        // room, which leaves 68 - 16 = 52 px for the text.
        shown.front() = metrics.elidedText(shown.front(), Qt::ElideMiddle, room - 2 * kTagPaddingH);
    }
    int width = 0;
    for (const QString &tag : shown) {
        width += tagWidth(metrics, tag) + kTagGap;
    }
    // width counts a gap after the last tag too, which is taken off for centring: two tags of 40
    // px add up to 92, of which 86 are drawn. Without AlignHCenter the tags start at the left
    // padding, even in a right-aligned column.
    int x = alignment & Qt::AlignHCenter ? cell.center().x() - (width - kTagGap) / 2
                                         : cell.left() + kPaddingH;
    const int y = cell.center().y() - kTagHeight / 2;
    for (const QString &tag : shown) {
        const QRectF pill(x, y, tagWidth(metrics, tag), kTagHeight);
        QPainterPath path;
        path.addRoundedRect(pill, kTagHeight / 2.0, kTagHeight / 2.0);
        painter.fillPath(path, QColor::fromRgba(colours.background));
        painter.setPen(QColor::fromRgba(colours.text));
        painter.drawText(pill, Qt::AlignCenter, tag);
        x += int(pill.width()) + kTagGap;
    }
    painter.restore();
}

// The "+" stands between front and back numbers, so only a cell holding both has one.
bool hasPlus(const BallCell &balls)
{
    return !balls.front.isEmpty() && !balls.back.isEmpty();
}

// A small ball as an image, painted once per number, area and pixel ratio: a page of 30 rows
// shows 210 of them, and their gradients are costly to fill each time.
const QImage &smallBall(int number, BallArea area, qreal ratio)
{
    static QHash<quint64, QImage> cache; // the interface thread's only
    // The area takes the lowest bit, the ratio in hundredths the bits above it and the number the
    // upper half. A front 5 at ratio 1.5 has 5 in the upper half and 150 * 2 = 300 in the lower; a
    // back 5 has 301.
    const quint64 key = quint64(quint32(number)) << 32 | quint64(qRound(ratio * 100)) << 1 |
                        (area == BallArea::Back ? 1 : 0);
    auto found = cache.find(key);
    if (found == cache.end()) {
        const int d = BallPaint::diameter(true);
        // The image is sized in device pixels. With its ratio set, the painter still works in
        // logical ones, so the ball is drawn at d by d whatever the screen.
        QImage image(QSize(d, d) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A new QImage has undefined pixels, which would show around the round ball.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        BallPaint::paint(painter, QRectF(0, 0, d, d), number, area, true);
        // Ended before the image goes into the cache, because copying a QImage that is still being
        // painted on makes a deep copy.
        painter.end();
        found = cache.insert(key, image);
    }
    // The reference points into the hash, so it should be used before the next call, which may
    // insert and move the entries.
    return *found;
}

int numbersWidth(const BallCell &balls, int d)
{
    const int count = int(balls.front.size() + balls.back.size());
    // Five front and two back numbers at d = 20 take 7 * 20 + 6 * 5 + 14 = 184 px. max() keeps an
    // empty cell at 0 instead of -5.
    return count * d + std::max(0, count - 1) * kBallGap + (hasPlus(balls) ? kPlusWidth : 0);
}

// Small balls, or flat badges, of diameter d in a row.
void paintNumbers(QPainter &painter, const QRect &cell, const BallCell &balls, bool flat,
                  Qt::Alignment alignment, const QColor &plusColour)
{
    const int d = flat ? MiniNumber::kSize : BallPaint::diameter(true);
    const int width = numbersWidth(balls, d);
    int x = alignment & Qt::AlignHCenter ? cell.center().x() - width / 2 : cell.left() + kPaddingH;
    const int y = cell.center().y() - d / 2;
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (flat) {
        painter.setFont(MiniNumber::font(painter.font()));
    }
    // Each call moves x on by one number and its gap, so the calls have to follow the drawing
    // order.
    const auto number = [&](int n, BallArea area) {
        if (flat) {
            MiniNumber::paint(painter, QRect(x, y, d, d), n, area);
        } else {
            painter.drawImage(QPoint(x, y), smallBall(n, area, ratio));
        }
        x += d + kBallGap;
    };
    for (int n : balls.front) {
        number(n, BallArea::Front);
    }
    if (hasPlus(balls)) {
        painter.save();
        painter.setPen(plusColour);
        // x already lies one gap past the last front number. Starting that gap earlier makes the
        // box span exactly from the last front number to the first back one, which centres the
        // sign between them.
        painter.drawText(QRect(x - kBallGap, y, kPlusWidth + kBallGap, d), Qt::AlignCenter,
                         QStringLiteral("+"));
        painter.restore();
        x += kPlusWidth;
    }
    for (int n : balls.back) {
        number(n, BallArea::Back);
    }
}

} // namespace

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // Has to come first: it fills the font, palette and text from the model and would overwrite
    // the changes made below.
    QStyledItemDelegate::initStyleOption(option, index);
    // The current cell's ring only while the window shows keyboard focus (item views ring it
    // after a click too).
    if (!(option->state & QStyle::State_KeyboardFocusChange)) {
        option->state &= ~QStyle::State_HasFocus;
    }
    markHoveredRow(option, index);
    switch (kindOf(index)) {
    case CellKind::Text:
        break;
    case CellKind::Strong:
        option->font.setBold(true);
        break;
    case CellKind::Muted:
        option->palette.setColor(QPalette::Text, QColor::fromRgba(Palette::textPale));
        break;
    case CellKind::Balls:
    case CellKind::Badges:
    case CellKind::Tag:
    case CellKind::Tags:
        // The background and the row's border as for text; paint() adds the content.
        option->text.clear();
        break;
    }
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // The base class runs initStyleOption() on its own copy of option, so the changes made there
    // do not reach the option used below.
    QStyledItemDelegate::paint(painter, option, index);
    const CellKind kind = kindOf(index);
    if (kind == CellKind::Text || kind == CellKind::Strong || kind == CellKind::Muted) {
        return;
    }
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    painter->save();
    painter->setFont(option.font);
    if (kind == CellKind::Balls || kind == CellKind::Badges) {
        paintNumbers(*painter, option.rect, index.data(CellRole::Balls).value<BallCell>(),
                     kind == CellKind::Badges, alignment, QColor::fromRgba(Palette::textPale));
    } else {
        // A Tag cell's single tag is its display text, read from the index because the base
        // painting was given an empty text. A Tags cell has a list in a role of its own.
        const QStringList tags = kind == CellKind::Tag
                                     ? QStringList {index.data(Qt::DisplayRole).toString()}
                                     : index.data(CellRole::Tags).toStringList();
        paintTags(*painter, option.rect, tags, index.data(CellRole::Tone).toString(), alignment);
    }
    painter->restore();
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (kindOf(index)) {
    case CellKind::Balls:
    case CellKind::Badges: {
        const int d =
            kindOf(index) == CellKind::Badges ? MiniNumber::kSize : BallPaint::diameter(true);
        return {2 * kPaddingH + numbersWidth(index.data(CellRole::Balls).value<BallCell>(), d),
                d + 2 * kPaddingV};
    }
    case CellKind::Tag:
    case CellKind::Tags: {
        const QFontMetrics metrics(tagFont(option.font));
        const QStringList tags = kindOf(index) == CellKind::Tag
                                     ? QStringList {index.data(Qt::DisplayRole).toString()}
                                     : index.data(CellRole::Tags).toStringList();
        int width = 2 * kPaddingH;
        for (const QString &tag : tags) {
            // The gap after the last tag stays in, so the hint is 6 px wider than the drawing
            // needs.
            width += tagWidth(metrics, tag) + kTagGap;
        }
        return {width, kTagHeight + 2 * kPaddingV};
    }
    default:
        break;
    }
    // Measured in the cell's own font (bold for strong cells, see initStyleOption), with the
    // style's margins.
    if (option.font != m_measuredFont) {
        m_textSizes.clear();
        m_measuredFont = option.font;
    }
    // The kind belongs to the key because the same text is measured in bold in a strong cell.
    // Anything else that comes to affect a cell's size has to join the key, or an outdated size is
    // returned.
    const QPair<int, QString> key(int(kindOf(index)), index.data().toString());
    const auto known = m_textSizes.constFind(key);
    if (known != m_textSizes.constEnd()) {
        return *known;
    }
    constexpr qsizetype kMaxRemembered = 4096;
    // Emptying the cache at the limit bounds its memory; sizes still needed are simply measured
    // again.
    if (m_textSizes.size() >= kMaxRemembered) {
        m_textSizes.clear();
    }
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_textSizes.insert(key, size);
    return size;
}
