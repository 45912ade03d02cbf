// The scripted device tree: its knobs and its record of calls.
#include "devices/JsonDeviceTree.h"

#include "support/TempInstallation.h"

#include <gtest/gtest.h>

using namespace vorn::devices;

namespace {

// In the raw string the doubled backslash is a JSON escape, so the parsed driver key holds one
// backslash, just as the C++ literal "{4d36e968}\\0001" does in the checks below.
const char* const kTree = R"({"devices": [
  {"class": "display", "description": "NVIDIA GeForce RTX 4060 Ti", "instanceId": "GPU", "started": true,
   "disableFailures": 2, "driverKey": "{4d36e968}\\0001", "driverVersion": "32.0.15.6094"},
  {"class": "display", "description": "Broken", "instanceId": "BROKEN", "statusReadable": false, "problem": 43},
  {"class": "other", "description": "NVIDIA High Definition Audio", "instanceId": "AUDIO", "problem": 31}]})";

TEST(JsonDeviceTree, KnobsAndRecord)
{
    vorn::test::TempInstallation folder;
    folder.writeFile("tree.json", kTree);
    JsonDeviceTree tree(JsonDeviceTree::readFile(folder.filePath("tree.json")));

    const auto display = tree.presentDevices(DeviceClass::DisplayAdapters);
    ASSERT_TRUE(display);
    ASSERT_EQ(display->size(), 2);
    EXPECT_FALSE(display->at(1).statusReadable);
    // The entry gives no "started", only problem 43, so the status is the problem flag alone.
    EXPECT_EQ(display->at(1).status, DN_HAS_PROBLEM);
    EXPECT_EQ(display->at(1).problem, 43);
    EXPECT_EQ(display->at(0).driverKey, "{4d36e968}\\0001");
    EXPECT_EQ(tree.driverVersion("{4d36e968}\\0001"), "32.0.15.6094");
    // An unknown or empty key yields an empty text, yet the question is still recorded, as
    // "version " with its trailing blank.
    EXPECT_EQ(tree.driverVersion(""), "");

    // Disabling fails as often as scripted, then works.
    EXPECT_FALSE(tree.disableNode("GPU"));
    EXPECT_FALSE(tree.disableNode("GPU"));
    EXPECT_TRUE(tree.disableNode("GPU"));
    // The lookup through device() leaves no entry in the record, unlike the calls compared further
    // down.
    EXPECT_EQ(tree.device("GPU")->status & DN_STARTED, 0u);
    // A default PropertyChange is recorded as 18/1/1/0, an enable. It clears problem 31, so the
    // status afterwards is exactly DN_STARTED.
    EXPECT_TRUE(tree.changeProperty("AUDIO", PropertyChange{}));
    EXPECT_EQ(tree.device("AUDIO")->status, DN_STARTED);
    // Only the third value differs from the accepted change, so the 2 is what gets it refused.
    EXPECT_FALSE(tree.changeProperty("AUDIO", PropertyChange{DIF_PROPERTYCHANGE, DICS_ENABLE, 2, 0}));
    EXPECT_FALSE(tree.enableNode("NONE"));

    EXPECT_TRUE(tree.reenumerateDevices());

    tree.setListUnavailable(true);
    EXPECT_FALSE(tree.presentDevices(DeviceClass::All));
    // Calls are recorded before their outcome counts: the two failed disables, the refused
    // property change, the unknown node and the unavailable list all appear, in call order.
    EXPECT_EQ(tree.calls(), QStringList({"list display", "version {4d36e968}\\0001", "version ", "disable GPU", "disable GPU", "disable GPU", "property AUDIO 18/1/1/0",
                                         "property AUDIO 18/1/2/0", "enable NONE", "reenumerate", "list all"}));

    // A file that is not a tree gives an empty one.
    EXPECT_TRUE(JsonDeviceTree(JsonDeviceTree::readFile(folder.filePath("missing.json"))).presentDevices(DeviceClass::All)->isEmpty());
}

// A driver installed meanwhile shows in the file's tree once the devices are
// enumerated afresh; the devices' states stay the tree's own.
TEST(JsonDeviceTree, FileTreeTakesNewDriverVersionsAtEnumeration)
{
    vorn::test::TempInstallation folder;
    folder.writeFile("tree.json", kTree);
    const auto tree = JsonDeviceTree::fromFile(folder.filePath("tree.json"));
    // The scripted two failures make the first two calls false, and the third ends the chain with
    // the node disabled.
    ASSERT_TRUE(tree->disableNode("GPU") || tree->disableNode("GPU") || tree->disableNode("GPU"));
    // The new file still says "started": true, so the last check would fail if enumeration took
    // over the states along with the versions.
    folder.writeFile("tree.json", QString::fromLatin1(kTree).replace("32.0.15.6094", "32.0.15.7000").toUtf8());
    EXPECT_EQ(tree->driverVersion("{4d36e968}\\0001"), "32.0.15.6094");
    EXPECT_TRUE(tree->reenumerateDevices());
    EXPECT_EQ(tree->driverVersion("{4d36e968}\\0001"), "32.0.15.7000");
    EXPECT_EQ(tree->device("GPU")->status & DN_STARTED, 0u);
}

} // namespace
