// GoogleTest main with a widget application, for windows, widgets and the
// QML engine.
#include "support/TestEnvironment.h"

#include "fonts/FontRule.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    vorn::test::applyTestEnvironment();
    QApplication app(argc, argv);
    // As the programs do at their start.
    vorn::fonts::applyFontRule();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
