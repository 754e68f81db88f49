#pragma once

namespace engine {

/// What a backend keeps on the GPU for one CPU-side resource (texture, mesh). The resource owns
/// it, so the GPU copy goes away with the texture or mesh it mirrors.
class GpuResource {
 public:
  virtual ~GpuResource() = default;
};

}  // namespace engine
