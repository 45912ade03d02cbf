#pragma once
// The folder of the socket must be writable by its owner alone: whoever can
// write it can remove the service's socket and listen in its place.

#include <QString>

namespace vorn::pipe {

// Makes sure that dir exists as a real folder (not a link) owned by the
// calling user and writable by nobody else, creating it (mode 0755) when it is
// missing. Returns false with the reason in error otherwise; it never loosens
// or takes over a folder that somebody else owns.
bool preparePipeDirectory(const QString& dir, QString* error);

} // namespace vorn::pipe
