/*
 * Turns lifecycle hooks into strings in a journal that the test owns, so a test can check which
 * hooks ran, on which component and in what order. The hooks go through Note, and the three
 * per-frame ones stay silent until recordFrames is set. The journal is held by reference and must
 * outlive the component, since OnDisable and OnDestroy still write to it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::test {

/// Appends "<label>.<Hook>" to a shared journal for every hook it receives.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (recordFrames) Note("FixedUpdate");
  }
  void Update() override {
    if (recordFrames) Note("Update");
  }
  void LateUpdate() override {
    if (recordFrames) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  bool recordFrames = false;

 private:
  void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }

  std::vector<std::string>& journal_;
  std::string label_;
};

}  // namespace engine::test
