#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// CRC-32 (IEEE 802.3, reflected polynomial 0xEDB88320), as zlib and PNG compute it.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace engine
