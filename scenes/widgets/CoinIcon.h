#pragma once

#include <string>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

/// The one coin picture of every screen: a gold disc with a darker inner face and a light rim
/// at its top, like the coin rings of the track seen face on. Placed at `parent`'s left edge,
/// `inset` units in, centred vertically; takes no clicks.
engine::Image& CoinIcon(engine::Transform& parent, const std::string& name, float diameter,
                        float inset);

}  // namespace game
