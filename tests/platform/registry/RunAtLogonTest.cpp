/*
 * Stores command lines to run at logon as .desktop files in the autostart folder below the
 * registry root, and reads them back. A RegistryRoot at the start of each test keeps the real
 * autostart folder out of it. The tests look at the files as well as at the returned values, since
 * a value may read back correctly and still have damaged the entry, or a failed write may leave
 * something behind.
 */
#include "registry/RunAtLogon.h"

#include "RegistryRoot.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vorn::registry;

TEST(RunAtLogon, ValuesComeBackAsWrittenFromOneEntryLinePerKey)
{
    vorn::test::RegistryRoot root;
    EXPECT_EQ(autostartFolder(), root.path() + QStringLiteral("/autostart"));
    // These hold characters that need care in an entry: quotes, backslashes, percent signs, a tab
    // and a line break.
    const QStringList commandLines{
        QStringLiteral("\"/opt/vorn/Vorn\" -autostart"),
        QStringLiteral("\"C:\\Program Files\\Vorn\\Vorn.exe\" -autostart"),
        QStringLiteral("/opt/100%/Vorn %u"),
        QStringLiteral("/opt/Vorn\nHidden=true\tX"),
    };
    for (const QString& commandLine : commandLines) {
        ASSERT_TRUE(setRunAtLogonValue(QStringLiteral("Vorn"), commandLine));
        EXPECT_EQ(runAtLogonValue(QStringLiteral("Vorn")), commandLine);

        QFile entry(autostartFolder() + QStringLiteral("/Vorn.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        // The last value would add a fifth line if its line break were written as it is, and
        // "Hidden=true" would then be a key that hides the entry.
        EXPECT_EQ(entry.readAll().count('\n'), 4) << "no value spills into a key of its own";
    }
}

TEST(RunAtLogon, RemovedHiddenAndMissingEntriesHaveNoValue)
{
    vorn::test::RegistryRoot root;
    EXPECT_EQ(runAtLogonValue(QStringLiteral("Vorn")), std::nullopt);
    // Removing what is not there counts as success, so callers need not look first.
    EXPECT_TRUE(removeRunAtLogonValue(QStringLiteral("Vorn")));

    ASSERT_TRUE(setRunAtLogonValue(QStringLiteral("Vorn"), QStringLiteral("/opt/Vorn -autostart")));
    EXPECT_TRUE(removeRunAtLogonValue(QStringLiteral("Vorn")));
    EXPECT_EQ(runAtLogonValue(QStringLiteral("Vorn")), std::nullopt);

    QFile hidden(autostartFolder() + QStringLiteral("/Other.desktop"));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    // Written by hand, as a desktop's settings might: the entry has a command, but Hidden makes it
    // count as absent.
    hidden.write("[Desktop Entry]\nType=Application\nExec=/opt/Other\nHidden=true\n");
    hidden.close();
    EXPECT_EQ(runAtLogonValue(QStringLiteral("Other")), std::nullopt);
}

TEST(RunAtLogon, NamesThatAreNoFileNameAreRefused)
{
    vorn::test::RegistryRoot root;
    for (const char* name : {"", ".", "..", "../Vorn", "a/b"}) {
        EXPECT_FALSE(setRunAtLogonValue(QString::fromLatin1(name), QStringLiteral("/opt/Vorn"))) << name;
        EXPECT_FALSE(removeRunAtLogonValue(QString::fromLatin1(name))) << name;
    }
    // "../Vorn" would land in the root folder, one level above the autostart folder, so both are
    // searched for stray files.
    EXPECT_EQ(QDir(root.path()).entryList(QStringList{QStringLiteral("*.desktop")}), QStringList{});
    EXPECT_EQ(QDir(autostartFolder()).entryList(QDir::Files), QStringList{});
}

TEST(RunAtLogon, AValueThatCannotBeWrittenLeavesTheEntryAsItWas)
{
    vorn::test::RegistryRoot root;
    ASSERT_TRUE(setRunAtLogonValue(QStringLiteral("Vorn"), QStringLiteral("/opt/vorn/Vorn -autostart")));
    {
        // The disk is full only within this block, so the value is read back under normal
        // conditions.
        const vorn::test::FullDisk full;
        EXPECT_FALSE(setRunAtLogonValue(QStringLiteral("Vorn"), QStringLiteral("/opt/elsewhere/Vorn -autostart")));
    }
    EXPECT_EQ(runAtLogonValue(QStringLiteral("Vorn")), QStringLiteral("/opt/vorn/Vorn -autostart"));
    // Hidden files are listed too, so that a leftover temporary file with a leading dot would be
    // found.
    EXPECT_EQ(QDir(autostartFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Vorn.desktop")});
}
