#pragma once
// What "path.txt" may name: a file directly in the installation folder. The
// name decides which folder is unpacked into and then removed with
// everything in it, so it must not reach out of that folder ("..", a drive,
// a separator, an absolute path) nor make the extraction folder the
// installation folder itself (".7z", "..7z").

#include <QString>

bool isPlainPackageName(const QString& name);
