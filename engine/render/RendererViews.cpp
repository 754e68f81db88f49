// The part of the Renderer that turns the scene into one RenderView per camera.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Built on the first call and kept until the program ends, so a DrawItem may hold its address.
const Material& DefaultMaterial() {
  static const Material kDefault = [] {
    Material m(ShaderKind::Lit, "Default");
    m.SetColor(Color{0.7f, 0.7f, 0.72f, 1.0f});
    return m;
  }();
  return kDefault;
}

// Solid surfaces cast; glows, additive effects and see-through things do not.
bool CastsShadow(const Material& material) {
  const ShaderKind kind = material.shader();
  return kind == ShaderKind::Lit || kind == ShaderKind::Unlit;
}

// Appends one quad, its corners running from uv (0,0) through (0,1) and (1,1) to (1,0). Only the
// last batch can be extended, which preserves the drawing order: quads with textures A, A, B, A
// and equal blending give three batches, starting at vertices 0, 12 and 18.
void AddQuad(RenderView& view, const Texture* texture, QuadBlend blend, const Vector3 corners[4],
             const Color& color) {
  if (view.quads.empty() || view.quads.back().texture != texture ||
      view.quads.back().blend != blend) {
    view.quads.push_back({texture, blend, static_cast<std::uint32_t>(view.quadVertices.size()), 0});
  }
  const WorldQuadVertex v[4] = {{corners[0], {0.0f, 0.0f}, color},
                                {corners[1], {0.0f, 1.0f}, color},
                                {corners[2], {1.0f, 1.0f}, color},
                                {corners[3], {1.0f, 0.0f}, color}};
  // Two triangles sharing the diagonal from corner 0 to corner 2, written out as six vertices
  // because the batches carry no indices.
  for (int i : {0, 1, 2, 0, 2, 3}) view.quadVertices.push_back(v[i]);
  view.quads.back().vertexCount += 6;
}

}  // namespace

// The order matters: the matrices come first, CollectLights then sets the sun direction that the
// cascades need, and CollectRenderers culls against both the camera and those cascades. The view
// is reused between frames and ClearLists resets only the lists and the shadow count, so a new
// plain field must be assigned on every pass or it keeps last frame's value.
void Renderer::BuildView(const Camera& camera, RenderView& view) {
  view.ClearLists();
  const Transform& t = camera.transform();
  view.camera = &camera;
  view.pixelRect = camera.pixelRect();
  view.cameraPosition = t.position();
  view.view = ViewMatrix(view.cameraPosition, t.rotation());
  view.projection = camera.projectionMatrix();
  view.viewProjection = view.projection * view.view;
  view.nearClip = camera.nearClipPlane();
  view.farClip = camera.farClipPlane();
  view.clearFlags = camera.clearFlags();
  view.background = camera.backgroundColor();
  RenderSettings::SkyColors(view.skyTop, view.skyHorizon, view.skyBottom);
  view.cloudCover = settings_.cloudCover;
  view.cloudColor = settings_.cloudColor;
  view.stars = settings_.stars;

  view.fog = settings_.fog;
  // Falls back on skyHorizon, so SkyColors has to run before this.
  view.fogColor = settings_.fogColorSet ? settings_.fogColor : view.skyHorizon;
  // An end of zero or less selects the automatic range: a far clip of 1000 gives fog from 350 to
  // 1000. Otherwise the end is held at least 0.01 beyond the start, so start 50 with end 20
  // becomes 50 to 50.01 and the range does not collapse to zero.
  if (settings_.fogEnd > 0.0f) {
    view.fogStart = std::max(0.0f, settings_.fogStart);
    view.fogEnd = std::max(view.fogStart + 0.01f, settings_.fogEnd);
  } else {
    view.fogStart = view.farClip * 0.35f;
    view.fogEnd = view.farClip;
  }
  view.ambientSky = settings_.ambientSky;
  view.ambientGround = settings_.ambientGround;

  CollectLights(camera, view);
  const int cascades = QualitySettings::shadowCascades();
  // When skipped, shadows.count stays at the 0 that ClearLists gave it, and no caster is
  // collected.
  if (cascades > 0) {
    ShadowRequest request;
    request.eye = view.cameraPosition;
    request.rotation = t.rotation();
    request.fieldOfView = camera.fieldOfView();
    request.aspect = camera.aspect();
    request.nearClip = view.nearClip;
    // Shadows beyond the far clip would waste texels: a shadow distance of 60 with a far clip of
    // 40 is fitted to 40.
    request.distance = std::min(QualitySettings::shadowDistance(), view.farClip);
    request.sunDirection = view.sunDirection;
    request.cascades = cascades;
    request.resolution = QualitySettings::shadowResolution();
    view.shadows = ComputeShadowCascades(request);
  }
  CollectRenderers(camera, view);
  CollectParticles(camera, view);
}

// Settles on one sun and passes on the point lights nearest to this camera, so two cameras in the
// same frame may get different point lights.
void Renderer::CollectLights(const Camera& camera, RenderView& view) const {
  const Light* sun = settings_.sun.get();
  if (sun && !sun->isActiveAndEnabled()) sun = nullptr;
  std::vector<const Light*> points;
  for (const Handle<Light>& h : lights_) {
    const Light* light = h.get();
    if (!light || !light->isActiveAndEnabled()) continue;
    if (light->type == LightType::Directional) {
      // Strictly brighter, so the earlier light wins a tie: with no sun set, intensities 0.8, 1.2
      // and 1.2 pick the second.
      if (!settings_.sun && (!sun || light->intensity > sun->intensity)) sun = light;
    } else {
      points.push_back(light);
    }
  }
  if (sun) {
    view.sunDirection = sun->transform().forward();
    view.sunColor = sun->color * sun->intensity;
  } else {
    // No sun in the scene: a warm afternoon sun from behind the left shoulder.
    view.sunDirection = Vector3{0.35f, -0.80f, 0.48f}.normalized();
    view.sunColor = Color{1.0f, 0.96f, 0.88f, 1.0f};
  }
  // Puts alpha back to 1, whatever the scaling by intensity made of it.
  view.sunColor.a = 1.0f;

  const Vector3 eye = camera.transform().position();
  // Nearest first, so the cut below drops the farthest: six lights under a limit of four lose the
  // two most distant.
  std::sort(points.begin(), points.end(), [&eye](const Light* a, const Light* b) {
    return (a->transform().position() - eye).sqrMagnitude() <
           (b->transform().position() - eye).sqrMagnitude();
  });
  const std::size_t count =
      std::min(points.size(), static_cast<std::size_t>(QualitySettings::pixelLightCount()));
  for (std::size_t i = 0; i < count; ++i) {
    const Light* light = points[i];
    Color c = light->color * light->intensity;
    c.a = 1.0f;
    // The floor of 0.01 keeps the range above zero for a falloff that divides by it.
    view.pointLights.push_back({light->transform().position(), c, std::max(0.01f, light->range)});
  }
}

// Decides two things separately for each renderer: whether the camera sees it and whether it casts
// into a cascade. A mesh behind the camera can thus still throw its shadow into the picture. Needs
// viewProjection, pixelRect and shadows filled in beforehand.
void Renderer::CollectRenderers(const Camera& camera, RenderView& view) {
  const Frustum frustum = Frustum::FromViewProjection(view.viewProjection);
  std::array<Frustum, ShadowSetup::kMaxCascades> cascades;
  // Only the first shadows.count entries are filled, and the caster test below stops at the same
  // count.
  for (int i = 0; i < view.shadows.count; ++i) {
    cascades[static_cast<std::size_t>(i)] = Frustum::FromViewProjection(
        view.shadows.cascades[static_cast<std::size_t>(i)].viewProjection);
  }
  const int mask = camera.cullingMask();
  const bool blobs = QualitySettings::blobShadows();
  // Pixels a unit covers one unit ahead: the projection's vertical scale over half the height.
  const float pixelsPerUnit = view.projection(1, 1) * 0.5f * view.pixelRect.height;
  for (const Handle<MeshRenderer>& h : renderers_) {
    MeshRenderer* r = h.get();
    if (!r || !r->isActiveAndEnabled() || r->gameObject().inDestroyedHierarchy()) continue;
    const int layer = r->gameObject().layer();
    // A layer outside 0 to 31 has no bit in the mask and shifting by it would be undefined, so
    // such objects skip the test and stay eligible.
    if (layer >= 0 && layer < 32 && ((mask >> layer) & 1) == 0) continue;
    const MeshFilter* filter = r->filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh || mesh->vertexCount() == 0) continue;

    const Bounds world = r->bounds();
    const bool seen = Culling::Keeps(frustum, world) &&
                      !Culling::TooSmall(world, view.cameraPosition, pixelsPerUnit);
    bool casts = false;
    if (r->castShadows) {
      // One cascade in reach is enough, so the loop ends at the first hit. The size test is not
      // applied to casters.
      for (int i = 0; i < view.shadows.count && !casts; ++i) {
        casts = Culling::Keeps(cascades[static_cast<std::size_t>(i)], world);
      }
    }
    if (!seen && !casts) continue;

    DrawItem item;
    item.mesh = mesh;
    item.model = r->transform().localToWorldMatrix();
    // Measured to the centre of the bounds and shared by all submeshes of this renderer.
    item.sqrDistance = (world.center - view.cameraPosition).sqrMagnitude();

    const auto& materials = r->sharedMaterials();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      if (mesh->indexCount(s) == 0) continue;
      // Without materials only submesh 0 is drawn, in the default one. Otherwise the list sets the
      // limit: three submeshes with materials A and null draw the first in A, the second in the
      // default, and leave out the third.
      if (materials.empty() && s > 0) break;
      if (!materials.empty() && s >= static_cast<int>(materials.size())) break;
      const Material* material = materials.empty() || !materials[static_cast<std::size_t>(s)]
                                     ? &DefaultMaterial()
                                     : materials[static_cast<std::size_t>(s)].get();
      if (material->shader() == ShaderKind::Skybox) continue;
      item.submesh = s;
      item.material = material;
      // push_back copies the item, so one submesh may land in both lists and the next pass can
      // overwrite it.
      if (casts && CastsShadow(*material)) view.shadowCasters.push_back(item);
      if (seen) (material->isTransparent() ? view.transparent : view.opaque).push_back(item);
    }

    // The tint comes from the first material, so a renderer without one gets no halo.
    if (seen && r->glow > 0.0f && !materials.empty() && materials.front()) {
      // Faces the camera: the halo reads the same from every side.
      const Quaternion facing = camera.transform().rotation();
      // Scales with the half-diagonal of the box: extents of (1, 1, 1) and a glow of 0.5 give a
      // half size of about 0.87.
      const float half = world.extents.magnitude() * r->glow;
      const Vector3 right = facing * Vector3::right() * half, up = facing * Vector3::up() * half;
      const Vector3& c = world.center;
      const Vector3 corners[4] = {c - right - up, c - right + up, c + right + up, c + right - up};
      Color tint = materials.front()->color();
      tint.a = 0.35f;
      AddQuad(view, softDot().get(), QuadBlend::Additive, corners, tint);
    }
    if (seen && blobs && r->blobShadow) {
      // Raised slightly above the bottom of the bounds so the disc does not fight with the ground
      // for depth. It reaches 1.3 times the box's extents: 0.5 becomes 0.65.
      const float y = world.min().y + 0.03f;
      const float hx = world.extents.x * 1.3f, hz = world.extents.z * 1.3f;
      const Vector3 c = world.center;
      const Vector3 corners[4] = {{c.x - hx, y, c.z - hz},
                                  {c.x - hx, y, c.z + hz},
                                  {c.x + hx, y, c.z + hz},
                                  {c.x + hx, y, c.z - hz}};
      // Under a real sun shadow the disc only darkens the contact.
      const float alpha = view.shadows.count > 0 ? 0.25f : 0.45f;
      AddQuad(view, softDot().get(), QuadBlend::Alpha, corners, Color{0.0f, 0.0f, 0.0f, alpha});
    }
  }
  // Near surfaces go first so that the depth test can reject what they hide; the transparent list
  // below runs the other way, because blending needs the background already drawn.
  std::sort(view.opaque.begin(), view.opaque.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.sqrDistance < b.sqrDistance; });
  std::sort(view.transparent.begin(), view.transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.sqrDistance > b.sqrDistance; });
}

// Turns live particles into quads that share the camera's right and up axes, so they lie parallel
// to the picture plane. Neighbouring systems with the same texture and blending merge into one
// batch.
void Renderer::CollectParticles(const Camera& camera, RenderView& view) {
  const Quaternion rotation = camera.transform().rotation();
  const Vector3 right = rotation * Vector3::right();
  const Vector3 up = rotation * Vector3::up();
  // Compared with squared distances below, which saves a square root per particle.
  const float farSq = view.farClip * view.farClip;
  for (const Handle<ParticleSystem>& h : particles_) {
    ParticleSystem* system = h.get();
    if (!system || !system->isActiveAndEnabled() || system->particles().empty()) continue;
    const Material* material = system->material.get();
    const Texture* texture = material ? material->FindTexture("_MainTex") : nullptr;
    // A system with no material, or whose material lacks this texture, shows the soft dot.
    if (!texture) texture = softDot().get();
    const QuadBlend blend = material && material->shader() == ShaderKind::Additive
                                ? QuadBlend::Additive
                                : QuadBlend::Alpha;
    const Color tint = material ? material->color() : Color::white();
    const auto& settings = system->main;
    for (const Particle& p : system->particles()) {
      if ((p.position - view.cameraPosition).sqrMagnitude() > farSq) continue;
      const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      // Runs linearly from full size at birth to size times endSizeMultiplier at the end, then
      // halves for the corner offsets: size 2, multiplier 0.5 and half the life gone give 2 * 0.75
      // * 0.5 = 0.75.
      const float half = p.size * (1.0f + (settings.endSizeMultiplier - 1.0f) * life) * 0.5f;
      Color c = p.color * tint;
      // Fades linearly to nothing: a quarter of the way through its life a particle keeps 75 % of
      // its alpha.
      if (settings.fadeOut) c.a *= 1.0f - life;
      const Vector3 r = right * half, u = up * half;
      const Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                  p.position + r - u};
      AddQuad(view, texture, blend, corners, c);
    }
  }
}

}  // namespace engine
