#pragma once

#include <QList>

#include <nlohmann/json.hpp>

// One single bet: five front numbers 1-35 and two back numbers 1-12, each ascending.
struct Ticket
{
    QList<int> front;
    QList<int> back;

    friend bool operator==(const Ticket &, const Ticket &) = default;
};

// Checks a ticket read from JSON (a plan in a backup file); throws UserError
// "{label}: invalid ticket", "{label}: invalid front numbers" or "{label}: invalid back numbers".
void validateTicket(const nlohmann::ordered_json &ticket, const QString &label);

// A ticket as a JSON object with the keys front and back, in this order.
nlohmann::ordered_json ticketToJson(const Ticket &ticket);

// A plan's tickets as a JSON list, as stored in tickets_json and written in backups.
nlohmann::ordered_json ticketsToJson(const QList<Ticket> &tickets);

// A ticket read from JSON, unvalidated; throws UserError when it is not an object whose front and
// back are arrays of whole numbers.
Ticket ticketFromJson(const nlohmann::ordered_json &value);
