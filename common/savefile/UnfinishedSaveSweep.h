#pragma once
// What a killed program left of its unfinished saves, removed at its next
// start: files of the save pattern that no living writer holds, in a folder
// and the folders below it. A folder that holds a replacement's journal is
// left alone with all below it: what waits there under the pattern's names
// is the replacement's, live or left for its recovery
// (savefile/TreeReplacement.h). Links are neither removed nor followed.

#include <QString>

namespace vorn::files {

// The number of files removed.
int removeUnfinishedSaves(const QString& folder);

} // namespace vorn::files
