#include "cli/Cli.h"

namespace Cli {

QList<Command> syncCommands()
{
    return {};
}

} // namespace Cli
