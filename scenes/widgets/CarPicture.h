#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace game {

/// A flat side view of garage vehicle `index` in its body colour (wheels sized by its class),
/// on a transparent background: the picture of the free-mode car offer.
std::shared_ptr<engine::Sprite> CarPicture(int index);

}  // namespace game
