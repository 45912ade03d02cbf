#pragma once
// The socket protocol of ecsimd. A port access is a few bytes: kPortRead with
// the port (low byte first) is answered by one byte; kPortWrite with the port
// and the value is not answered. kMapSegment is answered by one byte,
// kSegmentFollows with the shared EC's file beside it or kNoSegment; a client
// that maps it makes its port accesses there. Any other first byte begins a verb line that
// ends with a line feed; its answer is "ok" or "error TEXT", then the answer's
// lines, then an empty line.

#include <cstddef>
#include <cstdint>

namespace vorn::ecsim::wire {

inline constexpr std::uint8_t kPortRead = 0x01;
inline constexpr std::uint8_t kPortWrite = 0x02;
inline constexpr std::uint8_t kMapSegment = 0x03;
inline constexpr std::uint8_t kSegmentFollows = 0x01;
inline constexpr std::uint8_t kNoSegment = 0x00;
inline constexpr std::size_t kMaxLineLength = 4096;
inline constexpr const char* kAnswerOk = "ok";
inline constexpr const char* kAnswerError = "error ";

// The environment variable that names the daemon's socket.
inline constexpr const char* kSocketVariable = "VORN_ECSIM_SOCKET";

} // namespace vorn::ecsim::wire
