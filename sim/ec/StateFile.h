#pragma once
// A saved EC state, a verb line each, written whole or not at all: beside
// its place first, then renamed over it, so that a stop cut short leaves the
// last state that was saved. It ends with a line of its own, so that a file
// cut short is told from a whole one. The chip's contents (the verbs'
// "flash-write" lines, up to a MiB of them) go into a binary file beside it,
// named by its checksum and named in the state's "flash-contents" line, so
// that the state stays readable and never names the contents of another save.

#include <string>
#include <vector>

namespace vorn::ecsim {

// The first line of a saved state.
inline constexpr const char* kStateHeader = "# simulated EC state";
// The last line of a whole one.
inline constexpr const char* kStateEnd = "# end of the state";
// The most bytes a "flash-write" line carries: it stays within the line a
// verb may have on the socket.
inline constexpr unsigned kFlashWriteLineBytes = 1024;

bool writeStateFile(const std::string& path, const std::vector<std::string>& lines, std::string& error);

// The verb lines of a scenario or a saved state, the chip's contents given
// back as "flash-write" lines. A saved state (one that begins with the
// header, or any file when it must be one) that is not whole is refused.
bool readStateFile(const std::string& path, bool mustBeSaved, std::vector<std::string>& lines, std::string& error);

} // namespace vorn::ecsim
