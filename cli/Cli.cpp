#include "cli/Cli.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Cli {

namespace {

using Json = nlohmann::ordered_json;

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
            out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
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
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            out += "null";
            return;
        }
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, number).ptr;
        out.append(text, end);
        return;
    }
    default:
        // Texts from outside (an exception's what()) may hold bytes that are no UTF-8.
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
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
    return args.removeAll(QStringLiteral("--") + name) > 0;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

void expectOperands(const QStringList &args, qsizetype count)
{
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
