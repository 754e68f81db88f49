#pragma once

namespace game {

/// While a replay plays: a "REPLAY" badge at the top of the screen and a SKIP button that leaves
/// it at once, the way its end does. Its own canvas, above the driving screen.
void BuildReplayBanner();

}  // namespace game
