#pragma once
// connectStatus: 1 while the network check last found the machine connected,
// 0 otherwise (also before the first check). Written only by the network
// check, on the user-interface thread, and read there.

extern int connectStatus;
