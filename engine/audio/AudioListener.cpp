/*
 * Forwards the static volume calls to the current world's audio system; without a world, reads
 * give 1 and writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

float AudioListener::volume() {
  World* world = World::CurrentOrNull();
  return world ? world->Get<AudioSystem>().listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (World* world = World::CurrentOrNull()) world->Get<AudioSystem>().SetListenerVolume(volume);
}

}  // namespace engine
