#pragma once

namespace engine {

/// The automatic gearbox of the geared car: picks a gear from the speed and gives the engine
/// speed. Gear n of N covers speeds up to n/N of the forward limit, so every car uses all its
/// gears whatever its limit.
class GearBox {
 public:
  /// -1 reverse, 0 neutral (standing with no throttle), 1…gearCount forwards.
  int gear() const { return gear_; }
  float rpm() const { return rpm_; }

  /// `speedKmh` is signed (negative rolling backwards); `throttle` −1…1.
  void Update(float speedKmh, float throttle, float forwardLimitKmh, float reverseLimitKmh);
  void Reset();

  int gearCount = 5;
  float idleRpm = 900.0f;
  float maxRpm = 7000.0f;
  /// A gear is left downwards only this far (fraction of its lower bound) below the bound, so a
  /// car on the edge between two gears does not hunt.
  float downshiftMargin = 0.1f;

 private:
  /// Upper speed of a forward gear in km/h.
  float TopSpeed(int gear, float forwardLimitKmh) const;

  int gear_ = 0;
  float rpm_ = 900.0f;
};

}  // namespace engine
