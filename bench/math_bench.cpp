// Cost of the math the frame loop leans on: rotating vectors, composing poses, reading Euler
// angles.
#include <benchmark/benchmark.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace {

// Each result feeds the next rotation, so no pass can be skipped or hoisted out of the loop. A
// rotation keeps a vector's length, so v stays near sqrt(14) however many iterations run.
void BM_QuaternionRotateVector(benchmark::State& state) {
  const engine::Quaternion q = engine::Quaternion::Euler(10, 20, 30);
  engine::Vector3 v{1, 2, 3};
  for (auto _ : state) {
    v = q * v;
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_EulerAnglesRoundTrip(benchmark::State& state) {
  engine::Vector3 e{10, 20, 30};
  for (auto _ : state) {
    // One pass covers both conversions, angles to quaternion and back, and starts from the angles
    // the last pass returned.
    e = engine::Quaternion::Euler(e).eulerAngles();
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EulerAnglesRoundTrip);

void BM_TrsTimesView(benchmark::State& state) {
  const engine::Matrix4x4 view =
      engine::Matrix4x4::LookAtView({0, 5, -10}, {0, 0, 0}, engine::Vector3::up());
  const engine::Quaternion rotation = engine::Quaternion::Euler(0, 45, 0);
  for (auto _ : state) {
    // The view stands on the left, so a point goes through the object's pose first; the loop pays
    // for building that pose and one product.
    const engine::Matrix4x4 m =
        view * engine::Matrix4x4::TRS({1, 2, 3}, rotation, engine::Vector3::one());
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_TrsTimesView);

void BM_MatrixInverse(benchmark::State& state) {
  const engine::Matrix4x4 m = engine::Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
  for (auto _ : state) benchmark::DoNotOptimize(m.inverse());
}
BENCHMARK(BM_MatrixInverse);

}  // namespace
