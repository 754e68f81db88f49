#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Sequence.h"
#include "engine/core/StaticResets.h"
#include "levelplay/CentreLine.h"

namespace engine {
class AudioSource;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class CamerFollow;
class PlayersRankManager;

/// The race manager: spawns the opponents one per second, shows the player's live place and
/// eases the follow camera to the wanted height and distance. One per race scene.
class MP_Manager : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  /// One spawn set per race level: a path and a spawn pose per opponent.
  struct GenManager {
    std::string name;
    std::vector<ObjectRef> path;       ///< path objects; their children are the waypoints
    std::vector<ObjectRef> genPoints;  ///< spawn pose per opponent, same length as `path`
  };

  engine::Handle<CamerFollow> camerFollow;
  engine::Handle<PlayersRankManager> playersRankManager;
  std::vector<std::shared_ptr<engine::Sprite>> flags;
  std::vector<std::string> namesList;  ///< same length as `flags`
  std::vector<ObjectRef> finalPoint;   ///< finish point per race level
  int randomNum = 0, randomNum2 = 0;
  std::vector<engine::Prefab> Cars;  ///< opponent templates; at least two
  std::vector<GenManager> genManager;
  /// The race manager of the scene; cleared when it is destroyed.
  static inline MP_Manager* Instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { Instance = nullptr; });
  engine::Handle<engine::Text> playerRank;  ///< "1st", "2nd", "3rd", "4th"
  ObjectRef FinishedPointOn;                ///< the result stage
  ObjectRef vehicelPosStart;                ///< first respawn pose of the player
  ObjectRef AI_Object;                      ///< the opponent spawned last
  engine::Handle<engine::AudioSource> damgeAudio;
  std::vector<engine::AudioClipPtr> clipDamge;
  int updatedRank = 0, lastRank = 0;
  int lastRandomNum = 0, lastRandomNum2 = 0;
  float cameraHight = 0.0f, cameraDis = 0.0f;

  /// The track's centre line and the finish point's distance along it: racers measure what is
  /// left along the road. Without a line they measure the straight distance.
  std::shared_ptr<const CentreLine> trackLine;
  float finishAlong = 0.0f;

  MP_Manager();
  ~MP_Manager() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// A random crash sound, unless one is playing.
  void PlayeDamageSound();
  /// No-repeat draws over `flags` and over `Cars`.
  int GetRandomNum();
  int GetRandomNumCar();
  void ChnageCameraHight(float hight, float Distance);

  /// Seconds since "GO" (0 before it).
  float RaceSeconds() const;
  /// When the best opponent crosses (or is expected to, at its path speed), seconds since "GO".
  float BestOpponentSeconds() const;

 private:
  engine::Sequence AICargGen();

  bool started_ = false;
  float startedAt_ = 0.0f;
};

}  // namespace game
