#pragma once
// The settings of an installation: the web service's host, port and scheme,
// the service account, and switches such as "restart allowed" or the port
// back end. Read in one place: the environment (VORN_<NAME>) first, then the
// file "vorn-settings.ini" in the program's folder, then the default.

#include <QString>

namespace vorn::settings {

QString value(const QString& name, const QString& defaultValue = {});

// A secret (a password): like value(), but the file is read only while no
// one but its owner may read it; otherwise a warning names the setting (never
// its value) and the default is returned.
QString secretValue(const QString& name, const QString& defaultValue = {});

// A switch is on for "1", "true", "yes" or "on" (any case).
bool isOn(const QString& name);

} // namespace vorn::settings
