#include "core/backup/Backup.h"

#include "core/UserError.h"
#include "core/backup/BackupJsonBuilder.h"
#include "core/rules/DrawJson.h"
#include "core/rules/FullYearIssue.h"
#include "core/rules/NumberList.h"
#include "core/rules/Text.h"
#include "core/rules/Ticket.h"
#include "core/store/StoreJson.h"
#include "core/store/Transaction.h"

#include <QHash>
#include <QSet>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace {

using Value = BackupJson::Value;

const QString kInsertDraw = QStringLiteral(
    "INSERT INTO draws (issue, draw_date, front1, front2, front3, front4, front5, back1, back2, "
    "source, imported_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertPlan =
    QStringLiteral("INSERT INTO plans (id, name, plan_type, tickets_json, bet_count, cost, note, "
                   "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertStrategy = QStringLiteral("INSERT INTO strategy_templates (id, name, "
                                               "constraints_json, updated_at) VALUES (?, ?, ?, ?)");
const QString kInsertImportLog = QStringLiteral(
    "INSERT INTO import_logs (id, source, file_name, inserted, updated, skipped, conflicts, "
    "errors, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertAudit = QStringLiteral(
    "INSERT INTO official_sync_audits (id, endpoint, sha256, http_status, content_type, "
    "response_bytes, record_count, first_issue, last_issue, raw_json, inserted, updated, skipped, "
    "conflicts, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The five lists of data, in the document's key order, with their table.
struct ListName
{
    const char *key;
    const char *table;
};
constexpr std::array<ListName, 5> kLists {{
    {"draws", "draws"},
    {"plans", "plans"},
    {"strategies", "strategy_templates"},
    {"importLogs", "import_logs"},
    {"officialSyncAudits", "official_sync_audits"},
}};

struct Lists
{
    Value draws;
    Value plans;
    Value strategies;
    Value importLogs;
    Value audits;
};

[[noreturn]] void fail(const char *message)
{
    throw UserError(QString::fromUtf8(message));
}

[[noreturn]] void failAt(const char *message, qsizetype index)
{
    throw UserError(QString::fromUtf8(message) + QString::number(index));
}

// JavaScript's Number.MAX_SAFE_INTEGER, 2^53 - 1.
constexpr double kMaxSafeInteger = 9007199254740991.0;

// An id is absent or null (the database assigns one) or a safe integer: an id near the top of
// SQLite's range would leave no id for the next save, and the program's own ids never come near.
void checkId(Value id, const char *record, qsizetype index)
{
    const BackupJson::Kind kind = id.kind();
    if (kind == BackupJson::Kind::Absent || kind == BackupJson::Kind::Null)
        return;
    const double number = id.number();
    if (kind == BackupJson::Kind::Number && std::trunc(number) == number &&
        std::abs(number) <= kMaxSafeInteger)
        return;
    throw UserError(QStringLiteral("Invalid %1 id at index %2: an id must be a whole number from "
                                   "-9007199254740991 to 9007199254740991")
                        .arg(QLatin1String(record), QString::number(index)));
}

// ---- draws and tickets

// The draw, when the entry has a draw's kinds of fields and its numbers are whole numbers that
// fit an int (every draw of a valid backup); nothing otherwise.
std::optional<Draw> plainDraw(Value entry)
{
    const Value issue = entry.member("issue");
    const Value date = entry.member("date");
    const Value front = entry.member("front");
    const Value back = entry.member("back");
    const Value source = entry.member("source");
    if (!issue.isText() || !date.isText() || !front.isArray() || !back.isArray() ||
        !(source.isAbsent() || source.isText() || source.kind() == BackupJson::Kind::Null))
        return std::nullopt;
    Draw draw {issue.toQString(), date.toQString(), {}, {}, source.toQString()};
    for (const auto &[list, numbers] :
         {std::pair {&draw.front, front}, std::pair {&draw.back, back}}) {
        for (Value number : numbers) {
            const std::optional<int> whole = number.wholeInt();
            if (!whole)
                return std::nullopt;
            list->append(*whole);
        }
    }
    return draw;
}

// The named members of an entry as a tree, for a rule that reads only them: the entry's other
// members play no part in its message, and a tree of a million of them takes long to build. An
// entry that is no object as it stands.
nlohmann::ordered_json ruleTree(Value entry, std::initializer_list<const char *> names)
{
    if (!entry.isObject())
        return entry.toTree();
    nlohmann::ordered_json tree = nlohmann::ordered_json::object();
    for (const char *name : names) {
        if (const Value member = entry.member(name); !member.isAbsent())
            tree[name] = member.toTree();
    }
    return tree;
}

nlohmann::ordered_json drawTree(Value entry)
{
    return ruleTree(entry, {"issue", "date", "front", "back", "source"});
}

// The checked draw of an entry: typed entries through validateDraw, anything else through the
// checks written for JSON values, which give the kind message or the rule an entry breaks.
Draw checkedDraw(Value entry)
{
    if (std::optional<Draw> draw = plainDraw(entry)) {
        validateDraw(*draw);
        return *draw;
    }
    const nlohmann::ordered_json tree = drawTree(entry);
    validateDraw(tree);
    return drawFromJson(tree);
}

// The issue of a checked draw as the store keeps it (FullYearIssue.h). Throws naming the entry
// when seven digits have no five-digit form.
QString storedIssueOf(const Draw &draw, qsizetype index)
{
    const GameIssue game = storedIssue(draw.issue, draw.date);
    if (game.problem.isNull())
        return game.issue.toString();
    DrawDate date;
    drawDateProblem(draw.date, &date); // none: the draw was checked
    const QString why = fullYearOf(game.issue.toInt(), date.year) == FullYear::OtherYear
                            ? QStringLiteral("a seven-digit issue must begin with the year of its "
                                             "date, ") +
                                  draw.date
                            : QStringLiteral("only the years 2000 to 2099 have five-digit issues");
    throw UserError(QStringLiteral("Invalid issue in backup: %1 (draw at index %2): ")
                        .arg(draw.issue, QString::number(index)) +
                    why);
}

// A draw of a validated document as the restore writes it: its issue as the store keeps it,
// its date normalised.
Draw storedDraw(Draw draw)
{
    DrawDate date;
    drawDateProblem(draw.date, &date); // none: the document was validated
    draw.issue = gameIssue(trimmedView(draw.issue), date.year).issue.toString();
    draw.date = drawDateText(date);
    return draw;
}

// Whether the value is an array of count distinct whole numbers from 1 to max.
template<int Count>
bool isNumberSet(Value numbers, int max)
{
    std::array<int, Count> values;
    int seen = 0;
    for (Value number : numbers) {
        const std::optional<int> whole = number.wholeInt();
        if (seen == Count || !whole || !isNumberInRange(*whole, max))
            return false;
        values[std::size_t(seen++)] = *whole;
    }
    return numbers.isArray() && seen == Count && hasDistinctEntries(values, Count);
}

void checkTicket(Value ticket, const QString &label)
{
    if (ticket.isObject() && isNumberSet<kFrontCount>(ticket.member("front"), kFrontMax) &&
        isNumberSet<kBackCount>(ticket.member("back"), kBackMax))
        return;
    // Not a plain valid ticket: the ticket rule gives its message.
    validateTicket(ruleTree(ticket, {"front", "back"}), label);
}

void appendNumbers(QByteArray &json, Value numbers)
{
    char digits[16];
    char separator = '[';
    for (Value number : numbers) {
        json += std::exchange(separator, ',');
        json.append(digits,
                    std::to_chars(digits, digits + sizeof digits, *number.wholeInt()).ptr - digits);
    }
    json += separator == '[' ? "[]" : "]";
}

// The tickets of a valid plan in the text ticketsToJson gives them: front and back, nothing else
// a ticket of the file carried.
QString ticketsColumn(Value tickets)
{
    QByteArray json = "[";
    for (Value ticket : tickets) {
        json += json.size() == 1 ? "{\"front\":" : ",{\"front\":";
        appendNumbers(json, ticket.member("front"));
        json += ",\"back\":";
        appendNumbers(json, ticket.member("back"));
        json += '}';
    }
    json += ']';
    return QString::fromLatin1(json);
}

// ---- the document

// Every rule of a backup document, in order; the first fault throws.
Lists checkDocument(Value root)
{
    if (!root.isContainer())
        fail("备份文件格式无效");
    const Value format = root.member("format");
    const Value version = root.member("version");
    if (format.text() != "VARDELO_BACKUP" || version.kind() != BackupJson::Kind::Number ||
        version.number() != 1)
        fail("不支持的备份格式或版本");
    const Value data = root.member("data");
    if (!data.isContainer())
        fail("备份数据区缺失");
    std::array<Value, kLists.size()> lists;
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        lists[i] = data.member(kLists[i].key);
        if (!lists[i].isArray())
            fail("备份中的数据集不完整");
    }
    const Lists result {lists[0], lists[1], lists[2], lists[3], lists[4]};
    if (result.draws.begin() == result.draws.end())
        fail("备份中没有开奖记录");

    // By the issue as it is stored, the first entry of each.
    QHash<QString, Value> issues;
    qsizetype drawIndex = 0;
    for (Value entry : result.draws) {
        const Draw draw = checkedDraw(entry);
        const QString issue = storedIssueOf(draw, drawIndex++);
        if (const auto earlier = issues.constFind(issue); earlier != issues.constEnd()) {
            // One draw written with its issue in two forms, as a backup of an earlier version
            // could hold it, is restored once; the same text twice, or two draws, is refused.
            const Draw first = checkedDraw(*earlier);
            if (first.issue == draw.issue || !sameDraw(storedDraw(first), storedDraw(draw)))
                throw UserError(QStringLiteral("Duplicate issue in backup: ") + issue);
            continue;
        }
        issues.insert(issue, entry);
    }

    qsizetype index = 0;
    for (Value plan : result.plans) {
        const Value tickets = plan.member("tickets");
        if (!plan.member("name").isText() || !tickets.isArray() ||
            !plan.member("createdAt").isText())
            failAt("Invalid plan at index ", index);
        checkId(plan.member("id"), "plan", index);
        qsizetype ticketIndex = 0;
        for (Value ticket : tickets) {
            checkTicket(ticket,
                        QStringLiteral("Plan %1, ticket %2")
                            .arg(QString::number(index + 1), QString::number(++ticketIndex)));
        }
        ++index;
    }

    index = 0;
    for (Value strategy : result.strategies) {
        if (!strategy.member("id").isText() || !strategy.member("name").isText() ||
            strategy.member("constraints").isFalsy() || !strategy.member("updatedAt").isText())
            failAt("Invalid strategy at index ", index);
        ++index;
    }

    index = 0;
    for (Value entry : result.importLogs) {
        if (!entry.member("source").isText() || !entry.member("createdAt").isText())
            failAt("Invalid import log at index ", index);
        checkId(entry.member("id"), "import log", index);
        ++index;
    }

    index = 0;
    for (Value audit : result.audits) {
        if (!audit.member("endpoint").isText() || !audit.member("rawJson").isText() ||
            !audit.member("createdAt").isText())
            failAt("Invalid official audit at index ", index);
        checkId(audit.member("id"), "official audit", index);
        ++index;
    }
    return result;
}

RestoreCounts countsOf(const Lists &lists)
{
    return {lists.draws.size(), lists.plans.size(), lists.strategies.size(),
            lists.importLogs.size(), lists.audits.size()};
}

QVariant noteValue(Value note)
{
    return note.isAbsent() || note.kind() == BackupJson::Kind::Null ? QVariant(QString())
                                                                    : note.toSqlValue();
}

QString compactJson(Value value)
{
    QByteArray json;
    value.writeCompact(json);
    return QString::fromUtf8(json);
}

QVariantList fields(Value record, std::initializer_list<const char *> names)
{
    QVariantList values;
    values.reserve(qsizetype(names.size()));
    for (const char *name : names)
        values.append(record.member(name).toSqlValue());
    return values;
}

// The draw of an entry of a validated document.
Draw drawOf(Value entry)
{
    if (std::optional<Draw> draw = plainDraw(entry))
        return *draw;
    return drawFromJson(drawTree(entry));
}

void insertLists(SqlConnection &db, const Lists &lists, const QString &importedAt)
{
    // The validation let a second entry of an issue through only as the same draw.
    QSet<QString> written;
    for (Value entry : lists.draws) {
        const Draw draw = storedDraw(drawOf(entry));
        if (written.contains(draw.issue))
            continue;
        written.insert(draw.issue);
        QVariantList params {draw.issue, draw.date};
        for (int number : draw.front)
            params.append(number);
        for (int number : draw.back)
            params.append(number);
        params << (draw.source.isEmpty() ? QStringLiteral("备份恢复") : draw.source) << importedAt;
        db.execute(kInsertDraw, params);
    }
    for (Value plan : lists.plans) {
        QVariantList params = fields(plan, {"id", "name", "type"});
        params << ticketsColumn(plan.member("tickets")) << plan.member("betCount").toSqlValue()
               << plan.member("cost").toSqlValue() << noteValue(plan.member("note"))
               << plan.member("createdAt").toSqlValue();
        db.execute(kInsertPlan, params);
    }
    for (Value strategy : lists.strategies) {
        db.execute(kInsertStrategy,
                   {strategy.member("id").toSqlValue(), strategy.member("name").toSqlValue(),
                    compactJson(strategy.member("constraints")),
                    strategy.member("updatedAt").toSqlValue()});
    }
    for (Value entry : lists.importLogs) {
        db.execute(kInsertImportLog,
                   fields(entry, {"id", "source", "fileName", "inserted", "updated", "skipped",
                                  "conflicts", "errors", "createdAt"}));
    }
    for (Value audit : lists.audits) {
        db.execute(kInsertAudit, fields(audit, {"id", "endpoint", "sha256", "httpStatus",
                                                "contentType", "responseBytes", "recordCount",
                                                "firstIssue", "lastIssue", "rawJson", "inserted",
                                                "updated", "skipped", "conflicts", "createdAt"}));
    }
}

// Appends every row of a query as a JSON record.
template<typename Mapper, typename ToJson>
void appendRows(BackupJson::Builder &builder, SqlConnection &db, const char *sql, Mapper mapper,
                ToJson toJson)
{
    builder.beginArray();
    db.selectEach(QString::fromLatin1(sql), {},
                  [&](const SqlRow &row) { builder.append(toJson(mapper(row))); });
    builder.end();
}

// A template's constraints are kept as the JSON text they are: read into the document as they
// stand, never into a tree.
void appendStrategies(BackupJson::Builder &builder, SqlConnection &db)
{
    builder.beginArray();
    db.selectEach(
        QStringLiteral("SELECT * FROM strategy_templates ORDER BY name"), {},
        [&builder](const SqlRow &row) {
            const StrategyTemplate strategy = rowToStrategyTemplate(row);
            std::optional<BackupJson> constraints =
                BackupJson::parse(strategy.constraints.toUtf8());
            if (!constraints) {
                throw UserError(
                    QStringLiteral("记录 %1 的 constraints_json 不是有效的 JSON").arg(strategy.id));
            }
            builder.beginObject();
            builder.key("id");
            builder.text(strategy.id);
            builder.key("name");
            builder.text(strategy.name);
            builder.key("constraints");
            builder.append(*constraints);
            builder.key("updatedAt");
            builder.text(strategy.updatedAt);
            builder.end();
        });
    builder.end();
}

// The document of the five lists as the connection reads them now.
BackupDocument buildBackupDocument(SqlConnection &db, const StoreClock &clock)
{
    BackupJson::Builder builder;
    builder.beginObject();
    builder.key("format");
    builder.text(backupFormat());
    builder.key("version");
    builder.integer(1);
    builder.key("appVersion");
    builder.text(backupAppVersion());
    builder.key("createdAt");
    builder.text(storeTimestamp(clock()));
    builder.key("storageMode");
    builder.text(QStringLiteral("sqlite"));
    builder.key("data");
    builder.beginObject();
    builder.key(kLists[0].key);
    appendRows(builder, db, "SELECT * FROM draws ORDER BY draw_date DESC, issue DESC", rowToDraw,
               drawToJson);
    builder.key(kLists[1].key);
    appendRows(builder, db, "SELECT * FROM plans ORDER BY id", rowToPlan, planToJson);
    builder.key(kLists[2].key);
    appendStrategies(builder, db);
    builder.key(kLists[3].key);
    appendRows(builder, db, "SELECT * FROM import_logs ORDER BY id", rowToImportLog,
               importLogToJson);
    builder.key(kLists[4].key);
    appendRows(builder, db, "SELECT * FROM official_sync_audits ORDER BY id", rowToSyncAudit,
               syncAuditToJson);
    builder.end();
    builder.end();
    return validateBackup(std::make_shared<const BackupJson>(builder.finish()));
}

} // namespace

QString backupFormat()
{
    return QStringLiteral("VARDELO_BACKUP");
}

QString backupAppVersion()
{
    return QStringLiteral("0.1.1");
}

QString restorePhrase()
{
    return QStringLiteral("gdcefx");
}

QString BackupDocument::createdAt() const
{
    return root().member("createdAt").toQString();
}

QString BackupDocument::version() const
{
    return QStringLiteral("1");
}

QString BackupDocument::storageMode() const
{
    const Value mode = root().member("storageMode");
    if (mode.isAbsent() || mode.isText())
        return mode.toQString();
    return compactJson(mode);
}

RestoreCounts BackupDocument::counts() const
{
    const Value lists = data();
    return {lists.member("draws").size(), lists.member("plans").size(),
            lists.member("strategies").size(), lists.member("importLogs").size(),
            lists.member("officialSyncAudits").size()};
}

BackupDocument buildBackup(SqlConnection &db, const StoreClock &clock)
{
    seedFromSnapshot(db, clock);
    // One snapshot for the five lists: another program's import between two of the reads would
    // give a log entry without its draws.
    return runInReadTransaction(db, [&] { return buildBackupDocument(db, clock); });
}

BackupDocument validateBackup(std::shared_ptr<const BackupJson> value)
{
    checkDocument(value->root());
    return BackupDocument(std::move(value));
}

void checkRestoreConfirmation(const QString &typed)
{
    if (typed != restorePhrase())
        fail("恢复确认文字不匹配");
}

RestoreCounts restoreBackup(SqlConnection &db, const BackupDocument &document, const QString &typed,
                            const StoreClock &clock)
{
    checkRestoreConfirmation(typed);
    const Lists lists = checkDocument(document.root());
    const RestoreCounts counts = countsOf(lists);
    runInTransaction(db, [&] {
        for (const ListName &list : kLists)
            db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(list.table));
        insertLists(db, lists, storeTimestamp(clock()));
    });
    return counts;
}

nlohmann::ordered_json restoreCountsToJson(const RestoreCounts &counts)
{
    return {{"draws", counts.draws},
            {"plans", counts.plans},
            {"strategies", counts.strategies},
            {"importLogs", counts.importLogs},
            {"officialSyncAudits", counts.officialSyncAudits}};
}
