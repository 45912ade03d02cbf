#pragma once
// What the SPI layer keeps of a flash mode: forgotten when the next one starts.

namespace flasko {

// Called as EnterFlashMode sends its command: a payload owed to an earlier
// flash mode is owed to nobody now.
void startSpiSession();

} // namespace flasko
