/*
 * Keeps the list of cubes on the board and handles what happens to them: dealing from the pool,
 * numbers and colours, merges and their streak, saving and restoring. A merge arrives through
 * OnMergeAction and fans out to the streak, haptics, sound, the pyramid's task check and
 * particles. Awake finds the game manager that nearly everything here goes through, so it must run
 * before Initialize. The board list holds plain pointers and does not own the cubes; taking one
 * from the pool or returning it does not change the list.
 */
#include "Managers/CubeManager.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "Data/Object/OPrefabInfo.h"
#include "Data/PlayerSettings.h"
#include "Data/PyramidTask.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/DynamicFloatingText.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/TaskCube.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/AudioManager.h"
#include "Managers/CardManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "Managers/VfxManager.h"
#include "Managers/VibrationsManager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/physics/rigidbody.h"

namespace Brenvo::Managers {

using Gameplay::Cube::CubeController;

CubeManager::CubeManager() { WantsUpdates(engine::kUpdate | engine::kLateUpdate); }

void CubeManager::CubeRests(CubeController& cube, bool resting) {
  if (resting) {
    // Not checked for duplicates, so a cube should report coming to rest once; leaving removes
    // every handle to it.
    resting_.emplace_back(&cube);
  } else {
    // Handles whose cube is gone are swept out on the same pass.
    std::erase_if(resting_, [&](const engine::Handle<CubeController>& h) { return h.Get() == &cube || !h.Get(); });
  }
}

void CubeManager::LateUpdate() {
  const engine::Camera* cam = engine::Camera::main(runtime());
  const std::uint64_t version = cam ? cam->transform().hierarchyVersion() : 0;
  // Resting cubes are turned again only when the camera's version differs from the last one seen,
  // so a still camera costs one comparison per frame.
  if (version == cameraVersion_) return;
  cameraVersion_ = version;
  for (const auto& h : resting_)
    if (CubeController* c = h.Get()) c->FaceCamera();
}

void CubeManager::Awake() {
  cubesInScene_.reserve(kBoardRoom);
  records_.reserve(kBoardRoom);
  restoring_.reserve(kBoardRoom);
  resting_.reserve(kBoardRoom);
  game_ = gameObject().GetComponent<GameManager>();
}

// Null without a level manager or a current pyramid, so callers check before use.
Gameplay::Pyramid::PyramidManager* CubeManager::Pyramid() const {
  return game_ && game_->LevelManager ? game_->LevelManager->CurrentPyramid() : nullptr;
}

void CubeManager::Initialize() {
  // Two to the power of maxPower: a maxPower of 11 would give 2048.
  maxCubeNumber = static_cast<int>(std::pow(2.0, maxPower));
  mergeSubscription_ = OnMergeAction.Subscribe([this](CubeController* c) { OnMerge(c); });
  if (Data::PlayerSettings* settings = game_ ? game_->PlayerSettings : nullptr) {
    // Set directly rather than through UsePalette, which would repaint and raise OnPaletteChanged
    // at start-up.
    colorBlindPalette = settings->ColorBlindEnabled();
    paletteSubscription_ =
        settings->OnColorBlindSwitched.Subscribe([this, settings] { UsePalette(settings->ColorBlindEnabled()); });
  }
}

void CubeManager::UsePalette(bool colorBlind) {
  if (colorBlind == colorBlindPalette) return;
  colorBlindPalette = colorBlind;
  auto repaint = [this](CubeController* cube) {
    // A rainbow cube keeps cycling; a number past the table keeps the colour it drew.
    if (cube && !cube->isRainbow && cube->number <= maxCubeNumber) cube->SetColor(GetColorByNumber(cube->number));
  };
  for (CubeController* cube : cubesInScene_) repaint(cube);
  if (game_ && game_->LevelManager && game_->LevelManager->currentPlayer) {
    CubeController* waiting = game_->LevelManager->currentPlayer->currentCube;
    const bool winged = waiting && waiting->isWinged;
    repaint(waiting);
    // SetColor folds the wings away; the waiting cube keeps its kind.
    if (winged) waiting->SetWinged();
  }
  if (Gameplay::Pyramid::PyramidManager* pyramid = Pyramid())
    for (::TaskCube* task : pyramid->taskCubes)
      if (task && task->shownNumber() > 0) task->SetColor(GetColorByNumber(task->shownNumber()));
  // Raised after the repaints, so listeners find the cubes already in their new colours.
  OnPaletteChanged.Raise();
}

// Hands out a pooled cube, or null when there is no pool or it gives none. The caller sets it up
// and adds it to the board.
CubeController* CubeManager::GetCube() {
  auto* gm = game_;
  if (!gm || !gm->PoolManager) return nullptr;
  Data::Object::OPrefabInfo* info = gm->PoolManager->GetFromPool(kCubeId);
  return info ? info->gameObject().GetComponent<CubeController>() : nullptr;
}

// 2 takes the first colour, 4 the second, 8 the third; 6 shares the colour of 4, since only the
// highest bit counts. Numbers below 2 or past the table get a random colour, so two calls for such
// a number may differ, and each advances the game's generator.
glm::vec4 CubeManager::GetColorByNumber(int number) const {
  // The whole part of log2(number), minus one: exact integer arithmetic, so
  // no power of two can land on its neighbour's colour through rounding.
  const int index = number > 0 ? static_cast<int>(std::bit_width(static_cast<unsigned>(number))) - 2 : -1;
  const auto& colors = ActiveColors();
  if (number <= 0 || index < 0 || index >= static_cast<int>(colors.size()))
    return colors[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(colors.size())))];
  return colors[static_cast<std::size_t>(index)];
}

void CubeManager::SetSpecifiedNumberToCube(CubeController& cube, int number) {
  cube.SetNumber(number);
  cube.SetColor(GetColorByNumber(number));
}

// Draws a requirement first, then a number from its range, so the numbers are not equally likely
// across the task. With one requirement holding 1 number and another holding 3, the single number
// comes up half the time and the others a sixth each.
void CubeManager::GetRandomByLevel(const Data::PyramidTask& task, CubeController& cube, bool isRainbow, bool isGhost,
                                   bool isWinged) {
  if (task.requirements.empty()) return;  // authored tasks always have one; guard a bad call
  auto& random = runtime().random();
  const auto& requirement =
      task.requirements[static_cast<std::size_t>(random.Range(0, static_cast<int>(task.requirements.size())))];
  if (requirement.cubeNumberRange.empty()) return;
  const int number = requirement.cubeNumberRange[static_cast<std::size_t>(
      random.Range(0, static_cast<int>(requirement.cubeNumberRange.size())))];
  cube.fruitType = requirement.fruitType;
  cube.SetNumber(number);
  cube.SetColor(GetColorByNumber(number));
  // The kind is set after SetColor, which would fold the wings away again. When several flags are
  // set, rainbow goes before ghost and ghost before winged.
  if (isRainbow) {
    cube.SetRainbow();
  } else if (isGhost) {
    cube.SetGhost();
  } else if (isWinged) {
    cube.SetWinged();
  }
}

void CubeManager::SaveCubes() {
  auto* gm = game_;
  if (!gm) return;
  std::vector<GameManager::GroundedCubeData>& records = records_;
  records.clear();
  // Goes by the board list, so a cube still waiting in the shooter is not written unless it was
  // added there.
  for (CubeController* c : cubesInScene_) {
    GameManager::GroundedCubeData r;
    r.number = c->number;
    r.Position = Util::Extensions::ToFloat3(c->transform().position());
    r.Rotation = Util::Extensions::ToFloat3(c->transform().eulerAngles());
    if (c->body) {
      r.RigidbodyVelocity = Util::Extensions::ToFloat3(c->body->velocity());
      r.RigidbodyAngularVelocity = Util::Extensions::ToFloat3(c->body->angularVelocity());
    }
    r.fruitType = c->fruitType;
    records.push_back(r);
  }
  gm->SaveCubesData(records);
}

// Rebuilds the saved board from the pool. With 12 saved cubes and a growth step of 10, the pool is
// asked to prepare 23 copies.
void CubeManager::InstantiateCubes() {
  auto* gm = game_;
  if (!gm) return;
  // A copy, into a list that keeps its room: restoring may save.
  restoring_.assign(gm->GameData.groundedCubeData.begin(), gm->GameData.groundedCubeData.end());
  const auto& saved = restoring_;
  // Behind the loading screen: copies for the saved board, the shooter's cube
  // and a growth step's worth of shots, so play does not grow the pool.
  if (gm->PoolManager)
    gm->PoolManager->Prepare(kCubeId, static_cast<int>(saved.size()) + 1 + gm->PoolManager->extendSize());
  for (const auto& r : saved) {
    CubeController* c = GetCube();
    // The restore ends when the pool gives no cube; those already placed stay on the board.
    if (!c) break;
    c->fruitType = r.fruitType;
    c->SetNumber(r.number);
    c->SetColor(GetColorByNumber(r.number));
    c->Unparent();
    c->transform().SetPosition(Util::Extensions::ToVector3(r.Position));
    c->transform().SetEulerAngles(Util::Extensions::ToVector3(r.Rotation));
    if (c->body) {
      // Constraints are lifted before the saved velocities are set, so the cube can take up its
      // motion on every axis.
      c->body->SetConstraints(engine::kFreezeNone);
      c->body->SetVelocity(Util::Extensions::ToVector3(r.RigidbodyVelocity));
      c->body->SetAngularVelocity(Util::Extensions::ToVector3(r.RigidbodyAngularVelocity));
    }
    AddToBoard(c);
  }
}

// The upper bound is exclusive: exponents 1 to 5 give 2, 4, 8, 16 or 32, each equally likely.
int CubeManager::GenerateRandomNumber() { return 1 << runtime().random().Range(1, 6); }

void CubeManager::RandomizeCube(CubeController& cube) { SetSpecifiedNumberToCube(cube, GenerateRandomNumber()); }

void CubeManager::Update() {
  auto* gm = game_;
  const float dt = runtime().time().deltaTime;
  if (_currentStreak >= 1) {
    // A streak whose clock is empty gets a full countdown here rather than ending; the end comes
    // in the branch below, when time runs out.
    if (_currentCountdown <= 0) {
      _currentCountdown = comboCountdown;
    } else if (!(gm && gm->CardManager && gm->CardManager->choosingCard)) {
      _currentCountdown -= dt;
      if (_currentCountdown <= 0) CancelStreak();
    }
  }
  // Waits until the game's elements are initialised: an earlier save would write a board that is
  // not restored yet over the saved one.
  if (!saveByCubeMagnitude && gm && gm->GameElementsInitialized()) {
    _timeLeft -= dt;
    if (_timeLeft < 0) {
      SaveCubes();
      _timeLeft = Timer;
    }
  }
}

// A null cube still counts for the streak and the task check; the floating text and the particles
// are left out, as they need its position.
void CubeManager::OnMerge(CubeController* mergedCube) {
  AddStreak(mergedCube);
  auto* gm = game_;
  if (gm && gm->VibrationsManager) gm->VibrationsManager->Play(VibrationsManager::Preset::HeavyImpact);
  if (gm && gm->AudioManager) gm->AudioManager->Play("MergeCube");
  if (auto* pyramid = Pyramid()) pyramid->CheckTaskCompleted();
  if (mergedCube) PlayParticles(mergedCube->transform().position());
}

void CubeManager::AddStreak(CubeController* mergedCube) {
  _currentStreak += 1;
  // Each merge refills the whole countdown, so a streak lasts as long as the gaps between merges
  // stay shorter than comboCountdown.
  _currentCountdown = comboCountdown;
  auto* gm = game_;
  if (gm && gm->PoolManager && mergedCube) {
    if (auto* info = gm->PoolManager->GetFromPool(kFloatingTextId)) {
      if (auto* text = info->gameObject().GetComponent<DynamicFloatingText>()) {
        text->Set(fmt::format("{}x", _currentStreak), glm::vec4(1.0f),
                  mergedCube->transform().position() + glm::vec3(0, 2, -3));
      }
    }
  }
  if (auto* pyramid = Pyramid()) pyramid->UpdateComboText(_currentStreak);
}

// The countdown is left as it is, since the next AddStreak refills it.
void CubeManager::CancelStreak() {
  _currentStreak = 0;
  if (auto* pyramid = Pyramid()) pyramid->ClearComboText();
}

void CubeManager::PlayParticles(const glm::vec3& pos) {
  auto* gm = game_;
  if (gm && gm->VfxManager) gm->VfxManager->PlayMergeEffect(pos);
}

void CubeManager::ReturnCube(CubeController& cube) {
  auto* gm = game_;
  if (gm && gm->PoolManager) {
    if (auto* info = cube.gameObject().GetComponent<Data::Object::OPrefabInfo>()) gm->PoolManager->RePoolObject(info);
  }
  // Raised after the return to the pool, so listeners see a cube already handed back. It is raised
  // without a pool as well.
  cube.OnPooledEvent.Raise();
}

// Compares addresses without reading the cube, so null is simply not found.
bool CubeManager::IsOnBoard(const CubeController* cube) const {
  return std::find(cubesInScene_.begin(), cubesInScene_.end(), cube) != cubesInScene_.end();
}

void CubeManager::AddToBoard(CubeController* cube) {
  // Null and repeats are kept out: SaveCubes reads every entry, and a cube listed twice would be
  // saved twice and come back as two.
  if (cube && !IsOnBoard(cube)) cubesInScene_.push_back(cube);
}

void CubeManager::RemoveFromBoard(const CubeController* cube) {
  auto it = std::find(cubesInScene_.begin(), cubesInScene_.end(), cube);
  // Erasing shifts the entries behind it, so do not call this while looping over cubesInScene_. A
  // cube that is not listed is ignored.
  if (it != cubesInScene_.end()) cubesInScene_.erase(it);
}

// Forgets the cubes without returning them to the pool.
void CubeManager::ClearBoard() { cubesInScene_.clear(); }

// Moves the whole board into the caller's list, which can then be walked while cubes are removed
// from or added to the board.
void CubeManager::TakeBoard(std::vector<CubeController*>& taken) {
  taken.clear();
  // The board gets the caller's emptied buffer in exchange, which may be smaller than kBoardRoom.
  taken.swap(cubesInScene_);
  // The next level's board starts with room of its own, not growing shot by shot.
  if (cubesInScene_.capacity() < kBoardRoom) cubesInScene_.reserve(kBoardRoom);
}

}  // namespace Brenvo::Managers
