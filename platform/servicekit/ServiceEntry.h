#pragma once
// The two functions that the manager calls on its own threads: the service's
// entry, and the extended control handler that the entry registers.

#include <QStringList>
#include <QtGlobal>

// arguments: the service's name, then the start arguments (for example
// "-exec"), which are added to the kit's arguments and not interpreted.
void serviceMain(const QStringList& arguments);

// Always returns 0.
quint32 serviceControlHandler(quint32 control, quint32 eventType, void* eventData, void* context);
