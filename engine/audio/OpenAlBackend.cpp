/*
 * Turns each backend call into OpenAL calls on the voices of one game source. Main voices are
 * created at a source's first Play and live until Release, while one-shots borrow from a pool made
 * at start-up. Clips become AL buffers on first use, tracked by weak pointers so that Update can
 * free them once the last owner lets go. Both openers fill an Impl and pass it through Setup
 * before a backend exists; if a step fails, Impl's destructor cleans up whatever was made so far.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Enough for a burst of clicks and coins on top of the music and engines.
constexpr std::size_t kOneShotVoices = 16;
// AL wants a positive pitch; the audio system holds the position itself at pitch 0.
constexpr float kMinAlPitch = 0.001f;
}  // namespace

struct OpenAlBackend::Impl {
  struct Buffer {
    // Weak, so this cache never keeps a clip alive; an expired pointer is what tells Update to
    // delete the buffer.
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };
  struct Voice {
    ALuint id = 0;
    std::uint64_t owner = 0;  // 0 when free
    // Kept so that Configure can apply new settings without losing the scale given at the start.
    float volumeScale = 1.0f;
    // Serial number taken from `nextStart`; the smallest one marks the oldest voice.
    std::uint64_t started = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set on loopback devices only
  std::string deviceName;
  std::map<std::uint64_t, Buffer> buffers;  // by clip id
  std::map<std::uint64_t, ALuint> mains;    // by source id
  std::vector<Voice> oneShots;
  // Only the voices that SetOutputPaused itself paused, so that resuming the output leaves
  // individually paused sources paused.
  std::vector<ALuint> heldByOutputPause;
  std::uint64_t nextStart = 1;
  bool reportedError = false;

  // The order matters: AL refuses to delete a buffer that is still attached to a source, so
  // sources go first. The context must stop being current before it is destroyed, and a device
  // closes only once its contexts are gone. Null checks let this run on a half-opened Impl.
  ~Impl() {
    if (context) {
      alcMakeContextCurrent(context);
      for (auto& [source, id] : mains) alDeleteSources(1, &id);
      for (Voice& v : oneShots) alDeleteSources(1, &v.id);
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // Several backends may live at once (a test's loopback beside a device); AL state is per
  // context, so every entry point makes ours current first.
  void Bind() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Reading the error also clears it, so it is read even after the one report has been made;
  // otherwise an old error would linger and be blamed on a later call.
  void Check(const char* what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || reportedError) return;
    reportedError = true;  // one line per device: an error tends to repeat every frame
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(error));
    Debug::LogWarning(std::string("Audio: OpenAL error ") + code + " in " + what);
  }

  // Accepts a null context, so the openers can pass on the result of alcCreateContext without
  // testing it.
  bool Setup() {
    if (!context || !alcMakeContextCurrent(context)) return false;
    alDistanceModel(AL_NONE);
    oneShots.resize(kOneShotVoices);
    for (Voice& v : oneShots) {
      alGenSources(1, &v.id);
      Prepare(v.id);
    }
    Check("setup");
    return alGetError() == AL_NO_ERROR;
  }

  // A position of zero relative to the listener keeps the voice at the listener wherever that is,
  // and zero rolloff rules out any fading with distance.
  static void Prepare(ALuint id) {
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
  }

  // The clip must not be null; Play and PlayOneShot check that first. Later calls with the same
  // clip id return the buffer already uploaded.
  ALuint BufferFor(const AudioClipPtr& clip) {
    if (auto it = buffers.find(clip->id()); it != buffers.end()) return it->second.id;
    std::vector<ALshort> pcm(static_cast<std::size_t>(clip->samples()));
    const auto data = clip->data();
    for (std::size_t i = 0; i < pcm.size(); ++i) {
      // Clamped before scaling because a value beyond ±1 would not fit in 16 bits. A sample of 0.5
      // becomes 16383.5 and rounds to 16384; -1 becomes -32767.
      pcm[i] = static_cast<ALshort>(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
    }
    Buffer buffer{clip, 0};
    alGenBuffers(1, &buffer.id);
    // AL copies the samples during this call, so `pcm` may go out of scope afterwards.
    alBufferData(buffer.id, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->frequency());
    Check("buffer upload");
    buffers.emplace(clip->id(), buffer);
    return buffer.id;
  }

  // Creates the voice when missing, which only Play needs. Other calls use FindMain, so stopping
  // or configuring a source that never played allocates nothing.
  ALuint MainFor(std::uint64_t source) {
    auto [it, inserted] = mains.try_emplace(source, 0);
    if (inserted) {
      alGenSources(1, &it->second);
      Prepare(it->second);
    }
    return it->second;
  }

  // Returns 0 for a source without a main voice; callers test for it before touching AL.
  ALuint FindMain(std::uint64_t source) const {
    auto it = mains.find(source);
    return it == mains.end() ? 0 : it->second;
  }

  // Muting sets the gain to zero and leaves the voice running, so unmuting picks up at the
  // position reached by then. A volume of 0.5 with scale 0.8 gives a gain of 0.4, and a pitch of 0
  // is raised to 0.001.
  static void Apply(ALuint id, const VoiceSettings& s, float scale) {
    alSourcef(id, AL_GAIN, s.mute ? 0.0f : s.volume * scale);
    alSourcef(id, AL_PITCH, std::max(s.pitch, kMinAlPitch));
  }

  static ALint State(ALuint id) {
    // Starts as stopped, so a query that fails reads as a voice that isn't playing.
    ALint state = AL_STOPPED;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state;
  }

  // Takes the first idle voice, or else the one that started longest ago. Paused voices count as
  // busy, since they are due to resume. The result still carries its former owner and start
  // number, which the caller must overwrite.
  Voice& FreeVoice() {
    Voice* oldest = &oneShots.front();
    for (Voice& v : oneShots) {
      const ALint state = State(v.id);
      if (state != AL_PLAYING && state != AL_PAUSED) return v;
      if (v.started < oldest->started) oldest = &v;
    }
    // AL won't change the buffer of a voice that is playing or paused, so the voice taken over is
    // stopped first.
    alSourceStop(oldest->id);
    return *oldest;
  }

  // A one-shot that ended by itself keeps its owner until the voice is reused or the source is
  // stopped, so `visit` may be handed voices that are no longer sounding.
  template <typename Visit>
  void ForOneShotsOf(std::uint64_t source, Visit visit) {
    for (Voice& v : oneShots) {
      if (v.owner == source) visit(v);
    }
  }
};

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the full Impl, which the header only
// declares.
OpenAlBackend::~OpenAlBackend() = default;

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    error = "alcOpenDevice failed";
    return nullptr;
  }
  if (const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER)) {
    impl->deviceName = name;
  }
  impl->context = alcCreateContext(impl->device, nullptr);
  if (!impl->Setup()) {
    error = "no OpenAL context";
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int sampleRate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "ALC_SOFT_loopback is not available";
    return nullptr;
  }
  // Extension functions have to be fetched by name at run time; all three must be found before a
  // device is opened.
  auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto isSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoopback || !isSupported || !render) {
    error = "loopback functions missing";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->device = openLoopback(nullptr);
  if (!impl->device) {
    error = "alcLoopbackOpenDeviceSOFT failed";
    return nullptr;
  }
  if (!isSupported(impl->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    error = "stereo float rendering not supported";
    return nullptr;
  }
  // Pairs of key and value ended by a 0. The format has to match what Render expects: two float
  // channels.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  impl->context = alcCreateContext(impl->device, attributes);
  impl->renderSamples = render;
  impl->deviceName = "loopback";
  if (!impl->Setup()) {
    error = "no OpenAL context on the loopback device";
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

bool OpenAlBackend::Render(std::span<float> interleavedStereo) {
  if (!impl_->renderSamples) return false;
  impl_->Bind();
  // The count is in frames, not floats: a span of 960 floats asks for 480 frames. With an odd size
  // the last float is left untouched.
  impl_->renderSamples(impl_->device, interleavedStereo.data(),
                       static_cast<ALCsizei>(interleavedStereo.size() / 2));
  return true;
}

const std::string& OpenAlBackend::deviceName() const {
  return impl_->deviceName;
}

void OpenAlBackend::SetListenerVolume(float volume) {
  impl_->Bind();
  alListenerf(AL_GAIN, volume);
  impl_->Check("listener volume");
}

void OpenAlBackend::Play(std::uint64_t source, const AudioClipPtr& clip, float offset,
                         const VoiceSettings& settings) {
  // Returns before touching the voice, so a null or empty clip leaves the current sound playing.
  if (!clip || clip->samples() == 0) return;
  impl_->Bind();
  const ALuint id = impl_->MainFor(source);
  // Needed before the buffer is swapped, as a playing or paused voice would refuse the new one.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
  Impl::Apply(id, settings, 1.0f);
  alSourcei(id, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  // Set while the voice is stopped, so playback begins at the offset instead of jumping there
  // after a first burst from the start.
  alSourcef(id, AL_SEC_OFFSET, offset);
  alSourcePlay(id);
  // Playing a source also ends its pause, so its paused one-shots carry on together with the new
  // clip.
  impl_->ForOneShotsOf(source, [](Impl::Voice& v) {
    if (Impl::State(v.id) == AL_PAUSED) alSourcePlay(v.id);
  });
  impl_->Check("play");
}

void OpenAlBackend::PlayOneShot(std::uint64_t source, const AudioClipPtr& clip, float volumeScale,
                                const VoiceSettings& settings) {
  if (!clip || clip->samples() == 0) return;
  impl_->Bind();
  Impl::Voice& voice = impl_->FreeVoice();
  voice.owner = source;
  voice.volumeScale = volumeScale;
  voice.started = impl_->nextStart++;
  alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
  Impl::Apply(voice.id, settings, volumeScale);
  alSourcei(voice.id, AL_LOOPING, AL_FALSE);
  alSourcePlay(voice.id);
  impl_->Check("one-shot");
}

void OpenAlBackend::Stop(std::uint64_t source) {
  impl_->Bind();
  StopMain(source);
  impl_->ForOneShotsOf(source, [](Impl::Voice& v) {
    alSourceStop(v.id);
    // Giving up ownership keeps later Configure and SetPaused calls for this source away from the
    // voice.
    v.owner = 0;
  });
}

void OpenAlBackend::StopMain(std::uint64_t source) {
  impl_->Bind();
  if (const ALuint id = impl_->FindMain(source)) alSourceStop(id);
}

void OpenAlBackend::SetPaused(std::uint64_t source, bool paused) {
  impl_->Bind();
  // Acts only on a voice in the matching state: alSourcePlay would restart one that is already
  // playing and revive one that has finished.
  const auto apply = [paused](ALuint id) {
    const ALint state = Impl::State(id);
    if (paused && state == AL_PLAYING) alSourcePause(id);
    if (!paused && state == AL_PAUSED) alSourcePlay(id);
  };
  if (const ALuint id = impl_->FindMain(source)) apply(id);
  impl_->ForOneShotsOf(source, [&apply](Impl::Voice& v) { apply(v.id); });
}

void OpenAlBackend::Seek(std::uint64_t source, float offset) {
  impl_->Bind();
  if (const ALuint id = impl_->FindMain(source)) alSourcef(id, AL_SEC_OFFSET, offset);
  impl_->Check("seek");
}

void OpenAlBackend::Configure(std::uint64_t source, const VoiceSettings& settings) {
  impl_->Bind();
  if (const ALuint id = impl_->FindMain(source)) {
    Impl::Apply(id, settings, 1.0f);
    // Looping is set on the main voice alone; a looping one-shot would never end and never free
    // its place in the pool.
    alSourcei(id, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  }
  impl_->ForOneShotsOf(source,
                       [&settings](Impl::Voice& v) { Impl::Apply(v.id, settings, v.volumeScale); });
  impl_->Check("configure");
}

void OpenAlBackend::SetOutputPaused(bool paused) {
  impl_->Bind();
  if (paused) {
    const auto hold = [this](ALuint id) {
      // Skipping voices that aren't playing also makes a second pause in a row harmless: nothing
      // is listed twice.
      if (Impl::State(id) != AL_PLAYING) return;
      alSourcePause(id);
      impl_->heldByOutputPause.push_back(id);
    };
    for (auto& [source, id] : impl_->mains) hold(id);
    for (Impl::Voice& v : impl_->oneShots) hold(v.id);
  } else {
    for (ALuint id : impl_->heldByOutputPause) {
      // A listed voice may have been stopped or started again in the meantime, so only those still
      // paused are resumed.
      if (Impl::State(id) == AL_PAUSED) alSourcePlay(id);
    }
    impl_->heldByOutputPause.clear();
  }
}

void OpenAlBackend::Release(std::uint64_t source) {
  impl_->Bind();
  Stop(source);
  if (auto it = impl_->mains.find(source); it != impl_->mains.end()) {
    // AL may hand a deleted name to a new voice; if it stayed listed, resuming the output could
    // start that unrelated voice.
    std::erase(impl_->heldByOutputPause, it->second);
    alDeleteSources(1, &it->second);
    impl_->mains.erase(it);
  }
}

void OpenAlBackend::Update() {
  // Buffers of clips nobody holds any more are freed once no voice uses them.
  auto& buffers = impl_->buffers;
  for (auto it = buffers.begin(); it != buffers.end();) {
    if (!it->second.clip.expired()) {
      ++it;
      continue;
    }
    impl_->Bind();
    // Clears any earlier error so that the test below judges the deletion alone.
    alGetError();
    // AL refuses while the buffer is attached to a voice, even a stopped one, so it can outlive
    // its clip until that voice gets another buffer or is deleted.
    alDeleteBuffers(1, &it->second.id);
    if (alGetError() == AL_NO_ERROR) {
      it = buffers.erase(it);
    } else {
      ++it;  // still attached to a voice; try again later
    }
  }
}

}  // namespace engine
