/*
 * Checks how a download's file name becomes a path in the installation's MCU folder, or an empty
 * string when the name is refused.
 */
#include "core/zuno/McuFirmwarePath.h"

#include <QList>

#include <gtest/gtest.h>

using vorn::core::mcuFirmwarePath;

TEST(McuFirmwarePath, OnlyTheLastComponentOfTheDownloadNameCountsAndStaysInTheFolder)
{
    const QString folder = QStringLiteral("/opt/vorn/function/MCU/");
    // The part after the last slash or backslash is judged alone: "firmware/.." leaves ".." and is
    // refused. A leading dot is refused, dots further in are not.
    const QList<QPair<QString, QString>> cases{
        {"zuno_v2.bin", folder + "zuno_v2.bin"},
        {"../../etc/passwd", folder + "passwd"},
        {"..\\..\\Windows\\x.bin", folder + "x.bin"},
        {"/etc/shadow", folder + "shadow"},
        {"a..bin", folder + "a..bin"},
        {"..bin", ""},
        {".hidden.bin", ""},
        {"-v.bin", ""},
        {"*.bin", ""},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"firmware/..", ""},
        {"firmware/", ""},
    };
    for (const auto& [name, path] : cases) {
        EXPECT_EQ(mcuFirmwarePath(QStringLiteral("/opt/vorn"), name), path) << name.toStdString();
        // Extra slashes in the installation folder must not change the result.
        EXPECT_EQ(mcuFirmwarePath(QStringLiteral("/opt//vorn/"), name), path) << name.toStdString();
    }
}
