#pragma once

namespace game {

/// Creates the persistent services of the start scene that live in this folder: the sound
/// service, the coin cache, `Data_Korvel` and the connectivity check. Each survives scene loads;
/// calling it again creates nothing new. (The analytics stand-in needs no start-up.)
void CreateCoreServices();

}  // namespace game
