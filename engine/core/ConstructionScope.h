#pragma once

namespace engine {

/// While one is open, objects and components created in the current world wait: their Awake and
/// OnEnable run when the outermost scope closes, in creation order, after every field was set —
/// as when a scene or template is loaded. Scene builders and Instantiate open one themselves.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
