#include "core/startup/ResourceUnpacking.h"

#include "programs/RecordingProcessLauncher.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using vorn::programs::RecordingProcessLauncher;

// 7-Zip still extracting at the end of its wait is left to finish, not
// killed, and is no firmware flasher: it takes no flasher lock and may run
// beside another extraction.
TEST(ResourceUnpacking, SevenZipIsLeftToFinishAndIsNoFlasher)
{
    struct Case {
        void (*restore)();
        const char* archive;
        const char* success;
    };
    const Case cases[] = {
        {vorn::core::restoreQmlBackup, "./qml_backup.7z", "Qml backup resource decompress succeeded."},
        {vorn::core::restoreIconBackup, "../function/icon.7z", "Icon backup resource decompress succeeded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        RecordingProcessLauncher recorder;
        vorn::programs::setLauncher(&recorder);
        vorn::test::LogCapture log;
        c.restore();
        vorn::programs::setLauncher(nullptr);
        ASSERT_EQ(recorder.calls().size(), 1);
        const vorn::programs::LaunchRequest request = recorder.calls().first().request;
        EXPECT_EQ(request.program, QStringLiteral("./7z/7z.exe"));
        EXPECT_EQ(request.arguments.value(1), QString::fromLatin1(c.archive));
        EXPECT_TRUE(request.leaveRunningAtTimeout);
        EXPECT_FALSE(request.isFlasher);
        EXPECT_TRUE(log.hasLine(QString::fromLatin1(c.success)));
    }
}
