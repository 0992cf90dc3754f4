#pragma once
// The source of cubes: hands out pooled cubes, picks a new shooter cube's
// number and fruit from the task, maps numbers to colours, keeps the list of
// cubes lying on the board and saves and restores it. Also counts merge
// streaks and shows their "Nx" text.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "Data/Structures.h"
#include "Data/TemplateId.h"
#include "Interfaces/IBoard.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace Brenvo::Data {
struct PyramidTask;
}
namespace Brenvo::Gameplay::Cube {
class CubeController;
}

namespace Brenvo::Gameplay::Pyramid {
class PyramidManager;
}

namespace Brenvo::Managers {

class GameManager;

class CubeManager : public engine::Component, public Interfaces::IBoard {
 public:
  using CubeController = Gameplay::Cube::CubeController;

  // Pool template ids this manager asks for.
  static constexpr int kCubeId = Data::TemplateId::Cube;
  static constexpr int kMergeBurstId = Data::TemplateId::MergeBurst;
  static constexpr int kFloatingTextId = Data::TemplateId::FloatingText;

  CubeManager();

  // One colour per power of two: 2, 4, ... 4096. Warm to cool and then to
  // deep tones, so neighbours on the board are easy to tell apart. Every
  // plate carries its digits in the ink that reads best on it.
  std::array<glm::vec4, 12> cubeColors{{
      {0.98f, 0.80f, 0.20f, 1}, {1.00f, 0.55f, 0.15f, 1}, {0.95f, 0.30f, 0.30f, 1}, {0.93f, 0.28f, 0.60f, 1},
      {0.66f, 0.40f, 0.92f, 1}, {0.34f, 0.50f, 0.97f, 1}, {0.15f, 0.70f, 0.95f, 1}, {0.15f, 0.78f, 0.60f, 1},
      {0.40f, 0.80f, 0.25f, 1}, {0.70f, 0.55f, 0.35f, 1}, {0.55f, 0.60f, 0.70f, 1}, {0.20f, 0.22f, 0.30f, 1},
  }};
  // The colour-blind palette, from light to dark as the numbers grow: any
  // two stay apart without red-green or blue-yellow vision. The fruit's
  // shape, not its colour, tells the fruits apart.
  std::array<glm::vec4, 12> colorBlindCubeColors{{
      {0.86f, 0.93f, 0.20f, 1}, {0.95f, 0.81f, 1.00f, 1}, {0.17f, 0.92f, 0.64f, 1}, {0.82f, 0.58f, 0.70f, 1},
      {0.66f, 0.66f, 0.00f, 1}, {0.55f, 0.51f, 0.98f, 1}, {0.22f, 0.64f, 0.46f, 1}, {0.83f, 0.04f, 0.01f, 1},
      {0.07f, 0.45f, 0.38f, 1}, {0.03f, 0.18f, 0.96f, 1}, {0.45f, 0.18f, 0.44f, 1}, {0.57f, 0.06f, 0.18f, 1},
  }};
  // Which of the two palettes the numbers take (the player's setting).
  bool colorBlindPalette = false;
  // The palette the numbers take now.
  const std::array<glm::vec4, 12>& ActiveColors() const {
    return colorBlindPalette ? colorBlindCubeColors : cubeColors;
  }
  // Takes the palette and repaints every number on show: board cubes, the
  // shooter's cube and the pyramid's task cubes.
  void UsePalette(bool colorBlind);
  // Raised after the palette changed, for the screens that show numbers' colours.
  engine::Event<> OnPaletteChanged;
  // The cubes lying on the board, in the order they were added. Only this
  // manager changes the list: through the board operations below.
  const std::vector<CubeController*>& cubesInScene() const override { return cubesInScene_; }
  // A fast board cube saves the board only with the speed policy; 1.5 u/s is
  // clearly moving but not the idle jitter of a resting stack.
  float cubeSaveMagnitudeThreshold = 1.5f;
  int maxCubeNumber = 4096;
  int maxPower = 12;
  engine::Event<CubeController*> OnMergeAction;
  // The timer policy writes the board once a second instead of on every fast
  // frame: far fewer writes for the same protection.
  bool saveByCubeMagnitude = false;
  int _currentStreak = 0;
  float _currentCountdown = 0;
  // Two merges within 2.5 s keep a streak going: enough for a merge to set up
  // the next one, short enough that pauses break it.
  float comboCountdown = 2.5f;
  float _timeLeft = 0;
  static constexpr float Timer = 1.0f;

  void Awake() override;
  void Initialize();
  void Update() override;

  CubeController* GetCube() override;
  glm::vec4 GetColorByNumber(int number) const override;
  void SetSpecifiedNumberToCube(CubeController& cube, int number) override;
  void GetRandomByLevel(const Data::PyramidTask& task, CubeController& cube, bool isRainbow, bool isGhost, bool isWinged) override;
  void SaveCubes() override;
  void InstantiateCubes();
  int GenerateRandomNumber();
  void RandomizeCube(CubeController& cube);

  // Streaks.
  void OnMerge(CubeController* mergedCube);
  void AddStreak(CubeController* mergedCube);
  void CancelStreak();
  void PlayParticles(const glm::vec3& pos);

  // Gives a cube back to the pool and raises its OnPooledEvent (the board list
  // is the caller's business).
  void ReturnCube(CubeController& cube) override;

  // Board operations.
  bool IsOnBoard(const CubeController* cube) const override;
  void AddToBoard(CubeController* cube) override;
  void RemoveFromBoard(const CubeController* cube) override;
  // Forgets every board cube (they went back to the pool with the level, or
  // the run ended): the list must not keep pointing at lent-again cubes.
  void ClearBoard() override;
  void TakeBoard(std::vector<CubeController*>& taken) override;

  void Merged(CubeController* merged) override { OnMergeAction.Raise(merged); }
  int MaxCubeNumber() const override { return maxCubeNumber; }
  float ComboCountdown() const override { return comboCountdown; }
  bool SavesOnFastCubes() const override { return saveByCubeMagnitude; }
  float FastCubeSpeed() const override { return cubeSaveMagnitudeThreshold; }
  void CubeRests(CubeController& cube, bool resting) override;
  // Cubes whose frame update is off while their bodies sleep (a destroyed
  // one reads empty).
  const std::vector<engine::Handle<CubeController>>& restingCubes() const { return resting_; }
  // Resting cubes turn their badges here when the camera has moved.
  void LateUpdate() override;

 private:
  Gameplay::Pyramid::PyramidManager* Pyramid() const;
  // Room a busy board takes at once (the board list, the saved records).
  static constexpr std::size_t kBoardRoom = 64;
  std::vector<CubeController*> cubesInScene_;
  GameManager* game_ = nullptr;  // on the same object, found when it wakes
  engine::Subscription mergeSubscription_;
  engine::Subscription paletteSubscription_;
  std::vector<Data::Structures::GroundedCubeData> records_;  // reused by SaveCubes
  std::vector<Data::Structures::GroundedCubeData> restoring_;  // reused by InstantiateCubes
  std::vector<engine::Handle<CubeController>> resting_;
  std::uint64_t cameraVersion_ = 0;
};

}  // namespace Brenvo::Managers
