#include "cli/Cli.h"
#include "cli/ReadingNotes.h"

#include "cli/StoreDatabase.h"
#include "core/csv/DrawCsv.h"
#include "core/csv/DrawFileReading.h"
#include "core/rules/DrawJson.h"
#include "core/store/Store.h"
#include "core/store/StoreJson.h"
#include "shell/UserFile.h"

namespace Cli {

namespace {

nlohmann::ordered_json drawsToJson(const QList<Draw> &draws)
{
    return listToJson(draws, drawToJson);
}

// A command that only reads or writes the store and prints what it returns.
template<typename Operation>
Command storeCommand(const char *name, const char *usage, Operation operation)
{
    return {QString::fromLatin1(name), QString::fromUtf8(usage),
            [operation](const Context &context, const QStringList &args) {
                expectOperands(args, 0);
                StoreDatabase db(context.dbPath);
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
    StoreDatabase db(context.dbPath);
    const ImportResult imported =
        importDraws(db, parsed.draws.toList(), file.name, overwrite, parsed.errors.size());
    nlohmann::ordered_json result = importCountersToJson(imported.counters);
    result["errors"] = textsToJson(parsed.errors);
    for (const auto &[key, text] : readingNotes(reading))
        result[key] = utf8(text);
    printJson(result);
    return 0;
}

// A draw in the form of drawToJson, written straight out: the draws of a large file go by the
// million, and building a JSON value for each would cost more than reading it.
void writeDraw(JsonWriter &out, const Draw &draw)
{
    out.raw("{\"issue\":");
    out.text(draw.issue);
    out.raw(",\"date\":");
    out.text(draw.date);
    out.raw(",\"front\":");
    out.numbers(draw.front);
    out.raw(",\"back\":");
    out.numbers(draw.back);
    out.raw(",\"source\":");
    out.text(draw.source);
    out.raw("}");
}

// A read draw as writeDraw writes it, from its packed form: a file of a million rows makes no
// texts or lists for them.
void writePackedDraw(JsonWriter &out, const PackedDraw &draw, const QString &source)
{
    const auto numbers = [&out](const auto &list) {
        out.items(qsizetype(list.size()), [&](qsizetype i) { out.integer(list[i]); });
    };
    char issue[8];
    quint32 value = quint32(issueNumber(draw.issue));
    const int digits = issueDigits(draw.issue);
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        issue[i] = char('0' + value % 10);
    out.raw("{\"issue\":\"");
    out.raw(std::string_view(issue, std::size_t(digits)));
    out.raw("\",\"date\":\"");
    const DrawDate date = unpackDate(draw.date);
    out.integer(date.year);
    const char monthDay[] = {'-', char('0' + date.month / 10), char('0' + date.month % 10),
                             '-', char('0' + date.day / 10),   char('0' + date.day % 10),
                             '"'};
    out.raw(std::string_view(monthDay, sizeof monthDay));
    out.raw(",\"front\":");
    numbers(draw.front);
    out.raw(",\"back\":");
    numbers(draw.back);
    out.raw(",\"source\":");
    out.text(source);
    out.raw("}");
}

// Written as the rows are read: a store holds millions of draws.
int drawsCommand(const Context &context, const QStringList &args)
{
    expectOperands(args, 0);
    StoreDatabase db(context.dbPath);
    JsonWriter out;
    out.raw("[");
    bool first = true;
    forEachDraw(db, [&](const Draw &draw) {
        if (!first)
            out.raw(",");
        first = false;
        writeDraw(out, draw);
    });
    out.raw("]");
    return 0;
}

int parseCsvCommand(const Context &, QStringList args)
{
    const QString source = takeOption(args, QStringLiteral("source"), defaultCsvSource());
    expectOperands(args, 1);
    // The file's bytes go once decoded, the text once read; the draws are printed one by one,
    // never held as one JSON value.
    QString text = decodeUserFileBytes(readUserFile(args.first()).bytes);
    const DrawFileReading reading = readDrawFile(text, source);
    text = QString();
    const CsvParseResult &parsed = reading.result;
    JsonWriter out;
    out.raw("{\"draws\":");
    out.items(parsed.draws.size(),
              [&](qsizetype i) { writePackedDraw(out, parsed.draws.packedAt(i), source); });
    out.raw(",\"errors\":");
    out.list(parsed.errors, utf8);
    out.raw(",\"totalRows\":");
    out.integer(parsed.totalRows);
    out.raw(",\"duplicateRows\":");
    out.integer(parsed.duplicateRows);
    for (const auto &[key, text] : readingNotes(reading)) {
        out.raw(",\"" + key + "\":");
        out.text(text);
    }
    out.raw("}");
    return 0;
}

} // namespace

QList<Command> dataCommands()
{
    return {
        {QStringLiteral("draws"),
         QStringLiteral("draws                          all stored draws, newest first"),
         drawsCommand},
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
