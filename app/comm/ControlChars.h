#pragma once
// The control bytes of the instrument's transfers: the XMODEM receive, the
// setup directory and setup transfers and the firmware upgrade all answer
// with the same bytes.
#include <cstdint>

namespace comm {

inline constexpr uint8_t kSoh = 1;   // a 128-byte block follows
inline constexpr uint8_t kStx = 2;   // a 1024-byte block follows
inline constexpr uint8_t kEot = 4;   // the sender has no more blocks
inline constexpr uint8_t kAck = 6;   // accepted
inline constexpr uint8_t kNak = 21;  // refused, send again
inline constexpr uint8_t kCan = 24;  // cancel the transfer
inline constexpr uint8_t kEsc = 27;

}  // namespace comm
