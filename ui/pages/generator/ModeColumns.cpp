#include "ui/pages/generator/ModeColumns.h"

#include "ui/style/Style.h"

#include <QBoxLayout>
#include <QWidget>

namespace {

constexpr int kLeftParts = 115; // 1.15 : 0.85
constexpr int kRightParts = 85;
constexpr int kLeftMinWidth = 580;
constexpr int kRightMinWidth = 390;

} // namespace

QBoxLayout *makeModeColumns(QWidget *mode, QWidget *left, QWidget *right)
{
    auto *columns = new QBoxLayout(QBoxLayout::LeftToRight, mode);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(Style::kTwoColumnGap);
    left->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    columns->addWidget(left, kLeftParts, Qt::AlignTop);
    columns->addWidget(right, kRightParts, Qt::AlignTop);
    return columns;
}

void followModeWindow(QBoxLayout *columns, const QWidget *mode)
{
    const bool stacked = mode->window()->width() <= Style::kReflowWide;
    columns->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Side by side the panels keep their least widths (a narrow window scrolls sideways).
    columns->itemAt(0)->widget()->setMinimumWidth(stacked ? 0 : kLeftMinWidth);
    columns->itemAt(1)->widget()->setMinimumWidth(stacked ? 0 : kRightMinWidth);
}
