#pragma once

namespace game {

/// Seconds the start scene waits before its switch loads scene 1.
inline constexpr int kStartSceneSwitchSeconds = 3;

/// Builds scene 0: the persistent services (sound, coin cache, analytics, connectivity check and
/// the advertising objects) and `SceneSwitch_Korvel`, which loads scene 1 after its delay.
void BuildStartScene();
/// Registers scene 0 ("Start", "Splash") with the current world.
void RegisterStartScene();

}  // namespace game
