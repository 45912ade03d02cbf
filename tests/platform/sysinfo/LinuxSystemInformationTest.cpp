/*
 * Checks the system facts answered from /proc, /sys, /etc and the PCI id list, with those trees
 * built below a temporary root. A test writes the sources it needs through the fixture and then
 * asks the fixture's info object, either with the text of a PowerShell query or through a direct
 * getter. The object exists before the sources do, so the answers depend on files being read after
 * construction. The last test uses no fixture and compares the drive list with what Qt reports for
 * the running machine.
 */
#include "sysinfo/LinuxSystemInformation.h"
#include "sysinfo/SysfsGraphicsAdapterMemory.h"
#include "support/TempInstallation.h"

#include <QStorageInfo>
#include <gtest/gtest.h>

using namespace vorn::sysinfo;
using vorn::test::TempInstallation;

namespace {

// A machine below a temporary root, as the Linux sources lay it out.
class FixtureMachine : public ::testing::Test {
protected:
    // Callers give absolute paths as they appear on a real system. The leading slash is cut off,
    // so "/etc/os-release" becomes "etc/os-release" below the root.
    void write(const QString& path, const QByteArray& content) { root.writeFile(path.mid(1), content); }

    // Lays out one PCI function as sysfs shows it, with class, vendor and device each in a file of
    // its own as hexadecimal text with a newline. Despite the name it takes any class, which lets
    // a test add a function that must be left out.
    void displayFunction(const QString& address, const char* pciClass, const char* vendor, const char* device)
    {
        const QString folder = QStringLiteral("/sys/bus/pci/devices/") + address;
        write(folder + "/class", QByteArray(pciClass) + "\n");
        write(folder + "/vendor", QByteArray(vendor) + "\n");
        write(folder + "/device", QByteArray(device) + "\n");
    }

    QString query(const char* text) { return QString::fromUtf8(info.query(QString::fromLatin1(text))); }

    // root must stay ahead of info, since members are built in declaration order and info takes
    // the root's path.
    TempInstallation root;
    LinuxSystemInformation info{root.path()};
};

// The indentation carries the meaning: a vendor has no tab, its devices have one, and a subsystem
// line has two. The line with 1043 8888 is there to show that a subsystem is not taken for a
// device.
const QByteArray pciIds = "# comment\n"
                          "10de  NVIDIA Corporation\n"
                          "\t2803  AD106 [GeForce RTX 4060 Ti]\n"
                          "\t\t1043 8888  ASUS Dual\n"
                          "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
                          "\t73df  Navi 22 [Radeon RX 6700 XT]\n"
                          "8086  Intel Corporation\n"
                          "\t0d57  Host bridge\n"
                          "\ta780  Raptor Lake-S GT1 [UHD Graphics 770]\n";

} // namespace

// Each known query gives the content of one source followed by a newline. Both spellings,
// Get-WmiObject and Get-CimInstance, lead to the same caption, and PRETTY_NAME wins over NAME when
// os-release has both. A query outside the known set, such as the one for Win32_Processor or a
// command that would delete files, gets an empty answer.
TEST_F(FixtureMachine, AnswersTheWmiQueriesFromTheDmiTableAndOsRelease)
{
    write("/sys/class/dmi/id/board_name", "XX-P6201-PCB\n");
    write("/sys/class/dmi/id/product_name", "Vorn Brio\n");
    write("/sys/class/dmi/id/product_serial", "ABC123\n");
    write("/etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");

    const struct {
        const char* query;
        const char* output;
    } cases[] = {
        {"Get-WmiObject Win32_BaseBoard | Select-Object -ExpandProperty Product", "XX-P6201-PCB\n"},
        {"Get-WmiObject Win32_ComputerSystem | Select-Object -ExpandProperty Model", "Vorn Brio\n"},
        {"Get-WmiObject Win32_BIOS | Select-Object -ExpandProperty SerialNumber", "ABC123\n"},
        {"Get-WmiObject Win32_OperatingSystem | Select-Object -ExpandProperty Caption",
         "Debian GNU/Linux 12 (bookworm)\n"},
        {"Get-CimInstance Win32_OperatingSystem | Select-Object -ExpandProperty Caption",
         "Debian GNU/Linux 12 (bookworm)\n"},
        {"Get-WmiObject Win32_Processor | Select-Object -ExpandProperty Name", ""},
        {"Remove-Item C:\\ -Recurse", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(query(c.query), QString::fromUtf8(c.output)) << c.query;
}

// Nothing is written below the root, so each source is missing. Text answers are then empty
// without even a newline, the memory size is 0, and the EC release has no value, which keeps it
// apart from a real release 0.
TEST_F(FixtureMachine, MissingSourcesAnswerNothing)
{
    EXPECT_EQ(query("Get-WmiObject Win32_BIOS | Select-Object -ExpandProperty SerialNumber"), "");
    EXPECT_EQ(query("Get-WmiObject Win32_OperatingSystem | Select-Object -ExpandProperty Caption"), "");
    EXPECT_EQ(query("Get-WmiObject Win32_VideoController | Select-Object -ExpandProperty Name"), "");
    EXPECT_EQ(query("Get-WmiObject Win32_DiskDrive | Select-Object -ExpandProperty Size"), "");
    EXPECT_EQ(info.biosVersion(), "");
    EXPECT_EQ(info.ecFirmwareMajorRelease(), std::nullopt);
    EXPECT_EQ(info.processorName(), "");
    EXPECT_EQ(info.totalPhysicalMemory(), 0u);
}

TEST_F(FixtureMachine, OsReleaseWithoutPrettyNameGivesItsName)
{
    // The value stands in single quotes here, which os-release allows as well as double ones, and
    // they must not show up in the answer.
    write("/etc/os-release", "ID=alpine\nNAME='Alpine Linux'\n");
    EXPECT_EQ(query("Get-WmiObject Win32_OperatingSystem | Select-Object -ExpandProperty Caption"),
              "Alpine Linux\n");
}

// The base class 0x03 decides what counts as a display, so 0x0300, 0x0302 and 0x0380 are all
// listed. A name in square brackets is preferred over the text before it, for the vendor 1002 as
// well as for the devices. An id missing from the list falls back to its number: 0x9999 of a known
// vendor becomes "Device 9999" after the vendor's name, and an unknown vendor gives "Device
// 1234:1111".
TEST_F(FixtureMachine, NamesEveryPciDisplayFunctionInAddressOrder)
{
    write("/usr/share/misc/pci.ids", pciIds);
    displayFunction("0000:00:00.0", "0x060000", "0x8086", "0x0d57"); // host bridge: not a display
    displayFunction("0000:00:02.0", "0x030000", "0x8086", "0xa780");
    displayFunction("0000:01:00.0", "0x030200", "0x10de", "0x2803");
    displayFunction("0000:03:00.0", "0x030000", "0x1002", "0x73df");
    displayFunction("0000:04:00.0", "0x030000", "0x10de", "0x9999");
    displayFunction("0000:05:00.0", "0x038000", "0x1234", "0x1111");

    EXPECT_EQ(query("Get-WmiObject Win32_VideoController | Select-Object -ExpandProperty Name"),
              "Intel UHD Graphics 770\n"
              "NVIDIA GeForce RTX 4060 Ti\n"
              "AMD/ATI Radeon RX 6700 XT\n"
              "NVIDIA Device 9999\n"
              "Device 1234:1111\n");
}

// sysfs counts a disk's size in sectors of 512 bytes whatever the disk's own sector size, so
// 2000409264 sectors are 1024209543168 bytes. loop0 and zram0 have a size but no device folder, as
// is usual for virtual block devices, and must not appear.
TEST_F(FixtureMachine, DiskSizesOfPhysicalDisksOnly)
{
    write("/sys/block/nvme0n1/size", "2000409264\n");
    write("/sys/block/nvme0n1/device/model", "Disk\n");
    write("/sys/block/sda/size", "976773168\n");
    write("/sys/block/sda/device/model", "Disk\n");
    write("/sys/block/loop0/size", "1024\n");
    write("/sys/block/zram0/size", "8388608\n");

    EXPECT_EQ(query("Get-WmiObject Win32_DiskDrive | Select-Object -ExpandProperty Size"),
              "1024209543168\n500107862016\n");
}

TEST_F(FixtureMachine, HardwareDescriptionProcessorAndMemory)
{
    write("/sys/class/dmi/id/bios_version", "P6201.107\n");
    // The release is two whole numbers around a dot and not a decimal fraction, so "1.12" gives
    // major 1 and minor 12.
    write("/sys/class/dmi/id/ec_firmware_release", "1.12\n");
    // The second processor has another model name, which shows that the first one in the file is
    // the answer.
    write("/proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                           "model name\t: 12th Gen Intel(R) Core(TM) i7-12700H\n\n"
                           "processor\t: 1\nmodel name\t: other\n");
    write("/proc/meminfo", "MemTotal:       16171300 kB\nMemFree:         1000 kB\n");

    EXPECT_EQ(info.biosVersion(), "P6201.107");
    EXPECT_EQ(info.ecFirmwareMajorRelease(), 1);
    EXPECT_EQ(info.ecFirmwareMinorRelease(), 12);
    EXPECT_EQ(info.processorName(), "12th Gen Intel(R) Core(TM) i7-12700H");
    // MemTotal is given in units of 1024 bytes, so 16171300 kB become 16559411200 bytes. The count
    // needs 64 bits, hence the ull.
    EXPECT_EQ(info.totalPhysicalMemory(), 16171300ull * 1024);
}

// A release is accepted only as a whole. "1.2.3" begins with a usable pair, yet both getters must
// give no value, so a caller never sees a major number without its minor one.
TEST_F(FixtureMachine, GarbledEcReleaseIsUnknown)
{
    for (const char* release : {"12\n", "a.b\n", "1.2.3\n"}) {
        write("/sys/class/dmi/id/ec_firmware_release", release);
        EXPECT_EQ(info.ecFirmwareMajorRelease(), std::nullopt) << release;
        EXPECT_EQ(info.ecFirmwareMinorRelease(), std::nullopt) << release;
    }
}

// Two adapters share the vendor 0x1002, and the one at the lower address counts: 12884901888 bytes
// are expected, not the 8589934592 of the second. The adapter of 0x10de exists but has no
// mem_info_vram_total file, and it gives the same missing value as a vendor with no adapter at
// all.
TEST_F(FixtureMachine, DedicatedMemoryOfTheFirstAdapterOfTheVendor)
{
    displayFunction("0000:01:00.0", "0x030000", "0x1002", "0x73df");
    write("/sys/bus/pci/devices/0000:01:00.0/mem_info_vram_total", "12884901888\n");
    displayFunction("0000:02:00.0", "0x030000", "0x1002", "0x73df");
    write("/sys/bus/pci/devices/0000:02:00.0/mem_info_vram_total", "8589934592\n");
    displayFunction("0000:03:00.0", "0x030000", "0x10de", "0x2803");
    SysfsGraphicsAdapterMemory memory(root.path());

    EXPECT_EQ(memory.dedicatedMemoryOfFirstAdapter(0x1002), 12884901888ull);
    EXPECT_EQ(memory.dedicatedMemoryOfFirstAdapter(0x10DE), std::nullopt) << "memory not published";
    EXPECT_EQ(memory.dedicatedMemoryOfFirstAdapter(0x8086), std::nullopt) << "no such adapter";
}

// The root has no /proc/mounts here. The list must then be empty and must not fall back to the
// volumes of the machine that runs the test.
TEST_F(FixtureMachine, NoVolumeIsMountedInsideAFixtureRoot)
{
    EXPECT_TRUE(info.drives().isEmpty());
}

// A simulated system root shows the volumes its /proc lists: block devices
// only, each once, in the file's order, with the escaped names read.
TEST_F(FixtureMachine, ListsTheVolumesOfTheRootsMountTable)
{
    // The blank in the path is intended: a mount table separates its fields by blanks and writes
    // one inside a name as \040. The path lies below the root and is never created, so nothing can
    // be mounted there.
    const QString missing = root.path() + "/no such volume";
    write("/proc/mounts", "proc /proc proc rw 0 0\n"
                          "/dev/vdz / ext4 rw 0 0\n"
                          "tmpfs /run tmpfs rw 0 0\n"
                          "/dev/vdz /srv/bound ext4 rw 0 0\n"
                          "/dev/vdy " + QString(missing).replace(' ', "\\040").toUtf8() + " ext4 rw 0 0\n");
    const QList<DriveSize> drives = info.drives();
    // Two of the five lines remain. proc and tmpfs have no block device, and the second line of
    // /dev/vdz is a bind mount of a device already listed under "/".
    ASSERT_EQ(drives.size(), 2);
    EXPECT_EQ(drives[0].name, "/");
    // The root has no /sys entry for /dev/vdz, so the size comes from the volume really mounted at
    // "/" on the test machine.
    EXPECT_EQ(drives[0].totalBytes, QStorageInfo::root().bytesTotal());
    EXPECT_EQ(drives[1].name, missing);
    EXPECT_EQ(drives[1].totalBytes, -1) << "not mounted there";
}

// A simulated PC's own disk: the root describes its device, and its size is
// the root's, not the machine's volume's mounted at that place.
TEST_F(FixtureMachine, AVolumeTheRootDescribesHasTheRootsSize)
{
    write("/proc/mounts", "/dev/nvme0n1p2 / ext4 rw 0 0\n/dev/vdz /srv ext4 rw 0 0\n");
    // The size is again in sectors of 512 bytes: 976771072 of them make 500106788864 bytes. Only
    // this partition is described, so /dev/vdz at /srv has to come out as unknown, which is -1.
    write("/sys/class/block/nvme0n1p2/size", "976771072\n");
    const QList<DriveSize> drives = info.drives();
    ASSERT_EQ(drives.size(), 2);
    EXPECT_EQ(drives[0].name, "/");
    EXPECT_EQ(drives[0].totalBytes, 976771072ll * 512);
    EXPECT_EQ(drives[1].totalBytes, -1) << "not described, and not mounted there";
}

TEST(RealMachine, ListsTheRootVolumeOfABlockDevice)
{
    const QStorageInfo rootVolume = QStorageInfo::root();
    // Containers often have an overlay as their root file system. Such a root has no device below
    // /dev and would not be listed, so there is nothing to compare.
    if (!rootVolume.device().startsWith("/dev/"))
        GTEST_SKIP() << "the root file system is not on a block device here";
    LinuxSystemInformation info(QStringLiteral("/"));
    const QList<DriveSize> drives = info.drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first().name, "/");
    EXPECT_EQ(drives.first().totalBytes, rootVolume.bytesTotal());
    QStringList names;
    for (const DriveSize& drive : drives)
        names.append(drive.name);
    // removeDuplicates returns how many entries it took out, so 0 means that no mount point was
    // listed twice.
    EXPECT_EQ(names.removeDuplicates(), 0);
}
