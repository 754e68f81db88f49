/*
 * Adds random variety to menu objects. ShowRandomButton shows one random child and picks again
 * after every period, while the two animation components send a random number to the animator's
 * "Anim" parameter, once or repeatedly.
 */
#include "menus/Randomizers.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {
namespace {

float RandomVariant() {
  // The upper bound is exclusive, as ShowOne also relies on when it passes the child count, so
  // variants run from 0 to 4.
  return static_cast<float>(engine::Random::Range(0, 5));
}

void SetVariant(engine::Component& owner, float no) {
  if (auto* animator = owner.GetComponent<engine::Animator>()) animator->SetFloat("Anim", no);
}

}  // namespace

void ShowRandomButton::OnEnable() {
  ShowOne();
  StartCoroutine(Cycle());
}

void ShowRandomButton::ShowOne() {
  engine::Transform& t = transform();
  const int count = t.childCount();
  for (int i = 0; i < count; ++i) t.GetChild(i)->gameObject().SetActive(false);
  if (count > 0) t.GetChild(engine::Random::Range(0, count))->gameObject().SetActive(true);
}

engine::Sequence ShowRandomButton::Cycle() {
  for (;;) {
    co_await engine::WaitForSeconds{kPeriod};
    ShowOne();
  }
}

void radomanim::Start() {
  no = RandomVariant();
  SetVariant(*this, no);
}

void radomanim1::Start() {
  no = RandomVariant();
  SetVariant(*this, no);
  StartCoroutine(Cycle());
}

engine::Sequence radomanim1::Cycle() {
  for (;;) {
    // Drawn before the wait, so the field already holds the next variant while the animator still
    // plays the previous one.
    no = RandomVariant();
    co_await engine::WaitForSeconds{ShowRandomButton::kPeriod};
    SetVariant(*this, no);
  }
}

}  // namespace game
