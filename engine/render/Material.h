#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a material is drawn.
enum class ShaderKind {
  Lit,                     // flat-shaded by the sun, sky ambient and point lights; fogged
  Unlit,                   // colour × texture, fogged
  Transparent,             // lit, alpha blended (windows, glass)
  VertexColorTransparent,  // unlit vertex colour × colour, alpha blended, both sides (skid marks)
  Emissive,  // unlit and bright: colour × texture + emission; fog only far away (gates)
  Additive,  // added on top of what is behind it (glows)
  Skybox,    // gradient sky: "_TopColor", "_HorizonColor", "_BottomColor"
};

/// Colours, textures and numbers by slot name, and the shader kind that reads them. Materials are
/// shared through std::shared_ptr: editing one changes every renderer that shows it.
///
/// Slots every kind declares: "_Color" (white), "_MainTex" (none), "_1Decal" (none, drawn over
/// the colour by its alpha), "_EmissionColor" (black). Skyboxes add their three colours. Setting
/// any other name creates the slot.
class Material {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");

  static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit,
                                          Color color = Color::white(),
                                          std::string name = "Material");
  static std::shared_ptr<Material> CreateSkybox(Color top, Color horizon, Color bottom,
                                                std::string name = "Skybox");
  /// An independent copy named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind shader);
  /// Alpha blended or additive: drawn after opaque things, back to front.
  bool isTransparent() const;

  bool HasProperty(std::string_view name) const;
  /// Unknown names log once and give clear (0, 0, 0, 0).
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  /// Unknown names log once and give nullptr.
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);

  // Shorthands for the "_Color" and "_MainTex" slots.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& color) { SetColor("_Color", color); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture("_MainTex", std::move(texture));
  }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

  /// Draw both sides of every face (default only for the vertex-colour kind).
  bool doubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool both) { doubleSided_ = both; }

  /// Fast access for the renderer: the texture in a slot without logging.
  const Texture* FindTexture(std::string_view name) const;

 private:
  struct ColorSlot {
    std::string name;
    Color value;
  };
  struct TextureSlot {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vector2 offset = Vector2::zero();
    Vector2 scale = Vector2::one();
  };
  struct FloatSlot {
    std::string name;
    float value = 0.0f;
  };

  void DeclareSlots();
  ColorSlot* FindColor(std::string_view name);
  const ColorSlot* FindColor(std::string_view name) const;
  TextureSlot* FindTextureSlot(std::string_view name);
  const TextureSlot* FindTextureSlot(std::string_view name) const;
  void WarnMissing(std::string_view kind, std::string_view name) const;

  std::string name_;
  ShaderKind shader_;
  bool doubleSided_ = false;
  std::vector<ColorSlot> colors_;
  std::vector<TextureSlot> textures_;
  std::vector<FloatSlot> floats_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
