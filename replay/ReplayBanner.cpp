/*
 * Builds the small overlay of a replay, a badge and a skip button on a canvas of their own. It
 * keeps no state; the button reaches the replay through a scene lookup when it is clicked.
 */
#include "replay/ReplayBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "replay/RunPlayback.h"

namespace game {

void BuildReplayBanner() {
  using engine::UiFactory;
  namespace palette = engine::UiPalette;
  engine::GameObject& canvas = UiFactory::CreateCanvas("ReplayCanvas", 5);
  engine::Image& badge = UiFactory::CreateImage(canvas.transform(), "ReplayBadge", {220.0f, 60.0f},
                                                palette::kNegative);
  badge.SetCornerRadius(palette::kCornerRadius);
  UiFactory::Place(*badge.gameObject().GetComponent<engine::RectTransform>(), {0.5f, 1.0f},
                   {-90.0f, -70.0f}, {220.0f, 60.0f});
  engine::Text& label =
      UiFactory::CreateText(badge.transform(), "ReplayText", "REPLAY", palette::kLabelSize);
  label.gameObject().GetComponent<engine::RectTransform>()->StretchToParent();
  engine::Button& skip = UiFactory::CreateButton(canvas.transform(), "ReplaySkipButton", "SKIP",
                                                 {150.0f, 60.0f}, palette::kPanel);
  // The x offsets lie 200 apart and the half widths add up to 110 + 75 = 185, which leaves a gap
  // of 15 between badge and button.
  UiFactory::Place(*skip.gameObject().GetComponent<engine::RectTransform>(), {0.5f, 1.0f},
                   {110.0f, -70.0f}, {150.0f, 60.0f});
  // Looking the playback up on each click avoids holding a pointer to it; with none in the scene,
  // the click does nothing.
  skip.onClick.AddListener([] {
    if (auto* playback = engine::GameObject::FindObjectOfType<RunPlayback>()) playback->Finish();
  });
}

}  // namespace game
