#pragma once
// The fonts of the families the programs name, which Debian does not have:
// each is taken by the packaged font closest to it in advance widths, so that
// fixed-size texts take the room they were drawn for. The rule is the
// process's own (application fonts and Qt's substitutions), so that no other
// program on the machine matches fonts otherwise. Called once the
// application object exists, before the first window is made.

namespace vorn::fonts {

void applyFontRule();

} // namespace vorn::fonts
