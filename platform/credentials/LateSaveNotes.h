#pragma once
// The notes of saves that may land in the keyring after they were reported
// failed: one per target name, kept in the user's configuration folder so
// that a program that quit before its save landed leaves it to the next to
// take back. They hold the target name only, never a secret.

#include <QString>

namespace vorn::credentials {

// At worst the note is missing: the save itself goes on.
void noteLateSave(const QString& targetName);
bool lateSaveNoted(const QString& targetName);
// False while the note is still there: the next operation on the target
// takes back what was saved.
bool forgetLateSave(const QString& targetName);

} // namespace vorn::credentials
