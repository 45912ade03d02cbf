#pragma once
// A window that spends most of its life hidden in the tray holds, while
// hidden, nothing that only drawing needs.

class QQuickWindow;

namespace vorn::core {

// From now on hiding the window releases its scene graph (nodes, textures,
// glyph caches, shader programs) and its graphics context, and once they
// have gone the process hands what its allocator holds free back to the
// system. Showing it again builds them anew from its items, which keep all
// their state.
void releaseWhileHidden(QQuickWindow* window);

} // namespace vorn::core
