#pragma once

#include "core/rules/Ticket.h"

#include <QList>

class QScrollArea;
class QString;

// A mode's scrolling list of tickets: a Tab stop of its own (the keys scroll a long list), read
// by accessibleName.
QScrollArea *makeTicketList(const QString &objectName, const QString &accessibleName);

// Puts the first count tickets in list, numbered from 1, on a widget named rowsName in place of
// the rows before; the list is as tall as they are, up to 600 px.
void showTicketRows(QScrollArea *list, const QList<Ticket> &tickets, qsizetype count,
                    const QString &rowsName);
