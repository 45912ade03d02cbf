/*
 * Writes values through openKey() and checks both what comes back and what lies on disk: one .ini
 * file per hive below the registry root. Every test first makes a RegistryRoot, which must come
 * before any key is opened so that the values land in a temporary folder. Paths that do not begin
 * with a known hive must give a null key.
 */
#include "registry/Registry.h"

#include "RegistryRoot.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vorn::registry;

namespace {

const QString zunoKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\VornApp\\Zuno");

} // namespace

TEST(Registry, KeysNestInTheFileOfTheirHiveAndKeepTheirKinds)
{
    vorn::test::RegistryRoot root;
    {
        // The keys live only in this block: they are destroyed at its end, so their values are in
        // the files before these are read below.
        auto key = openKey(zunoKey);
        ASSERT_NE(key, nullptr);
        key->setValue(QStringLiteral("CopilotKeyState"), 1);
        key->setValue(QStringLiteral("ScreenRotation"), true);
        key->setValue(QStringLiteral("ModeKey"), QStringLiteral("Hotkey"));
        auto machine = openKey(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn"));
        machine->setValue(QStringLiteral("Version"), QStringLiteral("1.60"));
    }

    QFile user(root.path() + QStringLiteral("/HKEY_CURRENT_USER.ini"));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    const QByteArray text = user.readAll();
    EXPECT_TRUE(text.contains("ScreenRotation=true")) << text.constData();
    EXPECT_FALSE(text.contains("Version")) << "another hive, another file";
    EXPECT_TRUE(QFile::exists(root.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini")));

    // "/" and "\" separate alike, and the hive's name is read in any case.
    auto parent = openKey(QStringLiteral("hkey_current_user/Software//VornApp"));
    ASSERT_NE(parent, nullptr);
    // The key is opened one level above Zuno, so the group written through a longer path has to
    // show up as its child.
    EXPECT_EQ(parent->childGroups(), QStringList{QStringLiteral("Zuno")});
    parent->beginGroup(QStringLiteral("Zuno"));
    EXPECT_EQ(parent->value(QStringLiteral("CopilotKeyState")).toInt(), 1);
    EXPECT_TRUE(parent->value(QStringLiteral("ScreenRotation")).toBool());
    EXPECT_EQ(parent->value(QStringLiteral("ModeKey")).toString(), QStringLiteral("Hotkey"));
    EXPECT_FALSE(parent->contains(QStringLiteral("App")));
}

TEST(Registry, PathsOutsideTheHivesOpenNothing)
{
    vorn::test::RegistryRoot root;
    // A hive must come first and be spelled out: the short form "HKCU" is refused like an unknown
    // name.
    for (const char* path : {"", "\\", "Software\\VornApp", "HKEY_NOWHERE\\Software", "HKCU\\Software"})
        EXPECT_EQ(openKey(QString::fromLatin1(path)), nullptr) << path;
}

TEST(Registry, TheRootFolderIsTheUsersAlone)
{
    vorn::test::RegistryRoot root;
    const QString nested = root.path() + QStringLiteral("/nested");
    // Replaces the root just set with a folder that does not exist yet. QTemporaryDir makes its
    // own folder private, so only a folder created by the registry code can show which permissions
    // that code gives.
    qputenv("VORN_REGISTRY_ROOT", nested.toLocal8Bit());
    EXPECT_EQ(rootPath(), nested);
    openKey(zunoKey)->setValue(QStringLiteral("Suggest"), 3);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masks out the owner's bits; nothing may remain for the group or others.
    EXPECT_EQ(QFile::permissions(nested) & others, QFile::Permissions{});
}
