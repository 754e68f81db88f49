#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "editor/ui/TrackPreview.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "scenes/level/LevelLoader.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Every drawn vertex of a segment's road in world space.
void CollectVertices(const engine::Transform& t, std::vector<Vector3>& out) {
  if (const auto* filter = t.gameObject().GetComponent<engine::MeshFilter>();
      filter && filter->sharedMesh()) {
    for (const Vector3& v : filter->sharedMesh()->vertices()) out.push_back(t.TransformPoint(v));
  }
  for (int i = 0; i < t.childCount(); ++i) CollectVertices(*t.GetChild(i), out);
}

using RoadVertices = std::vector<std::vector<Vector3>>;

// Where two previews' roads first differ, or empty when they are the same.
std::string FirstDifference(const RoadVertices& a, const RoadVertices& b) {
  if (a.size() != b.size()) return std::to_string(a.size()) + " vs " + std::to_string(b.size());
  for (std::size_t s = 0; s < a.size(); ++s) {
    if (a[s].size() != b[s].size()) {
      return "segment " + std::to_string(s) + ": " + std::to_string(a[s].size()) + " vs " +
             std::to_string(b[s].size()) + " vertices";
    }
    for (std::size_t v = 0; v < a[s].size(); ++v) {
      if (!(a[s][v] == b[s][v])) {
        return "segment " + std::to_string(s) + " vertex " + std::to_string(v);
      }
    }
  }
  return "";
}

RoadVertices Roads(const TrackPreview& preview) {
  std::vector<std::vector<Vector3>> roads;
  for (int c = 0; c < static_cast<int>(preview.chains().size()); ++c) {
    for (int s = 0;; ++s) {
      const GameObject* road = preview.SegmentObject({c, s});
      if (!road) break;
      roads.emplace_back();
      CollectVertices(road->transform(), roads.back());
      // Merged meshes come in no fixed order of materials; the road is the set of its vertices.
      std::sort(roads.back().begin(), roads.back().end(), [](const Vector3& a, const Vector3& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
      });
    }
  }
  return roads;
}

LevelData Career(int index) {
  LevelLoadResult loaded = LoadLevel(0, index);
  EXPECT_TRUE(loaded.level) << loaded.error;
  return loaded.level ? *loaded.level : LevelData{};
}

struct Edit {
  const char* name;
  std::function<void(LevelData&)> change;
  int rebuilt;  // segments the update must build afresh; -1: from the edited one to the end
  int from;     // the first segment that must change
};

void PrintTo(const Edit& edit, std::ostream* out) {
  *out << edit.name;
}

class PreviewEdit : public ::testing::TestWithParam<Edit> {};

// After an edit the preview shows what a preview built afresh from the edited level shows,
// having built only the segments the edit reached.
TEST_P(PreviewEdit, UpdateEqualsAFreshBuild) {
  engine::test::TestWorld w;
  const LevelData before = Career(19);
  LevelData after = before;
  GetParam().change(after);
  const int count = static_cast<int>(after.segments.size());

  auto& edited = GameObject::Create("Edited").AddComponent<TrackPreview>();
  edited.Show(before);
  w.Frames(1);
  const RoadVertices old = Roads(edited);
  const PreviewRebuild rebuilt = edited.Show(after);
  w.Frames(1);
  auto& fresh = GameObject::Create("Fresh").AddComponent<TrackPreview>();
  fresh.Show(after);
  w.Frames(1);

  const int expected = GetParam().rebuilt < 0 ? count - GetParam().from : GetParam().rebuilt;
  EXPECT_EQ(rebuilt.segments, expected);
  const RoadVertices now = Roads(edited);
  EXPECT_EQ(FirstDifference(now, Roads(fresh)), "");
  // The segments before the edit kept their roads.
  const auto kept = static_cast<std::size_t>(GetParam().from);
  EXPECT_EQ(FirstDifference(RoadVertices(now.begin(), now.begin() + kept),
                            RoadVertices(old.begin(), old.begin() + kept)),
            "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Career19, PreviewEdit,
    ::testing::Values(
        // The next segment's first step follows the flag of the frame it starts from.
        Edit{"RailsOfOneSegment", [](LevelData& l) { l.segments[5].rails = 0; }, 2, 5},
        Edit{"LengthOfTheLast", [](LevelData& l) { l.segments.back().length += 10.0f; }, 1, 16},
        Edit{"TurnMovesEverythingAfter", [](LevelData& l) { l.segments[9].turn += 10.0f; }, -1, 9},
        Edit{"WidthBlendsIntoTheNext", [](LevelData& l) { l.segments[3].width = 14.0f; }, 2, 3},
        Edit{"InsertedSegment",
             [](LevelData& l) { l.segments.insert(l.segments.begin() + 10, SegmentSpec{}); }, -1, 10},
        Edit{"RemovedSegment", [](LevelData& l) { l.segments.erase(l.segments.begin() + 12); }, -1, 12},
        Edit{"KindKeepsTheShape",
             [](LevelData& l) { l.segments[0].kind = SegmentKind::Narrow; }, 1, 0},
        Edit{"LookRepaintsAll", [](LevelData& l) { l.look = "day"; }, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(TrackPreview, ALayoutThatIsNotFiniteKeepsTheLastGoodRoad) {
  engine::test::TestWorld w;
  const LevelData good = Career(0);
  auto& preview = GameObject::Create("Preview").AddComponent<TrackPreview>();
  preview.Show(good);
  w.Frames(1);
  const auto roads = Roads(preview);
  LevelData bad = good;
  bad.segments[2].kind = SegmentKind::Curve;
  bad.segments[2].turn = 0.0f;  // an endless radius: the checks refuse it
  preview.Show(bad);
  w.Frames(1);
  EXPECT_EQ(FirstDifference(Roads(preview), roads), "");
  for (const TrackFrame& f : preview.chains().front()) ASSERT_TRUE(std::isfinite(f.position.x));
}

TEST(TrackPreview, FindsTheSegmentOfARoadPieceAndBoundsIt) {
  engine::test::TestWorld w;
  auto& preview = GameObject::Create("Preview").AddComponent<TrackPreview>();
  preview.Show(Career(3));
  const GameObject* road = preview.SegmentObject({0, 4});
  ASSERT_TRUE(road);
  ASSERT_GT(road->transform().childCount(), 0);
  const auto found = preview.SegmentOf(road->transform().GetChild(0)->gameObject());
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, (SegmentRef{0, 4}));
  EXPECT_FALSE(preview.SegmentOf(preview.gameObject()));
  const engine::Bounds box = preview.SegmentBounds({0, 4});
  for (const TrackFrame& f : preview.SegmentFrames({0, 4})) {
    EXPECT_TRUE(box.Contains(f.position)) << f.distance;
  }
  EXPECT_TRUE(preview.TrackBounds().Contains(box.center));
}

}  // namespace
}  // namespace game
