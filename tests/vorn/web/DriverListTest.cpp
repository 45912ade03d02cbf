// The driver list over the scripted device tree: the two adapter tests, the
// two version lookups with their failure answers, the NVIDIA rules, and the
// thread variants' signals.
#include "web/drivers/DriverList.h"

#include "devices/JsonDeviceTree.h"
#include "support/EventWaits.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using vorn::devices::JsonDeviceTree;

// Without an id the description supplies one, so two adapters of the same description need ids of
// their own to be told apart.
QJsonObject display(const QString& description, const QString& instanceId = QString())
{
    return {{"class", "display"}, {"description", description},
            {"instanceId", instanceId.isEmpty() ? "PCI\\" + description : instanceId}, {"started", true}};
}

// The class keeps these devices out of the display adapters. Key and version are empty unless
// given, which stands for a device without a driver entry.
QJsonObject other(const QString& description, const QString& driverKey = QString(), const QString& version = QString())
{
    return {{"class", "other"}, {"description", description}, {"instanceId", "ID\\" + description},
            {"started", true}, {"driverKey", driverKey}, {"driverVersion", version}};
}

// The list under test is one instance shared by the whole process, while each test brings its own
// device tree. The tree is reached through the global device manager, which has to be set before
// the list is asked.
class DriverListTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the global pointer is cleared while the tree still
    // exists.
    void TearDown() override { vorn::devices::setDeviceManager(nullptr); }

    // Replaces the tree of an earlier call, which is destroyed. A reference returned before must
    // not be used after that.
    JsonDeviceTree& useTree(const QJsonArray& devices, bool listUnavailable = false)
    {
        tree = std::make_unique<JsonDeviceTree>(QJsonObject{{"devices", devices}, {"listUnavailable", listUnavailable}});
        vorn::devices::setDeviceManager(tree.get());
        return *tree;
    }

    DriverList& list = *DriverList::instance();
    std::unique_ptr<JsonDeviceTree> tree;
};

TEST_F(DriverListTest, AdapterTests)
{
    const QJsonObject intel = display("Intel(R) Arc(TM) Graphics");
    const QJsonObject basic = display("Microsoft Basic Display Adapter", "PCI\\B1");
    const QJsonObject basicCn = display("Microsoft 基本显示适配器", "PCI\\B2");
    const QJsonObject nvidia = display("NVIDIA GeForce RTX 4060 Ti");
    const QJsonObject unreadable = display("", "PCI\\NONAME");
    // The first flag needs an Intel and a basic adapter together, the second needs two basic ones.
    // For NVIDIA with the English and the Chinese basic adapter there is no Intel, so the first is
    // false and the second true. Upper and lower case do not matter, and adapters without a
    // readable description are passed over without ending the search.
    struct Case {
        QJsonArray adapters;
        bool intelAndBasic;
        bool multipleBasic;
    } cases[] = {
        {{intel, basicCn}, true, false},
        // The basic adapter may stand ahead of the Intel one.
        {{basic, nvidia, intel}, true, false},
        {{intel, nvidia}, false, false},
        {{nvidia, basic, basicCn}, false, true},
        {{unreadable, intel, unreadable, basic}, true, false},
        {{display("MICROSOFT BASIC DISPLAY ADAPTER", "PCI\\B3"), basic}, false, true},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        useTree(c.adapters);
        // Names the failing case in the test's output.
        const QString adapters = QString::fromUtf8(QJsonDocument(c.adapters).toJson(QJsonDocument::Compact));
        EXPECT_EQ(list.checkForIntelAndBasicDisplayAdapter(), c.intelAndBasic) << adapters.toStdString();
        EXPECT_EQ(list.checkForMultipleBasicDisplayAdapters(), c.multipleBasic) << adapters.toStdString();
    }

    vorn::test::LogCapture log;
    // An Intel and a basic adapter are both present, so the first answer turns false only because
    // the list cannot be read.
    useTree({intel, basic}, true);
    EXPECT_FALSE(list.checkForIntelAndBasicDisplayAdapter());
    EXPECT_FALSE(list.checkForMultipleBasicDisplayAdapters());
    // One line for each of the two calls.
    EXPECT_EQ(log.lines().count("Failed to get device information set."), 2);
}

TEST_F(DriverListTest, VersionLookups)
{
    // The order matters: both Arc devices contain "Intel(R) Arc(TM)", and the one listed first
    // gives the 5382 version.
    JsonDeviceTree& devices = useTree({
        other("", "{k}\\0009", "9.9"), // no readable description: never matched
        other("Intel(R) AI Boost", "{k}\\0001", "1.5.0.7"),
        other("Intel(R) Arc(TM) Graphics", "{k}\\0002", "31.0.101.5382"),
        other("Intel(R) Arc(TM) A380", "{k}\\0003", "31.0.101.4000"),
        other("Intel(R) Serial IO I2C", "{k}\\0004", ""),
        other("Realtek Card Reader", "", ""),
    });
    // The exact look-up wants the whole description, the other one a part of it, both without
    // regard to case. "Intel(R) AI" is no device's full description, so the first gives "Not
    // found", while the second finds it within "Intel(R) AI Boost" and gives 1.5.0.7.
    struct Case {
        const char* asked;
        const char* exact;
        const char* contained;
    } cases[] = {
        {"intel(r) ai boost", "1.5.0.7", "1.5.0.7"},
        {"Intel(R) AI", "Not found", "1.5.0.7"},
        {"Intel(R) Arc(TM)", "Not found", "31.0.101.5382"},
        // Found but without a version: the two lookups differ.
        {"Intel(R) Serial IO I2C", "", "Not found"},
        {"Realtek Card Reader", "", "Not found"},
        {"NVIDIA", "Not found", "Not found"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.getDriverVersion(c.asked), c.exact) << c.asked;
        EXPECT_EQ(list.getVornDriverVersion(c.asked), c.contained) << c.asked;
    }

    vorn::test::LogCapture log;
    // The device has no driver key, so the logged path ends in the message that stands in for the
    // key.
    EXPECT_EQ(list.getDriverVersion("Realtek Card Reader"), "");
    EXPECT_TRUE(log.hasLine("DriverName: Realtek Card Reader DriverKeyPath: "
                            "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class\\No driver key path found!"));
    EXPECT_EQ(list.getVornDriverVersion("Intel(R) Arc(TM)"), "31.0.101.5382");
    EXPECT_TRUE(log.hasLine("VornDriverName:Intel(R) Arc(TM) Driver version is 31.0.101.5382"));

    // The device was found above, so "Not found" now comes from the list that cannot be read.
    devices.setListUnavailable(true);
    EXPECT_EQ(list.getDriverVersion("Intel(R) AI Boost"), "Not found");
    EXPECT_EQ(list.getVornDriverVersion("Intel(R) AI Boost"), "Not found");
}

TEST_F(DriverListTest, VersionLookupsAskForAFreshDeviceListFirst)
{
    JsonDeviceTree& devices = useTree({other("Intel(R) AI Boost", "{k}\\0001", "1.5.0.7")});
    EXPECT_EQ(list.getDriverVersion("Intel(R) AI Boost"), "1.5.0.7");
    EXPECT_EQ(list.getVornDriverVersion("AI Boost"), "1.5.0.7");
    EXPECT_EQ(list.getVornDriverVersion("Missing"), "Not found");
    // A successful look-up makes four calls: it refreshes, lists twice and reads the version by
    // the device's key. The missing device stops after the first listing, which makes ten calls in
    // all.
    EXPECT_EQ(devices.calls(), QStringList({"reenumerate", "list all", "list all", "version {k}\\0001",
                                            "reenumerate", "list all", "list all", "version {k}\\0001",
                                            "reenumerate", "list all"}));
    // The adapter tests list the adapters as they are.
    list.checkForIntelAndBasicDisplayAdapter();
    EXPECT_EQ(devices.calls().last(), "list display");
}

// The signal carries the text as it was asked, "INTEL(R) AI BOOST", and not the device's own
// spelling, so a receiver can match answer and question.
TEST_F(DriverListTest, ThreadVariantsAnswerWithTheAskedText)
{
    useTree({other("Intel(R) AI Boost", "{k}\\0001", "1.5.0.7"),
             display("NVIDIA GeForce RTX 4060 Ti", "PCI\\VEN_10DE&DEV_2803\\1")});
    QSignalSpy versions(&list, &DriverList::returnDriverVersion);
    list.getDriverVersionThread("INTEL(R) AI BOOST");
    list.getVornDriverVersionThread("AI Boost");
    list.getVornDriverVersionThread("Missing");
    ASSERT_TRUE(vorn::test::waitUntil([&] { return versions.size() == 3; }));
    QList<QStringList> answers;
    for (const QList<QVariant>& signal : versions)
        answers.append({signal.at(0).toString(), signal.at(1).toString()});
    // The three look-ups run in threads and may finish in any order, so each answer is searched
    // for and no position is expected.
    for (const QStringList& expected : QList<QStringList>{
             {"INTEL(R) AI BOOST", "1.5.0.7"}, {"AI Boost", "1.5.0.7"}, {"Missing", "Not found"}})
        EXPECT_TRUE(answers.contains(expected)) << expected.join(' ').toStdString();
}

TEST_F(DriverListTest, NvidiaStatus)
{
    // Builds an NVIDIA card with the given problem number. With readable set to false its status
    // cannot be read, which counts as bad even when the number is 0.
    const auto nvidia = [](int problem, bool readable = true) {
        QJsonObject card = display("NVIDIA GeForce RTX 4060 Ti", "PCI\\VEN_10de&DEV_2803\\4&2A");
        card["problem"] = problem;
        card["statusReadable"] = readable;
        return card;
    };
    // Problem numbers 43 and 31 give a bad status, 0 and 22 a good one. No NVIDIA adapter at all
    // is good too, but a list that cannot be read is bad, although the card in it has no problem.
    struct Case {
        QJsonArray adapters;
        bool listUnavailable;
        bool status;
    } cases[] = {
        {{display("Intel(R) UHD Graphics"), nvidia(0)}, false, true},
        {{nvidia(43)}, false, false},
        {{nvidia(31)}, false, false},
        {{nvidia(22)}, false, true},
        {{nvidia(0, false)}, false, false},
        // Only the first NVIDIA adapter counts.
        {{nvidia(0), nvidia(43)}, false, true},
        {{display("Intel(R) UHD Graphics")}, false, true},
        {{nvidia(0)}, true, false},
    };
    for (const Case& c : cases) {
        useTree(c.adapters, c.listUnavailable);
        // Made anew for each case and before the thread starts, so the first signal it holds
        // belongs to this case.
        QSignalSpy status(&list, &DriverList::nvidiaDriverStatus);
        list.checkNVIDIADriverStatusThread("ignored");
        // Waiting here also keeps the next case from replacing the tree before this one has its
        // answer.
        ASSERT_TRUE(status.wait(10000));
        EXPECT_EQ(status.at(0).at(0).toBool(), c.status)
            << QJsonDocument(c.adapters).toJson(QJsonDocument::Compact).toStdString();
    }
}

} // namespace
