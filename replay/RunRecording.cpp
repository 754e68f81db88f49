/*
 * Turns a run into bytes and back. EncodeRun writes the fields in a fixed order, with asks split
 * into three columns and poses flattened into floats. DecodeRun reads them in that order, then
 * checks lengths and ranges before it builds the asks and poses, and on failure returns nothing
 * and describes the problem. A change to the layout has to be made in both functions.
 */
#include "replay/RunRecording.h"

#include <cmath>

#include "engine/storage/RecordCodec.h"

namespace game {

namespace {

constexpr std::string_view kKind = "skyramp run";
// Three floats of position followed by four of rotation, x, y, z, w.
constexpr std::size_t kPoseFloats = 7;
// Windowed frames are clamped well below this; a longer one is not a frame we recorded.
constexpr float kLongestFrame = 1.0f;

}  // namespace

std::vector<std::uint8_t> EncodeRun(const RunRecording& run) {
  engine::RecordWriter out;
  out.WriteString(kKind);
  out.WriteString(run.levelFile);
  out.WriteUInt32(run.levelHash);
  out.WriteInt32(run.mode);
  out.WriteInt32(run.level);
  out.WriteInt32(run.vehicle);
  out.WriteArray(std::span<const std::int32_t>(run.upgrades));
  out.WriteUInt32(run.seed);
  out.WriteUInt32(run.steps);
  out.WriteInt32(run.finishStep);
  // Asks as three columns: the step with its phase in the low bit, the action, the value.
  std::vector<std::int32_t> when;
  std::vector<std::int32_t> what;
  std::vector<float> values;
  for (const RecordedAsk& ask : run.asks) {
    // Step 12 is stored as 25 when asked inside the step and as 24 when asked between steps;
    // decoding halves it and reads the low bit. Steps up to 1,073,741,823 fit before the signed
    // value turns negative, which DecodeRun rejects.
    when.push_back(static_cast<std::int32_t>(ask.step * 2 + (ask.duringStep ? 1 : 0)));
    what.push_back(static_cast<std::int32_t>(ask.action));
    values.push_back(ask.value);
  }
  out.WriteArray(std::span<const std::int32_t>(when));
  out.WriteArray(std::span<const std::int32_t>(what));
  out.WriteArray(std::span<const float>(values));
  std::vector<float> poses;
  poses.reserve(run.poses.size() * kPoseFloats);
  for (const RecordedPose& pose : run.poses) {
    const engine::Vector3& p = pose.position;
    const engine::Quaternion& q = pose.rotation;
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  out.WriteArray(std::span<const float>(poses));
  out.WriteArray(std::span<const float>(run.frames));
  return out.Finish(kRunFormatVersion);
}

std::optional<RunRecording> DecodeRun(std::span<const std::uint8_t> bytes, std::string& problem) {
  engine::RecordReader in(bytes, kRunFormatVersion);
  if (!in.ok()) {
    problem = in.error();
    return std::nullopt;
  }
  // Only the current layout is accepted; an older one is refused, not converted.
  if (in.version() != kRunFormatVersion) {
    problem = "has layout version " + std::to_string(in.version()) + ", not " +
              std::to_string(kRunFormatVersion);
    return std::nullopt;
  }
  std::string kind;
  if (!in.ReadString(kind) || kind != kKind) {
    problem = "is not a run recording";
    return std::nullopt;
  }
  RunRecording run;
  std::vector<std::int32_t> upgrades;
  std::vector<std::int32_t> when;
  std::vector<std::int32_t> what;
  std::vector<float> values;
  std::vector<float> poses;
  // The results of the single reads are not looked at; the one in.ok() check after the last of
  // them covers the whole group.
  in.ReadString(run.levelFile);
  in.ReadUInt32(run.levelHash);
  in.ReadInt32(run.mode);
  in.ReadInt32(run.level);
  in.ReadInt32(run.vehicle);
  in.ReadArray(upgrades);
  in.ReadUInt32(run.seed);
  in.ReadUInt32(run.steps);
  in.ReadInt32(run.finishStep);
  in.ReadArray(when);
  in.ReadArray(what);
  in.ReadArray(values);
  in.ReadArray(poses);
  in.ReadArray(run.frames);
  if (!in.ok()) {
    problem = in.error();
    return std::nullopt;
  }
  if (!in.AtEnd()) {
    problem = "has " + std::to_string(in.remaining()) + " bytes after its end";
    return std::nullopt;
  }
  // The columns are indexed together below and poses are taken seven floats at a time, so 14
  // floats make two poses and 15 are refused. The upgrades must exactly fill the run's fixed-size
  // array before they are copied into it.
  if (upgrades.size() != run.upgrades.size() || when.size() != what.size() ||
      when.size() != values.size() || poses.size() % kPoseFloats != 0) {
    problem = "has columns of mismatched lengths";
    return std::nullopt;
  }
  // -1 is the lowest value allowed. Widening to 64 bits keeps the comparison signed: against an
  // unsigned 32-bit count, -1 would become 4,294,967,295 and every unfinished run would be
  // refused.
  if (run.finishStep > static_cast<std::int64_t>(run.steps) || run.finishStep < -1) {
    problem = "finishes outside its steps";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < run.frames.size(); ++i) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(run.frames[i] > 0.0f && run.frames[i] <= kLongestFrame)) {
      problem = "frame " + std::to_string(i) + " has an impossible length";
      return std::nullopt;
    }
  }
  std::copy(upgrades.begin(), upgrades.end(), run.upgrades.begin());
  run.asks.reserve(when.size());
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < when.size(); ++i) {
    // A negative value gives a meaningless step here, but the check below refuses it before the
    // step is used. Equal steps are allowed, since several asks can fall in one step.
    const auto step = static_cast<std::uint32_t>(when[i]) / 2;
    // Asks come in the order they were made, so their steps never go back.
    if (when[i] < 0 || what[i] < 0 || what[i] >= kDriveActionCount || step < previous ||
        !std::isfinite(values[i])) {
      problem = "ask " + std::to_string(i) + " is out of order or out of range";
      return std::nullopt;
    }
    previous = step;
    run.asks.push_back({step, (when[i] & 1) != 0, static_cast<DriveAction>(what[i]), values[i]});
  }
  run.poses.reserve(poses.size() / kPoseFloats);
  for (std::size_t i = 0; i < poses.size(); i += kPoseFloats) {
    run.poses.push_back({{poses[i], poses[i + 1], poses[i + 2]},
                         {poses[i + 3], poses[i + 4], poses[i + 5], poses[i + 6]}});
  }
  return run;
}

}  // namespace game
