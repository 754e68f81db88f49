/*
 * Builds one set of materials and meshes for the track items and assembles scene objects from it.
 * The first call to Get runs MakeLooks and keeps the result; AddItemPiece then puts a mesh and
 * material on a new child and asks GlowOf for its halo. GlowOf compares material addresses with
 * that set, so a halo goes to pieces that use the shared material itself, not to a separate
 * material of the same colour.
 */
#include "levelplay/TrackItemLooks.h"

#include "common/ParticlePresets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::Material;
using engine::ShaderKind;

std::shared_ptr<Material> Make(ShaderKind kind, const Color& color, const char* name) {
  return Material::Create(kind, color, name);
}

/// An emissive material that still reads as its colour in fog.
std::shared_ptr<Material> Glowing(const Color& color, const char* name) {
  auto material = Make(ShaderKind::Emissive, color, name);
  // Emission follows the base colour at six tenths: the gate's 0.2, 1.0, 0.55 emits 0.12, 0.6,
  // 0.33.
  material->SetColor("_EmissionColor", color * 0.6f);
  return material;
}

// Additive drawing adds this colour to what is behind it, so dark values give a faint haze and
// brighter ones a stronger glow. Drawing both sides keeps the shell visible from within as well.
std::shared_ptr<Material> Glow(const Color& color, const char* name) {
  auto material = Make(ShaderKind::Additive, color, name);
  material->SetDoubleSided(true);
  return material;
}

TrackItemLooks MakeLooks() {
  TrackItemLooks looks;
  const Color gold{1.0f, 0.7f, 0.12f, 1.0f};
  looks.gold = Make(ShaderKind::Lit, gold, "Ring Gold");
  // Set by hand instead of through Glowing, because gold is a lit material with a weaker emission:
  // 0.35 in red, where Glowing would give 0.6.
  looks.gold->SetColor("_EmissionColor", {0.35f, 0.22f, 0.0f, 1.0f});
  looks.goldGlow = Glow({0.32f, 0.2f, 0.02f, 1.0f}, "Ring Glow");
  looks.coinStack = Make(ShaderKind::Lit, {1.0f, 0.85f, 0.3f, 1.0f}, "Coin Stack");
  looks.gate = Glowing({0.2f, 1.0f, 0.55f, 1.0f}, "Checkpoint Gate");
  looks.gateGlow = Glow({0.02f, 0.2f, 0.1f, 1.0f}, "Checkpoint Glow");
  looks.savePoint = Glowing({0.35f, 0.55f, 1.0f, 1.0f}, "Save Point");
  looks.savePointGlow = Glow({0.04f, 0.07f, 0.24f, 1.0f}, "Save Point Glow");
  // Zones carry bands across the road so they read as ground markings, not walls.
  const auto bands =
      engine::TextureFactory::Stripes(64, 6, Color::white(), {0.55f, 0.55f, 0.55f, 1.0f}, false);
  looks.stuntZone = Glowing({1.0f, 0.25f, 0.75f, 1.0f}, "Stunt Zone");
  // Both zone materials take the same bands, so a change to the stripes above shows on stunt and
  // slow zones alike.
  looks.stuntZone->SetMainTexture(bands);
  looks.slowZone = Glowing({0.62f, 0.35f, 1.0f, 1.0f}, "Slow Zone");
  looks.slowZone->SetMainTexture(bands);
  looks.nitro = Glowing({0.2f, 0.65f, 1.0f, 1.0f}, "Nitro");
  looks.nitroGlow = Glow({0.03f, 0.12f, 0.26f, 1.0f}, "Nitro Glow");
  looks.nosPad = Glowing({0.1f, 0.9f, 1.0f, 1.0f}, "Nos Pad");
  looks.hurdle = Make(ShaderKind::Lit, Color::white(), "Hurdle");
  looks.hurdle->SetMainTexture(engine::TextureFactory::Stripes(64, 8, {0.95f, 0.15f, 0.12f, 1.0f},
                                                               {0.98f, 0.98f, 0.98f, 1.0f}));
  looks.post = Make(ShaderKind::Lit, {0.22f, 0.24f, 0.3f, 1.0f}, "Item Post");
  looks.finishBanner = Make(ShaderKind::Lit, Color::white(), "Finish Banner");
  looks.finishBanner->SetMainTexture(engine::TextureFactory::Checker(
      128, 8, {0.08f, 0.08f, 0.1f, 1.0f}, {0.98f, 0.98f, 0.98f, 1.0f}));
  looks.endPoint = Glowing({1.0f, 0.45f, 0.1f, 1.0f}, "End Point");
  looks.endPointGlow = Glow({0.5f, 0.2f, 0.04f, 1.0f}, "End Point Glow");
  looks.ball = Make(ShaderKind::Lit, {0.95f, 0.3f, 0.2f, 1.0f}, "Ball");
  looks.helicopter = Make(ShaderKind::Lit, {0.95f, 0.8f, 0.1f, 1.0f}, "Helicopter");
  looks.rotor = Make(ShaderKind::Lit, {0.15f, 0.15f, 0.18f, 1.0f}, "Rotor");
  looks.dancer = Make(ShaderKind::Lit, {0.6f, 0.3f, 0.95f, 1.0f}, "Dancer");
  looks.skin = Make(ShaderKind::Lit, {0.95f, 0.75f, 0.6f, 1.0f}, "Dancer Skin");
  // The first number of each torus has to agree with the radius in CoinRing, which uses 2.4 and
  // 4.0 to set the ring's height and its trigger's size. The glow versions repeat that number and
  // raise only the second, 0.22 to 0.5 and 0.35 to 0.75, so the haze wraps the ring evenly.
  looks.ring = engine::MeshFactory::Torus(2.4f, 0.22f, 24, 8);
  looks.bigRing = engine::MeshFactory::Torus(4.0f, 0.35f, 28, 8);
  looks.ringGlow = engine::MeshFactory::Torus(2.4f, 0.5f, 24, 6);
  looks.bigRingGlow = engine::MeshFactory::Torus(4.0f, 0.75f, 28, 6);
  return looks;
}

/// How far the halo round a piece of this material reaches, as a multiple of its size (0: none):
/// the things a player steers for glow, so they read against any sky and through fog.
float GlowOf(const Material* material) {
  // This goes through Get, so MakeLooks must call neither GlowOf nor AddItemPiece: re-entering the
  // initialiser of a local static is undefined behaviour.
  const TrackItemLooks& looks = TrackItemLooks::Get();
  if (material == looks.gold.get()) return 0.6f;
  if (material == looks.gate.get() || material == looks.savePoint.get()) return 0.7f;
  if (material == looks.endPoint.get() || material == looks.nitro.get()) return 0.8f;
  // The additive glow materials end up here as well, so a haze piece gets no halo of its own on
  // top.
  return 0.0f;
}

}  // namespace

const TrackItemLooks& TrackItemLooks::Get() {
  // Built on first use and kept until the program exits, which keeps the addresses that GlowOf
  // compares valid. The const covers the pointers, not the materials behind them.
  static const TrackItemLooks looks = MakeLooks();
  return looks;
}

engine::GameObject& AddItemPiece(engine::GameObject& parent, const char* name,
                                 std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material,
                                 const engine::Vector3& localPosition,
                                 const engine::Vector3& localEuler) {
  engine::GameObject& piece = engine::GameObject::Create(name);
  piece.transform().SetParent(&parent.transform(), false);
  piece.transform().SetLocalPosition(localPosition);
  piece.transform().SetLocalEulerAngles(localEuler);
  piece.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  auto& renderer = piece.AddComponent<engine::MeshRenderer>();
  // Has to come before the move below, which can leave the pointer empty; GlowOf would then match
  // nothing and the halo would be lost.
  renderer.glow = GlowOf(material.get());
  renderer.SetSharedMaterial(std::move(material));
  return piece;
}

engine::GameObject& AddCelebration(engine::GameObject& parent,
                                   const engine::Vector3& localPosition) {
  engine::GameObject& celebration = engine::GameObject::Create("Celebration");
  celebration.transform().SetParent(&parent.transform(), false);
  celebration.transform().SetLocalPosition(localPosition);
  AddParticleChild(celebration, "Confetti Red", particle_presets::kConfettiRed);
  AddParticleChild(celebration, "Confetti Yellow", particle_presets::kConfettiYellow);
  AddParticleChild(celebration, "Confetti Blue", particle_presets::kConfettiBlue);
  auto& flash = AddParticleChild(celebration, "Burst", particle_presets::kFinishFlash);
  // Made anew for each celebration, so it is not part of the shared looks and recolouring it
  // touches this burst alone. Its values run up to 1.0, where the shared glows stay at 0.5 or
  // below.
  flash.material = Glow({1.0f, 0.9f, 0.6f, 1.0f}, "Burst Glow");
  // Hidden only after its children are in place; the caller gets it inactive and activates it when
  // it is due.
  celebration.SetActive(false);
  return celebration;
}

}  // namespace game
