/*
 * Sets VORN_PIPE_DIR to one value after another and checks the socket path built from it. Unset
 * and empty both give the default folder; surrounding spaces, a doubled slash and a trailing slash
 * are removed.
 */
#include "pipe/PipePath.h"

#include <gtest/gtest.h>

using namespace vorn::pipe;

TEST(PipePath, FollowsTheInstallationSetting)
{
    struct Case {
        const char* setting; // nullptr: not set
        const char* path;
    };
    const Case cases[] = {
        {nullptr, "/run/vorn/vornPipe"},
        {"", "/run/vorn/vornPipe"},
        {"/tmp/vorn-test", "/tmp/vorn-test/vornPipe"},
        {"/tmp/vorn-test/", "/tmp/vorn-test/vornPipe"},
        {" /tmp/a//b ", "/tmp/a/b/vornPipe"},
    };
    for (const Case& c : cases) {
        if (c.setting)
            qputenv("VORN_PIPE_DIR", c.setting);
        else
            qunsetenv("VORN_PIPE_DIR");
        EXPECT_EQ(pipeSocketPath().toStdString(), c.path) << (c.setting ? c.setting : "(unset)");
    }
    // The environment is shared by the whole process, so the setting must not reach later tests.
    qunsetenv("VORN_PIPE_DIR");
    EXPECT_EQ(pipeName(), "vornPipe");
}
