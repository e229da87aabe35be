/*
 * Holds the tools the commands share: JSON output on one side, argument reading on the other.
 * printJson and JsonWriter both go through the same local write functions, so a value looks alike
 * whether it is printed whole or piece by piece. The argument functions work on a shared list:
 * takeOption and takeFlag remove what they recognise, and expectOperands, called after them,
 * refuses the rest.
 */
#include "cli/Cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Cli {

namespace {

using Json = nlohmann::ordered_json;

// A JSON text: plain ASCII as it stands (the common case, written without the library's
// serializer); anything else through the library, bytes that are no UTF-8 (an exception's
// what()) replaced.
void writeString(const std::string &text, std::string &out)
{
    // Where char is signed, the bytes of non-ASCII text are negative and fail the first test,
    // which sends them to the library.
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c >= 0x20 && c != '"' && c != '\\'; });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

template<typename Integer>
void writeInteger(Integer number, std::string &out)
{
    // The longest 64-bit integer has 20 characters, sign included. to_chars writes no end mark;
    // the pointer it returns gives the length.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

void writeDouble(double number, std::string &out)
{
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The shortest form needs 24 characters at most, as in -2.2250738585072014e-308. A whole value
    // loses its point: 2.0 prints as 2.
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

// Compact JSON, with every double in its shortest form that reads back as the same double (the
// JSON library's own form is sometimes a digit longer).
void writeJson(const Json &value, std::string &out)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto &[key, member] : value.items()) {
            if (!first)
                out += ',';
            first = false;
            writeString(key, out);
            out += ':';
            writeJson(member, out);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                out += ',';
            writeJson(value.at(i), out);
        }
        out += ']';
        return;
    }
    case Json::value_t::number_float:
        writeDouble(value.get<double>(), out);
        return;
    case Json::value_t::string:
        writeString(value.get_ref<const std::string &>(), out);
        return;
    case Json::value_t::number_integer:
        writeInteger(value.get<std::int64_t>(), out);
        return;
    case Json::value_t::number_unsigned:
        writeInteger(value.get<std::uint64_t>(), out);
        return;
    // Booleans and null end up here.
    default:
        out += value.dump();
    }
}

} // namespace

void printJson(const nlohmann::ordered_json &value)
{
    std::string text;
    writeJson(value, text);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// Writes the rest of the buffer and the line end. It also runs when an exception passes through,
// so create the writer after the steps that may fail.
JsonWriter::~JsonWriter()
{
    m_buffer += '\n';
    std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
    std::fflush(stdout);
}

void JsonWriter::raw(std::string_view text)
{
    m_buffer += text;
    flushIfFull();
}

void JsonWriter::value(const nlohmann::ordered_json &value)
{
    writeJson(value, m_buffer);
    flushIfFull();
}

void JsonWriter::text(const QString &text)
{
    // Adds quotes and escapes itself, unlike raw.
    writeString(text.toStdString(), m_buffer);
    flushIfFull();
}

void JsonWriter::integer(qint64 number)
{
    writeInteger(number, m_buffer);
    flushIfFull();
}

void JsonWriter::number(double number)
{
    writeDouble(number, m_buffer);
    flushIfFull();
}

void JsonWriter::numbers(const QList<int> &numbers)
{
    m_buffer += '[';
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            m_buffer += ',';
        writeInteger(numbers.at(i), m_buffer);
    }
    m_buffer += ']';
    flushIfFull();
}

void JsonWriter::flushIfFull()
{
    // Tested after a piece is added, so the buffer can exceed 1048576 bytes by the length of that
    // piece.
    constexpr std::size_t chunk = 1 << 20;
    if (m_buffer.size() >= chunk) {
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
        m_buffer.clear();
    }
}

// Takes the first occurrence with its value: --sample 5 x leaves x. A second --sample stays in the
// list, and expectOperands then reports it as unknown.
QString takeOption(QStringList &args, const QString &name, const QString &fallback)
{
    const QString flag = QStringLiteral("--") + name;
    const qsizetype at = args.indexOf(flag);
    if (at < 0)
        return fallback;
    if (at + 1 >= args.size())
        throw UsageError {flag + QStringLiteral(" needs a value")};
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

bool takeFlag(QStringList &args, const QString &name)
{
    // Removes repeats too, so a flag given twice counts as given once.
    return args.removeAll(QStringLiteral("--") + name) > 0;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

int integerArgument(const QString &text, const QString &what)
{
    bool ok = false;
    // Text such as 12x, an empty text and numbers beyond the int range leave ok false.
    const int value = text.toInt(&ok);
    if (!ok)
        throw UsageError {what + QStringLiteral(" must be a whole number: ") + text};
    return value;
}

QList<int> numberListArgument(const QString &text)
{
    QList<int> numbers;
    // Splitting an empty text would give one empty part, which integerArgument refuses; an empty
    // list is allowed, but 1,,2 is not.
    if (text.trimmed().isEmpty())
        return numbers;
    for (const QString &part : text.split(u','))
        numbers.append(integerArgument(part.trimmed(), QStringLiteral("a number")));
    return numbers;
}

std::string quotedText(const QString &text)
{
    std::string quoted;
    writeString(text.toStdString(), quoted);
    return quoted;
}

void expectOperands(const QStringList &args, qsizetype count)
{
    // Checked before the count, so a mistyped option is named instead of being reported as a wrong
    // number of arguments. A negative number has one dash and passes.
    for (const QString &arg : args) {
        if (arg.startsWith(QStringLiteral("--")))
            throw UsageError {QStringLiteral("unknown option: ") + arg};
    }
    if (args.size() != count)
        throw UsageError {QStringLiteral("wrong number of arguments")};
}

nlohmann::ordered_json textsToJson(const QStringList &texts)
{
    return listToJson(texts, utf8);
}

} // namespace Cli
