#pragma once
// The pyramid creature: holds the current task, shows it on its task cubes and
// in the top panel, swallows matching cubes, ends the level when everything is
// delivered, shows the combo caption and reacts to how full the board is.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Data/PyramidTask.h"
#include "Interfaces/GameplayLinks.h"
#include "Data/FruitType.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class TextLabel;
class Transform;
class MeshRenderer;
class Material;
}  // namespace engine
class TaskCube;
class Truck;
namespace Brenvo::Gameplay {
class TrackerEye;
}

namespace Brenvo::Gameplay::Cube {
class CubeController;
}
namespace Brenvo::Gameplay::Player {
class PlayerMovement;
}

namespace Brenvo::Gameplay::Pyramid {

class PyramidManager : public engine::Component, public Interfaces::ILinked {
 public:
  using CubeController = Cube::CubeController;
  using FruitType = Cube::FruitType;

  PyramidManager();
  // Registers as the level's pyramid, and again each time it is lent (a
  // lent copy is a new object to handles).
  void Link(const Interfaces::GameplayLinks& links) override;
  void OnEnable() override;
  void Update() override;

  // Task definition.
  std::optional<Data::PyramidTask> currentTask;
  std::vector<TaskCube*> taskCubes;
  std::vector<std::pair<int, FruitType>> _listOfCompletedNumbers;
  void DefineTask();
  void DefineAndCheckCompleted();
  // Shows the tutorial's task in the top panel and on the pyramid while the
  // tutorial explains it, before it is defined: nothing is delivered and no
  // move counted until DefineTask runs.
  void PreviewTutorialTask();
  void ResetTaskControlLists() { _listOfCompletedNumbers.clear(); }
  void DisableAllTaskCubes();

  // Delivery and completion.
  engine::TextLabel* comboText = nullptr;
  engine::Transform* pyramidSwallowPoint = nullptr;
  ::Truck* truck = nullptr;
  void CheckTaskCompleted();
  void SendCubeToTask(CubeController& cube, FruitType fruitType);
  bool AreAllRequirementsCompleted() const;
  void LevelEnding();
  void EnableLevelEndPanel();
  void CompleteTask();
  void UpdateComboText(int combo);
  void ClearComboText();
  bool IsDelivered(int number, FruitType fruit) const;

  // Mood.
  float _currentBarValue = 0;
  engine::MeshRenderer* headRig = nullptr;
  engine::MeshRenderer* pyramidBody = nullptr;
  std::vector<engine::MeshRenderer*> lavaRenderers;
  glm::vec4 lavaStableColor{1.0f, 0.55f, 0.1f, 1}, lavaAngryColor{0.9f, 0.05f, 0.05f, 1};
  glm::vec4 skyTopStableColor{0.36f, 0.62f, 0.95f, 1}, skyTopAngryColor{0.45f, 0.08f, 0.12f, 1};
  glm::vec4 skyBottomStableColor{0.85f, 0.93f, 1.0f, 1}, skyBottomAngryColor{0.98f, 0.45f, 0.25f, 1};
  float maxColor = 1.0f;
  float CalculateAnger(float taskMax, float boostValue) const;
  static float mapValue(float mainValue, float inValueMin, float inValueMax, float outValueMin, float outValueMax);
  void CheckIsAngry();
  float BoostValue() const;

  // Push and clear-out.
  engine::Transform* hands = nullptr;
  bool handsPushing = false;
  double lastPushTime = -1e9;  // game time the last push began
  void Push();
  // The laser clear-out: the head looks down, a beam from the eye to every
  // board cube, the cubes explode, and the offer (if one is open) ends.
  // Fire and forget; a second call while one runs finds the board empty.
  engine::Transform* pyramidEye = nullptr;  // where the beams start
  TrackerEye* head = nullptr;
  void KillAllCubes();
  // Cheerful: a hop and two full turns of the head.
  void BeHappy();
  // Takes the player's loaded cube out of its holder and returns it.
  void ddd();
  engine::Routine DestroyCubesAsync();
  // Bursts one cube after `delayMs`; lowers the count of `counted`'s bursts
  // still to come when it is done (or gone).
  engine::Routine DestroyCubeAsync(engine::Handle<CubeController> cube, int delayMs,
                                   engine::Handle<PyramidManager> counted = {});

  // True between a completed check and LevelEnding: a merge in those 2 s finds
  // the task complete again and must not end the level twice.
  bool levelEndingScheduled() const { return levelEndingScheduled_; }
  // The tutorial's first task definition waits for a tutorial step to close.
  bool definitionQueued = false;
  // Pooled with the level: a level ending or panel still pending belongs to
  // the run that just ended.
  void OnDisable() override;

 private:
  void ApplyMood();
  engine::Routine KillAllCubesAsync();
  void SetHeadTilt(float degrees);
  Player::PlayerMovement* Movement() const;
  void RetireCube(CubeController& cube);
  Interfaces::GameplayLinks links_;
  bool levelEndingScheduled_ = false;
  // The board as it was when a check began (deliveries leave the list while
  // it runs); its room is kept from check to check.
  std::vector<CubeController*> boardSnapshot_;
  // The board a clear-out takes (its room kept from level to level), and the
  // bursts of a level end's clear-out still to come.
  std::vector<CubeController*> takenBoard_;
  int destroysPending_ = 0;
  // `currentTask` becomes a copy of `task`, in room kept from task to task.
  void TakeTask(const Data::PyramidTask& task);
  Data::PyramidTask taskRoom_;  // the first task's room, until there is one
  std::vector<Data::FruitRequirement> spareNeeds_;
  // Delivered cubes on their way into the pyramid: the end of a delivery's
  // sequence names its slot (and the slot's use, as the slot is reused), so
  // that the callback is small enough to be stored without allocating.
  struct Swallow {
    engine::Handle<CubeController> cube;
    glm::vec3 at{0.0f};
    std::uint32_t use = 0;  // 0: free
  };
  std::vector<Swallow> swallows_;
  std::uint32_t lastSwallowUse_ = 0;
  void FinishSwallow(std::uint32_t slot, std::uint32_t use);
};

}  // namespace Brenvo::Gameplay::Pyramid
