/*
 * Stateless helpers that look up or switch pieces of the scene for level code. Those that take a
 * handle treat an empty one as nothing to do, and a component that isn't found ends the call
 * quietly, so callers need no checks of their own.
 */
#include "levelplay/SceneHelpers.h"

#include "cameras/CamerFollow.h"
#include "cameras/camerroate.h"
#include "common/MenuFlags.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Selectable.h"
#include "levelplay/GameManager.h"

namespace game {

bool HasTag(const engine::Collider& other, std::string_view tag) {
  if (other.gameObject().CompareTag(tag)) return true;
  // Reached only when the collider's own object lacks the tag; a wheel collider under a tagged car
  // body still matches here. Without a rigid body the answer is false.
  const engine::Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().CompareTag(tag);
}

void PlaySoundOn(const engine::Handle<engine::GameObject>& carrier) {
  if (!carrier) return;
  if (auto* source = carrier->GetComponent<engine::AudioSource>()) source->Play();
}

void ShowEffect(const engine::Handle<engine::GameObject>& effect) {
  if (!effect) return;
  // Activation comes first so that the particles are started on an object that is already active.
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
    // Stopping before playing makes an effect that is still running start over.
    particles->Stop(true);
    particles->Play();
  }
}

bool IsKidsMode() {
  return StoredMode() == 2 && MenuFlags::kidsmode;
}

void AimStuntCamera(engine::GameObject& stuntCamera, engine::GameObject& subject) {
  if (auto* orbit = stuntCamera.GetComponentInChildren<camerroate>(true)) orbit->Player = &subject;
}

CamerFollow* FollowCameraOn(const engine::Handle<engine::GameObject>& cameraObject) {
  return cameraObject ? cameraObject->GetComponent<CamerFollow>() : nullptr;
}

void SetNitroButtonInteractable(bool interactable) {
  GameManager* gm = GameManager::instance;
  if (!gm || !gm->nosbtn) return;
  if (auto* button = gm->nosbtn->GetComponent<engine::Selectable>()) {
    button->SetInteractable(interactable);
  }
}

}  // namespace game
