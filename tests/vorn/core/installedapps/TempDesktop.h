#pragma once
// A desktop of the test's own for its lifetime: a registry root, and the
// cache and XDG data folders below one temporary folder.

#include "RegistryRoot.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <optional>

namespace vorn::test {

class TempDesktop {
public:
    TempDesktop();
    ~TempDesktop();
    TempDesktop(const TempDesktop&) = delete;
    TempDesktop& operator=(const TempDesktop&) = delete;

    QString path(const QString& relative = {}) const;
    // Writes a file below the folder (parents created) and returns its path.
    QString writeFile(const QString& relative, const QByteArray& content, bool executable = false) const;
    // The applications folder of the user's data ("data/applications").
    QString applicationsFolder() const { return path(QStringLiteral("data/applications")); }

private:
    RegistryRoot m_registry;
    // The variables' values before, given back at the end (the test's own cache folder among them).
    std::array<std::optional<QByteArray>, 3> m_before;
    QTemporaryDir m_dir;
};

} // namespace vorn::test
