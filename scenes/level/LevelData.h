#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "levelplay/ItemRegistry.h"
#include "scenes/level/RaceData.h"

// A level file (assets/levels/career_NN.json, free_20.json, kids_NN.json, race_NN.json) is one
// JSON object:
//
//   "time": s, "reward": coins, "checkpoints": gates to win (0 or absent: the finish line),
//   "authorTime": s of the autopilot's clean run on the starting vehicle (career and kids; the
//   medal times derive from it; absent: no medals),
//   "look": "day"|"sunset"|"night", "world": "hills"|"islands"|"canyon"|"city"|"snow",
//   "origin": [x, y, z], "heading": degrees, "width": m, "rails": bool, "ground": half-size (free
//   map), "vehicle" / "start" / "end": distances of the vehicle and the markers,
//   "intro": {"at": m, "offset": [right, up, forward]},
//   "startRecord": {"type": 0|1, "delay": s, "target": "vehicle"|"start"|"end",
//                   "offset": [x, y, z], "move": 0–3},
//   "segments": [{"type": "straight"|"ramp"|"gap"|"curve"|"bank"|"narrow"|"halfpipe"|"spiral"|
//                 "kicker"|"stairs"|"fork", "length", "turn", "climb", "bank", "width", "wall",
//                 "steps", "apart", "take": "left"|"right", "rails", "speed", "nitro"}, ...],
//   "items": [{"tag", "at", "offset", "height", "name", ...extras of its kind}, ...]
//     (an item with "pos": [x, y, z] and "heading" stands there in the world instead of "at";
//     y is its height above the ground)
//
// The free map adds:
//   "chains": [{"origin", "heading", "width", "rails", "segments", "items"}, ...]: more roads,
//     each laid out like the main one ("segments" is chain 0) from its own start;
//   "patches": [{"type": "ramp"|"table"|"bowl"|"halfpipe", "pos": [x, y, z], "heading",
//     "size": [width, height, length]}, ...]: drivable shapes standing on the ground;
//   "props": [{"type": "tree"|"rock", "pos": [x, y, z], "heading", "scale"}, ...]: scenery;
//   "route": [{"chain": n} | {"via": [x, z], "speed": km/h}, ...]: what the autopilot drives,
//     chain after chain across open ground to the end marker.
//
// A race level adds "race": {...} (RaceData.h).
//
// Unknown keys are errors, so a typo never goes unnoticed: an item may carry only the extras its
// kind lists in the item registry (levelplay/ItemRegistry.h). Every number has its allowed range
// in LevelRanges.cpp or the registry; a value outside it is an error too.

namespace game {

/// The track piece a segment builds. Every kind continues the centre line from where the previous
/// segment ended.
enum class SegmentKind {
  Straight,  ///< flat (or climbing by `climb`) road
  Ramp,      ///< road that climbs or drops by `climb`, coloured as a warning
  Gap,     ///< no road: the car flies `length` metres and lands `climb` lower (negative) or higher
  Curve,   ///< turns by `turn` degrees over `length`
  Bank,    ///< a curve whose road tilts by `bank` degrees into the turn
  Narrow,  ///< straight road at `width`, usually without rails
  HalfPipe,  ///< straight road between two curved walls `wall` metres high
  Spiral,    ///< a curve that climbs by `climb` while turning `turn` degrees (may exceed 360)
  Kicker,    ///< short steep lip at the end of a straight that throws the car up
  Stairs,    ///< `steps` short down-ramps with small gaps between them, dropping `climb` in total
  Fork,      ///< two parallel lanes of `width`, `apart` metres between their centres (split path)
};

/// One piece of the track chain, as written in the level file.
struct SegmentSpec {
  SegmentKind kind = SegmentKind::Straight;
  float length = 20.0f;  ///< metres along the centre line (the flight distance for a gap)
  float turn = 0.0f;     ///< degrees of heading change, positive to the right
  float climb = 0.0f;    ///< metres of height change over the segment
  float bank = 0.0f;     ///< degrees the road tilts into the turn (Bank)
  float width = 0.0f;    ///< road width in metres; 0 keeps the level's width
  float wall = 4.0f;     ///< wall height of a half-pipe
  int steps = 3;         ///< steps of a staircase
  float apart = 0.0f;    ///< metres between the lanes' centres of a fork
  int take = 1;          ///< the lane of a fork the autopilot drives: −1 left, +1 right
  int rails = -1;        ///< 1 edge rails, 0 none, -1 the level's default
  float speed = 0.0f;    ///< autopilot target in km/h; 0 lets the builder choose from the shape
  bool nitro = false;    ///< the autopilot fires nitro along this segment

  bool operator==(const SegmentSpec&) const = default;
};

/// One item placed on the track: by distance along the centre line and lateral offset.
struct ItemSpec {
  std::string tag;           ///< "Ring", "Ring1", "Hardle", "checkpoint", "NewCar", ...
  std::string name;          ///< object name where the tag needs one ("PlayerCar4"); may be empty
  float at = 0.0f;           ///< metres along the centre line from the track start
  float offset = 0.0f;       ///< metres to the right of the centre line (negative: left)
  float height = 0.0f;       ///< metres above the road surface
  ItemExtras extras;         ///< what the item's kind allows beside these (ItemRegistry.h)
  bool placed = false;       ///< stands at `position` in the world rather than along a chain
  engine::Vector3 position;  ///< world x and z; y above the ground (placed items)
  float heading = 0.0f;      ///< degrees about y (placed items)

  bool operator==(const ItemSpec&) const = default;
};

/// A further road of the free map, laid out like the main chain from its own start.
struct ChainSpec {
  engine::Vector3 origin;
  float heading = 0.0f;
  float width = 0.0f;  ///< 0 keeps the level's width
  int rails = -1;      ///< 1 edge rails, 0 none, -1 the level's default
  std::vector<SegmentSpec> segments;
  std::vector<ItemSpec> items;  ///< placed by distance along this chain

  bool operator==(const ChainSpec&) const = default;
};

/// A drivable shape on the ground of the free map.
enum class PatchKind {
  Ramp,      ///< a wedge rising along its length, dropping off at the far end: a jump
  Table,     ///< up, a flat top, down again: a table-top jump
  Bowl,      ///< a round dish whose walls curve up from the ground, with a slope outside
  HalfPipe,  ///< two curved walls facing each other across a flat floor, open at both ends
};

struct PatchSpec {
  PatchKind kind = PatchKind::Ramp;
  engine::Vector3 position;                 ///< centre on the ground (y: how high its foot stands)
  float heading = 0.0f;                     ///< degrees about y of its length
  engine::Vector3 size{8.0f, 2.0f, 12.0f};  ///< width, height, length (a bowl: diameter, depth)

  bool operator==(const PatchSpec&) const = default;
};

/// Scenery standing on the free map's ground, solid to the car.
enum class PropKind {
  Tree,  ///< a trunk under a crown, about 8 m tall at scale 1
  Rock,  ///< a boulder about 2 m high at scale 1
};

struct PropSpec {
  PropKind kind = PropKind::Tree;
  engine::Vector3 position;  ///< its foot (y: above the ground)
  float heading = 0.0f;
  float scale = 1.0f;

  bool operator==(const PropSpec&) const = default;
};

/// One leg of the autopilot's route: a whole chain, or across open ground to a point.
struct RouteStep {
  int chain = -1;  ///< the chain to drive start to end (0: "segments"); −1: a ground leg
  float x = 0.0f, z = 0.0f;  ///< where a ground leg goes
  float speed = 60.0f;       ///< km/h on a ground leg

  bool operator==(const RouteStep&) const = default;
};

/// The level intro and how the vehicle is released (the level controller's start record).
struct StartRecordSpec {
  int startType = 1;   ///< 0 Parent (carried, released after the intro), 1 LateActive
  float delay = 3.0f;  ///< intro length in seconds before the vehicle is released
  std::string cameraTarget = "vehicle";  ///< "vehicle", "start" or "end": what the intro shows
  engine::Vector3 cameraOffset{0.0f, 6.0f, -14.0f};  ///< intro camera offset from its target
  int moveType = 1;  ///< 0 LookAt, 1 MoveArround, 2 MoveToWard, 3 Follow

  bool operator==(const StartRecordSpec&) const = default;
};

/// A parsed and validated level file. Distances are along the centre line from the track start.
struct LevelData {
  std::string file;  ///< file name, for messages ("career_03.json")
  int mode = 0;      ///< 0 career, 1 free, 2 kids, 3 race (the "Mode" values)
  int index = 0;     ///< slot within the mode (free mode is slot 20)

  std::string title;            ///< the level's name on its card in the level list
  float timeLimit = 60.0f;      ///< seconds
  float authorTime = 0.0f;      ///< seconds of the autopilot's clean run; 0: no medals
  int reward = 300;             ///< coins for completing it
  int checkpointsToWin = 0;     ///< 0: won by the finish line; otherwise gates passed to win
  std::string look = "day";     ///< "day", "sunset" or "night"
  std::string world = "hills";  ///< "hills", "islands", "canyon", "city" or "snow"

  engine::Vector3 origin{0.0f, 60.0f, 0.0f};  ///< where the track starts (world), above the world
  float heading = 0.0f;                       ///< degrees about y of the first segment
  float width = 10.0f;                        ///< default road width in metres
  bool rails = true;                          ///< default for segments that do not say
  float groundSize = 0.0f;  ///< half-size of a drivable ground at the world's level (free map)

  float vehicleAt = 6.0f;  ///< distance of the vehicle start
  float startAt = 2.0f;    ///< distance of the start marker
  float endAt = -1.0f;     ///< distance of the end marker; negative: 4 m before the track end
  float introAt = 0.0f;    ///< distance the intro camera is placed relative to
  engine::Vector3 introOffset{8.0f, 7.0f, -14.0f};  ///< intro viewpoint in that track frame
  StartRecordSpec startRecord;

  std::vector<SegmentSpec> segments;
  std::vector<ItemSpec> items;
  std::vector<ChainSpec> chains;   ///< chains 1… (the free map)
  std::vector<PatchSpec> patches;  ///< ground shapes (the free map)
  std::vector<PropSpec> props;     ///< trees and rocks (the free map)
  std::vector<RouteStep> route;    ///< empty: the autopilot drives "segments"
  RaceData race;                   ///< race levels only

  bool operator==(const LevelData&) const = default;
};

}  // namespace game
