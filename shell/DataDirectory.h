#pragma once

#include <QString>

// The per-user folder of the program's data, named after the application identifier:
// the roaming application-data folder on Windows, $XDG_CONFIG_HOME (default ~/.config) on Linux,
// the application-support folder on macOS. An absolute $VARDELO_CONFIG_HOME takes the place of
// that per-user folder on every system.
QString dataDirectoryPath();

// The same folder, created with any missing parents; throws UserError when that fails.
QString ensureDataDirectory();
