#pragma once
// A game flow that only records which commands were called, in order, for
// tests of screens and buttons that must raise exactly one intent.
#include <string>
#include <vector>

#include "Interfaces/IGameFlow.h"

namespace test {

class RecordingFlow : public Brenvo::Interfaces::IGameFlow {
 public:
  void StartLevel() override { calls.push_back("StartLevel"); }
  void RetryLevel() override { calls.push_back("RetryLevel"); }
  void ContinueAfterTutorial() override { calls.push_back("ContinueAfterTutorial"); }
  void NextLevel() override { calls.push_back("NextLevel"); }
  void ReturnToHub() override { calls.push_back("ReturnToHub"); }
  void OpenIsland() override { calls.push_back("OpenIsland"); }
  void PlayFromHub() override { calls.push_back("PlayFromHub"); }
  void TaskCompleted() override { calls.push_back("TaskCompleted"); }
  std::vector<std::string> calls;
};

}  // namespace test
