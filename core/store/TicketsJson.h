#pragma once

#include "core/rules/Ticket.h"
#include "core/store/JsonDocument.h"

#include <QList>

#include <nlohmann/json.hpp>

// Tickets in JSON text of the form ticketsToJson writes (a plan's tickets_json, a file of
// tickets). Only front and back are read: whatever else a ticket holds costs its reading and
// nothing more.

// What the ticket rules read of a ticket: for an object, its front and back with every entry that
// is no number as null (no rule tells such entries apart); null for anything else.
nlohmann::ordered_json ticketRuleView(JsonDocument::Value ticket);

// The tickets of a JSON list, each as ticketFromJson reads it (unvalidated); throws its UserError.
QList<Ticket> ticketsFromJson(JsonDocument::Value list);
