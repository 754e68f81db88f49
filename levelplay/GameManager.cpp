#include "levelplay/GameManager.h"

namespace game {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {}
void GameManager::OnEnable() {}
void GameManager::Update() {}
void GameManager::OnDestroy() {}
void GameManager::OnVehicle() {}
void GameManager::done() {}
void GameManager::MissionComplete() {}
void GameManager::MissionFail() {}
void GameManager::blasteffect() {}
void GameManager::Pause() {}
void GameManager::Resume() {}
void GameManager::Home() {}
void GameManager::Homep() {}
void GameManager::Restart() {}
void GameManager::Restartp() {}
void GameManager::Next() {}
void GameManager::Mp_NextScene() {}
void GameManager::rateus() {}
void GameManager::rateusno() {}
void GameManager::rateuslater() {}
void GameManager::BuyCoinPack1() {}
void GameManager::DoubleReward() {}
void GameManager::watchvideoadtonewcar() {}
void GameManager::RewardUser() {}
void GameManager::DoubleRewardDone() {}
void GameManager::watchvideoadtonewcardone() {}
void GameManager::ResetVehicle() {}
void GameManager::resetbtn() {}
void GameManager::reset() {}
void GameManager::ResetGame() {}
CamerFollow* GameManager::followCamera() const {
  return nullptr;
}
void GameManager::SetUp() {}
void GameManager::SetUpKids() {}
void GameManager::SetUpFree() {}
void GameManager::SetUpLevel() {}
void GameManager::ApplyCameraForVehicle(int, bool) {}
void GameManager::followtime() {}
void GameManager::newcam() {}
void GameManager::btndelay() {}
void GameManager::waittime() {}
void GameManager::Unlock() {}
void GameManager::CalculateGameTime() {}
engine::Sequence GameManager::CompleteSequence() {
  co_return;
}
engine::Sequence GameManager::FailSequence() {
  co_return;
}
engine::Sequence GameManager::CountUp(int, TextRef) {
  co_return;
}
engine::Sequence GameManager::AddCoins(int) {
  co_return;
}
engine::Sequence GameManager::AddCoins1(int) {
  co_return;
}
engine::Sequence GameManager::AddCoins2(int) {
  co_return;
}
engine::Sequence GameManager::LightsAnim() {
  co_return;
}
float GameManager::TimeLeft() const {
  return 0;
}
bool GameManager::isKids() const {
  return false;
}

}  // namespace game
