/*
 * Builds a test scene in one pass, and the order carries the wiring. The world comes first because
 * it makes the paint material that the colour picker later edits; the click counter comes next
 * because the widget panel fills in its label and points a button at it. Widget listeners hold
 * handles, tested when an event arrives, while the paint material is shared by pointer between the
 * ramp mesh and the picker. Panel contents are placed by offsets from the top-left corner, y
 * downwards, which one helper turns into the y-up offsets of the UI.
 */
#include "scenes/test/Gallery.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/ParticlePresets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
using engine::Vector3;
namespace palette = engine::UiPalette;

/// Counts clicks of the gallery's button, shows the count and plays the click.
class GalleryCounter : public engine::Component {
 public:
  // Filled in by BuildWidgetPanel, so it is empty until that panel exists; Increment tests it.
  Handle<engine::Text> label;
  // Set by BuildGallery before the panels are built; without it a click still counts, only
  // silently.
  Handle<engine::AudioSource> sound;

  // The count rises before the text and log use it, so the first click shows "Clicks: 1". An empty
  // handle skips its own step and leaves the count correct.
  void Increment() {
    ++count_;
    if (label) label->SetText("Clicks: " + std::to_string(count_));
    if (sound) sound->PlayOneShot(engine::ClipLibrary::Get("click"));
    engine::Debug::Log("Gallery: click " + std::to_string(count_));
  }

 private:
  // Must agree with the literal "Clicks: 0" that CounterText starts with.
  int count_ = 0;
};

/// Turns its object at a steady rate, so a moving frame shows the renderer is live.
class Spinner : public engine::Component {
 public:
  // Degrees per second about x, y and z. The default 45 about y makes a full turn in 8 seconds;
  // the ring sets 60, a turn in 6.
  Vector3 degreesPerSecond{0.0f, 45.0f, 0.0f};
  // Scaling by the frame time keeps the speed the same at any frame rate: at 45 degrees per second
  // a 0.02 s frame turns 0.9 degrees.
  void Update() override { transform().Rotate(degreesPerSecond * engine::Time::deltaTime()); }
};

// Anchored at the parent's top-left corner, `x` right and `y` down from it.
RectTransform& TopLeft(RectTransform& rect, float x, float y, Vector2 size) {
  // Anchor {0, 1} is the top-left corner because y grows upwards here, so the downward `y` is
  // negated: x 20, y 72 becomes the offset {20, -72}.
  UiFactory::Place(rect, {0.0f, 1.0f}, {x, -y}, size);
  return rect;
}
// The same placement for a widget component. It returns the widget with its own type, so a call
// can go on to its setters, as RadialTrack does with SetCornerRadius. The widget's object must
// have a RectTransform, since the result is dereferenced untested.
template <typename Widget>
Widget& TopLeft(Widget& widget, float x, float y, Vector2 size) {
  // Overload resolution prefers the plain function for a RectTransform argument, so this call does
  // not recurse into the template.
  TopLeft(*widget.template GetComponent<RectTransform>(), x, y, size);
  return widget;
}

// Left-aligned text in a box placed from the parent's top left; returned so that callers can chain
// a style or keep the address.
engine::Text& Label(Transform& parent, const std::string& name, const std::string& text, int size,
                    float x, float y, Vector2 box, const Color& color = palette::kText) {
  engine::Text& label =
      UiFactory::CreateText(parent, name, text, size, engine::TextAnchor::MiddleLeft, color);
  // Text must not catch the pointer, or a label over a list row would stop drags meant for the
  // scroll view.
  label.SetRaycastTarget(false);
  return TopLeft(label, x, y, box);
}

// Fills the left-hand panel and connects its controls. `counter` gets its label here, so the
// caller must have created it already.
void BuildWidgetPanel(Transform& canvas, GalleryCounter& counter) {
  engine::Image& panel = UiFactory::CreateImage(canvas, "WidgetPanel", {}, palette::kPanel);
  panel.SetCornerRadius(palette::kCornerRadius);
  TopLeft(panel, 20.0f, 20.0f, {400.0f, 680.0f});
  Transform& p = panel.transform();

  Label(p, "TitleText", "Widget gallery", 32, 20.0f, 14.0f, {360.0f, 44.0f}).SetBold(true);

  TopLeft(UiFactory::CreateImage(p, "FillTrack", {}, palette::kPanelLight), 20.0f, 72.0f,
          {360.0f, 26.0f});
  // Same place and size as FillTrack, so the track shows where the bar is not filled.
  engine::Image& bar = UiFactory::CreateImage(p, "HorizontalFill", {}, palette::kPositive);
  bar.SetType(engine::Image::Type::Filled);
  bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
  // 65% of the 360-wide bar is 234 units. InfoText quotes this and the dial's 70% as plain text,
  // so change them together.
  bar.SetFillAmount(0.65f);
  TopLeft(bar, 20.0f, 72.0f, {360.0f, 26.0f});

  // A radius of 55 is half the 110 side, which rounds the square into a circle; the dial over it
  // uses the same numbers.
  TopLeft(UiFactory::CreateImage(p, "RadialTrack", {}, palette::kPanelLight), 20.0f, 112.0f,
          {110.0f, 110.0f})
      .SetCornerRadius(55.0f);
  engine::Image& dial = UiFactory::CreateImage(p, "RadialFill", {}, palette::kAccent);
  dial.SetType(engine::Image::Type::Filled);
  dial.SetFillMethod(engine::Image::FillMethod::Radial360);
  // 0.7 of a full turn is a 252 degree sweep.
  dial.SetFillAmount(0.7f);
  dial.SetCornerRadius(55.0f);
  TopLeft(dial, 20.0f, 112.0f, {110.0f, 110.0f});

  auto checker = engine::TextureFactory::Checker(64, 4, palette::kNegative, palette::kText);
  engine::Image& picture = UiFactory::CreateImage(p, "SpriteImage", {});
  // The 64 by 64 sprite rectangle goes with the 64 given to Checker; resize both together.
  picture.SetSprite(engine::Sprite::Create(checker, {0.0f, 0.0f, 64.0f, 64.0f}, {0.5f, 0.5f}));
  TopLeft(picture, 150.0f, 112.0f, {110.0f, 110.0f});
  Label(p, "InfoText", "Fills 65% / 70%", 20, 270.0f, 112.0f, {120.0f, 110.0f}, palette::kTextMuted)
      .SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

  engine::Button& button = UiFactory::CreateButton(p, "CounterButton", "Click me");
  TopLeft(button, 20.0f, 242.0f, {240.0f, 70.0f});
  counter.label = &Label(p, "CounterText", "Clicks: 0", 26, 276.0f, 242.0f, {120.0f, 70.0f});
  // The listener outlives this function, so it keeps a handle by value and tests it at each click
  // instead of holding the reference.
  Handle<GalleryCounter> target(&counter);
  button.onClick.AddListener([target] {
    if (target) target->Increment();
  });

  engine::Button& disabled =
      UiFactory::CreateButton(p, "DisabledButton", "Disabled", {}, palette::kNegative);
  // No listener is added either: this button is here for its disabled look.
  disabled.SetInteractable(false);
  TopLeft(disabled, 20.0f, 326.0f, {240.0f, 70.0f});

  engine::Slider& slider = UiFactory::CreateSlider(p, "VolumeSlider");
  TopLeft(slider, 20.0f, 418.0f, {260.0f, 44.0f});
  engine::Text& sliderText = Label(p, "SliderText", "50%", 24, 296.0f, 418.0f, {90.0f, 44.0f});
  Handle<engine::Text> sliderLabel(&sliderText);
  // Turns a fraction into a whole percentage. Rounding matters: 0.456 gives 45.6 and shows "46%",
  // where the cast alone would show "45%".
  slider.onValueChanged.AddListener([sliderLabel](float value) {
    if (sliderLabel) {
      sliderLabel->SetText(std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%");
    }
  });
  // The label was created as "50%", so text and slider agree whether or not this call notifies the
  // listener. A new starting value needs the literal changed too.
  slider.SetValue(0.5f);

  engine::Toggle& toggle = UiFactory::CreateToggle(p, "SoundToggle", "Sound");
  TopLeft(toggle, 20.0f, 484.0f, {220.0f, 56.0f});
  engine::Text& toggleText = Label(p, "ToggleText", "on", 24, 296.0f, 484.0f, {90.0f, 56.0f});
  Handle<engine::Text> toggleLabel(&toggleText);
  toggle.onValueChanged.AddListener([toggleLabel](bool on) {
    if (toggleLabel) toggleLabel->SetText(on ? "on" : "off");
  });
  // Matches the "on" that ToggleText was created with.
  toggle.SetIsOn(true);

  Label(p, "HintText", "Drag the slider, pick a colour, scroll the list.", 20, 20.0f, 566.0f,
        {360.0f, 90.0f}, palette::kTextMuted);
}

// Fills the right-hand panel. The listener keeps its own shared pointer to `paint`, so the
// material lives as long as the listener does; `paint` must not be null, as it is used untested.
void BuildPickerPanel(Transform& canvas, const std::shared_ptr<engine::Material>& paint) {
  engine::Image& panel = UiFactory::CreateImage(canvas, "PickerPanel", {}, palette::kPanel);
  panel.SetCornerRadius(palette::kCornerRadius);
  // Anchored to the top-right corner, so the offsets are negative to move inwards; TopLeft would
  // tie the panel to the left edge instead.
  UiFactory::Place(*panel.GetComponent<RectTransform>(), {1.0f, 1.0f}, {-20.0f, -20.0f},
                   {360.0f, 680.0f});
  Transform& p = panel.transform();

  Label(p, "PickerTitle", "Colour", 28, 20.0f, 14.0f, {320.0f, 40.0f}).SetBold(true);
  engine::ColorPicker& picker = UiFactory::CreateColorPicker(p, "ColorPicker");
  TopLeft(picker, 20.0f, 62.0f, {320.0f, 220.0f});
  engine::Image& swatch = UiFactory::CreateImage(p, "ColorSwatch", {}, palette::kAccent);
  TopLeft(swatch, 20.0f, 298.0f, {320.0f, 60.0f});
  Handle<engine::Image> swatchHandle(&swatch);
  picker.onValueChanged.AddListener([swatchHandle, paint](Color colour) {
    if (swatchHandle) swatchHandle->SetColor(colour);
    paint->SetColor(colour);  // shared: every mesh with this material follows
  });
  // No notification is needed: the swatch and the paint material were both created with kAccent,
  // so the three already agree.
  picker.SetCurrentColorWithoutNotify(palette::kAccent);

  // The view is 290 high and its content 640, which leaves 350 units to scroll. The widths are
  // equal, in keeping with vertical scrolling only.
  engine::ScrollRect& scroll =
      UiFactory::CreateScrollView(p, "ScrollView", {320.0f, 290.0f}, {320.0f, 640.0f});
  scroll.SetHorizontal(false);
  TopLeft(scroll, 20.0f, 374.0f, {320.0f, 290.0f});
  Transform& content = scroll.content()->transform();
  // Rows are 54 high in steps of 62, leaving gaps of 8. The tenth starts at 10 + 9 * 62 = 568 and
  // ends at 622, inside the 640 of content; more rows need taller content.
  for (int i = 0; i < 10; ++i) {
    const Color row = i % 2 == 0 ? palette::kPanelLight : palette::kPrimary;
    engine::Image& item = UiFactory::CreateImage(content, "Item" + std::to_string(i + 1), {}, row);
    TopLeft(item, 10.0f, 10.0f + static_cast<float>(i) * 62.0f, {300.0f, 54.0f});
    item.SetRaycastTarget(false);  // drags reach the scroll view beneath
    Label(item.transform(), "ItemText", "Item " + std::to_string(i + 1), 24, 16.0f, 0.0f,
          {260.0f, 54.0f});
  }
}

// Puts a mesh and material on a new object and returns it, so callers can add a component or a
// rotation. Both are shared pointers, so a material can also be held and changed elsewhere, as
// `paint` is.
GameObject& MeshObject(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material, const Vector3& position) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetPosition(position);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return object;
}

// Creates camera, sun, meshes and particles, and returns only the ramp's material, the one the
// picker needs afterwards.
std::shared_ptr<engine::Material> BuildWorld() {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0.0f, 3.2f, -8.5f});
  // Aimed after the move, because the direction depends on where the camera stands.
  camera.transform().LookAt(Vector3{0.0f, 0.9f, 1.0f});
  camera.AddComponent<engine::Camera>().SetFieldOfView(50.0f);

  GameObject& sun = GameObject::Create("Sun");
  // A directional light is defined by its rotation, so no position is set.
  sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
  engine::Light& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.color = Color{1.0f, 0.96f, 0.88f, 1.0f};

  auto ground = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "Checker");
  ground->SetMainTexture(engine::TextureFactory::Checker(256, 8, Color{0.92f, 0.93f, 0.95f, 1.0f},
                                                         Color{0.55f, 0.60f, 0.68f, 1.0f}));
  MeshObject("CheckerPlane", engine::MeshFactory::Plane(24.0f, 24.0f, 4), ground,
             {0.0f, 0.0f, 2.0f});

  using engine::MeshFactory::Box;
  // Starts at kAccent to match the picker's first colour.
  auto paint = engine::Material::Create(engine::ShaderKind::Lit, palette::kAccent, "Paint");
  auto red = engine::Material::Create(engine::ShaderKind::Lit, palette::kNegative, "Red");
  auto blue = engine::Material::Create(engine::ShaderKind::Lit, palette::kPrimary, "Blue");
  auto green = engine::Material::Create(engine::ShaderKind::Lit, palette::kPositive, "Green");
  auto gold =
      engine::Material::Create(engine::ShaderKind::Lit, Color{1.0f, 0.78f, 0.2f, 1.0f}, "Gold");
  gold->SetColor("_EmissionColor", Color{0.25f, 0.18f, 0.02f, 1.0f});

  // Each y in this row is half the shape's height, so the shapes rest on the plane at y = 0: the
  // 0.9 box sits at 0.45, the 1.1 cylinder at 0.55.
  MeshObject("Box", Box({0.9f, 0.9f, 0.9f}), red, {-1.7f, 0.45f, 0.0f}).AddComponent<Spinner>();
  MeshObject("Ramp", engine::MeshFactory::Wedge({1.0f, 0.8f, 1.6f}), paint, {-0.45f, 0.4f, 0.2f})
      .transform()
      .SetEulerAngles({0.0f, -40.0f, 0.0f});
  MeshObject("Cylinder", engine::MeshFactory::Cylinder(0.45f, 1.1f, 16), blue,
             {0.75f, 0.55f, 0.0f});
  MeshObject("Sphere", engine::MeshFactory::Sphere(0.5f, 16, 10), green, {1.85f, 0.5f, 0.2f});
  GameObject& ring =
      MeshObject("Ring", engine::MeshFactory::Torus(0.9f, 0.16f, 24, 8), gold, {0.0f, 1.9f, 2.2f});
  ring.AddComponent<Spinner>().degreesPerSecond = {0.0f, 60.0f, 0.0f};
  ring.GetComponent<engine::MeshRenderer>()->glow = 0.9f;

  GameObject& sparks = GameObject::Create("Sparks");
  // Straight below the ring, sharing its x and z and one unit lower.
  sparks.transform().SetPosition({0.0f, 0.9f, 2.2f});
  AddParticles(sparks, particle_presets::kEmbers).Play();
  return paint;
}

// Order matters: the world supplies `paint` for the picker panel, and the counter must exist
// before the widget panel stores a label in it.
void BuildGallery() {
  const std::shared_ptr<engine::Material> paint = BuildWorld();

  engine::World::Current().Get<engine::AudioSystem>();  // never first made inside a click
  GameObject& root = GameObject::Create("Gallery");
  engine::AudioSource& sound = root.AddComponent<engine::AudioSource>();
  // The source is there for the counter's one-shot clicks, so it must not start by itself.
  sound.SetPlayOnAwake(false);
  GalleryCounter& counter = root.AddComponent<GalleryCounter>();
  counter.sound = &sound;

  GameObject& canvas = UiFactory::CreateCanvas("GalleryCanvas");
  BuildWidgetPanel(canvas.transform(), counter);
  BuildPickerPanel(canvas.transform(), paint);
}

}  // namespace

// Passes the builder without calling it. The other test scenes also use index -1, so the name is
// what tells them apart.
void RegisterGalleryScene() {
  engine::SceneManager::Register({-1, {"gallery"}, BuildGallery});
}

}  // namespace game
