#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

/// A fresh world with one screen canvas at the reference resolution.
class UiTest : public ::testing::Test {
 protected:
  UiTest() : canvasObject(UiFactory::CreateCanvas("Canvas")) { w.Frames(1); }

  Transform& canvas() { return canvasObject.transform(); }

  /// A rectangle of `size` whose centre is at `centre` in screen pixels of the reference
  /// resolution (anchored bottom-left).
  static RectTransform& PlaceAt(RectTransform& rect, Vector2 centre, Vector2 size) {
    UiFactory::Place(rect, Vector2::zero(), centre - size * 0.5f, size);
    return rect;
  }

  /// Clicks the object through injected pointer events and runs the frames that deliver them.
  void ClickAndStep(GameObject& object) {
    ASSERT_TRUE(UiTestDriver::Click(object));
    w.Frames(2);
  }
  void ClickAtAndStep(Vector2 screen) {
    UiTestDriver::PressAt(screen);
    w.Frames(2);
  }

  /// Vertices the UI adds to an overlay list for the current scene.
  int OverlayVertices() {
    DrawList2D list;
    World::Current().Get<UiRenderer>().DrawInto(list);
    return static_cast<int>(list.vertices().size());
  }

  TestWorld w;
  GameObject& canvasObject;
};

}  // namespace engine::test
