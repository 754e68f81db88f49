#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The racer record on every car of the race, the player's included: its display name and flag,
/// and how far it still has to go to the level's finish point.
class UserInfo : public engine::Component {
 public:
  enum class UserType { Player = 0, AI = 1 };

  UserType userType = UserType::Player;
  float _remainDistance = 0.0f;                    ///< to the finish point, updated every frame
  engine::Handle<engine::Text> _name;              ///< name label above an opponent
  engine::Handle<engine::Image> flag;              ///< flag of an opponent
  int randomNum = 0;                               ///< the name and flag index drawn
  engine::Handle<engine::GameObject> distinition;  ///< the level's finish point
  engine::Handle<engine::GameObject> lastPoint;    ///< a recovery pose
  std::string playername;                          ///< the name on the result panel
  bool isIntailzed = false;
  engine::Handle<engine::GameObject> driver;  ///< the driver figure, hidden on the podium
  /// Order in which the racer crossed the finish line (0 first); −1 until it has.
  int finishOrder = -1;
  /// Seconds from "GO" to its crossing; −1 until it has crossed.
  float finishedAt = -1.0f;

  void Start() override;
  void Update() override;

  /// Back to `lastPoint`: active, its rigid body simulated again.
  void SetOnLastPosition();

 private:
  void Intailized();
  /// Metres to the finish: along the track when the race manager knows it, else straight.
  float RemainingDistance();

  float along_ = 0.0f;  ///< last distance along the track
  bool tracking_ = false;
  engine::Vector3 lastPosition_;
};

}  // namespace game
