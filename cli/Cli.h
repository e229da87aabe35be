#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Cli {

// Options that come before the command name.
struct Context
{
    QString dbPath; // empty: the program's own database file
};

struct Command
{
    QString name;
    QString usage; // one line, shown in the usage text
    std::function<int(const Context &, const QStringList &args)> run;
};

// Thrown for wrong arguments: the usage text is printed and the exit status is 2.
struct UsageError
{
    QString message;
};

// Each area lists its commands in its own file.
QList<Command> dataCommands();
QList<Command> analysisCommands();
QList<Command> syncCommands();
QList<Command> backupCommands();
QList<Command> planCommands();
QList<Command> wheelCommands();

// Prints the value as compact JSON on stdout (doubles in shortest round-trip form), then a line
// end.
void printJson(const nlohmann::ordered_json &value);

// Writes compact JSON to stdout piece by piece, in the form printJson gives the whole value, for
// results too large to build as one value first. The line end follows when it is destroyed.
class JsonWriter
{
public:
    JsonWriter() = default;
    JsonWriter(const JsonWriter &) = delete;
    JsonWriter &operator=(const JsonWriter &) = delete;
    ~JsonWriter();

    // Text written as it stands: brackets, commas, "key": parts.
    void raw(std::string_view text);
    void value(const nlohmann::ordered_json &value);
    void text(const QString &text);
    void integer(qint64 number);
    // As printJson writes a double.
    void number(double number);
    void numbers(const QList<int> &numbers);

    // An array of count items, writeItem(i) writing item i.
    template<typename WriteItem>
    void items(qsizetype count, WriteItem writeItem)
    {
        raw("[");
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                raw(",");
            writeItem(i);
        }
        raw("]");
    }

    template<typename Record, typename ToJson>
    void list(const QList<Record> &records, ToJson toJson)
    {
        items(records.size(), [&](qsizetype i) { value(toJson(records.at(i))); });
    }

private:
    void flushIfFull();

    std::string m_buffer;
};

// Value of "--name VALUE" in args (removed from args), or fallback when absent.
QString takeOption(QStringList &args, const QString &name, const QString &fallback = {});
// Whether "--name" is in args (removed from args).
bool takeFlag(QStringList &args, const QString &name);

std::string utf8(const QString &text);
// A text as printJson writes it, quotes included.
std::string quotedText(const QString &text);

// The text as a whole number; what names it in the usage error otherwise.
int integerArgument(const QString &text, const QString &what);
// "1,2,3" (an empty text is the empty list).
QList<int> numberListArgument(const QString &text);

// The arguments left once options are taken must be exactly count operands.
void expectOperands(const QStringList &args, qsizetype count);

nlohmann::ordered_json textsToJson(const QStringList &texts);

template<typename Record, typename ToJson>
nlohmann::ordered_json listToJson(const QList<Record> &records, ToJson toJson)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Record &record : records)
        list.push_back(toJson(record));
    return list;
}

} // namespace Cli
