#include "engine/core/StaticResets.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// A function-local list: statics of other files add to it during their own initialisation.
std::vector<StaticResets::Reset>& Resets() {
  static std::vector<StaticResets::Reset> resets;
  return resets;
}

}  // namespace

bool StaticResets::Add(Reset reset) {
  std::vector<Reset>& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
  return true;
}

void StaticResets::RunAll() {
  for (Reset reset : Resets()) reset();
}

}  // namespace engine
