/*
 * Runs one command per call: it gathers the commands of all areas, takes an optional leading --db,
 * finds the command by name and returns its result as the exit status. Commands report problems by
 * throwing. A UsageError prints the usage text on stderr and gives status 2; other exceptions
 * print an error object on stdout and give status 1.
 */
#include "cli/Cli.h"
#include "core/UserError.h"

#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The order here is the order in the usage text, and if two commands shared a name, the first
// would run.
QList<Cli::Command> allCommands()
{
    QList<Cli::Command> commands = Cli::dataCommands();
    commands += Cli::analysisCommands();
    commands += Cli::syncCommands();
    commands += Cli::backupCommands();
    commands += Cli::planCommands();
    commands += Cli::wheelCommands();
    return commands;
}

int usage(const QList<Cli::Command> &commands, const QString &problem)
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "vardelo-cli: %s\n", problem.toUtf8().constData());
    std::fprintf(stderr, "usage: vardelo-cli [--db FILE] COMMAND [ARGS]\n");
    // A usage text is the syntax, two spaces, then a summary; long syntaxes get their own line.
    constexpr qsizetype syntaxWidth = 40;
    for (const Cli::Command &command : commands) {
        // "logs", many spaces and a summary split into "logs" padded to 40 columns and the summary
        // beside it. The syntax of wheel is longer than that, so its summary goes on the next
        // line, indented to the same column. A text without a double space is all syntax.
        const qsizetype gap = command.usage.indexOf(QStringLiteral("  "));
        const QString syntax = gap < 0 ? command.usage : command.usage.left(gap);
        const QString summary = gap < 0 ? QString() : command.usage.mid(gap).trimmed();
        const QString line =
            syntax.size() < syntaxWidth
                ? syntax.leftJustified(syntaxWidth) + summary
                : syntax + QStringLiteral("\n  ") + QString(syntaxWidth, u' ') + summary;
        std::fprintf(stderr, "  %s\n", line.toUtf8().constData());
    }
    return 2;
}

// Prints {"error": message}; if even that fails (no memory left), a fixed text.
int failure(const std::string &message)
{
    try {
        Cli::printJson({{"error", message}});
    } catch (...) {
        // Writes a constant, so no JSON value or string has to be allocated.
        std::fputs("{\"error\":\"out of memory\"}\n", stdout);
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Lines end in \n on every system, as the scripts that read them expect; text mode would
    // write \r\n.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    const QList<Cli::Command> commands = allCommands();
    // arguments() needs the application object above; mid(1) drops the program name.
    QStringList args = QCoreApplication::arguments().mid(1);
    try {
        Cli::Context context;
        // Only a leading --db is taken here; one after the command name is left for the command
        // itself.
        if (!args.isEmpty() && args.first() == QStringLiteral("--db")) {
            if (args.size() < 2)
                throw Cli::UsageError {QStringLiteral("--db needs a value")};
            context.dbPath = args.at(1);
            args.remove(0, 2);
        }
        if (args.isEmpty())
            return usage(commands, {});
        const QString name = args.takeFirst();
        for (const Cli::Command &command : commands) {
            if (command.name == name)
                return command.run(context, args);
        }
        return usage(commands, QStringLiteral("unknown command: ") + name);
    } catch (const Cli::UsageError &e) {
        // UsageError has no std::exception base: without this handler it would reach the last one
        // and lose its message.
        return usage(commands, e.message);
    } catch (const UserError &e) {
        return failure(Cli::utf8(e.message()));
    } catch (const std::exception &e) {
        return failure(e.what());
    } catch (...) {
        return failure("unexpected failure");
    }
}
