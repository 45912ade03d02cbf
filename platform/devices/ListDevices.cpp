// Lists the PCI display and audio functions as the device layer sees them,
// read-only: a check of the Linux back end on a real machine.
#include "devices/SysfsDeviceTree.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/sys");
    vorn::devices::SysfsDeviceTree tree(root, false);
    const auto devices = tree.presentDevices(vorn::devices::DeviceClass::All);
    QTextStream out(stdout);
    if (!devices) {
        out << "no device list\n";
        return 1;
    }
    if (devices->isEmpty())
        out << "no PCI display or audio functions under " << root << "\n";
    for (const vorn::devices::DeviceInfo& device : *devices) {
        out << device.instanceId << " | " << device.hardwareId << " | " << device.description << " | status 0x"
            << QString::number(device.status, 16) << " problem " << device.problem << "\n";
    }
    return 0;
}
