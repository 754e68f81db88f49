#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "cameras/FirstCameraManager.h"
#include "common/LevelState.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/StaticResets.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Material;
class Rigidbody;
class Sprite;
class Text;
class WheeledVehicle;
}  // namespace engine

namespace game {

class CamerFollow;
class VehicleStandardInput;

/// Level slots of the per-level arrays: career 0–19 and the free map 20.
inline constexpr int kLevelSlotCount = kFreeModeLevelSlot + 1;

/// The listener volume of the gameplay scenes and of every grant: 0.5 with "Sound" 1, else 0.
void SetListenerVolumeBySound();

/// The level controller of the gameplay scene: set-up from the progress store, the finish
/// showcase, the outcome and navigation, reset and revive. One per scene, reached through
/// `instance`; what the vehicles and cameras read of it is its `LevelState`, published as
/// `LevelState::current`.
class GameManager : public engine::Component, public LevelState {
 public:
  /// Why a level failed, for the words of the fail screen.
  enum class FailCause {
    LeftTrack,    ///< the vehicle went down from the track (any cause not named below)
    Hurdle,       ///< crashed into a hurdle (directly, or the revive offer ran out)
    BrokeApart,   ///< the vehicle broke apart
    Blast,        ///< a hazard blew the vehicle up
    TimeOut,      ///< the level clock ran out
    FreeRideEnd,  ///< the free ride reached its end marker
  };

  /// How the vehicle waits for the end of the level intro.
  enum class StartPointType {
    Parent = 0,      ///< active, carried by a parent object, released when the intro ends
    LateActive = 1,  ///< inactive until the intro ends
  };

  /// Per level slot: how the vehicle starts and what the intro camera does.
  struct StartPointManager {
    StartPointType startpointype = StartPointType::LateActive;
    engine::Handle<engine::GameObject> parentObject;  ///< carries the vehicle while Parent
    float DelayTime = 0.0f;                           ///< intro length in seconds (career)
    engine::Handle<engine::GameObject> TargetCamera;  ///< what the intro camera looks at
    engine::Vector3 offsetCamera;                     ///< intro camera offset
    FirstCameraManager::MoveType MoveType = FirstCameraManager::MoveType::LookAt;
  };

  /// Race-scene follow camera per level slot.
  struct CameraSettingMultiplayer {
    float distance = 5.5f;
    float height = 2.25f;
  };

  using ObjectRef = engine::Handle<engine::GameObject>;
  using TextRef = engine::Handle<engine::Text>;

  GameManager();
  ~GameManager() override;

  // Fields, in the order of the scene data (the private ones sit where that order puts them;
  // those the vehicles and cameras read are LevelState's).
  engine::Handle<FirstCameraManager> firstCameraManager;  ///< the intro camera behaviour
  std::vector<StartPointManager> satrtPointManager;       ///< start record per slot 0–20
  engine::Handle<VehicleStandardInput> vsi;               ///< the driving input
  std::array<engine::Handle<engine::WheeledVehicle>, kGarageVehicleCount> vc;  ///< physics by index
  std::array<engine::Handle<engine::WheeledVehicle>, kKidsVehicleCount> vcKidsmode;
  ObjectRef pausePanel;
  ObjectRef missionFailPanel;
  ObjectRef missionCompletePanel;  ///< carries the in-app review behaviour
  ObjectRef WatchVideoAdPanel;     ///< the revive offer
  ObjectRef Newcarwatchvideoad;    ///< the free-mode new-car offer
  ObjectRef LoadingPanel;
  ObjectRef adscaller;  ///< activating it requests an interstitial
  std::array<ObjectRef, kGarageVehicleCount> vehicles;
  std::array<ObjectRef, kCareerLevelCount> levels;
  std::array<ObjectRef, kKidsVehicleCount> vehiclesKidsmode;
  std::array<ObjectRef, kKidsLevelCount> levelsKidsmode;
  std::vector<float> leveltime;                ///< time limit per slot, seconds
  int levelreward = 0;                         ///< reward of the current level (set here)
  std::vector<int> levelsreward;               ///< reward per slot
  ObjectRef firstCamera;                       ///< the intro camera
  std::vector<ObjectRef> firstCameraPosition;  ///< intro camera pose per slot
  TextRef rewardtex;                           ///< level reward on the complete screen

 private:
  int doublereward = 0;  ///< coins a double reward grants

 public:
  float totalTime = 0.0f;  ///< the current level's time limit (set here)
  std::array<std::shared_ptr<engine::Material>, 2> skyboxes;  ///< 0 even levels, 1 odd

 private:
  bool isGameOver = false;  ///< the outcome is latched

 public:
  int currentVehicle = 0;
  int totalcheckpoint = 0;     ///< checkpoints whose passing wins the level
  int CollectCheckPoint = 0;   ///< checkpoints passed so far
  ObjectRef followcheckpoint;  ///< what the checkpoint pointer turns towards
  /// The single controller of the scene; cleared when it is destroyed.
  static inline GameManager* instance = nullptr;
  ObjectRef camerroate;  ///< the stunt camera, assigned at run time
  int CollectCoins = 0;  ///< rings collected in this level
  TextRef coinscollectreward, totallevelsreward;
  int numOfiteration = 20;  ///< steps of the coin count-up
  float rate = 0.05f;       ///< seconds between count-up steps
  engine::Handle<engine::AudioSource> coinsSource;
  int tempMoney = 0;                ///< running total shown by the count-up
  std::array<ObjectRef, 3> button;  ///< complete-screen buttons; 2 is the double reward
  ObjectRef Rateuspanel;
  TextRef levelfailcoin, levelfailtotalcoin;
  ObjectRef timerobj;         ///< carries the level countdown TimerCountDown
  TextRef failCauseText;      ///< the fail screen's line saying why
  bool GameoverOnce = false;  ///< the vehicle broke apart
  ObjectRef freeMode;
  ObjectRef challengeMode;
  bool isMultiplayerMode = false;  ///< true in the race scene
  /// A player's level file: it unlocks nothing and its Next goes back to the level list.
  bool playingFile = false;
  std::vector<ObjectRef> vehiclePos;  ///< vehicle start pose per slot 0–20
  ObjectRef startPointObj, endPointObj;
  ObjectRef startPointPositions, endPointPositions;  ///< child i: marker pose of level i
  ObjectRef vehiclePosKidsmode, startPointPositionsKidsmode, endPointPositionsKidsmode;
  std::array<ObjectRef, 2> col;  ///< environment variants toggled for levels 0 and 2
  ObjectRef finalcar, finalkidscar;

 private:
  bool finish = false;  ///< the finish showcase has started

 public:
  std::array<ObjectRef, 5> carcontrols;  ///< 0, 1, 3 buttons layout; 2, 4 steering wheel
  ObjectRef cameractive;                 ///< hidden in kids mode
  int watchvideoCarno = 0;               ///< vehicle index the free-mode offer gives
  std::array<std::shared_ptr<engine::Sprite>, 12> carsprite;
  engine::Handle<engine::Image> orignal;  ///< shows the offered car
  std::array<ObjectRef, 4> threecars;     ///< left where an offered car was taken
  int temp = 0;                           ///< next threecars element
  ObjectRef tempobj;                      ///< trigger object of the car being offered
  bool Savepoint = false;                 ///< a save point has been reached
  ObjectRef resetpos;                     ///< the save point
  std::vector<CameraSettingMultiplayer> cameraSettingMultiplayer;
  std::shared_ptr<engine::Material> lightsMatRed, lightsMatGreen;
  TextRef countText;
  engine::WaitForSeconds waitHalfSec{1.0f};  ///< the shared 1 s wait of the complete sequence
  /// The in-app review behaviour on `missionCompletePanel`, enabled with the complete screen.
  engine::Handle<engine::Component> inAppReview;

 private:
  int levelEarning = 0;
  ObjectRef tempobj1;  ///< the vehicle left behind by a new-car swap
  int conut = 0, reminder = 0, money = 0;

 public:
  // Hooks.
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // Set-up and finish.
  /// Activates the current vehicle (end of the intro, race set-up).
  void OnVehicle();
  /// The finish showcase: hides the driving screens, swaps in the showcase vehicle after 1 s.
  void done();

  // Outcome and navigation.
  void MissionComplete();
  void MissionFail();
  /// `MissionFail` for a known cause; the first outcome keeps its cause.
  void MissionFail(FailCause cause);
  /// A hazard's explosion: the vehicle is lost, the stunt camera circles it, fail after 3 s.
  void blasteffect();
  void Pause();
  void Resume();
  void Home();
  void Homep();
  void Restart();
  void Restartp();
  void Next();
  void Mp_NextScene();
  void rateus();
  void rateusno();
  void rateuslater();
  void BuyCoinPack1();
  void DoubleReward();
  void watchvideoadtonewcar();
  /// Reward grants, codes 3, 4 and 5.
  void RewardUser();
  void DoubleRewardDone();
  void watchvideoadtonewcardone();

  // Reset and revive.
  /// Back to the level's start marker pose ("Reset" volume).
  void ResetVehicle();
  /// Upright reset of the vehicle physics when slower than 15 km/h.
  void resetbtn();
  /// Raises the vehicle by 1.5 and levels it on its yaw.
  void reset();
  /// The revive grant, code 7: back to the save point with 40 s more. Ignored after a fail.
  void ResetGame();

  /// The outcome is latched.
  bool gameOverLatched() const { return isGameOver; }
  /// The level has failed; nothing turns it into a win any more.
  bool HasFailed() const { return failed_; }
  FailCause failCause() const { return failCause_; }
  /// The fail screen's words for a cause.
  static const char* FailCauseWords(FailCause cause);
  /// Coins the double reward grants.
  int doubleRewardAmount() const { return doublereward; }
  /// The follow camera on `maincam`, if any.
  CamerFollow* followCamera() const;
  /// Kids mode proper: "Mode" 2 chosen through the menu in this process.
  bool isKids() const;
  /// Seconds left on the level countdown (the time limit when there is none).
  float TimeLeft() const;

  /// No controller, and no play time already counted into "GameTime"; tests only.
  static void ResetForTests() {
    instance = nullptr;
    countedGameSeconds_ = 0;
  }
  static inline const bool staticsReset_ = engine::StaticResets::Add(&GameManager::ResetForTests);

 private:
  // Set-up.
  void SetUpVehicleChoice();
  void SetUpKids();
  void SetUpFree();
  void SetUpLevel();
  void FinishSetUp();
  void SeedLevelClock();
  void ApplyStartCamera();
  void SetFollowCamera(float height, float distance);
  void TargetVehicle(engine::WheeledVehicle* physics);
  void PlaceVehicleAt(const engine::GameObject* pose);
  void ToggleEnvironment();
  void RegisterRewards();
  void followtime();
  void newcam();

  // Outcome.
  void btndelay();
  int Unlock();
  void CalculateGameTime();
  engine::Sequence CompleteSequence();
  engine::Sequence FailSequence();
  engine::Sequence CountUp(int amount, TextRef text);
  engine::Sequence AddCoins(int amount);
  engine::Sequence AddCoins1(int amount);
  engine::Sequence AddCoins2(int amount);

  bool failed_ = false;
  FailCause failCause_ = FailCause::LeftTrack;
  std::vector<int> rewardIds_;
  /// The preferences revision the coins text was last filled from (none yet: the maximum).
  std::uint64_t coinsShownAt_ = ~std::uint64_t{0};
  /// Whole seconds of scaled game time already added to "GameTime" in this process.
  static inline long long countedGameSeconds_ = 0;
};

}  // namespace game
