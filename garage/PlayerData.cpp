/*
 * Converts a vehicle's customization record to and from versioned bytes, and stores it in a data
 * directory. Encode and ReadRecord both write or read the name first and then run VisitFields, one
 * with Writer and the other with Reader, so a single field list defines the layout. Decode and
 * Load differ only in where the bytes come from and share ReadRecord for the rest.
 */
#include "garage/PlayerData.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/RecordCodec.h"
#include "engine/storage/RecordFile.h"

namespace game {
namespace {

// Record layout 1: the name, then every field in declaration order.
constexpr std::uint32_t kPlayerDataVersion = 1;

/// Visits the fields after the name in their stored order, so writing and reading cannot drift.
template <typename Record, typename Visitor>
void VisitFields(Record& d, Visitor&& visit) {
  // This order is the stored format. Exchanging two floats would still decode without an error,
  // since the size stays the same, but would put values in the wrong fields, so a change here
  // needs a new kPlayerDataVersion.
  visit(d.currentRim);
  for (auto* f : {&d.bodyRColor, &d.bodyGColor, &d.bodyBColor, &d.hoodRColor, &d.hoodGColor,
                  &d.hoodBColor, &d.roofRColor, &d.roofGColor, &d.roofBColor, &d.windowRColor,
                  &d.windowGColor, &d.windowBColor}) {
    visit(*f);
  }
  visit(d.vinylType);
  visit(d.currentVinylTexture);
  for (auto* f : {&d.vinylRColor, &d.vinylGColor, &d.vinylBColor}) visit(*f);
  visit(d.isLEDLightOn);
  for (auto* f : {&d.ledLightRColor, &d.ledLightGColor, &d.ledLightBColor, &d.bodyYPos}) visit(*f);
  for (auto* i : {&d.currentEngine, &d.currentTurbo, &d.currentTires, &d.currentTransmission,
                  &d.currentSuspension, &d.currentNitro}) {
    visit(*i);
  }
}

struct Writer {
  engine::RecordWriter& out;
  void operator()(const int& v) const { out.WriteInt32(v); }
  void operator()(const float& v) const { out.WriteFloat(v); }
  void operator()(const bool& v) const { out.WriteBool(v); }
};

struct Reader {
  engine::RecordReader& in;
  void operator()(int& v) const {
    // ReadInt32 fills a std::int32_t, which need not be the same type as int, hence the detour
    // through a local.
    std::int32_t read = v;
    in.ReadInt32(read);
    v = read;
  }
  void operator()(float& v) const { in.ReadFloat(v); }
  void operator()(bool& v) const { in.ReadBool(v); }
};

std::optional<PlayerData> ReadRecord(engine::RecordReader& in, const std::string& source) {
  PlayerData data;
  in.ReadString(data.m_Name);
  VisitFields(data, Reader{in});
  // Individual reads are not checked on the way; this one test covers them all. The message then
  // tells leftover bytes from an error the reader recorded. The partly filled data is never handed
  // out.
  if (!in.AtEnd()) {
    engine::Debug::LogWarning(
        "Ignoring vehicle record " + source + ": " +
        (in.ok() ? std::string("unexpected bytes after the record") : in.error()));
    return std::nullopt;
  }
  return data;
}

}  // namespace

// Sets only the name and body colour; the rest keeps its member defaults, such as rim 0 and
// upgrade level 1.
PlayerData::PlayerData(std::string name, float r, float g, float b)
    : m_Name(std::move(name)), bodyRColor(r), bodyGColor(g), bodyBColor(b) {}

std::vector<std::uint8_t> PlayerData::Encode() const {
  engine::RecordWriter out;
  out.WriteString(m_Name);
  VisitFields(*this, Writer{out});
  return out.Finish(kPlayerDataVersion);
}

std::optional<PlayerData> PlayerData::Decode(const std::vector<std::uint8_t>& encoded,
                                             const std::string& source) {
  engine::RecordReader in(encoded, kPlayerDataVersion);
  // Checked before any field is read, so bytes the reader refuses at construction never reach
  // ReadRecord.
  if (!in.ok()) {
    engine::Debug::LogWarning("Ignoring vehicle record " + source + ": " + in.error());
    return std::nullopt;
  }
  return ReadRecord(in, source);
}

bool PlayerData::Save(const engine::DataDirectory& dir, const std::string& fileName) const {
  return engine::SaveRecordFile(dir, fileName, Encode());
}

std::optional<PlayerData> PlayerData::Load(const engine::DataDirectory& dir,
                                           const std::string& fileName) {
  auto reader = engine::LoadRecordFile(dir, fileName, kPlayerDataVersion);
  if (!reader) return std::nullopt;
  return ReadRecord(*reader, fileName);
}

}  // namespace game
