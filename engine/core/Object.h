#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Base of everything that lives in a world and can be destroyed: game objects and components.
/// Each object owns a small token that safe handles share; destruction clears it, so a handle
/// outliving its target reads as absent instead of dangling.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique for the life of the process; never reused.
  std::uint64_t GetInstanceID() const { return id_; }

  /// Destroys at the end of the frame (or after `delaySeconds` of scaled time).
  static void Destroy(Object& target, float delaySeconds = 0.0f);
  static void Destroy(Object* target, float delaySeconds = 0.0f);

 protected:
  friend class World;
  template <typename T>
  friend class Handle;

  /// Called once by the world when the object is destroyed for good; handles go null after this.
  void ReleaseHandles();

 private:
  std::uint64_t id_;
  std::shared_ptr<Object*> token_;
};

}  // namespace engine
