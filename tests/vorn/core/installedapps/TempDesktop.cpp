/*
 * Points the XDG cache and data variables into a temporary folder while an object lives, and puts
 * the earlier values back when it goes. Code under test that reads these variables then works on
 * files made with writeFile(). The environment belongs to the whole process, so the object must
 * exist before such code runs.
 */
#include "TempDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::test {

namespace {

// The position of a name here is its index in m_before, so both must keep the same length and
// order.
const char* const variables[] = {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};

} // namespace

TempDesktop::TempDesktop()
{
    for (std::size_t i = 0; i < m_before.size(); ++i) {
        // A variable that was not set leaves its slot empty, which lets the destructor tell
        // "unset" from "set to an empty value".
        if (qEnvironmentVariableIsSet(variables[i]))
            m_before[i] = qgetenv(variables[i]);
    }
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", path(QStringLiteral("system")).toLocal8Bit());
}

TempDesktop::~TempDesktop()
{
    for (std::size_t i = 0; i < m_before.size(); ++i) {
        if (m_before[i])
            qputenv(variables[i], *m_before[i]);
        else
            qunsetenv(variables[i]);
    }
}

QString TempDesktop::path(const QString& relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QString TempDesktop::writeFile(const QString& relative, const QByteArray& content, bool executable) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(content);
    out.close();
    if (executable)
        out.setPermissions(out.permissions() | QFile::ExeOwner);
    return file;
}

} // namespace vorn::test
