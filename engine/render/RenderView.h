#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ShadowCascades.h"

namespace engine {

class Material;
class Mesh;
class Texture;

/// One submesh of one renderer with the material it shows.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Matrix4x4 model;
  float sqrDistance = 0.0f;  // from the camera, for back-to-front sorting
};

/// A corner of a world-space quad (particles, blob shadows).
struct WorldQuadVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

enum class QuadBlend { Alpha, Additive };

/// Consecutive world quads (6 vertices each) sharing a texture and blending.
struct WorldQuadBatch {
  const Texture* texture = nullptr;
  QuadBlend blend = QuadBlend::Alpha;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

struct PointLightData {
  Vector3 position;
  Color color;  // already multiplied by the intensity
  float range = 10.0f;
};

/// Everything one camera needs drawn this frame; built by the Renderer, read by the backend.
struct RenderView {
  const Camera* camera = nullptr;
  Rect pixelRect;
  Matrix4x4 view;
  Matrix4x4 projection;
  Matrix4x4 viewProjection;
  Vector3 cameraPosition;
  float nearClip = 0.3f;
  float farClip = 1000.0f;

  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color background;
  Color skyTop, skyHorizon, skyBottom;
  float cloudCover = 0.0f;
  Color cloudColor;
  float stars = 0.0f;

  bool fog = true;
  Color fogColor;
  float fogStart = 0.0f;
  float fogEnd = 1000.0f;

  Vector3 sunDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color sunColor;
  Color ambientSky;
  Color ambientGround;
  std::vector<PointLightData> pointLights;

  /// The sun's shadow cameras (count 0 at low quality) and what they draw: every caster in
  /// reach of a cascade, seen or not.
  ShadowSetup shadows;
  std::vector<DrawItem> shadowCasters;

  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;  // sorted back to front
  std::vector<WorldQuadVertex> quadVertices;
  std::vector<WorldQuadBatch> quads;  // drawn after the transparent items

  void ClearLists() {
    pointLights.clear();
    shadows.count = 0;
    shadowCasters.clear();
    opaque.clear();
    transparent.clear();
    quadVertices.clear();
    quads.clear();
  }
};

}  // namespace engine
