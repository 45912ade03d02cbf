#pragma once
// Flasko's flash engine: free functions over one set of program-wide values,
// called by the window and the flash procedure on the window's thread. Port
// access goes through the port library (Inp32, Out32, IsInpOutDriverOpen);
// time goes through vorn::timing, whose clock and sleeper tests replace.
//
// Every wait on the EC is bounded: an IBF or OBF wait gives up after about
// 1 s, a status poll of the flash chip after about 15 s. A wait that gives up
// sets EcTimedOut(); from then on the SPI and page operations send nothing
// and the page operations report failure, so that the caller can still send
// the end command (EndFlashMode, which always tries) and report the page as
// failed. EnterFlashMode and ProbeAcpiPort start afresh.
//
// A flash run, in the order of the flash procedure, is FlashFirmware
// (FlashRun.h): the tool and its tests run the one loop.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace flasko {

// ---- Port driver and EC handshake -------------------------------------

extern std::uint16_t ecStatusPort;  // 0x3F4
extern std::uint16_t ecCommandPort; // 0x3F4, always the status port's number
extern std::uint16_t ecDataPort;    // 0x3F0
extern bool portDriverReady;

// The message and exit code of a port library that is missing or cannot be
// used: the tool could not do what it was started for, so it ends as a failure.
inline constexpr const char* kPortDriverMessage = "Please Check Administrator or InpOut32.DLL !";
inline constexpr int kPortDriverExitCode = 1;

// The port library ships beside Flasko's folder (the function folder above
// it): nothing is written to a system folder. True when the file is there.
bool ExtractPortDriver();
// Loads the library by its full path and checks its driver; false when it
// cannot be loaded or used (the caller ends the tool, through its tear-down).
bool LoadPortDriver();
// The same for a library at a given path (tests, other installations).
bool LoadPortDriverFrom(const std::string& libraryPath);
void UnloadPortDriver();
// Where LoadPortDriver looks: "../libinpoutx64.so" from Flasko's own folder.
std::string PortDriverPath();

std::uint8_t PortIn(std::uint16_t port); // 0xFF before the library is bound
void PortOut(std::uint16_t port, std::uint8_t value);

bool WaitOutputFull();
bool WaitInputEmpty();
bool WriteEcCommand(std::uint8_t command);
bool WriteEcData(std::uint8_t value);
std::uint8_t ReadEcData(); // 0xFF when OBF never came
// 0xDC with one-second waits; true when OBF came and the answer is 0x33.
bool EnterFlashMode(std::uint8_t& answer);
// Whether the last EnterFlashMode's answer came within its second. An EC
// that answered late, or not at all, may have entered flash mode all the same.
bool FlashModeAnswered();
// 0x85; true when the EC took it within one second.
bool ProbeAcpiPort();
// Whether a bounded wait gave up since EnterFlashMode or ProbeAcpiPort.
bool EcTimedOut();

// ---- Super I/O configuration, chip identity and BRAM ------------------

extern std::uint16_t sioIndexPort;    // 0x2E; data port one above
extern std::uint8_t bramBankRegister; // 0x60 bank 0, 0x62 bank 1

void SetSioIndexPort(std::uint16_t port);
void SelectBramBank(int bank);
void EnterSioConfig();
void ExitSioConfig();
std::uint8_t ReadSioRegister(std::uint8_t reg); // 0 without the port driver
std::uint16_t ReadChipId();
void EnableBramDevice();
void ReadBramBase(std::uint8_t ldn, std::uint8_t& high, std::uint8_t& low);
// 0xFF, touching no port, when the bank's base is 0 or 0xFFFF.
std::uint8_t ReadBramByte(std::uint8_t index);
// Texts in the system's 8-bit code page.
std::string ReadBramVersion(std::uint8_t start, int count, bool hexDisplay);
std::string ReadEcVersion(bool hexDisplay, std::uint8_t address, int count);

// ---- SPI flash command layer (valid in flash mode) ---------------------

extern std::uint8_t flashId[4];
extern bool legacySstId;
extern bool legacyOtherId;

void SpiSelect();
void SpiDeselect();
void SpiCommand(std::uint8_t opcode);
void SpiWriteByte(std::uint8_t value);
std::uint8_t SpiReadByte();
void SpiWaitReady();
void SpiWriteEnable();
void SpiWriteDisable();
void SpiUnprotect();
void SpiProtect();
void SpiReadId();
void SpiReadIdLegacy();
void FixupGigaDevicePage();
// The chip's capacity in bytes as its JEDEC identity gives it (two to the
// power of the third byte, from 64 KiB), or 0 when the identity does not
// tell (the legacy read, a maker of 0xFF, a part code such as SST's).
std::uint64_t FlashCapacity();
// Leaves flash mode with the end command. A follow-mode prefix whose payload
// could not be sent gets a filler byte first, so that the EC does not take
// the end command as that payload. True when the EC took the end command.
bool EndFlashMode(std::uint8_t endCommand);

// ---- Flash page operations --------------------------------------------

inline constexpr std::uint32_t kPageSize = 65536;
inline constexpr std::uint32_t kHalfPageSize = 32768;
// pagesRead is one byte: an image beyond 256 pages would wrap to page 0.
inline constexpr std::uint64_t kMaxFirmwareSize = 256ull * kPageSize;

extern int firmwareFile;              // the open image's descriptor, set by the caller; -1 for none
// The image as measured, read whole before flash mode: the pages that are
// erased, programmed and verified are all taken from here, never from the file.
extern std::vector<std::uint8_t> firmwareImage;
extern std::uint32_t firmwareSize;    // the bytes in firmwareImage
extern std::uint32_t bytesProgrammed;
extern std::uint8_t* pageBufferLow;   // kHalfPageSize bytes each, the caller's
extern std::uint8_t* pageBufferHigh;
extern std::uint8_t pagesRead;
extern std::uint32_t romChecksum;
extern std::FILE* readBackFile;
extern bool readBackOpen;

// Whether an image of this size can be flashed at all (checked before the handshake).
bool FirmwareSizeAllowed(std::uint64_t size);

enum class ImageLoad {
    Whole,      // firmwareImage holds every byte measured (none for an empty file)
    Unreadable, // not a regular file, or not all of it could be read
    TooLarge,   // beyond 256 pages: not read at all
};
// Opens an image for reading without waiting for anything: a pipe that
// nobody writes must not hold the tool. -1 when it cannot be opened.
int OpenImageFile(const std::string& path);
// Measures firmwareFile on its descriptor and reads that many bytes into
// firmwareImage, setting firmwareSize; the page reader starts at its start.
ImageLoad LoadImage();
// Closes firmwareFile and frees the image.
void CloseImage();

// The next 64 KiB of firmwareImage into the buffers, filled up with 0xFF.
bool ReadFilePage();
void EraseFlashPage(std::uint8_t a, std::uint8_t b, std::uint8_t c);
bool BlankCheckPage(std::uint8_t a, std::uint8_t b, std::uint8_t c);
void ProgramPage256(std::uint8_t a, std::uint8_t b, std::uint8_t c);
void ProgramPage32(std::uint8_t a, std::uint8_t b, std::uint8_t c);
void ProgramAaiByte(std::uint8_t a, std::uint8_t b, std::uint8_t c);
void ProgramAaiWord(std::uint8_t a, std::uint8_t b, std::uint8_t c);
// The programming method the flash ID calls for.
void ProgramFlashPage(std::uint8_t a, std::uint8_t b, std::uint8_t c);
bool VerifyPage(std::uint8_t a, std::uint8_t b, std::uint8_t c);
bool ReadBackPage(std::uint8_t a, std::uint8_t b, std::uint8_t c);
// Whether the chip is seen to wrap its addresses below `size`, by reading
// only, for a chip whose identity states no capacity: its first page read
// again at a power of two of pages below `size` and at every one above it
// through the three-byte addresses. A first page of one value throughout
// (a blank chip) cannot tell: false.
bool ChipWrapsBelow(std::uint64_t size);
// Every page of firmwareImage read from the chip once all are programmed
// and compared with it: on a chip that wraps its addresses a later page has
// overwritten an earlier one, though each verified as it was written.
bool VerifyImage();
void OpenReadBackFile();  // "LoadRom.bin" in the current folder
// True when "LoadRom.bin" was created and holds every byte read back.
bool CloseReadBackFile();

} // namespace flasko
