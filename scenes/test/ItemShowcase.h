#pragma once

namespace game {

/// Registers the test scene "items": every kind of track item on its own pad, for a look.
void RegisterItemShowcaseScene();

}  // namespace game
