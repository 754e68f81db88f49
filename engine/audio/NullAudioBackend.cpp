/*
 * Keeps two views of the calls it receives: a bounded log of events and a current record for each
 * source. Calls that change state do so before logging, so an event carries the new state; Release
 * logs first because it drops the record. No time passes here: nothing notices the end of a clip,
 * so a source stays marked as playing until it is stopped or released.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Enough history for any test; a long headless run must not grow without bound.
constexpr std::size_t kMaxEvents = 4096;
// Caps the list of names alone; the record's one-shot count goes on rising.
constexpr std::size_t kMaxOneShotNames = 64;

// A null clip is recorded under an empty name, so the callers need no check of their own.
std::string ClipName(const AudioClipPtr& clip) {
  return clip ? clip->name() : std::string();
}
}  // namespace

// A source first mentioned after a volume change would otherwise start at the default 1.0, so a
// new record takes the current listener volume. The reference stays valid while other sources come
// and go, as std::map doesn't move its elements.
NullAudioBackend::SourceRecord& NullAudioBackend::Record(std::uint64_t source) {
  auto [it, inserted] = sources_.try_emplace(source);
  if (inserted) it->second.listenerVolume = listenerVolume_;
  return it->second;
}

void NullAudioBackend::Add(Event::Kind kind, std::uint64_t source, std::string clip, float offset,
                           float volumeScale, const VoiceSettings& settings) {
  Event event;
  event.kind = kind;
  event.source = source;
  event.clip = std::move(clip);
  event.offset = offset;
  event.volumeScale = volumeScale;
  event.settings = settings;
  event.listenerVolume = listenerVolume_;
  // The oldest event makes room for the new one, so Count sees 4096 events at most and can fall
  // short of the totals in the records.
  if (events_.size() >= kMaxEvents) events_.pop_front();
  events_.push_back(std::move(event));
}

int NullAudioBackend::Count(Event::Kind kind) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                        [kind](const Event& e) { return e.kind == kind; }));
}

const NullAudioBackend::SourceRecord* NullAudioBackend::Find(std::uint64_t source) const {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

void NullAudioBackend::SetListenerVolume(float volume) {
  listenerVolume_ = volume;
  // Copied into every record so that audibleVolume can work from the record alone.
  for (auto& [id, record] : sources_) record.listenerVolume = volume;
  Add(Event::Kind::ListenerVolume);
}

void NullAudioBackend::Play(std::uint64_t source, const AudioClipPtr& clip, float offset,
                            const VoiceSettings& settings) {
  SourceRecord& r = Record(source);
  r.clip = ClipName(clip);
  r.playing = true;
  r.paused = false;
  r.settings = settings;
  ++r.plays;
  Add(Event::Kind::Play, source, r.clip, offset, 1.0f, settings);
}

void NullAudioBackend::PlayOneShot(std::uint64_t source, const AudioClipPtr& clip,
                                   float volumeScale, const VoiceSettings& settings) {
  SourceRecord& r = Record(source);
  r.settings = settings;
  ++r.oneShots;
  if (r.oneShotClips.size() < kMaxOneShotNames) r.oneShotClips.push_back(ClipName(clip));
  Add(Event::Kind::OneShot, source, ClipName(clip), 0.0f, volumeScale, settings);
}

void NullAudioBackend::Stop(std::uint64_t source) {
  SourceRecord& r = Record(source);
  r.playing = false;
  r.paused = false;
  ++r.stops;
  // The record keeps its clip name after a stop, so this event and later ones can still name it.
  Add(Event::Kind::Stop, source, r.clip);
}

void NullAudioBackend::StopMain(std::uint64_t source) {
  SourceRecord& r = Record(source);
  r.playing = false;
  Add(Event::Kind::StopMain, source, r.clip);
}

void NullAudioBackend::SetPaused(std::uint64_t source, bool paused) {
  SourceRecord& r = Record(source);
  // `playing` is left alone: a source paused in mid-clip still counts as playing.
  r.paused = paused;
  Add(paused ? Event::Kind::Pause : Event::Kind::Resume, source, r.clip);
}

void NullAudioBackend::Seek(std::uint64_t source, float offset) {
  // The record holds no position; the offset is found only in the event.
  SourceRecord& r = Record(source);
  Add(Event::Kind::Seek, source, r.clip, offset);
}

void NullAudioBackend::Configure(std::uint64_t source, const VoiceSettings& settings) {
  SourceRecord& r = Record(source);
  r.settings = settings;
  Add(Event::Kind::Configure, source, r.clip, 0.0f, 1.0f, settings);
}

void NullAudioBackend::SetOutputPaused(bool paused) {
  outputPaused_ = paused;
  Add(paused ? Event::Kind::OutputPaused : Event::Kind::OutputResumed);
}

void NullAudioBackend::Release(std::uint64_t source) {
  // Looked up without creating a record. An unknown source still logs an event, with an empty clip
  // name.
  auto it = sources_.find(source);
  Add(Event::Kind::Release, source, it == sources_.end() ? std::string() : it->second.clip);
  if (it != sources_.end()) sources_.erase(it);
}

}  // namespace engine
