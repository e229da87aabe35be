#include "cli/Cli.h"

namespace Cli {

QList<Command> dataCommands()
{
    return {};
}

} // namespace Cli
