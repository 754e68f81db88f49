#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Vector3.h"

namespace game {

/// The builder that makes an item of a level file.
enum class ItemBuilder {
  CoinRing,        ///< a ring of coins the car drives through
  BigCoinRing,     ///< the same, larger and worth more
  CoinBonus,       ///< a stack of coins
  Ball,            ///< a big ball that rolls when hit
  Helicopter,      ///< a hovering helicopter that falls when hit
  Dancer,          ///< a dancing figure beside the road
  GroundZone,      ///< a low trigger box ("Ground")
  TriggerZone,     ///< a trigger box across the road
  FallCatcher,     ///< a large volume under the track that respawns a falling car ("Set")
  Hurdle,          ///< a bar across the road to jump or pass
  SavePoint,       ///< an arch that stores the respawn point
  RespawnPoint,    ///< where a fallen car is put back ("positions")
  StuntZone,       ///< a marked pad where stunts count ("Move")
  SlowZone,        ///< a marked pad that slows time ("Slow")
  FinishLine,      ///< the finish banner and its trigger
  ParkedCar,       ///< a car offer of the free map ("NewCar")
  EndPoint,        ///< the free map's end marker
  NitroPickup,     ///< a nitro bottle
  NosPad,          ///< a nitro pad on the road
  CheckpointGate,  ///< a gate counted to win; the next one glows
  PointerTarget,   ///< where the checkpoint pointer turns
  Barrel,          ///< an explosive barrel
  Crate,           ///< a wooden crate that bursts
  SpinHurdle,      ///< a turning bar with cones
  Fan,             ///< a wind fan that pushes the car
  LaneCircuit,     ///< a small circuit lapped by computer cars
  Parachute,       ///< where the car's parachute opens
};

/// The kind of value an extra holds.
enum class ExtraType {
  Number,   ///< a number within its range
  Integer,  ///< a whole number within its range
  Flag,     ///< true or false
  Size,     ///< three numbers within its range: width, height, length
};

/// One extra an item may carry in a level file beside its place ("at", "offset", …).
struct ItemExtra {
  std::string_view key;
  ExtraType type;
  double min = 0.0;
  double max = 0.0;
  std::string_view unit;
  std::string_view meaning;  ///< a few words for the editor's form
};

/// One item tag of the level files: what builds it and what it may carry.
struct ItemKind {
  std::string_view tag;
  ItemBuilder builder;
  std::string_view label;  ///< its name in the editor's item list
  std::span<const ItemExtra> extras;
  bool airborne = false;  ///< may hang over a gap (rings, fall catchers)
};

/// Every item tag a level may hold, in the order the editor lists them. The loader rejects any
/// other tag and any extra its kind does not list; the checks and the builders read this table.
std::span<const ItemKind> ItemKinds();
/// The kind of `tag`, or nullptr for a tag no level may hold.
const ItemKind* FindItemKind(std::string_view tag);
/// The extra of `kind` named `key`, or nullptr.
const ItemExtra* FindItemExtra(const ItemKind& kind, std::string_view key);

/// The value of an extra, of the type its ItemExtra gives.
using ItemExtraValue = std::variant<double, bool, engine::Vector3>;
/// An item's extras by key (sorted, so a file always lists them in the same order).
using ItemExtras = std::map<std::string, ItemExtraValue, std::less<>>;

/// The extra as a number, a flag or a size, or `fallback` when it is absent or of another type.
double ExtraNumber(const ItemExtras* extras, std::string_view key, double fallback);
bool ExtraFlag(const ItemExtras* extras, std::string_view key, bool fallback);
engine::Vector3 ExtraSize(const ItemExtras* extras, std::string_view key,
                          const engine::Vector3& fallback);

}  // namespace game
