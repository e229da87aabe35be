#include "cli/Cli.h"

#include "core/data/CompatibleDrawCsv.h"
#include "core/data/DrawCsv.h"
#include "core/data/Store.h"
#include "core/data/StoreJson.h"
#include "core/rules/DrawJson.h"
#include "shell/Database.h"
#include "shell/UserFile.h"

namespace Cli {

namespace {

nlohmann::ordered_json drawsToJson(const QList<Draw> &draws)
{
    return listToJson(draws, drawToJson);
}

// A file the compatible reader read says so: "reading": "compatible".
void markCompatibleReading(nlohmann::ordered_json &result, const DrawFileReading &reading)
{
    if (reading.reading == CsvReading::Compatible)
        result["reading"] = "compatible";
}

// A command that only reads or writes the store and prints what it returns.
template<typename Operation>
Command storeCommand(const char *name, const char *usage, Operation operation)
{
    return {QString::fromLatin1(name), QString::fromUtf8(usage),
            [operation](const Context &context, const QStringList &args) {
                expectOperands(args, 0);
                Database db(context.dbPath);
                printJson(operation(db));
                return 0;
            }};
}

int importCommand(const Context &context, QStringList args)
{
    const bool overwrite = takeFlag(args, QStringLiteral("overwrite"));
    expectOperands(args, 1);
    // Read before opening the database, so a wrong path leaves the database alone.
    const UserFile file = readUserFile(args.first());
    const DrawFileReading reading = readDrawFile(decodeUserFileBytes(file.bytes), file.name);
    const CsvParseResult &parsed = reading.result;
    Database db(context.dbPath);
    const ImportCounters counters =
        importDraws(db, parsed.draws, file.name, overwrite, parsed.errors.size());
    nlohmann::ordered_json result = importCountersToJson(counters);
    result["errors"] = textsToJson(parsed.errors);
    markCompatibleReading(result, reading);
    printJson(result);
    return 0;
}

int parseCsvCommand(const Context &, QStringList args)
{
    const QString source = takeOption(args, QStringLiteral("source"), defaultCsvSource());
    expectOperands(args, 1);
    const UserFile file = readUserFile(args.first());
    const DrawFileReading reading = readDrawFile(decodeUserFileBytes(file.bytes), source);
    const CsvParseResult &parsed = reading.result;
    nlohmann::ordered_json result = {{"draws", drawsToJson(parsed.draws)},
                                     {"errors", textsToJson(parsed.errors)},
                                     {"totalRows", parsed.totalRows},
                                     {"duplicateRows", parsed.duplicateRows}};
    markCompatibleReading(result, reading);
    printJson(result);
    return 0;
}

} // namespace

QList<Command> dataCommands()
{
    return {
        storeCommand("draws", "draws                          all stored draws, newest first",
                     [](Database &db) { return drawsToJson(loadDraws(db)); }),
        {QStringLiteral("import"),
         QStringLiteral("import FILE.csv [--overwrite]  import draws from a CSV file"),
         importCommand},
        storeCommand("reset", "reset                          replace all draws by the snapshot",
                     [](Database &db) { return drawsToJson(resetToSnapshot(db)); }),
        storeCommand("logs", "logs                           the 100 newest import log entries",
                     [](Database &db) { return listToJson(listImportLogs(db), importLogToJson); }),
        storeCommand("audits",
                     "audits                         the 30 newest synchronisation audits",
                     [](Database &db) { return listToJson(listSyncAudits(db), syncAuditToJson); }),
        storeCommand("plans", "plans                          all saved plans, newest first",
                     [](Database &db) { return listToJson(listPlans(db), planToJson); }),
        {QStringLiteral("parse-csv"),
         QStringLiteral("parse-csv FILE [--source LABEL]  read a CSV file without importing it"),
         parseCsvCommand},
    };
}

} // namespace Cli
