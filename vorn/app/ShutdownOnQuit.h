#pragma once
// What the control centre does when it is about to quit: hand the power
// limits back to automatic control when the service managed them, then stop
// the pipe client's send queue and the web client's worker threads.

void shutdownOnQuit();
