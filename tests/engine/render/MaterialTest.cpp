/*
 * Checks how materials are shared, copied and sorted into passes, and how their named slots
 * behave. Renderers hold a reference to a material, so an edit shows in all that use it until one
 * of them asks for its own copy. Two tests run frames and look at the items the null backend
 * received; the others ask the renderers and materials directly.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/TextureFactory.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

TEST(MaterialTest, EditingASharedMaterialChangesEveryRendererUsingIt) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  auto paint = Material::Create(ShaderKind::Lit, Color::red(), "Body");
  MeshRenderer& left = test::MakeBox({-2, 0, 0}, paint, "Left");
  MeshRenderer& right = test::MakeBox({2, 0, 0}, paint, "Right");
  // Draws once with the old colour, so that the next frame would reveal any state kept from before
  // the edit.
  w.Frames(1);

  paint->SetColor(Color::blue());
  // The test keeps no reference to this texture; the material has to hold it for the next frame.
  paint->SetTexture("_1Decal", TextureFactory::Checker(8, 2, Color::white(), Color::clear()));
  w.Frames(1);
  const auto items = test::DrawnItems();
  ASSERT_EQ(items.size(), 2u);
  for (const DrawItem& item : items) {
    // Comparing pointers shows that drawing used the shared material itself and not a copy.
    EXPECT_EQ(item.material, paint.get());
    EXPECT_EQ(item.material->color(), Color::blue());
    EXPECT_NE(item.material->FindTexture("_1Decal"), nullptr);
  }
  EXPECT_EQ(left.sharedMaterial(), right.sharedMaterial());
}

TEST(MaterialTest, InstanceMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
  test::RecordingWorld w;
  auto shared = Material::Create(ShaderKind::Lit, Color::green(), "Pad");
  MeshRenderer& a = test::MakeBox({}, shared);
  MeshRenderer& b = test::MakeBox({}, shared);
  // Asking for the material copies the shared one and puts the copy in this renderer's slot. That
  // is why sharedMaterial() returns the copy further down, while b still has the original.
  auto own = a.material();
  EXPECT_EQ(own, a.material());  // copied on first use only
  EXPECT_EQ(own->name(), "Pad (Instance)");
  own->SetColor(Color::yellow());
  EXPECT_EQ(shared->color(), Color::green());
  EXPECT_EQ(b.sharedMaterial()->color(), Color::green());
  EXPECT_EQ(a.sharedMaterial(), own);

  // Putting another material on at run time (a used nitro pad).
  auto used = Material::Create(ShaderKind::Emissive, Color::white(), "Used");
  // Replaces only what b refers to; the material it had before isn't changed.
  b.SetSharedMaterial(used);
  EXPECT_EQ(b.sharedMaterial(), used);
}

TEST(MaterialTest, NamedSlotsReadBackAndUnknownNamesAreLoggedOnce) {
  test::RecordingWorld w;
  Material m(ShaderKind::Lit, "Sticker");
  for (const char* slot : {"_Color", "_MainTex", "_1Decal", "_EmissionColor"}) {
    EXPECT_TRUE(m.HasProperty(slot)) << slot;
  }
  EXPECT_FALSE(m.HasProperty("_Glossiness"));
  EXPECT_EQ(m.color(), Color::white());
  // Black adds no light, so a material doesn't glow until this is set.
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::black());
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);

  auto texture = TextureFactory::Stripes(16, 4, Color::white(), Color::black());
  m.SetTexture("_MainTex", texture);
  m.SetColor("_Color", Color{0.2f, 0.4f, 0.6f, 1.0f});
  m.SetMainTextureOffset({0.9f, -0.3f});
  EXPECT_EQ(m.mainTexture(), texture);
  EXPECT_EQ(m.color(), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vector2{0.9f, -0.3f}));
  EXPECT_EQ(m.mainTextureScale(), Vector2::one());

  // An absent colour reads as clear rather than failing. It is asked for twice to show that the
  // message appears once, as the exact count below requires.
  EXPECT_EQ(m.GetColor("_Tint"), Color::clear());
  EXPECT_EQ(m.GetColor("_Tint"), Color::clear());
  EXPECT_EQ(w.log().Count("Material 'Sticker' doesn't have a color property '_Tint'"), 1);
  m.SetColor("_Tint", Color::red());  // setting creates the slot
  EXPECT_TRUE(m.HasProperty("_Tint"));
  EXPECT_EQ(m.GetColor("_Tint"), Color::red());
}

TEST(MaterialTest, KindsSortIntoOpaqueAndTransparentPasses) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  test::MakeBox({0, 0, 0}, Material::Create(ShaderKind::Lit));
  // The camera is at z = -10, so this box is 15 away and the next one 12. Blending needs the
  // farther one drawn first.
  test::MakeBox({0, 0, 5}, Material::Create(ShaderKind::Transparent));
  test::MakeBox({0, 0, 2}, Material::Create(ShaderKind::VertexColorTransparent));
  test::MakeBox({0, 0, 9}, Material::Create(ShaderKind::Emissive));
  w.Frames(1);
  const RenderView& view = test::Null().lastViews().at(0);
  // Emissive counts as opaque, which gives two items in each list. The order among the opaque ones
  // isn't checked.
  ASSERT_EQ(view.opaque.size(), 2u);
  ASSERT_EQ(view.transparent.size(), 2u);
  // Back to front.
  EXPECT_EQ(view.transparent[0].material->shader(), ShaderKind::Transparent);
  EXPECT_EQ(view.transparent[1].material->shader(), ShaderKind::VertexColorTransparent);
  EXPECT_TRUE(view.transparent[1].material->doubleSided());
}

}  // namespace
}  // namespace engine
