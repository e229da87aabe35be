#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

// One line of tickets written as text, as readTicketText reads it (see TicketText.h).

// The numbers of a line read, each area ascending.
struct TicketLineNumbers
{
    QList<int> front;
    QList<int> back;
};

// The line's numbers, or what is wrong with it.
using TicketLineReading = std::variant<TicketLineNumbers, QString>;

// Reads one line, without its line end; nothing for a blank line. A leading ticket number is
// numbering. When the mark after the first number separates the other numbers too ("01.05.…"),
// the line is read both with and without it: the one reading that makes a ticket is taken; two
// are a fault that shows both.
std::optional<TicketLineReading> readTicketLine(QStringView line);
