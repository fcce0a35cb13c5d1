#pragma once
// The till's network-mapping script "Mapping.Bat", which mounts the back-office shares: run at
// start-up, on a click on the status bar and, while the movement share is away, by the data
// timer. A site-wide script in /etc/zentoria comes before the one beside the program. Linux
// runs a ".Bat" with /bin/sh, so the file is a shell script.

#include <QString>

// Full path of "Mapping.Bat" beside the executable.
QString MappingBatPath();

// The script the till runs: "/etc/zentoria/Mapping.Bat" when the site has one, else
// MappingBatPath(); empty when neither exists.
QString MappingBatFile();

// Starts that script hidden, in the program's folder, without waiting for it; false when there
// is none or it could not be started.
bool RunMappingBat();
