#pragma once
// At every start of the first instance the installation's backups of the
// user-interface documents and of the icons are extracted again with 7-Zip,
// overwriting what is there, so that deleted or changed files come back.

namespace vorn::core {

void restoreQmlBackup();
void restoreIconBackup();

} // namespace vorn::core
