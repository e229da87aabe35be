/*
 * Fills the page with a single empty-state notice that carries the page's label, held at the top
 * by the stretch below it.
 */
#include "ui/pages/PlaceholderPage.h"

#include "ui/widgets/PageParts.h"

#include <QFrame>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString &label, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeEmptyState(QStringLiteral("◌"), message(label),
                                     QStringLiteral("该功能将在后续版本中提供。"), true));
    column->addStretch(1);
}

QString PlaceholderPage::message(const QString &label)
{
    return QStringLiteral("「%1」页面暂未开放").arg(label);
}
