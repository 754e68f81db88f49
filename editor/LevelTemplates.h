#pragma once

#include "scenes/level/LevelData.h"

namespace game {

/// The start of a new level of `mode` (0 career, 1 free, 2 kids, 3 race; others give career): a
/// short track that loads and plays, with what the mode needs to be won (a finish line; the free
/// map's three car offers and end point; a race's opponents, finish and podium).
LevelData LevelTemplate(int mode);

}  // namespace game
