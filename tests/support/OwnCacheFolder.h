#pragma once

namespace vorn::test {

// Points the per-user cache (the QML engine's compiled documents, the
// programs' own caches) at a folder of this process, removed when it ends,
// so that no test writes into the home folder of whoever runs it. The
// programs a test starts inherit it. Call first in main.
void useOwnCacheFolder();

} // namespace vorn::test
