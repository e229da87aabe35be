/*
 * Converts tickets to and from JSON and checks JSON tickets against the number rules.
 * validateTicket works on the raw JSON values, so it can tell a wrong shape from wrong numbers,
 * whereas ticketFromJson asks only for whole numbers that fit an int and leaves counts, ranges and
 * duplicates unchecked.
 */
#include "core/rules/Ticket.h"

#include "core/UserError.h"
#include "core/rules/Draw.h"
#include "core/rules/NumberList.h"

namespace {

using nlohmann::ordered_json;

// Gives nullptr when value is no object, lacks the key or holds something else than an array
// there. The result points into value and must not outlive it.
const ordered_json *arrayMember(const ordered_json &value, const char *key)
{
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(key);
    return found != value.end() && found->is_array() ? &*found : nullptr;
}

bool isNumberSet(const ordered_json &numbers, int count, int max)
{
    // 5 and 5.0 are duplicates here; the text "5" passes as distinct from 5 but then fails the
    // range check.
    return hasDistinctEntries(numbers, count) && allNumbersInRange(numbers, max);
}

} // namespace

void validateTicket(const ordered_json &ticket, const QString &label)
{
    const ordered_json *front = arrayMember(ticket, "front");
    const ordered_json *back = arrayMember(ticket, "back");
    if (!front || !back) {
        throw UserError(label + QStringLiteral(": invalid ticket"));
    }
    if (!isNumberSet(*front, kFrontCount, kFrontMax)) {
        throw UserError(label + QStringLiteral(": invalid front numbers"));
    }
    if (!isNumberSet(*back, kBackCount, kBackMax)) {
        throw UserError(label + QStringLiteral(": invalid back numbers"));
    }
}

ordered_json ticketToJson(const Ticket &ticket)
{
    ordered_json object = ordered_json::object();
    object["front"] = numbersToJson(ticket.front);
    object["back"] = numbersToJson(ticket.back);
    return object;
}

ordered_json ticketsToJson(const QList<Ticket> &tickets)
{
    ordered_json list = ordered_json::array();
    for (const Ticket &ticket : tickets)
        list.push_back(ticketToJson(ticket));
    return list;
}

Ticket ticketFromJson(const ordered_json &value)
{
    const ordered_json *front = arrayMember(value, "front");
    const ordered_json *back = arrayMember(value, "back");
    std::optional<QList<int>> frontNumbers = front ? wholeNumbersToInts(*front) : std::nullopt;
    std::optional<QList<int>> backNumbers = back ? wholeNumbersToInts(*back) : std::nullopt;
    // A missing array and an array with an unsuitable entry both arrive here as an empty optional.
    if (!frontNumbers || !backNumbers) {
        throw UserError(
            QStringLiteral("Invalid ticket: front and back must be lists of whole numbers"));
    }
    return {std::move(*frontNumbers), std::move(*backNumbers)};
}
