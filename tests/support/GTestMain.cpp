// GoogleTest main with an application object, as Qt's sockets, processes and
// timers expect. A test that needs a GUI application links its own main.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
