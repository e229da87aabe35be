#include "ui/pages/generator/BetFigure.h"

#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

QWidget *betFigure(const QString &before, QLabel *number, const QString &after)
{
    auto *item = new QWidget;
    item->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(makeLabel(before, QStringLiteral("bet-text")), 0, Qt::AlignBaseline);
    row->addWidget(number, 0, Qt::AlignBaseline);
    if (!after.isEmpty())
        row->addWidget(makeLabel(after, QStringLiteral("bet-text")), 0, Qt::AlignBaseline);
    return item;
}
