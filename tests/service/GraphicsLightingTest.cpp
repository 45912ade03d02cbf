// The graphics dock's light against the simulated EC: the colour table both
// ways, the saved colour in "./graphicsRGB_config.ini", and off keeping it.
#include "AccessoryManagerFixture.h"

#include "service/GraphicsAccessoryManager.h"

#include "ecmap/EcRegisterMap.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QSettings>

using namespace vorn::service::test;
using vorn::ecsim::XdataAccess;
using vornAccessoryManager::GraphicsAccessoryManager;
namespace ec = vornDeviceInfos::ec;

namespace {

const QString configFile = QStringLiteral("graphicsRGB_config.ini");

class GraphicsLighting : public AccessoryManagerFixture {
protected:
    void SetUp() override
    {
        AccessoryManagerFixture::SetUp();
        run("attach 2");
        // Attaching causes EC traffic of its own; dropping it here lets the tests count only their
        // own reads and writes.
        clearObservations();
    }
    QVariant saved() const
    {
        // A missing key gives an invalid QVariant whose toInt() is 0, the same number as white.
        return QSettings(installation.filePath(configFile), QSettings::IniFormat).value("graphicsColor");
    }
    // Written as the service writes it: the settings class keeps what it wrote.
    void save(const char* value) const
    {
        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement. The value is stored as text, which lets a test save "bright".
        QSettings(installation.filePath(configFile), QSettings::IniFormat).setValue("graphicsColor", value);
    }

    GraphicsAccessoryManager& manager = *GraphicsAccessoryManager::instance();
};

struct Colour {
    int index;
    int red, green, blue;
};

// Each index equals its position. Off stands last, and the set test relies on that: it expects 6,
// the colour before it, to remain saved.
const Colour colours[] = {{0, 0xFF, 0xFF, 0xFF}, {1, 0xE6, 0x00, 0x12}, {2, 0xF8, 0xB6, 0x2D}, {3, 0x8F, 0xC3, 0x1F},
                          {4, 0x00, 0xFF, 0xFF}, {5, 0x1E, 0x95, 0xD4}, {6, 0xFF, 0x00, 0xFF}, {7, 0, 0, 0}};

// The simulator takes decimal numbers: index 1 becomes "accessory 2 colour 230 0 18".
std::string colourVerb(int red, int green, int blue)
{
    return "accessory 2 colour " + std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue);
}

} // namespace

TEST_F(GraphicsLighting, GetRecognisesTheTableAndSavesColoursOnly)
{
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.index);
        // Seeded anew for each colour, so a save shows as a change from 5 to the index, and off
        // shows as 5 left alone.
        save("5");
        run(colourVerb(c.red, c.green, c.blue).c_str());
        EXPECT_EQ(manager.getGraphicsRGB(), c.index);
        // Off is never saved: switching on again restores the colour.
        EXPECT_EQ(saved().toInt(), c.index == 7 ? 5 : c.index);
    }
    EXPECT_TRUE(log.hasLine("Graphics RGB is purplish red."));
    EXPECT_TRUE(log.hasLine("Graphics RGB is close."));

    // Yellow's red and green without its blue: no colour of the table.
    save("3");
    run(colourVerb(0xFF, 0xFF, 0x00).c_str());
    // An unknown colour returns the same 7 as off; only the log line tells that something did not
    // match.
    EXPECT_EQ(manager.getGraphicsRGB(), 7);
    EXPECT_EQ(saved().toInt(), 3);
    EXPECT_TRUE(log.hasLine("ec operation successed but get graphics rgb failed with wrong rgbver or rgb is down."));
    EXPECT_TRUE(ecLockFree());
}

TEST_F(GraphicsLighting, GetWaitsAtMostTenReReadsAndReportsFailedSteps)
{
    run(colourVerb(0x00, 0xFF, 0xFF).c_str());
    run("cmd-busy forever");
    EXPECT_EQ(manager.getGraphicsRGB(), 4);
    // One first read plus ten re-reads. The command register never becomes free, yet the colour is
    // still read and returned.
    EXPECT_EQ(readsOf(ec::XEC_APP_CMD), 11);
    run("cmd-busy 0");

    // The two failures have different codes: -2 when a read gets no answer, -1 when the EC accepts
    // nothing. The lock must be free again after both.
    run("no-answer 0x04B2 1");
    EXPECT_EQ(manager.getGraphicsRGB(), -2);
    run("ibf-stuck on");
    EXPECT_EQ(manager.getGraphicsRGB(), -1);
    EXPECT_TRUE(ecLockFree());
}

TEST_F(GraphicsLighting, SetWritesTheColourAndTheCommand)
{
    save("2");
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.index);
        clearObservations();
        EXPECT_EQ(manager.setGraphicsRGB(c.index), 0);
        // Exactly these four writes in this order: the command comes last, so all three colour
        // bytes are in place when the EC acts on it. Index 1 sends 230, 0, 18 and then the
        // command.
        EXPECT_EQ(writes(), (std::vector<XdataAccess>{{true, ec::XEC_RGB_RED, std::uint8_t(c.red), true},
                                                      {true, ec::XEC_RGB_GREEN, std::uint8_t(c.green), true},
                                                      {true, ec::XEC_RGB_BLUE, std::uint8_t(c.blue), true},
                                                      {true, ec::XEC_APP_CMD, ec::APP_EC_RGB_WRITE, true}}));
        // Asks the simulated light itself, which shows that the command took effect and not only
        // that the bytes were sent.
        EXPECT_EQ(ask("accessory 2 colour"), std::to_string(c.red) + " " + std::to_string(c.green) + " "
                                                 + std::to_string(c.blue));
    }
    // Switched off last: the colour before it stays saved.
    EXPECT_EQ(saved().toInt(), 6);

    clearObservations();
    // The nearest values on either side of 0 to 7: both are refused before anything reaches the
    // EC.
    for (const int outside : {-1, 8}) {
        EXPECT_EQ(manager.setGraphicsRGB(outside), -1);
        EXPECT_TRUE(log.hasLine("Set graphics rgb with wrong color!"));
    }
    EXPECT_TRUE(writes().empty());
    run("ibf-stuck on");
    // Here a stuck EC gives -2, not the -1 of the getter. The first write, red 230 (0xE6), already
    // fails, and the saved colour stays 6 because a colour that was not set is not saved.
    EXPECT_EQ(manager.setGraphicsRGB(1), -2);
    EXPECT_TRUE(log.hasLine("Failed to write rgbColorRed:  230 to XEC_RGB_RED. "));
    EXPECT_EQ(saved().toInt(), 6);
    EXPECT_TRUE(ecLockFree());
}

TEST_F(GraphicsLighting, SaveOnAFullDiskKeepsThePreviousColourAndIsLogged)
{
    save("3");
    {
        // The disk is full only within this block, so the file can be read normally afterwards.
        const vorn::test::FullDisk full;
        // Still 0: the light did change, and a failed save is only logged.
        EXPECT_EQ(manager.setGraphicsRGB(5), 0);
    }
    // On the disk, not in the settings class's memory of the file.
    EXPECT_TRUE(installation.readFile(configFile).contains("graphicsColor=3"));
    EXPECT_TRUE(log.hasLine("Cannot save ./graphicsRGB_config.ini: the file cannot be written"));
}

TEST_F(GraphicsLighting, SavedColourFallsBackToWhite)
{
    struct Case {
        const char* name;
        const char* content; // nullptr: no file
        int index;
    };
    const Case cases[] = {
        {"no file", nullptr, 0}, {"blue", "5", 5}, {"purplish red", "6", 6},
        {"off is no colour", "7", 0}, {"out of range", "9", 0}, {"negative", "-1", 0}, {"text", "bright", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the previous case's value out; for the first case there may be no file to remove,
        // which is fine.
        QFile::remove(installation.filePath(configFile));
        if (c.content)
            save(c.content);
        // Fallback and a saved white both give 0, so the valid cases use 5 and 6 to show that the
        // file is really read.
        EXPECT_EQ(manager.readSavedGraphicsColor(), c.index);
    }
}
