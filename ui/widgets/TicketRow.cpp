/*
 * Builds one row of a ticket list from a two-digit position label and a single widget that paints
 * all the ticket's balls. The row itself does not keep the ticket: the ball widget holds its own
 * copy for painting, and the spoken form is stored as the accessible name, which text() hands
 * back. Changing the accessible name therefore changes text() too.
 */
#include "ui/widgets/TicketRow.h"

#include "core/rules/Draw.h"
#include "ui/models/TableCell.h"
#include "ui/paint/BallPaint.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kPadding = 10;
constexpr int kGap = 7;
constexpr int kIndexRight = 3;
constexpr int kPlusSide = 3;

// The balls of a ticket painted in one widget, so that long lists cost a few widgets per row.
class TicketBalls : public QWidget
{
public:
    explicit TicketBalls(const Ticket &ticket, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_ticket(ticket)
    {
        // The painting is neither scaled nor centred, so the widget must get exactly its
        // sizeHint().
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const int d = BallPaint::diameter(true);
        const int balls = int(m_ticket.front.size() + m_ticket.back.size());
        // Eight items have seven gaps: with 5 + 2 balls that is 7 * d, the "+" and 7 * kGap, so
        // the gap count equals the ball count.
        return {balls * d + plusWidth() + balls * kGap, d}; // the "+" is one more item
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int d = BallPaint::diameter(true);
        // x walks the same items as sizeHint() counts; a change to one spacing must be made in
        // both.
        int x = 0;
        for (const int number : m_ticket.front) {
            BallPaint::paint(painter, QRectF(x, 0, d, d), number, BallArea::Front, true);
            x += d + kGap;
        }
        painter.setPen(QColor::fromRgba(Palette::ballPlus));
        painter.drawText(QRect(x, 0, plusWidth(), d), Qt::AlignCenter, QStringLiteral("+"));
        x += plusWidth() + kGap;
        for (const int number : m_ticket.back) {
            BallPaint::paint(painter, QRectF(x, 0, d, d), number, BallArea::Back, true);
            x += d + kGap;
        }
    }

private:
    int plusWidth() const { return fontMetrics().horizontalAdvance(u'+') + 2 * kPlusSide; }

    Ticket m_ticket;
};

} // namespace

TicketRow::TicketRow(int position, const Ticket &ticket, QWidget *parent)
    : QFrame(parent)
{
    Style::setRole(this, QStringLiteral("ticket-row"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kGap);
    auto *index = makeLabel(twoDigit(position), QStringLiteral("ticket-index"));
    index->setContentsMargins(0, 0, kIndexRight, 0);
    row->addWidget(index);
    row->addWidget(new TicketBalls(ticket));
    // Takes the spare width, so that the label and the balls stay together at the left.
    row->addStretch(1);
    // Spelled out: a bare "01" before the numbers would sound like one more number.
    setAccessibleName(QStringLiteral("第 %1 注：").arg(position) +
                      ballCellText({ticket.front, ticket.back}));
}

QString TicketRow::text() const
{
    return accessibleName();
}
