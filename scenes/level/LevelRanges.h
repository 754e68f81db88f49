#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/storage/NumberRange.h"

namespace game {

// What a level file may hold at most. The largest shipped level is under 3 KB with 17 segments
// and 28 items, 3 levels deep; these leave room for far larger hand-made maps while keeping a
// hostile file from building for minutes or exhausting memory.
inline constexpr std::uintmax_t kMaxLevelFileBytes = 1u << 20;
inline constexpr int kMaxLevelJsonDepth = 32;
inline constexpr std::size_t kMaxLevelSegments = 1000;
inline constexpr std::size_t kMaxLevelItems = 4000;
inline constexpr std::size_t kMaxLevelChains = 15;  // besides the main one
inline constexpr std::size_t kMaxLevelPatches = 64;
inline constexpr std::size_t kMaxLevelProps = 600;
inline constexpr std::size_t kMaxRouteSteps = 32;

/// The allowed range of every number of a level file, one table per kind of object. A key read
/// as a number must have an entry here; the loader refuses a value outside it. Vectors ("origin",
/// "offset") give the range of each of their components.
std::span<const engine::NumberRange> LevelNumbers();
std::span<const engine::NumberRange> SegmentNumbers();
std::span<const engine::NumberRange> ItemNumbers();
std::span<const engine::NumberRange> IntroNumbers();
std::span<const engine::NumberRange> StartRecordNumbers();
std::span<const engine::NumberRange> ChainNumbers();
std::span<const engine::NumberRange> PatchNumbers();
std::span<const engine::NumberRange> PropNumbers();
std::span<const engine::NumberRange> RouteNumbers();

}  // namespace game
