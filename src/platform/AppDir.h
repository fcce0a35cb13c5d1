#pragma once
// "Beside the executable": the folder that holds the settings files, templates, pictures and
// logs. It is the executable's folder, or ZENTORIA_HOME when that is set (tests and the demo
// point it at a folder of their own). Never the current directory.

#include <QString>

// The application folder, without a trailing "/".
QString AppDir();

// A name given beside the executable, written as the settings and older tools write it:
// "Print\FIS.FR3", "SplashScreen.PNG", "LOGS\TERAZI_x.TXT". Same as ResolvePath(AppDir(), name).
QString AppFile(const QString& name);

// Finds name under dir one path component at a time: "\" and "/" both separate components,
// and each component matches an existing entry regardless of letter case (an exact match
// wins over others). From the first component that has no match on, the rest of the name is
// kept as given, so the result can be used to create the file. An absolute name is resolved
// from the root instead of dir.
QString ResolvePath(const QString& dir, const QString& name);
