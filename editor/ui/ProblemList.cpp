/*
 * Lists the level's problems as clickable rows in a strip along the bottom of the canvas. Create
 * builds the panel, heading and scroll view once. Refresh asks the document for its problems on
 * each call and sets the heading, but rebuilds the rows only when the list differs from the one
 * last shown. A click hands the row's problem back to the controller.
 */
#include "editor/ui/ProblemList.h"

#include <string>

#include "editor/ui/EditorWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

namespace palette = engine::UiPalette;

namespace {
constexpr float kLeft = 306.0f;   // past the outline
// Tied to the selection panel, which is 330 wide and sits 8 in from the edge: 346 leaves a gap of
// 8 between them.
constexpr float kRight = 346.0f;  // short of the selection panel
constexpr float kHeight = 160.0f;
constexpr float kLineHeight = 28.0f;
}  // namespace

ProblemList& ProblemList::Create(engine::Transform& canvas, EditorController& editor) {
  engine::Image& panel = editor::PanelAt(canvas, "Problems", {0.0f, 0.0f}, {}, {});
  engine::RectTransform& rect = engine::RectTransform::Require(panel.gameObject());
  // Anchored to both bottom corners, so the strip stretches with the canvas and the offsets act as
  // margins.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetOffsetMin({kLeft, 8.0f});
  rect.SetOffsetMax({-kRight, 8.0f + kHeight});
  ProblemList& list = panel.gameObject().AddComponent<ProblemList>();
  list.editor_ = editor;
  list.heading_ = editor::TextAt(panel.transform(), "ProblemsHeading", "", {0.0f, 1.0f},
                                 {12.0f, -4.0f}, {600.0f, 28.0f});
  list.heading_->SetBold(true);
  engine::ScrollRect& scroll =
      engine::UiFactory::CreateScrollView(panel.transform(), "ProblemLines", {}, {});
  engine::RectTransform& lines = engine::RectTransform::Require(scroll.gameObject());
  lines.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  lines.SetOffsetMin({8.0f, 6.0f});
  // The 34 at the top keeps the rows clear of the heading, which ends 4 + 28 = 32 down.
  lines.SetOffsetMax({-8.0f, -34.0f});
  scroll.SetHorizontal(false);
  list.content_ = scroll.content();
  return list;
}

void ProblemList::Refresh(EditorController& editor) {
  LevelDocument* document = editor.document();
  const std::vector<LevelProblem> problems =
      document ? document->Problems() : std::vector<LevelProblem>{};
  const std::size_t count = problems.size();
  heading_->SetText(!document    ? "No level open"
                    : count == 0 ? "No problems: the level loads and plays"
                    : count == 1 ? "1 problem"
                                 : std::to_string(count) + " problems");
  heading_->SetColor(count == 0 ? palette::kPositive : palette::kAccent);
  // An unchanged list keeps its rows. `shown_` starts empty, so a level without problems stops
  // here on the first call too.
  if (problems == shown_) return;
  shown_ = problems;
  for (const auto& line : lines_) {
    if (line) engine::Object::Destroy(&line->gameObject());
  }
  lines_.clear();
  if (!content_) return;
  // The viewport's width once laid out; before that, the width at the reference resolution.
  const float laidOut = content_->parentRect().width;
  // The fallback is 1280 - 306 - 346 - 16 = 612, the 16 being the scroll view's margins of 8 on
  // each side.
  const float width = laidOut > 0.0f ? laidOut : 1280.0f - kLeft - kRight - 16.0f;
  // The content's height is what makes the list scroll: 6 problems need 168, while the view is 160
  // - 34 - 6 = 120 high.
  content_->SetSizeDelta({width, static_cast<float>(count) * kLineHeight});
  const engine::Handle<EditorController> e(editor);
  for (std::size_t i = 0; i < count; ++i) {
    // The callback keeps its own copy, because `problems` is gone when Refresh returns and the
    // click comes later.
    const LevelProblem problem = problems[i];
    engine::Button& line = editor::ButtonAt(
        content_->transform(), "Problem " + std::to_string(i), "", {0.0f, 1.0f},
        {0.0f, -static_cast<float>(i) * kLineHeight}, {width, kLineHeight - 2.0f},
        [e, problem] {
          if (e) e->SelectProblem(problem);
        },
        palette::kPanelLight);
    if (auto* text = line.GetComponentInChildren<engine::Text>(true)) {
      text->SetText(problem.text);
      text->SetAlignment(engine::TextAnchor::MiddleLeft);
      text->SetBold(false);
      text->SetFontSize(16);
      engine::RectTransform::Require(text->gameObject()).SetOffsetMin({10.0f, 0.0f});
    }
    lines_.push_back(line);
  }
}

}  // namespace game
