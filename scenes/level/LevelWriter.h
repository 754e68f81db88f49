#pragma once

#include <string>
#include <string_view>

#include "scenes/level/LevelData.h"

namespace game {

/// The level as the text of a level file, in the loader's format and as the shipped files are
/// laid out: one key of the level per line, one segment, item or prop per line, keys in a fixed
/// order, and values equal to the loader's defaults left out. Loading the text gives `level`
/// back (its "file" aside); the same level always gives the same text.
std::string WriteLevelText(const LevelData& level);

/// The "type" a segment of this kind is written with ("straight", "halfpipe", …).
std::string_view SegmentTypeName(SegmentKind kind);

}  // namespace game
