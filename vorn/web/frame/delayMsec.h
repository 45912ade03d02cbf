#pragma once
// delayMsec(ms): waits ms milliseconds (scaled like every fixed wait) while
// the current thread keeps processing its events, so other slots, this
// caller's own included, may run meanwhile.

void delayMsec(int ms);
