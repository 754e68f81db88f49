/*
 * Gives vector and rotation comparisons as assertion results, so a caller wraps them in
 * EXPECT_TRUE or ASSERT_TRUE and a failure prints both values.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-4f) {
  // Compares by distance, not per component; a NaN distance fails the <= and so counts as a
  // mismatch.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual << " is not within " << tolerance << " of " << expected;
}

/// Same rotation (q and -q included) within tolerance degrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDeg = 0.01f) {
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace engine::test
