#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

/// A fresh world whose input system tests inject into; Frames(n) applies what was injected.
class InputTest : public ::testing::Test {
 protected:
  InputSystem& input() { return world_.world().Get<InputSystem>(); }
  void Frames(int count) { world_.Frames(count); }

  TestWorld world_;
};

}  // namespace engine::test
