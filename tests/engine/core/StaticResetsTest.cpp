#include "engine/core/StaticResets.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string journal;
void First() {
  journal += "1";
}
void Second() {
  journal += "2";
}

// A header included by many files adds its reset once per file; it must still run once.
TEST(StaticResetsTest, EachResetRunsOnceInTheOrderAdded) {
  EXPECT_TRUE(StaticResets::Add(&First));
  EXPECT_TRUE(StaticResets::Add(&Second));
  EXPECT_TRUE(StaticResets::Add(&First));
  journal.clear();
  StaticResets::RunAll();
  EXPECT_EQ(journal, "12");
}

}  // namespace
}  // namespace engine
