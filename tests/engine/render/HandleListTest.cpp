#include "engine/render/HandleList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

std::vector<const Light*> Live(const HandleList<Light>& list) {
  std::vector<const Light*> live;
  for (const Handle<Light>& h : list) {
    if (h) live.push_back(h.get());
  }
  return live;
}

// The renderer registers every light, renderer, camera and particle system this way: the order of
// registration must survive removals and the compaction that follows them.
TEST(HandleListTest, KeepsTheOrderOfAddingThroughRemovalsAndCompaction) {
  test::TestWorld w;
  std::vector<Light*> lights;
  for (int i = 0; i < 8; ++i) lights.push_back(&GameObject::Create("L").AddComponent<Light>());
  HandleList<Light> list;
  for (Light* light : lights) list.Add(*light);
  list.Add(*lights[2]);  // already there: stays where it is
  EXPECT_EQ(Live(list), (std::vector<const Light*>(lights.begin(), lights.end())));

  for (const int i : {0, 3, 5, 6, 7}) list.Remove(*lights[i]);  // past half: compacted
  list.Remove(*lights[3]);                                      // not there: nothing happens
  EXPECT_EQ(Live(list), (std::vector<const Light*>{lights[1], lights[2], lights[4]}));
  EXPECT_EQ(list.handles().size(), 3u);

  list.Add(*lights[0]);  // added again: now last
  list.Remove(*lights[2]);
  EXPECT_EQ(Live(list), (std::vector<const Light*>{lights[1], lights[4], lights[0]}));
}

}  // namespace
}  // namespace engine
