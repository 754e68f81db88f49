/*
 * Ties each object to an id and a shared token holding its address, clears the token when the
 * object goes, and sends destruction requests to the current world, or nowhere without one.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {
namespace {
std::uint64_t NextInstanceId() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : id_(NextInstanceId()), token_(std::make_shared<Object*>(this)) {}

Object::~Object() {
  ReleaseHandles();
}

void Object::ReleaseHandles() {
  // Handles share this slot, so nulling it reaches every copy; a repeated call finds no token.
  if (token_) *token_ = nullptr;
  token_.reset();
}

void Object::Destroy(Object& target, float delaySeconds) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  if (delaySeconds > 0.0f) {
    world->scheduler().ScheduleDestroy(target, world->clock_.time + delaySeconds);
  } else {
    world->RequestDestroy(target);
  }
}

void Object::Destroy(Object* target, float delaySeconds) {
  if (target) Destroy(*target, delaySeconds);
}

}  // namespace engine
