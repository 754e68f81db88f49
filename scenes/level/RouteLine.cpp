/*
 * Joins a level's route steps into one centre line whose distance keeps growing from leg to leg. A
 * step with a negative chain is a point on the ground at y 0, reached by a straight leg; other
 * steps first add a leg to the chain's start and then the chain's own points, shifted by the
 * distance so far.
 */
#include "scenes/level/RouteLine.h"

#include <cmath>

#include "scenes/level/MapChains.h"

namespace game {

using engine::Vector3;

namespace {

constexpr float kStep = 2.0f;
constexpr float kGroundWidth = 12.0f;  // how far the line may be left on open ground
constexpr float kLinkKmh = 50.0f;      // between chains, where no "via" says otherwise

/// Appends a straight run across open ground from the line's last point to `to`.
void AddGroundLeg(std::vector<CentrePoint>& points, const Vector3& to, float speed) {
  if (points.empty()) {
    points.push_back({to, Vector3::forward(), Vector3::up(), 0.0f, kGroundWidth, speed});
    return;
  }
  // Held by value, because push_back below may move the vector's storage.
  const CentrePoint from = points.back();
  const Vector3 run = to - from.position;
  const float length = run.magnitude();
  if (length < kStep) return;
  const Vector3 forward = run / length;
  // Rounding up keeps the spacing at 2 m or less: a 5 m run gets 3 steps of about 1.67 m.
  const int steps = static_cast<int>(std::ceil(length / kStep));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({from.position + run * t, forward, Vector3::up(), from.distance + length * t,
                      kGroundWidth, speed});
  }
}

}  // namespace

CentreLine MakeRouteLine(const LevelData& level,
                         const std::vector<std::vector<TrackFrame>>& chains) {
  if (level.route.empty()) return MakeCentreLine(chains.front(), level.items);
  std::vector<CentrePoint> points;
  for (const RouteStep& step : level.route) {
    if (step.chain < 0) {
      AddGroundLeg(points, {step.x, 0.0f, step.z}, step.speed);
      continue;
    }
    const auto c = static_cast<std::size_t>(step.chain);
    const CentreLine chain = MakeCentreLine(chains[c], ChainAsLevel(level, c).items);
    if (chain.empty()) continue;
    AddGroundLeg(points, chain.points().front().position, kLinkKmh);
    const float base = points.empty() ? 0.0f : points.back().distance;
    for (CentrePoint p : chain.points()) {
      p.distance += base;
      // Drops a chain's first point where the leg already ended on it, so distances strictly
      // increase.
      if (!points.empty() && p.distance <= points.back().distance) continue;
      points.push_back(p);
    }
  }
  return CentreLine(std::move(points));
}

}  // namespace game
