#pragma once

#include <string_view>

#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CamerFollow;

/// The tag of what a trigger message is about: the collider's own object, or (for a collider on
/// a child part) the object of the rigid body that carries it.
bool HasTag(const engine::Collider& other, std::string_view tag);
/// Plays the audio source on `carrier`, if it and the source exist.
void PlaySoundOn(const engine::Handle<engine::GameObject>& carrier);
/// Activates `effect` and restarts its particle system, if any.
void ShowEffect(const engine::Handle<engine::GameObject>& effect);
/// Kids mode: "Mode" is 2 and the kids level list was opened in this process.
bool IsKidsMode();
/// Points the stunt camera at `subject` (its camera behaviour circles the subject).
void AimStuntCamera(engine::GameObject& stuntCamera, engine::GameObject& subject);
/// The follow camera on the main camera object, or null.
CamerFollow* FollowCameraOn(const engine::Handle<engine::GameObject>& cameraObject);
/// Makes the level controller's nitro button interactable or greyed out.
void SetNitroButtonInteractable(bool interactable);

}  // namespace game
