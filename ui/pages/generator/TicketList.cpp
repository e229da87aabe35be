/*
 * Makes the scroll area for a mode's tickets and fills it with numbered rows. Each fill builds a
 * new widget with all its rows, so nothing is updated in place.
 */
#include "ui/pages/generator/TicketList.h"

#include "ui/style/Style.h"
#include "ui/widgets/TicketRow.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kListGap = 9;
constexpr int kListMaxHeight = 600;

} // namespace

QScrollArea *makeTicketList(const QString &objectName, const QString &accessibleName)
{
    auto *list = new QScrollArea;
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    Style::setRole(list, QStringLiteral("ticket-list"));
    list->setFrameShape(QFrame::NoFrame);
    // Stretches the rows to the list's width, as there is no horizontal bar to reach wider ones.
    list->setWidgetResizable(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void showTicketRows(QScrollArea *list, const QList<Ticket> &tickets, qsizetype count,
                    const QString &rowsName)
{
    auto *rows = new QWidget;
    rows->setObjectName(rowsName);
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kListGap);
    // count must not exceed tickets.size(), since the index is not checked here.
    for (qsizetype i = 0; i < count; ++i)
        column->addWidget(new TicketRow(int(i + 1), tickets[i]));
    column->addStretch(1);
    list->setWidget(rows); // the previous rows go
    // Rows needing 240 px give a 240 px list; rows needing 900 px give 600 and scroll.
    list->setFixedHeight(std::min(kListMaxHeight, rows->sizeHint().height()));
}
