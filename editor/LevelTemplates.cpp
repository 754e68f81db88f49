/*
 * Makes the first content of a new level by parsing one of three level texts held here. The mode
 * picks the text, with the career text serving kids mode and any unknown mode. A text that does
 * not parse is logged and gives a default LevelData.
 */
#include "editor/LevelTemplates.h"

#include "engine/core/Debug.h"
#include "scenes/level/LevelLoader.h"

namespace game {

namespace {

// Written as level files, so the loader checks them like any other.
constexpr const char* kTrack = R"({
  "mode": "career", "slot": 1, "title": "New track", "time": 60, "reward": 300, "width": 12,
  "segments": [
    {"type": "straight", "length": 60},
    {"type": "curve", "length": 60, "turn": 30},
    {"type": "straight", "length": 60}
  ],
  "items": [
    {"tag": "Ring1", "at": 40},
    {"tag": "positions", "at": 90},
    {"tag": "FinishLine", "at": 170}
  ]
})";

constexpr const char* kFreeMap = R"({
  "mode": "free", "slot": 20, "title": "New map", "time": 360, "reward": 0,
  "origin": [0, 0.2, 0], "width": 12, "rails": false, "ground": 300,
  "segments": [{"type": "straight", "length": 200}],
  "items": [
    {"tag": "NewCar", "name": "PlayerCar4", "pos": [40, 0, 40]},
    {"tag": "NewCar", "name": "PlayerCar8", "at": 100, "offset": 30},
    {"tag": "NewCar", "name": "Truck28", "pos": [-40, 0, 120]},
    {"tag": "EndPoint", "at": 190}
  ]
})";

// Distances must fit the road: 120 + 110 + 120 makes 350, so the finish at 320 and the podium at
// 340 both lie before its end.
constexpr const char* kRace = R"({
  "mode": "race", "slot": 0, "title": "New race", "time": 90, "reward": 500, "width": 18,
  "vehicle": 8,
  "segments": [
    {"type": "straight", "length": 120},
    {"type": "curve", "length": 110, "turn": 90},
    {"type": "straight", "length": 120}
  ],
  "items": [{"tag": "positions", "at": 200}],
  "race": {
    "opponents": [{"at": 16, "offset": -4.5}, {"at": 16, "offset": 4.5}],
    "finish": 320,
    "podium": {"at": 340, "offset": -23}
  }
})";

}  // namespace

LevelData LevelTemplate(int mode) {
  const char* text = mode == 1 ? kFreeMap : mode == 3 ? kRace : kTrack;
  LevelLoadResult loaded = ParseLevelText(text, "new.json", kModeFromFile, 0);
  if (!loaded.level) {
    engine::Debug::LogError("Level template: " + loaded.error);
    return LevelData{};
  }
  // The career text names its own mode, so kids mode is written over it, and only after the parse
  // has succeeded and there is a level to change.
  if (mode == 2) loaded.level->mode = 2;
  return std::move(*loaded.level);
}

}  // namespace game
