/*
 * Lays the balls out left to right and corrects the layout for the shadow room in each ball
 * widget, so that distances hold between the visible circles.
 */
#include "ui/pages/dashboard/BallRow.h"

#include "ui/style/Style.h"
#include "ui/widgets/Ball.h"
#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kPlusSide = 3;

} // namespace

BallRow::BallRow(const QList<int> &front, const QList<int> &back, bool small, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ball-row"));
    auto *row = new QHBoxLayout(this);
    // The full-size balls carry room for their shadow; the gap is measured between circles.
    const QMargins shadow = BallPaint::shadowMargins(small);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Style::kBallGap - shadow.left() - shadow.right());
    for (int n : front) {
        row->addWidget(new Ball(n, BallArea::Front, small));
    }
    auto *plus = makeLabel(QStringLiteral("+"), QStringLiteral("ball-plus"));
    // If the shadow took 2 above and 6 below, a circle's centre would lie 2 above its widget's;
    // the bottom margin of 4 then lifts the centred plus by the same 2.
    plus->setContentsMargins(kPlusSide, 0, kPlusSide, shadow.bottom() - shadow.top());
    row->addWidget(plus);
    for (int n : back) {
        row->addWidget(new Ball(n, BallArea::Back, small));
    }
    row->addStretch(1);
}
