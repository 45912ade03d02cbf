// The PCI back end over a fixture tree (what it lists, how it changes a
// function and when it refuses), and read-only over this machine's tree.
#include "devices/SysfsDeviceTree.h"

#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

using namespace vorn::devices;

namespace {

// Each test gets a fresh folder laid out like sysfs, with four PCI functions in it. The controls
// are plain files that keep what is written to them, so a test can read back which control was
// used and with what text; writing to one doesn't bind or unbind anything here.
class SysfsTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        addFunction("0000:00:02.0", "0x030000", "0x8086", "0xa780", true);
        addFunction("0000:01:00.0", "0x030000", "0x10de", "0x2803", true);
        addFunction("0000:01:00.1", "0x040300", "0x10de", "0x22bd", false);
        // Class 0x020000 is neither display nor audio, so this function must stay out of both
        // lists.
        addFunction("0000:00:03.0", "0x020000", "0x8086", "0x100e", true);
        // It starts empty, so text found here later must come from the tree under test.
        write("bus/pci/drivers_probe", "");
    }

    void write(const QString& relative, const QByteArray& content) { root.writeFile(relative, content); }
    QByteArray read(const QString& relative) const { return root.readFile(relative); }

    // The ids end in a newline as the kernel prints them, so the reader has to trim them. An
    // unbound function simply has no driver entry.
    void addFunction(const QString& slot, const char* pciClass, const char* vendor, const char* device, bool bound)
    {
        const QString folder = "bus/pci/devices/" + slot;
        write(folder + "/class", QByteArray(pciClass) + "\n");
        write(folder + "/vendor", QByteArray(vendor) + "\n");
        write(folder + "/device", QByteArray(device) + "\n");
        write(folder + "/subsystem_vendor", "0x1043\n");
        write(folder + "/subsystem_device", "0x8899\n");
        // A bound driver: its folder with the unbind control (a plain file here).
        if (bound)
            write(folder + "/driver/unbind", "");
    }

    vorn::test::TempInstallation root;
};

TEST_F(SysfsTree, ListsDisplayAndAudioFunctions)
{
    SysfsDeviceTree tree(root.path(), false);
    const auto display = tree.presentDevices(DeviceClass::DisplayAdapters);
    ASSERT_TRUE(display);
    ASSERT_EQ(display->size(), 2);
    // The subsystem part puts the device before the vendor: 0x8899 and 0x1043 become 88991043. The
    // 0x prefix goes and the digits turn to upper case, so 0x10de becomes 10DE.
    EXPECT_EQ(display->at(1).hardwareId, "PCI\\VEN_10DE&DEV_2803&SUBSYS_88991043");
    // The part after the last backslash is the slot, which is also what the disable and enable
    // tests find written to the controls.
    EXPECT_EQ(display->at(1).instanceId, "PCI\\VEN_10DE&DEV_2803\\0000:01:00.0");
    EXPECT_EQ(display->at(1).description, "NVIDIA Display Adapter 2803");
    EXPECT_EQ(display->at(1).status, DN_STARTED);

    const auto all = tree.presentDevices(DeviceClass::All);
    ASSERT_TRUE(all);
    // Three of the four functions: both display ones and the audio one.
    ASSERT_EQ(all->size(), 3);
    EXPECT_EQ(all->at(2).description, "NVIDIA High Definition Audio 22BD");
    // No driver bound: the function shows the no-driver problem.
    EXPECT_EQ(all->at(2).status, DN_HAS_PROBLEM);
    EXPECT_EQ(all->at(2).problem, 28);

    // A root without a PCI tree gives no list at all, which callers can tell from an empty list.
    EXPECT_FALSE(SysfsDeviceTree(root.filePath("absent"), false).presentDevices(DeviceClass::All));
}

TEST_F(SysfsTree, ChangesOnlyWhereAllowedAndOnlyItsOwnFunctions)
{
    const QString card = "PCI\\VEN_10DE&DEV_2803\\0000:01:00.0";
    SysfsDeviceTree refusing(root.path(), false);
    EXPECT_FALSE(refusing.disableNode(card));
    EXPECT_FALSE(refusing.enableNode(card));
    // The return value alone would not show that a refused call left the control untouched.
    EXPECT_EQ(read("bus/pci/devices/0000:01:00.0/driver/unbind"), "");

    SysfsDeviceTree allowed(root.path(), true);
    EXPECT_TRUE(allowed.disableNode(card));
    // Disabling writes the slot to the unbind control of the function's own driver.
    EXPECT_EQ(read("bus/pci/devices/0000:01:00.0/driver/unbind"), "0000:01:00.0");
    // Enabling has no driver folder to go through, as this function is unbound, so the slot goes
    // to the bus-wide drivers_probe instead.
    EXPECT_TRUE(allowed.changeProperty("PCI\\VEN_10DE&DEV_22BD\\0000:01:00.1", PropertyChange{DIF_PROPERTYCHANGE, DICS_ENABLE, DICS_FLAG_GLOBAL, 0}));
    EXPECT_EQ(read("bus/pci/drivers_probe"), "0000:01:00.1");
    // A well-formed slot that the tree doesn't have, a path step and an empty slot: each must be
    // refused even where changes are allowed.
    for (const char* foreign : {"PCI\\VEN_10DE\\0000:09:00.0", "PCI\\VEN_10DE\\..", "PCI\\VEN_10DE\\"})
        EXPECT_FALSE(allowed.enableNode(foreign)) << foreign;
    // Changes are allowed and the card exists, so the refusal comes from the third value, 2
    // instead of DICS_FLAG_GLOBAL.
    EXPECT_FALSE(allowed.changeProperty(card, PropertyChange{DIF_PROPERTYCHANGE, DICS_DISABLE, 2, 0}));
}

TEST_F(SysfsTree, ReenumerationRescansThePciBusOnlyWhereChangesAreAllowed)
{
    // The shared set-up has no rescan control, so the test makes one, empty, to see who writes to
    // it.
    write("bus/pci/rescan", "");
    EXPECT_FALSE(SysfsDeviceTree(root.path(), false).reenumerateDevices());
    EXPECT_EQ(read("bus/pci/rescan"), "");
    EXPECT_TRUE(SysfsDeviceTree(root.path(), true).reenumerateDevices());
    EXPECT_EQ(read("bus/pci/rescan"), "1");
    // Without a rescan control (or the rights for it) it fails, and nothing else.
    EXPECT_FALSE(SysfsDeviceTree(root.filePath("absent"), true).reenumerateDevices());
}

TEST_F(SysfsTree, DriverKeyIsTheBoundDriverAndItsVersionTheModules)
{
    // As the kernel links them: function -> driver -> module.
    write("bus/pci/drivers/nvidia/new_id", "");
    // This driver gets a folder but no module link, which is the case checked against the kernel's
    // version below. The file only serves to bring the folder into being.
    write("bus/pci/drivers/i915/new_id", "");
    write("module/nvidia/version", "550.54.14\n");
    // The set-up gave this function a real driver folder. QFile::link doesn't replace an existing
    // entry, so the function is built again without one before the link is made.
    QDir(root.filePath("bus/pci/devices/0000:01:00.0")).removeRecursively();
    addFunction("0000:01:00.0", "0x030000", "0x10de", "0x2803", false);
    ASSERT_TRUE(QFile::link(root.filePath("bus/pci/drivers/nvidia"), root.filePath("bus/pci/devices/0000:01:00.0/driver")));
    ASSERT_TRUE(QFile::link(root.filePath("module/nvidia"), root.filePath("bus/pci/drivers/nvidia/module")));

    SysfsDeviceTree tree(root.path(), false);
    const auto display = tree.presentDevices(DeviceClass::DisplayAdapters);
    ASSERT_TRUE(display);
    // The key is the name of the folder the driver link leads to, not the link's own name
    // "driver".
    EXPECT_EQ(display->at(1).driverKey, "nvidia");
    EXPECT_EQ(tree.driverVersion("nvidia"), "550.54.14");
    // A driver without a module of its own is part of the kernel.
    EXPECT_EQ(tree.driverVersion("i915"), QSysInfo::kernelVersion());
    // ".." and "nvidia/module" do exist below the drivers folder, so checking for existence alone
    // would let them through. Only a plain driver name may give a version.
    for (const char* unknown : {"", "absent", "..", "../nvidia", "nvidia/module"})
        EXPECT_EQ(tree.driverVersion(unknown), "") << unknown;
    // An unbound function has no driver key.
    EXPECT_EQ(tree.presentDevices(DeviceClass::All)->at(2).driverKey, "");
}

} // namespace
