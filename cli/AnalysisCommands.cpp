#include "cli/Cli.h"

namespace Cli {

QList<Command> analysisCommands()
{
    return {};
}

} // namespace Cli
