#pragma once
// A flash run as the flash procedure drives the engine, one loop for the tool
// and its tests: the image measured and read whole, a waiting byte drained, flash mode, the
// identity, then per 64 KiB page read, unprotect, erase, blank check,
// program, verify, protect and the GigaDevice step, then the end command.
// The run tells an observer each step as it comes, so that the window shows
// its texts and takes its waits where the procedure has them.
//
// A run passes only when every page of the image verified, as it was
// written and again once all were, no wait gave up, and the EC took the end
// command. An image larger than the capacity the chip's identity gives, or
// than where the chip is seen to wrap as it is read, fails before any erase;
// on a chip that tells neither, the read-back of every page decides. An
// image that is not read whole, or is empty, fails before the EC is asked
// for anything. Every run that
// entered flash mode, or may have (an answer that came late or not at all),
// ends with the end command.

#include <cstdint>

namespace flasko {

enum class FlashStep {
    ImageUnreadable,  // the image is no regular file, or it could not be read whole as measured
    ImageTooLarge,    // beyond 256 pages (before the handshake) or beyond the chip (before any erase)
    HandshakeFailed,  // the result holds the answer
    HandshakeOk,
    PageRead,         // pagesRead is the page's number, the buffers hold it
    Erase,
    BlankCheck,
    BlankCheckFailed, // the end command has gone out
    Program,
    Verify,
    VerifyFailed,     // the end command has gone out
    PageDone,         // verified; protect and the GigaDevice step follow
    Verified,         // every page verified and flash mode ended
    Failed,           // the image is not wholly flashed: a page failed, a wait gave up, no data
    EndNotConfirmed,  // the EC did not take the end command: it may still be in flash mode
};

struct FlashRunResult {
    std::uint8_t answer = 0;   // the handshake's answer
    bool entered = false;      // the EC acknowledged flash mode
    bool imageWhole = false;   // every page of the image read, flashed and verified
    bool endConfirmed = false; // the EC took the end command, or never entered flash mode
    bool passed() const { return imageWhole && endConfirmed; }
};

class FlashObserver {
public:
    virtual ~FlashObserver() = default;
    virtual void reached(FlashStep step, const FlashRunResult& run) = 0;
};

// Flashes the image on firmwareFile through the caller's page buffers.
FlashRunResult FlashFirmware(FlashObserver& observer, std::uint8_t endCommand);

// After a failed EnterFlashMode: an EC whose answer did not come in time gets
// the end command. True when the EC refused in time or took the end command.
bool EndFailedEntry(std::uint8_t endCommand);

} // namespace flasko
