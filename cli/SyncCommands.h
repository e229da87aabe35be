#pragma once

#include "cli/Cli.h"
#include "shell/HttpSyncService.h"

namespace Cli {

// The sync commands against the API that settings name (syncCommands() uses the official one).
QList<Command> syncCommands(const HttpSyncSettings &settings);

} // namespace Cli
