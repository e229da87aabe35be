#include "ui/pages/PlaceholderPage.h"

#include "ui/PageParts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPaddingV = 110;
constexpr int kPaddingH = 20;

} // namespace

PlaceholderPage::PlaceholderPage(const QString &label, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPaddingH, kPaddingV, kPaddingH, kPaddingV);
    column->setSpacing(10);
    auto *sign = makeLabel(QStringLiteral("◌"), QStringLiteral("empty-sign"));
    auto *heading = makeLabel(message(label), QStringLiteral("empty-heading"));
    heading->setObjectName(QStringLiteral("placeholder-message"));
    auto *text =
        makeLabel(QStringLiteral("该功能将在后续版本中提供。"), QStringLiteral("empty-text"));
    for (QLabel *l : {sign, heading, text}) {
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
    }
    column->addStretch(1);
}

QString PlaceholderPage::message(const QString &label)
{
    return QStringLiteral("「%1」页面暂未开放").arg(label);
}
