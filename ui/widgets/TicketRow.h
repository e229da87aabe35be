#pragma once

#include "core/rules/Ticket.h"

#include <QFrame>

// One ticket of a list: its position ("01"), five small front balls, "+" and two small back
// balls, on a light rounded row. Screen readers read "第 1 注：03 08 15 22 31 + 04 11".
class TicketRow : public QFrame
{
    Q_OBJECT

public:
    // position counts from 1.
    TicketRow(int position, const Ticket &ticket, QWidget *parent = nullptr);

    QString text() const;
};
