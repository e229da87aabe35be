/*
 * Reads tickets from parsed JSON by a short path and a strict one. ticketOf first tries to take
 * front and back straight as whole numbers; when that fails, it hands the reduced view from
 * ticketRuleView to ticketFromJson, which decides and words the error.
 */
#include "core/store/TicketsJson.h"

#include "core/rules/Draw.h"

#include <optional>

namespace {

using Value = JsonDocument::Value;
using nlohmann::ordered_json;

// Keeps the three number kinds apart, so a large integer is not rounded by passing through a
// double.
ordered_json numberOrNull(Value entry)
{
    switch (entry.kind()) {
    case Value::Kind::Integer:
        return entry.integer();
    case Value::Kind::Unsigned:
        return entry.unsignedInteger();
    case Value::Kind::Float:
        return entry.number();
    default:
        return nullptr;
    }
}

// All or nothing: one entry that is no whole int discards the list, and an absent member gives
// nothing too. An empty array still gives an empty list, as counts are not checked here.
std::optional<QList<int>> wholeInts(Value numbers)
{
    if (!numbers.isArray())
        return std::nullopt;
    QList<int> list;
    list.reserve(kFrontCount);
    for (Value number : numbers) {
        const std::optional<int> whole = number.wholeInt();
        if (!whole)
            return std::nullopt;
        list.append(*whole);
    }
    return list;
}

Ticket ticketOf(Value ticket)
{
    if (ticket.isObject()) {
        std::optional<QList<int>> front = wholeInts(ticket.member("front"));
        std::optional<QList<int>> back = wholeInts(ticket.member("back"));
        if (front && back)
            return {std::move(*front), std::move(*back)};
    }
    // Not a plain ticket: the rule gives its message.
    return ticketFromJson(ticketRuleView(ticket));
}

} // namespace

ordered_json ticketRuleView(Value ticket)
{
    if (!ticket.isObject())
        return nullptr;
    // For example, {"front":[1,"x"],"back":5,"id":9} becomes {"front":[1,null],"back":null}, while
    // a missing back stays missing.
    ordered_json view = ordered_json::object();
    for (const char *name : {"front", "back"}) {
        const Value numbers = ticket.member(name);
        if (numbers.isAbsent())
            continue;
        if (!numbers.isArray()) {
            view[name] = nullptr; // a member that is no list, as any other
            continue;
        }
        ordered_json entries = ordered_json::array();
        for (Value entry : numbers)
            entries.push_back(numberOrNull(entry));
        view[name] = std::move(entries);
    }
    return view;
}

QList<Ticket> ticketsFromJson(Value list)
{
    QList<Ticket> tickets;
    for (Value ticket : list)
        tickets.append(ticketOf(ticket));
    return tickets;
}
