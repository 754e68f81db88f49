#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace game {

/// Where a promotion tile or icon stands under its parent: anchor, offset from it, and the side of
/// its square.
struct PromotionTileLayout {
  engine::Vector2 anchor;
  engine::Vector2 offset;
  float size = 0.0f;
};

/// The promotion tile: a picture with its play button and a close button, hidden until the
/// handler has something to show; closing it brings `coinBar` back.
void CreatePromotionTile(engine::Transform& parent, engine::GameObject& coinBar,
                         const PromotionTileLayout& layout);
/// A small promotion icon with its own list, hidden until the handler has something to show.
void CreatePromotionIcon(engine::Transform& parent, const PromotionTileLayout& layout);

}  // namespace game
