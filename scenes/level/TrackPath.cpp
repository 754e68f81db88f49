#include "scenes/level/TrackPath.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kStep = 2.0f;
constexpr float kGravity = 9.81f;
// Comfortable sideways grip the autopilot plans curves with (m/s²), flat and banked.
constexpr float kFlatGrip = 5.5f;
constexpr float kBankedGrip = 8.0f;
constexpr float kCruiseKmh = 80.0f;

float Radians(float degrees) {
  return degrees * kPi / 180.0f;
}

bool Turns(const SegmentSpec& s) {
  return s.kind == SegmentKind::Curve || s.kind == SegmentKind::Bank ||
         s.kind == SegmentKind::Spiral;
}

float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}
float SmoothSlope(float t) {
  return 6.0f * t * (1.0f - t);
}

/// The rise profile of a segment: 0 at its start, 1 at its end, and its derivative.
struct Profile {
  bool launch = false;  // steepest at the end (ramps into gaps, kickers)
  float height(float t) const { return launch ? t * t : Smooth(t); }
  float slope(float t) const { return launch ? 2.0f * t : SmoothSlope(t); }
};

bool LaunchesIntoGap(const LevelData& level, std::size_t i) {
  const SegmentSpec& s = level.segments[i];
  const bool nextIsGap =
      i + 1 < level.segments.size() && level.segments[i + 1].kind == SegmentKind::Gap;
  return s.kind == SegmentKind::Kicker || (s.kind == SegmentKind::Ramp && s.climb > 0 && nextIsGap);
}

float CurveSpeed(const SegmentSpec& s, float grip) {
  if (s.turn == 0.0f) return kCruiseKmh;
  const float radius = s.length / Radians(std::abs(s.turn));
  return std::min(kCruiseKmh, 3.6f * std::sqrt(grip * radius));
}

float DefaultSpeed(const LevelData& level, std::size_t i) {
  const SegmentSpec& s = level.segments[i];
  switch (s.kind) {
    case SegmentKind::Curve:
    case SegmentKind::Spiral:
      return CurveSpeed(s, kFlatGrip);
    case SegmentKind::Bank:
      return CurveSpeed(s, kBankedGrip);
    case SegmentKind::Narrow:
      return 50.0f;
    case SegmentKind::Stairs:
      return 60.0f;
    case SegmentKind::HalfPipe:
      return 65.0f;
    default:
      return kCruiseKmh;
  }
}

// Speed needed to clear the gap that follows segment i (0 when none follows).
float GapSpeed(const LevelData& level, std::size_t i) {
  if (i + 1 >= level.segments.size() || level.segments[i + 1].kind != SegmentKind::Gap) return 0;
  const SegmentSpec& lip = level.segments[i];
  const SegmentSpec& gap = level.segments[i + 1];
  const float slope = LaunchesIntoGap(level, i) ? 2.0f * lip.climb / lip.length : 0.0f;
  return LaunchSpeedKmh(gap.length, slope, -gap.climb);
}

// Speeds per segment: the shape's own, then raised before each gap to what clears it.
std::vector<float> SegmentSpeeds(const LevelData& level) {
  std::vector<float> speeds(level.segments.size());
  for (std::size_t i = 0; i < level.segments.size(); ++i) {
    speeds[i] = level.segments[i].speed > 0.0f ? level.segments[i].speed : DefaultSpeed(level, i);
  }
  for (std::size_t i = 0; i < level.segments.size(); ++i) {
    const float needed = GapSpeed(level, i);
    if (needed <= 0.0f) continue;
    // The lip and up to two straight segments of run-up before it; curves keep their limit.
    for (std::size_t back = 0; back < 3 && back <= i; ++back) {
      const SegmentSpec& s = level.segments[i - back];
      if (back > 0 && (s.speed > 0.0f || Turns(s) || s.kind == SegmentKind::Gap)) break;
      speeds[i - back] = std::max(speeds[i - back], needed);
    }
    speeds[i + 1] = std::max(speeds[i + 1], needed);
  }
  return speeds;
}

/// Where a segment starts: what its frames are laid out from.
struct SegmentStart {
  Vector3 position;
  float heading = 0.0f;
  float width = 0.0f;
};

/// The height of the road `t` of the way along segment `s` (and its slope); on gaps and between
/// stairs the frame is marked as having no road.
float HeightAt(const SegmentSpec& s, const Profile& profile, float startY, float t, int k,
               int steps, TrackFrame& f, float& slope) {
  const float along = s.length * t;
  if (s.kind == SegmentKind::Gap) {
    slope = s.climb / s.length;
    f.gap = k > 0 && k < steps;
    return startY + s.climb * t;
  }
  if (s.kind == SegmentKind::Stairs) {
    // Each step: a flat run, then a short drop through the air onto the next one.
    // The gaps stay short (6 m at most) so a car slowed by a landing still clears the next.
    const float stepLength = s.length / static_cast<float>(s.steps);
    const float stepDrop = s.climb / static_cast<float>(s.steps);
    const float lip = 1.0f - std::min(6.0f, 0.35f * stepLength) / stepLength;
    const int step = std::min(s.steps - 1, static_cast<int>(along / stepLength));
    const float u = along / stepLength - static_cast<float>(step);
    f.gap = u > lip && k != steps;
    return startY + stepDrop * static_cast<float>(step) +
           (u > lip ? stepDrop * (u - lip) / (1.0f - lip) : 0.0f);
  }
  slope = s.climb * profile.slope(t) / s.length;
  return startY + s.climb * profile.height(t);
}

/// The road's ground position (y left at 0) and heading `t` of the way along segment `s`:
/// curves turn evenly along their length; position integrates the heading.
Vector3 GroundAt(const SegmentSpec& s, const SegmentStart& start, float t, float& heading) {
  heading = start.heading;
  if (!Turns(s)) {
    const float a = Radians(start.heading);
    return start.position + Vector3{std::sin(a), 0.0f, std::cos(a)} * (s.length * t);
  }
  heading = start.heading + s.turn * t;
  const float radius = s.length / Radians(s.turn);  // signed: positive turns right
  const float a0 = Radians(start.heading), a1 = Radians(heading);
  // Centre of the turn lies to the right of the start heading.
  const Vector3 rightStart{std::cos(a0), 0.0f, -std::sin(a0)};
  const Vector3 centre = start.position + rightStart * radius;
  const Vector3 rightNow{std::cos(a1), 0.0f, -std::sin(a1)};
  return centre - rightNow * radius;
}

/// The frame's axes from its heading and slope; banks roll them in and out over their ends.
void Orient(const SegmentSpec& s, float heading, float slope, float t, TrackFrame& f) {
  const float a = Radians(heading);
  const Vector3 horizontal{std::sin(a), 0.0f, std::cos(a)};
  f.forward = (horizontal + Vector3::up() * slope).normalized();
  Vector3 right{std::cos(a), 0.0f, -std::sin(a)};
  if (s.kind == SegmentKind::Bank) {
    const float ease = Smooth(std::clamp(std::min(t, 1.0f - t) / 0.2f, 0.0f, 1.0f));
    const float roll = Radians(std::abs(s.bank) * ease * (s.turn > 0 ? 1.0f : -1.0f));
    right = right * std::cos(roll) - Vector3::up() * std::sin(roll);
  }
  f.up = Vector3::Cross(f.forward, right).normalized();
  f.right = Vector3::Cross(f.up, f.forward).normalized();
}

/// Appends segment `i`'s frames, from its start (its first frame is the previous segment's
/// last, so only the first segment lays one at its start).
void LayOutSegment(const LevelData& level, std::size_t i, const SegmentStart& start, float distance,
                   float speed, std::vector<TrackFrame>& frames) {
  const SegmentSpec& s = level.segments[i];
  const float targetWidth = s.width > 0.0f ? s.width : level.width;
  const bool rails = s.rails < 0 ? level.rails : s.rails == 1;
  const Profile profile{LaunchesIntoGap(level, i)};
  const int steps = std::max(1, static_cast<int>(std::ceil(s.length / kStep)));
  for (int k = (i == 0 ? 0 : 1); k <= steps; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    const float along = s.length * t;
    TrackFrame f;
    f.segment = static_cast<int>(i);
    f.distance = distance + along;
    f.speed = speed;
    f.nitro = s.nitro;
    f.rails = rails && s.kind != SegmentKind::Gap;
    f.wall = s.kind == SegmentKind::HalfPipe ? s.wall : 0.0f;
    f.apart = s.kind == SegmentKind::Fork ? s.apart : 0.0f;
    f.lane = static_cast<float>(s.take) * f.apart * 0.5f;
    // Widths blend over the first metres; a fork's lanes start at their own width at once.
    const float widthBlend = s.kind == SegmentKind::Fork
                                 ? 1.0f
                                 : std::min(1.0f, along / std::min(8.0f, s.length * 0.5f));
    f.width = start.width + (targetWidth - start.width) * widthBlend;
    float slope = 0.0f;
    const float y = HeightAt(s, profile, start.position.y, t, k, steps, f, slope);
    float heading = 0.0f;
    const Vector3 flat = GroundAt(s, start, t, heading);
    f.position = {flat.x, y, flat.z};
    Orient(s, heading, slope, t, f);
    frames.push_back(f);
  }
}

}  // namespace

float LaunchSpeedKmh(float range, float slope, float drop) {
  const float angle = std::atan(slope);
  const float needed = range * 1.15f + 3.0f;  // the whole car over, with room to spare
  auto reach = [&](float v) {
    const float vy = v * std::sin(angle);
    const float disc = vy * vy + 2.0f * kGravity * drop;
    if (disc < 0.0f) return 0.0f;
    const float t = (vy + std::sqrt(disc)) / kGravity;
    return v * std::cos(angle) * t;
  };
  float lo = 1.0f, hi = 80.0f;
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (lo + hi);
    (reach(mid) < needed ? lo : hi) = mid;
  }
  return std::clamp(hi * 3.6f, 35.0f, 150.0f);
}

std::vector<TrackFrame> LayOutTrack(const LevelData& level) {
  std::vector<TrackFrame> frames;
  const std::vector<float> speeds = SegmentSpeeds(level);
  SegmentStart start{level.origin, level.heading, level.width};
  float distance = 0.0f;
  for (std::size_t i = 0; i < level.segments.size(); ++i) {
    const SegmentSpec& s = level.segments[i];
    LayOutSegment(level, i, start, distance, speeds[i], frames);
    distance += s.length;
    const float targetWidth = s.width > 0.0f ? s.width : level.width;
    // After a fork the road goes on as wide as both lanes together.
    start.width = s.kind == SegmentKind::Fork ? s.apart + targetWidth : targetWidth;
    start.heading += Turns(s) ? s.turn : 0.0f;
    start.position = frames.back().position;
  }
  return frames;
}

CentreLine MakeCentreLine(const std::vector<TrackFrame>& frames,
                          const std::vector<ItemSpec>& items) {
  constexpr float kSwing = 22.0f;  // metres before and after a hurdle the line moves aside
  struct Fork {
    float from, to, lane;
  };
  std::vector<Fork> forks;
  for (const TrackFrame& f : frames) {
    if (f.apart <= 0.0f) continue;
    if (forks.empty() || f.distance - forks.back().to > 2.5f) {
      forks.push_back({f.distance, f.distance, f.lane});
    }
    forks.back().to = f.distance;
  }
  // Picked out once: looking through every item at every frame made long levels quadratic.
  std::vector<const ItemSpec*> hurdles;
  for (const ItemSpec& item : items) {
    if (item.tag == "Hardle") hurdles.push_back(&item);
  }
  std::vector<CentrePoint> points;
  points.reserve(frames.size());
  for (const TrackFrame& f : frames) {
    float weighted = 0.0f, weights = 0.0f;
    for (const ItemSpec* hurdle : hurdles) {
      const ItemSpec& item = *hurdle;
      const float away = std::abs(f.distance - item.at);
      if (away >= kSwing) continue;
      // The bar spans 60 % of the road unless the file sizes it; pass through the wider gap.
      const float bar = ExtraSize(&item.extras, "size", {f.width * 0.6f, 0.0f, 0.0f}).x;
      // A sweeping bar covers everything it slides over.
      const float span = bar + static_cast<float>(ExtraNumber(&item.extras, "sweep", 0.0));
      const float half = f.width * 0.5f;
      const float leftGap = (item.offset - span * 0.5f) + half;
      const float rightGap = half - (item.offset + span * 0.5f);
      const float pass = leftGap > rightGap ? -half + leftGap * 0.5f : half - rightGap * 0.5f;
      const float weight = Smooth(std::min(1.0f, (kSwing - away) / (kSwing * 0.6f)));
      weighted += pass * weight;
      weights += weight;
    }
    float shift = weights > 0.0f ? weighted / std::max(1.0f, weights) : 0.0f;
    // Into a fork's lane well before the split, and back after the lanes join.
    for (const Fork& fork : forks) {
      const float away = std::max({0.0f, fork.from - f.distance, f.distance - fork.to});
      if (away < kSwing) shift = fork.lane * Smooth(1.0f - away / kSwing);
    }
    points.push_back({f.position + f.right * shift, f.forward, f.up, f.distance, f.width, f.speed,
                      f.nitro, f.gap});
  }
  return CentreLine(std::move(points));
}

TrackFrame FrameAt(const std::vector<TrackFrame>& frames, float distance) {
  return SampleByDistance(frames, distance);
}

}  // namespace game
