#pragma once
// The one rule for a name that comes from outside (the web service, a file
// another program wrote) and becomes a file or folder of ours: a plain name
// that stays in the folder it is put in and cannot stand for that folder, its
// parent, a hidden entry or an option. Its stem (up to its last ".", which
// may name the folder it unpacks into) is then a plain name as well.

#include <QString>

namespace vorn::files {

// Not empty; with the suffix it is saved with, at most 255 bytes as UTF-8
// (what a file system takes); no "/", "\" or ":" (a folder, a drive); no
// "*" or "?" (wildcards to 7-Zip and the shell); no control or format
// characters; neither a leading "." (".", "..", "..7z", "...7z", ".hidden")
// nor a leading "-".
bool isPlainFileName(const QString& name, const QString& suffix = QString());

} // namespace vorn::files
