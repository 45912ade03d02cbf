#pragma once
// The message handler of the update and uninstall tools: every diagnostic
// message becomes one record appended to the program's log file, which is
// opened and closed for each record so that it is on disk when the call returns.

#include <QString>
#include <QtGlobal>

// The Qt message handler itself.
void writeLogMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Names the log file (relative names lie in the working directory) and
// installs writeLogMessage without chaining an earlier handler.
void installLogMessageHandler(const QString& fileName);
