#include "web/updates/KeptUpdateNames.h"

#include "core/zuno/DownloadedMcuFile.h"

#include <QMutex>

#include <array>

namespace vorn::web {

namespace {

struct KeptNames {
    QMutex mutex;
    std::array<QString, 4> versions;
    std::array<QString, 4> packages;
};

KeptNames& kept()
{
    static KeptNames names;
    return names;
}

QString read(std::array<QString, 4>& names, UpdateKind kind)
{
    const QMutexLocker lock(&kept().mutex);
    return names[static_cast<int>(kind)];
}

void write(std::array<QString, 4>& names, UpdateKind kind, const QString& name)
{
    const QMutexLocker lock(&kept().mutex);
    names[static_cast<int>(kind)] = name;
}

} // namespace

QString versionName(UpdateKind kind)
{
    return read(kept().versions, kind);
}

void setVersionName(UpdateKind kind, const QString& name)
{
    write(kept().versions, kind, name);
}

// The accessory firmware's file is also what the Zuno settings hand to the
// service for the update it runs itself: one name for both.
QString packageFileName(UpdateKind kind)
{
    if (kind == UpdateKind::Mcu)
        return vorn::core::downloadedMcuFileName();
    return read(kept().packages, kind);
}

void setPackageFileName(UpdateKind kind, const QString& name)
{
    if (kind == UpdateKind::Mcu)
        vorn::core::setDownloadedMcuFileName(name);
    else
        write(kept().packages, kind, name);
}

} // namespace vorn::web
