// The fixed-width types of stored fields. Parameters and locals are plain `int` and `bool`.
#pragma once

#include <cstdint>

namespace tolvern {

using byte_hack = std::uint8_t;
using bool_hack = bool;
using s16b = std::int16_t;
using u16b = std::uint16_t;
using s32b = std::int32_t;
using u32b = std::uint32_t;

// A result code: 0 is success, and each function documents the rest.
using errr = int;

}  // namespace tolvern
