#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

/// A short blast: a falling thump under a roar of noise that darkens as it dies.
engine::AudioClipPtr ExplosionClip();
/// The siren's tones, each a seamless loop: a slow wail and a fast yelp.
const std::vector<engine::AudioClipPtr>& SirenClips();

}  // namespace game
