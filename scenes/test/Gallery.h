#pragma once

namespace game {

/// Registers the widget gallery, a test scene named "gallery" (build index -1) that shows every
/// widget, a few meshes on a checker plane under a camera and a sun, and a particle effect, so a
/// person and a test can see that everything draws. Objects scripts use: "CounterButton" (plays
/// the click and counts), "CounterText" ("Clicks: N"), "DisabledButton", "VolumeSlider",
/// "SliderText", "SoundToggle", "ToggleText", "ColorPicker", "ColorSwatch", "ScrollView",
/// "HorizontalFill", "RadialFill", "Sparks".
void RegisterGalleryScene();

}  // namespace game
