/*
 * Defines the commands that import official draws over HTTP into the store. Each one checks its
 * arguments, then has withOfficialApi set up the client, the API and the database, runs one sync
 * operation on them and prints the counters as JSON. The settings decide which host is asked, so
 * the same commands can run against another API.
 */
#include "cli/SyncCommands.h"

#include "cli/StoreDatabase.h"
#include "core/store/StoreJson.h"
#include "core/sync/OfficialSync.h"
#include "shell/HttpOfficialApi.h"

namespace Cli {

namespace {

// Names the first leftover argument in the error. Options must be taken out of args before this is
// called, or they would be reported as unexpected.
void expectNoOperands(const QStringList &args)
{
    if (!args.isEmpty())
        throw UsageError {QStringLiteral("unexpected argument: ") + args.first()};
}

// "--at" is a local date and time, like the moment a user presses the refresh button.
QDateTime referenceTime(QStringList &args)
{
    const QString at = takeOption(args, QStringLiteral("at"));
    // A missing --at and an empty value both mean the current time.
    if (at.isEmpty())
        return QDateTime::currentDateTime();
    // The quoted T is a literal in the format. The whole text has to match: 2026-03-07T09:05:00 is
    // accepted, while a trailing Z or a month 13 gives an invalid time.
    const QDateTime time = QDateTime::fromString(at, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!time.isValid())
        throw UsageError {QStringLiteral("--at needs a local time YYYY-MM-DDTHH:MM:SS")};
    return time;
}

nlohmann::ordered_json refreshResultToJson(const RefreshResult &result)
{
    return {{"inserted", result.inserted},
            {"updated", result.updated},
            {"skipped", result.skipped},
            {"conflicts", result.conflicts},
            {"cutoffDate", utf8(result.cutoffDate)},
            {"endDate", utf8(result.endDate)},
            {"fetched", result.fetched},
            {"pageCount", result.pageCount}};
}

// Runs fn(database, api) against a client confined to the API of settings.
template<typename F>
auto withOfficialApi(const HttpSyncSettings &settings, const Context &context, F fn)
{
    // client is declared first and so destroyed last: api works over it and must not outlive it.
    // The auto return type hands back fn's result by value, as the database and the client are
    // gone once this returns.
    HttpClient client = makeOfficialHttpClient(settings.host, settings.limits);
    client.addTrustedCertificates(settings.extraTrusted);
    OfficialApi api = officialApiOver(client, settings.host);
    api.now = settings.now;
    StoreDatabase db(context.dbPath);
    return fn(db, api);
}

} // namespace

QList<Command> syncCommands(const HttpSyncSettings &settings)
{
    // The lambdas capture settings by value because they run after this function has returned, and
    // the overload without parameters passes a temporary.
    return {
        {QStringLiteral("sync"),
         QStringLiteral("sync                           import the latest 100 official draws"),
         [settings](const Context &context, QStringList args) {
             expectNoOperands(args);
             printJson(importCountersToJson(
                 withOfficialApi(settings, context, [](Database &db, const OfficialApi &api) {
                     return syncOfficialRecent(db, api);
                 })));
             return 0;
         }},
        {QStringLiteral("refresh"),
         QStringLiteral("refresh [--at YYYY-MM-DDTHH:MM:SS]  import the official draws of the "
                        "five years up to that local time (default now)"),
         [settings](const Context &context, QStringList args) {
             // Both argument checks come before withOfficialApi, so a usage error leaves the
             // database unopened.
             const QDateTime reference = referenceTime(args);
             expectNoOperands(args);
             printJson(refreshResultToJson(withOfficialApi(
                 settings, context, [&reference](Database &db, const OfficialApi &api) {
                     return refreshOfficialFiveYears(db, api, reference);
                 })));
             return 0;
         }},
    };
}

QList<Command> syncCommands()
{
    return syncCommands(HttpSyncSettings {});
}

} // namespace Cli
