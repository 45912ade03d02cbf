#pragma once
// The desktop's programs as its XDG application entries list them: visible
// entries of type Application whose program can be found, in the order of the
// data folders (the user's first) and of the file names in each; an entry
// hides those of the same desktop-file identity further down.

#include <QString>
#include <QVariantList>

namespace vorn::core {

QVariantList getDesktopEntryApps();

// The program of an Exec line: its first argument with the quoting of desktop
// entries resolved; empty when there is none.
QString execProgram(const QString& exec);

} // namespace vorn::core
