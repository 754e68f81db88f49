// The menu: building scene 1 (showroom, 29 garage models, every panel), a menu frame with the
// garage open, and the way from the Play click of a level to the first frame of scene 2 with
// the player's vehicle in place.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiTestDriver.h"
#include "levelplay/GameManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuScene.h"
#include "tests/support/TestWorld.h"

namespace {

/// A returning player (policy accepted, tutorial over) in the menu; no ad covers the screens.
void OpenMenu(engine::test::TestWorld& w) {
  engine::BuildSettings::Set("sdk.ads.interstitial.fill", "never");
  engine::BuildSettings::Set("sdk.ads.appOpen.fill", "never");
  engine::PlayerPrefs::SetInt("PRIVACYPOLICEY", 1);
  engine::PlayerPrefs::SetInt("Tutorial", 1);
  engine::PlayerPrefs::SetInt("Mode", 0);
  engine::SceneManager::LoadScene(1);
  w.Frames(2);
}

bool Drivable() {
  const game::GameManager* gm = game::GameManager::instance;
  return gm && gm->vehicleObj;
}

void BM_MenuSceneBuild(benchmark::State& state) {
  engine::test::TestWorld w;
  game::RegisterMenuScene();
  for (auto _ : state) {
    engine::SceneManager::LoadScene(1);
    w.Frames(1);
  }
}
BENCHMARK(BM_MenuSceneBuild)->Unit(benchmark::kMillisecond);

void BM_MenuGarageFrame(benchmark::State& state) {
  engine::test::TestWorld w;
  game::RegisterMenuScene();
  OpenMenu(w);
  engine::UiTestDriver::Click("PlayButton");
  w.Frames(2);
  engine::UiTestDriver::Click("ModeCareer");
  w.Frames(30);
  for (auto _ : state) w.Frames(1);
}
BENCHMARK(BM_MenuGarageFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuToGameplay(benchmark::State& state) {
  engine::test::TestWorld w;
  game::RegisterMenuScene();
  game::RegisterGameplayScene();
  for (auto _ : state) {
    state.PauseTiming();
    OpenMenu(w);
    if (auto* list = engine::UiTestDriver::FindByNameIncludingInactive("levelSelection")) {
      list->SetActive(true);
    }
    w.Frames(30);  // the buttons' scale-in
    state.ResumeTiming();
    engine::UiTestDriver::Click("CareerLevel1");
    int frames = 0;
    while (!Drivable() && frames < 600) {
      w.Frames(1);
      ++frames;
    }
    w.Frames(1);
    if (!Drivable()) state.SkipWithError("scene 2 never placed the vehicle");
  }
}
BENCHMARK(BM_MenuToGameplay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
