#pragma once
// What the dialog program does for its command line: the first of its flags
// (in a fixed order) decides which dialog it shows, or that it starts the key
// listener, and the exit code is the only answer the service reads.

#include "ServiceGuiTexts.h"

#include <QString>
#include <QStringList>

// The first known flag in the table's order, or an empty text.
QString firstServiceGuiFlag(const QStringList& arguments);

// Shows the flag's dialog modally (or none) and returns the exit code: 1 for
// Yes to the question, 0 for No or a closed question, 2 after a notice, 4
// when no dialog was due.
int runServiceGui(const QString& flag, const ServiceGuiTexts& texts);
