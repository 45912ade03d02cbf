// A secret is read from the settings file only while its owner alone may read it.

#include "settings/InstallationSettings.h"

#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(SecretSettingTest, FileReadableByOthersGivesNoSecret)
{
    // One case for every mode: they share the file beside this program.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/vorn-settings.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("serviceAccountPassword=dummy-secret\nserviceAccountName=dummy-name\n");
    file.close();
    qunsetenv("VORN_SERVICEACCOUNTPASSWORD");

    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const struct {
        QFile::Permissions permissions;
        QString secret;
    } cases[]{
        {owner, QStringLiteral("dummy-secret")},
        {owner | QFile::ReadGroup, QString()},
        {owner | QFile::ReadOther, QString()},
    };
    vorn::test::LogCapture log;
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::setPermissions(path, c.permissions));
        EXPECT_EQ(vorn::settings::secretValue(QStringLiteral("serviceAccountPassword")), c.secret);
        // Plain settings are read whatever the mode.
        EXPECT_EQ(vorn::settings::value(QStringLiteral("serviceAccountName")), QStringLiteral("dummy-name"));
    }
    EXPECT_TRUE(log.contains(QStringLiteral("serviceAccountPassword is not read from it")));
    EXPECT_FALSE(log.contains(QStringLiteral("dummy-secret")));
    // The environment is the process's own and always counts.
    qputenv("VORN_SERVICEACCOUNTPASSWORD", "from-environment");
    EXPECT_EQ(vorn::settings::secretValue(QStringLiteral("serviceAccountPassword")), QStringLiteral("from-environment"));
    QFile::remove(path);
}

} // namespace
