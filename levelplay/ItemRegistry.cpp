/*
 * Holds the fixed table that ties each item tag to its builder, editor label and permitted extras,
 * and reads the extras' values back. Lookup goes from a tag to its kind and from there to the
 * description of one extra. The value readers work separately on an item's own map and do not
 * consult the table, so the limits listed here are not applied when a value is read.
 */
#include "levelplay/ItemRegistry.h"

#include <algorithm>

namespace game {

namespace {

// The extras each builder reads. A size is the trigger volume's width, height and length.
constexpr ItemExtra kSized[] = {
    {"size", ExtraType::Size, 0.1, 200, "m", "trigger width, height and length"}};
constexpr ItemExtra kHurdle[] = {
    {"size", ExtraType::Size, 0.1, 200, "m", "trigger width, height and length"},
    {"sweep", ExtraType::Number, 0, 50, "m", "how far the bar slides across the road"}};
// The default named in the text is only a hint for the form; the builder that reads the extra
// supplies the real fallback.
constexpr ItemExtra kFallCatcher[] = {
    {"width", ExtraType::Number, 1, 200, "m", "catching width (default: three road widths)"},
    {"length", ExtraType::Number, 1, 500, "m", "catching length along the track"}};
constexpr ItemExtra kSpinHurdle[] = {{"right", ExtraType::Flag, 0, 1, "", "turns to the right"}};
constexpr ItemExtra kLaneCircuit[] = {
    {"cars", ExtraType::Integer, 0, 4, "cars", "computer cars lapping it"}};

// Tags are matched by exact spelling, so "Hardle" and "Hurdle" are two different kinds and neither
// can be respelled without breaking the levels that use it. Several tags may share a builder, as
// "Ring" and "Ring1" do. Leaving out the last value makes airborne false.
constexpr ItemKind kKinds[] = {
    {"Ring", ItemBuilder::CoinRing, "Coin ring", {}, true},
    {"Ring1", ItemBuilder::CoinRing, "Counted coin ring", {}, true},
    {"BigRing", ItemBuilder::BigCoinRing, "Big coin ring", {}, true},
    {"100Coins", ItemBuilder::CoinBonus, "Coin stack", {}},
    {"Nitor", ItemBuilder::NitroPickup, "Nitro bottle", {}},
    {"AutoNitro", ItemBuilder::NitroPickup, "Nitro bottle (kids: fires itself)", {}},
    {"Nos", ItemBuilder::NosPad, "Nitro pad", kSized},
    {"checkpoint", ItemBuilder::CheckpointGate, "Checkpoint gate", kSized},
    {"pointer", ItemBuilder::PointerTarget, "Pointer target", {}},
    {"FinishLine", ItemBuilder::FinishLine, "Finish line", kSized},
    {"Reset1", ItemBuilder::SavePoint, "Save point", kSized},
    {"positions", ItemBuilder::RespawnPoint, "Respawn point", {}},
    {"Set", ItemBuilder::FallCatcher, "Fall catcher", kFallCatcher, true},
    {"Move", ItemBuilder::StuntZone, "Stunt zone", kSized},
    {"Slow", ItemBuilder::SlowZone, "Slow-motion zone", kSized, true},
    {"Hardle", ItemBuilder::Hurdle, "Hurdle", kHurdle},
    {"Ground", ItemBuilder::GroundZone, "Ground zone", kSized},
    {"Reset", ItemBuilder::TriggerZone, "Reset zone", kSized},
    {"Enter", ItemBuilder::TriggerZone, "Enter zone", kSized},
    {"Exit", ItemBuilder::TriggerZone, "Exit zone", kSized},
    {"roof", ItemBuilder::TriggerZone, "Roof zone", kSized},
    {"Ball", ItemBuilder::Ball, "Ball", {}},
    {"Helicopter", ItemBuilder::Helicopter, "Helicopter", {}},
    {"Dancing", ItemBuilder::Dancer, "Dancer", {}},
    {"Barrel", ItemBuilder::Barrel, "Explosive barrel", {}},
    {"Crate", ItemBuilder::Crate, "Crate", {}},
    {"Hurdle", ItemBuilder::SpinHurdle, "Spinning hurdle", kSpinHurdle},
    {"Fan", ItemBuilder::Fan, "Wind fan", {}},
    {"Parachute", ItemBuilder::Parachute, "Parachute point", {}},
    {"LaneCircuit", ItemBuilder::LaneCircuit, "Lane circuit", kLaneCircuit},
    {"NewCar", ItemBuilder::ParkedCar, "Car offer", {}},
    {"EndPoint", ItemBuilder::EndPoint, "End point", kSized},
};

// Gives nullptr for a missing map, a missing key or a value of another type: asking for a double
// where a bool is stored finds nothing. The pointer leads into the map, so it is valid only while
// that entry exists.
template <class T>
const T* Extra(const ItemExtras* extras, std::string_view key) {
  if (!extras) return nullptr;
  const auto found = extras->find(key);
  return found == extras->end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::span<const ItemKind> ItemKinds() {
  return kKinds;
}

const ItemKind* FindItemKind(std::string_view tag) {
  // The result points into the static table, so it stays valid for the whole run and must not be
  // freed.
  const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [tag](const ItemKind& kind) { return kind.tag == tag; });
  return found == std::end(kKinds) ? nullptr : found;
}

const ItemExtra* FindItemExtra(const ItemKind& kind, std::string_view key) {
  // A kind with no extras has an empty span, so the search ends at once with nullptr.
  const auto found = std::find_if(kind.extras.begin(), kind.extras.end(),
                                  [key](const ItemExtra& extra) { return extra.key == key; });
  return found == kind.extras.end() ? nullptr : &*found;
}

// Whole-number extras are read through here too, since the variant has no integer type; the caller
// converts, as the lane circuit does with "cars".
double ExtraNumber(const ItemExtras* extras, std::string_view key, double fallback) {
  const double* value = Extra<double>(extras, key);
  return value ? *value : fallback;
}

bool ExtraFlag(const ItemExtras* extras, std::string_view key, bool fallback) {
  const bool* value = Extra<bool>(extras, key);
  // Tests the pointer, not the flag, so a stored false is returned as false even when the fallback
  // is true.
  return value ? *value : fallback;
}

engine::Vector3 ExtraSize(const ItemExtras* extras, std::string_view key,
                          const engine::Vector3& fallback) {
  const engine::Vector3* value = Extra<engine::Vector3>(extras, key);
  return value ? *value : fallback;
}

}  // namespace game
