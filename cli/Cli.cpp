#include "cli/Cli.h"

#include <cstdio>

namespace Cli {

void printJson(const nlohmann::ordered_json &value)
{
    const std::string text = value.dump();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString takeOption(QStringList &args, const QString &name, const QString &fallback)
{
    const QString flag = QStringLiteral("--") + name;
    const qsizetype at = args.indexOf(flag);
    if (at < 0)
        return fallback;
    if (at + 1 >= args.size())
        throw UsageError{flag + QStringLiteral(" needs a value")};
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

} // namespace Cli
