/*
 * Turns the store's records into JSON objects for output. Each function builds its object in one
 * braced list of key and value pairs, and ordered_json keeps them in the order written, so moving
 * a line here moves the key in the output. Text passes through utf8 first, while numbers go in as
 * they are.
 */
#include "core/store/StoreJson.h"

namespace {

// The JSON library takes std::string as UTF-8, which is what toStdString yields from Qt's UTF-16
// text.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

nlohmann::ordered_json planToJson(const Plan &plan)
{
    return {{"id", plan.id},
            {"name", utf8(plan.name)},
            {"type", utf8(plan.type)},
            {"tickets", ticketsToJson(plan.tickets)},
            {"betCount", plan.betCount},
            {"cost", plan.cost},
            {"note", utf8(plan.note)},
            {"createdAt", utf8(plan.createdAt)}};
}

nlohmann::ordered_json importLogToJson(const ImportLog &entry)
{
    return {{"id", entry.id},
            {"source", utf8(entry.source)},
            {"fileName", utf8(entry.fileName)},
            {"inserted", entry.inserted},
            {"updated", entry.updated},
            {"skipped", entry.skipped},
            {"conflicts", entry.conflicts},
            {"errors", entry.errors},
            {"createdAt", utf8(entry.createdAt)}};
}

nlohmann::ordered_json syncAuditToJson(const SyncAudit &audit)
{
    // rawJson goes in as one escaped string, not as nested JSON, so whoever parses the object gets
    // the stored text back with its spacing and key order.
    return {{"id", audit.id},
            {"endpoint", utf8(audit.endpoint)},
            {"sha256", utf8(audit.sha256)},
            {"httpStatus", audit.httpStatus},
            {"contentType", utf8(audit.contentType)},
            {"responseBytes", audit.responseBytes},
            {"recordCount", audit.recordCount},
            {"firstIssue", utf8(audit.firstIssue)},
            {"lastIssue", utf8(audit.lastIssue)},
            {"rawJson", utf8(audit.rawJson)},
            {"inserted", audit.inserted},
            {"updated", audit.updated},
            {"skipped", audit.skipped},
            {"conflicts", audit.conflicts},
            {"createdAt", utf8(audit.createdAt)}};
}

nlohmann::ordered_json importCountersToJson(const ImportCounters &counters)
{
    return {{"inserted", counters.inserted},
            {"updated", counters.updated},
            {"skipped", counters.skipped},
            {"conflicts", counters.conflicts}};
}
