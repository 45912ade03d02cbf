/*
 * Looks up display names in a small PCI id list, first finding the list below a root and then
 * asking for names by vendor and device number.
 */
#include "sysinfo/PciIds.h"
#include "support/TempInstallation.h"

#include <gtest/gtest.h>

using namespace vorn::sysinfo;

TEST(PciIds, ShortensVendorNamesAndPrefersTheMarketingName)
{
    vorn::test::TempInstallation root;
    root.writeFile("usr/share/hwdata/pci.ids", "1af4  Red Hat, Inc.\n"
                                               "\t1050  Virtio 1.0 GPU\n"
                                               "1234  Technical Corp.\n"
                                               "\t1111  QEMU Virtual Video Controller\n"
                                               "15ad  VMware\n"
                                               "\t0405  SVGA II Adapter\n");
    // The list lies in the hwdata folder here, one of the places searched.
    const QString file = pciIdsPath(root.path());
    ASSERT_FALSE(file.isEmpty());

    // Endings such as ", Inc." and " Corp." are dropped from the vendor, while a device without
    // brackets keeps its full text.
    EXPECT_EQ(pciDeviceName(file, 0x1af4, 0x1050), "Red Hat Virtio 1.0 GPU");
    EXPECT_EQ(pciDeviceName(file, 0x1234, 0x1111), "Technical QEMU Virtual Video Controller");
    EXPECT_EQ(pciDeviceName(file, 0x15ad, 0x0405), "VMware SVGA II Adapter");
    // The number keeps its four hexadecimal digits, so the leading zero stays.
    EXPECT_EQ(pciDeviceName(file, 0x15ad, 0x0406), "VMware Device 0406");
    EXPECT_EQ(pciDeviceName({}, 0x10de, 0x2803), "Device 10de:2803") << "no list at all";
}
