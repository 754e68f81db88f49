#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A registered scene: its build index (-1 for test scenes reached only by name), the names it can
/// be loaded by, and the builder that creates its objects.
struct SceneInfo {
  int buildIndex = -1;
  std::vector<std::string> names;
  std::function<void()> build;
};

/// The scene currently loaded.
struct Scene {
  int buildIndex = -1;
  std::string name;
};

/// Progress of an asynchronous load; done once the scene has been replaced.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.9f; }
  bool allowSceneActivation = true;

 private:
  friend class World;
  bool done_ = false;
};

/// Loads scenes by build index or name. A load replaces the loaded scene at the end of the frame;
/// objects marked to survive scene loads stay.
class SceneManager {
 public:
  /// Registers a scene with the current world (the app and tests do this at start).
  static void Register(SceneInfo scene);
  static bool IsRegistered(std::string_view name);
  static bool IsRegistered(int buildIndex);

  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static Scene GetActiveScene();
  /// Called after a scene has been built (the autopilot and scripts listen).
  static int AddSceneLoadedListener(std::function<void(const Scene&)> listener);
  static void RemoveSceneLoadedListener(int id);
};

}  // namespace engine
