/*
 * Turns each life-cycle callback into a line such as "a.Awake" in a journal the test owns, so
 * several components can share one and their relative order shows.
 */
#pragma once
// A component that logs its life-cycle callbacks into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace test {

class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label, unsigned flags = engine::kUpdate)
      : journal_(journal), label_(std::move(label)) {
    // Set in the constructor, so the choice is in place before the component's first frame.
    WantsUpdates(flags);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }

 private:
  void Note(const char* what) { journal_.push_back(label_ + "." + what); }
  // A reference, so the journal must outlive the component, whose OnDisable and OnDestroy still
  // write to it.
  std::vector<std::string>& journal_;
  std::string label_;
};

}  // namespace test
