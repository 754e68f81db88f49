/*
 * Stores a material's colours, textures and floats as small lists of named slots and looks them up
 * by linear search. DeclareSlots fills in the slots a shader kind expects, both at construction
 * and when the kind changes. Setters overwrite a slot or append a new one, while getters fall back
 * to a neutral value and warn through WarnMissing.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

Material::Material(ShaderKind shader, std::string name) : name_(std::move(name)), shader_(shader) {
  DeclareSlots();
  doubleSided_ = shader == ShaderKind::VertexColorTransparent;
}

std::shared_ptr<Material> Material::Create(ShaderKind shader, Color color, std::string name) {
  auto material = std::make_shared<Material>(shader, std::move(name));
  material->SetColor(color);
  return material;
}

std::shared_ptr<Material> Material::CreateSkybox(Color top, Color horizon, Color bottom,
                                                 std::string name) {
  auto material = std::make_shared<Material>(ShaderKind::Skybox, std::move(name));
  material->SetColor("_TopColor", top);
  material->SetColor("_HorizonColor", horizon);
  material->SetColor("_BottomColor", bottom);
  return material;
}

// The slot lists are copied, so edits to the copy leave this material alone, but the textures
// themselves stay shared through their pointers. The warning list is emptied so that the copy
// reports missing names under its own name.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  copy->warned_.clear();
  return copy;
}

// Adds only what is missing, so values already set survive a change of shader kind.
void Material::DeclareSlots() {
  if (!FindColor("_Color")) colors_.push_back({"_Color", Color::white()});
  if (!FindColor("_EmissionColor")) colors_.push_back({"_EmissionColor", Color::black()});
  if (!FindTextureSlot("_MainTex")) textures_.push_back({"_MainTex", nullptr});
  if (!FindTextureSlot("_1Decal")) textures_.push_back({"_1Decal", nullptr});
  if (shader_ == ShaderKind::Skybox) {
    if (!FindColor("_TopColor")) colors_.push_back({"_TopColor", {0.25f, 0.50f, 0.90f, 1.0f}});
    if (!FindColor("_HorizonColor")) {
      colors_.push_back({"_HorizonColor", {0.78f, 0.88f, 0.97f, 1.0f}});
    }
    if (!FindColor("_BottomColor")) {
      colors_.push_back({"_BottomColor", {0.52f, 0.60f, 0.68f, 1.0f}});
    }
  }
}

// Slots of the former kind stay in place with their values, and doubleSided_ is not touched: only
// the constructor derives it from the kind.
void Material::SetShader(ShaderKind shader) {
  shader_ = shader;
  DeclareSlots();
}

bool Material::isTransparent() const {
  return shader_ == ShaderKind::Transparent || shader_ == ShaderKind::VertexColorTransparent ||
         shader_ == ShaderKind::Additive;
}

namespace {

// Serves const and mutable lists alike, since the pointer's constness follows that of the list.
// The pointer aims into the vector, so it must not be kept across a push_back, which may move the
// slots.
template <typename Slots>
auto* FindByName(Slots& slots, std::string_view name) {
  auto it = std::find_if(slots.begin(), slots.end(),
                         [name](const auto& slot) { return slot.name == name; });
  return it == slots.end() ? nullptr : &*it;
}

}  // namespace

Material::ColorSlot* Material::FindColor(std::string_view name) {
  return FindByName(colors_, name);
}
const Material::ColorSlot* Material::FindColor(std::string_view name) const {
  return FindByName(colors_, name);
}
Material::TextureSlot* Material::FindTextureSlot(std::string_view name) {
  return FindByName(textures_, name);
}
const Material::TextureSlot* Material::FindTextureSlot(std::string_view name) const {
  return FindByName(textures_, name);
}

void Material::WarnMissing(std::string_view kind, std::string_view name) const {
  // The kind is part of the key, so one name missing both as a colour and as a texture warns once
  // for each: "color:_Foo" and "texture:_Foo". The list is mutable because the const getters write
  // to it.
  const std::string key = std::string(kind) + ":" + std::string(name);
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Debug::LogWarning("Material '" + name_ + "' doesn't have a " + std::string(kind) + " property '" +
                    std::string(name) + "'");
}

bool Material::HasProperty(std::string_view name) const {
  return FindColor(name) || FindTextureSlot(name) || FindByName(floats_, name);
}

Color Material::GetColor(std::string_view name) const {
  if (const ColorSlot* slot = FindColor(name)) return slot->value;
  WarnMissing("color", name);
  return Color::clear();
}

// An unknown name creates a slot without a warning, so a misspelt name shows up only when the
// intended one is read.
void Material::SetColor(std::string_view name, const Color& color) {
  if (ColorSlot* slot = FindColor(name)) {
    slot->value = color;
  } else {
    colors_.push_back({std::string(name), color});
  }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  if (const TextureSlot* slot = FindTextureSlot(name)) return slot->texture;
  WarnMissing("texture", name);
  return nullptr;
}

// Gives nullptr both for an unknown name and for a slot without a texture; HasProperty tells the
// two apart. The pointer is borrowed and lasts only while something still owns the texture.
const Texture* Material::FindTexture(std::string_view name) const {
  const TextureSlot* slot = FindTextureSlot(name);
  return slot ? slot->texture.get() : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  if (TextureSlot* slot = FindTextureSlot(name)) {
    // Only the texture is replaced; the slot's offset and scale carry over to the new one.
    slot->texture = std::move(texture);
  } else {
    textures_.push_back({std::string(name), std::move(texture)});
  }
}

float Material::GetFloat(std::string_view name) const {
  if (const FloatSlot* slot = FindByName(floats_, name)) return slot->value;
  WarnMissing("float", name);
  return 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  if (FloatSlot* slot = FindByName(floats_, name)) {
    slot->value = value;
  } else {
    floats_.push_back({std::string(name), value});
  }
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  if (const TextureSlot* slot = FindTextureSlot(name)) return slot->offset;
  WarnMissing("texture", name);
  return Vector2::zero();
}

// May be called before the texture is set: the new slot has no texture and a scale of one, and a
// later SetTexture fills it and keeps the offset. From then on HasProperty reports the name.
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  if (TextureSlot* slot = FindTextureSlot(name)) {
    slot->offset = offset;
  } else {
    textures_.push_back({std::string(name), nullptr, offset});
  }
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  if (const TextureSlot* slot = FindTextureSlot(name)) return slot->scale;
  WarnMissing("texture", name);
  // The fallback is one, not zero, so that a missing slot means unscaled coordinates.
  return Vector2::one();
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  if (TextureSlot* slot = FindTextureSlot(name)) {
    slot->scale = scale;
  } else {
    // The slot is initialised in member order, so the default offset has to be spelled out to
    // reach the scale.
    textures_.push_back({std::string(name), nullptr, Vector2::zero(), scale});
  }
}

}  // namespace engine
