/*
 * Runs the device information parsers on literal command output, sizes and codes and compares the
 * exact results, so no fake system is needed. Most tests walk a table of input and expected
 * result, with the input as the failure label. The checks are non-fatal, so a failing row does not
 * hide the rows after it. Where a parser returns an optional, nullopt means that the input held
 * nothing usable, which the caller has to replace with a text of its own.
 */
#include "core/deviceinfo/DeviceInfoParsers.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using namespace vorn::core::deviceinfo;
using vorn::display::WallpaperFit;
using vorn::sysinfo::DriveSize;

namespace {
// Kept in 64 bits, because 16 * GiB is 17179869184 and would overflow a 32-bit type.
constexpr quint64 GiB = 1024ull * 1024 * 1024;
}

// The text after the last hyphen is the model, unless it is exactly "PCB": then the part before it
// counts, so "A-B-C-PCB" gives "B". The comparison is case-sensitive, which makes "pcb" a model. A
// trailing hyphen leaves both results empty.
TEST(DeviceInfoParsers, ModelNumberFromTheBoardProduct)
{
    const struct {
        const char* board;
        const char* model;
        const char* lastPart;
    } cases[] = {
        {"XX-P6201-PCB", "P6201", "PCB"}, {"XX-P6203", "P6203", "P6203"}, {"", "", ""},
        {"P6202", "P6202", "P6202"},      {"XX-P6204-", "", ""},         {"XX-P6201-pcb", "pcb", "pcb"},
        {"PCB", "", "PCB"},               {"-PCB", "PCB", "PCB"},           {"A-B-C-PCB", "B", "PCB"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a row cannot pass on the last part written by the row
        // before.
        QString lastPart;
        EXPECT_EQ(productModelNumber(c.board, &lastPart), c.model) << c.board;
        EXPECT_EQ(lastPart, c.lastPart) << c.board;
    }
}

// Blank lines and the "SerialNumber" heading are passed over and the first line left is the
// serial, with runs of spaces collapsed. The heading has to match as a whole line, so
// "SerialNumberX" is a serial. The placeholder is recognised after the collapsing, since "Default
// string" with two spaces is refused too.
TEST(DeviceInfoParsers, SerialNumberCleanUp)
{
    const struct {
        const char* output;
        std::optional<QString> serial;
    } cases[] = {
        {"SerialNumber\nDefault string\n", std::nullopt},
        {"SerialNumber\nABC123\n", "ABC123"},
        {"  ABC  123 \n", "ABC 123"},
        {"", std::nullopt},
        {" \n\n ", std::nullopt},
        {"SerialNumber\n", std::nullopt},
        {"SerialNumber\n\nSerialNumberX\n", "SerialNumberX"},
        {"XYZ\nSerialNumber\n", "XYZ"},
        {"Default string\n", std::nullopt},
        {"Default  string\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serialNumber(c.output), c.serial) << c.output;
}

// Intel names shrink to the brand and model number, without generation, trademark signs or clock
// speed. Spaces around the hyphen go, and one letter after the digits is kept: "i9-13900HX"
// becomes "i9-13900H". The AMD names are merely trimmed.
TEST(DeviceInfoParsers, ShortProcessorName)
{
    const struct {
        const char* name;
        const char* shortName;
    } cases[] = {
        {"12th Gen Intel(R) Core(TM) i7-12700H", "Intel i7-12700H"},
        {"Intel(R) Core(TM) i5 - 8250U CPU @ 1.60GHz", "Intel i5-8250U"},
        {"13th Gen Intel(R) Core(TM) i9-13900HX", "Intel i9-13900H"},
        {"AMD Ryzen 7 7840HS w/ Radeon 780M Graphics", "AMD Ryzen 7 7840HS w/ Radeon 780M Graphics"},
        {"  AMD EPYC  ", "AMD EPYC"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortProcessorName(c.name), c.shortName) << c.name;
}

// Both functions read the same adapter list but may choose different lines: the first row gives
// the Intel adapter as the PC's own and the NVIDIA one as the dock's. A trailing "Graphics" is
// dropped and spaces are collapsed.
TEST(DeviceInfoParsers, GpuLineWalk)
{
    const struct {
        const char* output;
        std::optional<QString> own;
        std::optional<QString> dock;
    } cases[] = {
        {"Intel(R) UHD Graphics\nNVIDIA GeForce RTX 4060 Ti\n", "Intel(R) UHD", "NVIDIA GeForce RTX 4060 Ti 8GB"},
        {"NVIDIA GeForce RTX 4060 Ti\n", "NVIDIA GeForce RTX 4060 Ti", "NVIDIA GeForce RTX 4060 Ti 8GB"},
        {"AMD Radeon(TM) 780M Graphics\n", "AMD Radeon(TM) 780M", "AMD Radeon(TM) 780M"},
        {"radeon rx 6700\nnvidia   quadro  \n", "nvidia quadro", "nvidia quadro 8GB"},
        {"Intel Arc Graphics\nIntel(R) Iris(R) Xe  Graphics\n", "Intel(R) Iris(R) Xe", std::nullopt},
        {"Microsoft Basic Display Adapter\n", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"\n\n", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ownGraphicsAdapter(c.output), c.own) << c.output;
        // The memory size comes in through a callable, so the parser can be tested without an
        // adapter. The AMD row shows that its name gets no size even when one is on offer.
        EXPECT_EQ(dockGraphicsAdapter(c.output, [] { return QStringLiteral("8GB"); }), c.dock) << c.output;
    }
    EXPECT_EQ(dockGraphicsAdapter("NVIDIA GeForce RTX 4070\n", [] { return QString(); }), "NVIDIA GeForce RTX 4070")
        << "no memory size, no suffix";
}

// Two closed ranges yield a text: 6 to 10 gives "8GB" and 14 to 18 gives "16GB". Values outside
// them, such as 12 in the gap, give an empty text.
TEST(DeviceInfoParsers, GraphicsMemoryBands)
{
    const struct {
        double gibibytes;
        const char* band;
    } cases[] = {
        {5.99, ""}, {6, "8GB"}, {7.6, "8GB"}, {10, "8GB"}, {10.01, ""}, {12, ""},
        {13.9, ""}, {14, "16GB"}, {15.7, "16GB"}, {18, "16GB"}, {18.5, ""}, {0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(graphicsMemoryBand(c.gibibytes), c.band) << c.gibibytes;
}

TEST(DeviceInfoParsers, MemorySizeRoundsToTheNearestGibibyte)
{
    // Half a gibibyte rounds up: 15.5 GiB gives "16GB" and one byte less "15GB". GiB * 31 / 2
    // multiplies first, as 31 / 2 alone would be 15 in integers. Zero bytes mean no text, while a
    // quarter of a gibibyte still reads "0GB".
    const struct {
        quint64 bytes;
        const char* text;
    } cases[] = {
        {16 * GiB, "16GB"},       {16171300ull * 1024, "15GB"}, {GiB * 31 / 2, "16GB"},
        {GiB * 31 / 2 - 1, "15GB"}, {24680656ull * 1024, "24GB"}, {GiB / 4, "0GB"},
        {0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memorySizeText(c.bytes), c.text) << c.bytes;
}

TEST(DeviceInfoParsers, StorageLines)
{
    // A negative size leaves its drive out. The cast cuts the fraction off 476.3 * GiB, and the
    // added byte lifts the value back above 476.3.
    EXPECT_EQ(storageLines({{"C:", qint64(476.3 * GiB) + 1}, {"D:", -1}, {"E:", qint64(GiB / 2)}}),
              "C: 476.3GB\nE: 0.5GB");
    EXPECT_EQ(storageLines({{"D:", -1}, {"/", qint64(32 * GiB)}}), "/ 32.0GB") << "no stray separator";
    EXPECT_EQ(storageLines({{"D:", -1}}), "");
    EXPECT_EQ(storageLines({}), "");
}

// Sizes are cut, not rounded: 1024209543168 bytes are 953.87 GiB and read 953. Zero, negative and
// non-numeric lines are skipped without using up a drive number, so the drive after "word" is
// Drive 1. One byte below a gibibyte is still listed, as 0 GB.
TEST(DeviceInfoParsers, PhysicalDriveLines)
{
    const struct {
        const char* output;
        const char* text;
    } cases[] = {
        {"1024209543168\n\n", "Drive 0: 953 GB\n"},
        {"1024209543168\r\n0\r\nword\r\n500107862016\r\n", "Drive 0: 953 GB\nDrive 1: 465 GB\n"},
        {"-5\n1073741823\n", "Drive 0: 0 GB\n"},
        {"0\nword\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(physicalDrivesText(c.output), c.text) << c.output;
}

TEST(DeviceInfoParsers, OperatingSystemCaption)
{
    EXPECT_EQ(operatingSystemCaption("Microsoft Windows 11 Pro\r\n"), "Windows 11 Pro");
    // The first line that is not blank is taken and trimmed; the second line is ignored.
    EXPECT_EQ(operatingSystemCaption("\n  Debian GNU/Linux 12 (bookworm) \nsecond\n"), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(operatingSystemCaption("microsoft Windows 10\n"), "microsoft Windows 10") << "case-sensitive";
    EXPECT_EQ(operatingSystemCaption(""), std::nullopt);
    EXPECT_EQ(operatingSystemCaption("\n\n"), std::nullopt);
}

// Numbers outside 0 to 5 give nullopt instead of a default, which lets the caller set a picture
// without changing the fit.
TEST(DeviceInfoParsers, WallpaperModes)
{
    const struct {
        int model;
        std::optional<WallpaperFit> fit;
    } cases[] = {
        {0, WallpaperFit::Fill},   {1, WallpaperFit::Fit},    {2, WallpaperFit::Stretch},
        {3, WallpaperFit::Tile},   {4, WallpaperFit::Centre}, {5, WallpaperFit::Span},
        {6, std::nullopt},         {7, std::nullopt},         {-1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wallpaperFit(c.model), c.fit) << c.model;
}

TEST(DeviceInfoParsers, WindowsVersionAndEcVersion)
{
    // The part from " Version" on is dropped, and the architecture decides the ending: x86_64 and
    // arm64 give 64, i386 gives 32.
    EXPECT_EQ(windowsVersionText("Windows 11 Version 23H2", "x86_64"), "Windows 11-64");
    EXPECT_EQ(windowsVersionText("Windows 10 Version 22H2", "i386"), "Windows 10-32");
    EXPECT_EQ(windowsVersionText("Debian GNU/Linux 12 (bookworm)", "arm64"), "Debian GNU/Linux 12 (bookworm)-64");
    EXPECT_EQ(windowsVersionText("", "x86_64"), "-64");

    EXPECT_EQ(ecVersionText(1, 12), "1.12");
    // A missing major release alone keeps the dot and the minor release.
    EXPECT_EQ(ecVersionText(std::nullopt, 3), ".3");
    // A PC that publishes no EC release (no DMI) has no version, not ".".
    EXPECT_EQ(ecVersionText(std::nullopt, std::nullopt), "");
}
