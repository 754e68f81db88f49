// Every stunt zone of every level, driven by the autopilot: whatever camera is showing keeps
// the car in the picture and the right way up, and the fling lands the car on the road, wheels
// down, further along the track.

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "cameras/SubjectFraming.h"
#include "common/PrefKeys.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "levelplay/Autopilot.h"
#include "levelplay/TrackCentreLine.h"
#include "menus/MainMenu.h"
#include "scenes/GameplayScene.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using engine::Vector3;

/// Metres before a zone where the car is put down at the line's speed.
constexpr float kRunUp = 45.0f;
/// Seconds after the stunt's end within which the car must be back on the road.
constexpr float kLandingWindow = 5.0f;
/// Seconds the car must stay upright on the road to count as landed.
constexpr float kSettled = 0.5f;

class StuntSweepTest : public LevelTest {
 protected:
  void SetUp() override { Autopilot::requested = true; }

  GameManager* Load(int mode, int level) {
    SetPref(PrefKeys::Mode, mode);
    SetPref(PrefKeys::LevelNo, level);
    RegisterGameplayScene();
    engine::SceneManager::Register({1, {"MainMenu"}, [] {}});
    engine::SceneManager::LoadScene(2);
    w().Frames(2);
    return GameManager::instance;
  }

  /// The camera drawn on top: the highest depth among the enabled ones.
  static engine::Camera* Showing() {
    const auto cameras = engine::Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.back();
  }

  /// Empty when the picture is fine, else what is wrong with it.
  static std::string CheckPicture(const engine::GameObject& car) {
    const engine::Camera* lens = Showing();
    if (!lens) return "no camera";
    if (lens->transform().up().y < 0.2f)
      return "camera " + lens->gameObject().name() + " tilted over";
    const engine::Bounds box = SubjectBounds(car);
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 e = box.extents;
      const Vector3 p = box.center + Vector3(corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y,
                                             corner & 4 ? e.z : -e.z);
      const Vector3 v = lens->WorldToViewportPoint(p);
      if (v.z <= lens->nearClipPlane() || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) {
        std::ostringstream out;
        out << "car out of " << lens->gameObject().name() << "'s view (" << v.x << ", " << v.y
            << ", " << v.z << ")";
        return out.str();
      }
    }
    return {};
  }

  /// Drives every stunt zone of the loaded level; each failure names the level and the moment.
  void SweepZones(const std::string& level) {
    GameManager* gm = GameManager::instance;
    ASSERT_NE(gm, nullptr) << level;
    auto* carrier = engine::GameObject::FindObjectOfType<TrackCentreLine>();
    ASSERT_TRUE(carrier && carrier->line) << level;
    const CentreLine& line = *carrier->line;
    // Past the intro and the countdown: the autopilot has the car moving.
    ASSERT_TRUE(RunUntil([&] { return gm->vehicleObj && gm->Follow; }, 20.0f)) << level;
    const auto zones = engine::GameObject::FindGameObjectsWithTag("Move");
    ASSERT_FALSE(zones.empty()) << level << " has no stunt zone";
    for (const engine::GameObject* zone : zones) {
      const float at = line.Project(zone->transform().position());
      DriveThrough(*gm, line, at, level + " zone at " + std::to_string(static_cast<int>(at)));
    }
  }

  void DriveThrough(GameManager& gm, const CentreLine& line, float at, const std::string& where) {
    engine::GameObject& car = *gm.vehicleObj;
    auto* body = car.GetComponent<engine::Rigidbody>();
    const CentrePoint start = line.Sample(at - kRunUp);
    car.transform().SetPositionAndRotation(
        start.position + start.up * 0.8f,
        engine::Quaternion::LookRotation(start.forward, start.up));
    if (body) body->SetVelocity(start.forward * (start.speed / 3.6f));

    engine::GameObject* stuntCamera = gm.camerroate.get();
    bool started = false, ended = false;
    float sinceEnd = 0.0f, settled = 0.0f;
    const float limit = 30.0f;
    for (float t = 0.0f; t < limit; t += 1.0f / 60.0f) {
      w().Frames(1);
      const bool stunting =
          engine::Time::timeScale() < 1.0f || (stuntCamera && stuntCamera->activeSelf());
      if (stunting) started = true;
      if (started && !stunting) ended = true;
      if (started) {
        const std::string fault = CheckPicture(car);
        ASSERT_TRUE(fault.empty())
            << where << (ended ? ", after the stunt: " : ", mid-stunt: ") << fault;
      }
      if (!ended) continue;
      sinceEnd += engine::Time::deltaTime();
      const float d = line.Project(car.transform().position(), at, 120.0f);
      const CentrePoint road = line.Sample(d);
      const Vector3 off = car.transform().position() - road.position;
      const float above = Vector3::Dot(off, road.up);
      const float aside = (off - road.up * above).magnitude();
      const bool onRoad = car.transform().up().y > 0.8f && above > -0.5f && above < 2.5f &&
                          aside < road.width * 0.5f + 0.5f && d > at - 5.0f;
      settled = onRoad ? settled + engine::Time::deltaTime() : 0.0f;
      if (settled >= kSettled) return;
      ASSERT_LT(sinceEnd, kLandingWindow)
          << where << ": not back on the road wheels down (up " << car.transform().up().y << ", "
          << above << " m above, " << aside << " m aside, at " << d << " m)";
    }
    FAIL() << where << (started ? ": the stunt never ended" : ": the stunt never started");
  }
};

TEST_F(StuntSweepTest, EveryCareerStuntZoneKeepsTheCarInViewAndLandsIt) {
  for (int level = 1; level < 20; level += 2) {
    SCOPED_TRACE(level);
    Load(0, level);
    SweepZones("career " + std::to_string(level));
  }
}

TEST_F(StuntSweepTest, EveryKidsStuntZoneKeepsTheCarInViewAndLandsIt) {
  MainMenu::kidsmode = true;
  for (int level = 1; level < 10; level += 2) {
    SCOPED_TRACE(level);
    Load(2, level);
    SweepZones("kids " + std::to_string(level));
  }
}

}  // namespace
}  // namespace game::test
