/*
 * Holds the current task, matches the board's cubes against it, and drives the level's end, the
 * pyramid's mood and the clearing of the board. DefineTask copies a task into reused storage and
 * fills the task cubes and the panel. CheckTaskCompleted then delivers matching cubes and, once
 * nothing is left to deliver, schedules LevelEnding, which credits the win and starts
 * DestroyCubesAsync. Update eases a bar towards how full the board is, and ApplyMood turns that
 * bar into face, texture and colours. Link must run first, because the other systems are reached
 * through links_.
 */
#include "Gameplay/Pyramid/PyramidManager.h"

#include <algorithm>
#include <memory>

#include "Data/Object/OPrefabInfo.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/TaskCube.h"
#include "Gameplay/TrackerEye.h"
#include "Gameplay/Truck.h"
#include "Data/Boost.h"
#include "Data/TemplateId.h"
#include "Interfaces/IBoard.h"
#include "Interfaces/ICardDeck.h"
#include "Interfaces/IEffects.h"
#include "Interfaces/IGameFlow.h"
#include "Interfaces/IGameSession.h"
#include "Interfaces/ILevelPieces.h"
#include "Interfaces/IObjectPool.h"
#include "Interfaces/ISoundPlayer.h"
#include "Interfaces/ITaskPanel.h"
#include "Interfaces/ITutorialGate.h"
#include "Tweens/TweenAccessors.h"
#include "Util/Constants.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween.h"

namespace Brenvo::Gameplay::Pyramid {

using Managers::GameState;

// Null while there are no level pieces or no current player, so callers test the result before
// touching its flags.
Player::PlayerMovement* PyramidManager::Movement() const {
  auto* player = links_.pieces ? links_.pieces->CurrentPlayer() : nullptr;
  return player ? player->PlayerMovement() : nullptr;
}

void PyramidManager::RetireCube(Cube::CubeController& cube) {
  if (links_.board) links_.board->ReturnCube(cube);
}

namespace {

// One beam of a clear-out, in a table of the thread that runs its game. A
// beam's tween names its slot and its clear-out instead of sharing state
// through a pointer, so that its callbacks are stored without allocating; a
// clear-out takes free slots in board order and frees them when it ends.
struct LaserShot {
  engine::Handle<Cube::CubeController> cube;
  // Where the cube stood when the clear-out began. The beam's target and the explosion still need
  // it after the cube has gone back.
  glm::vec3 at{0.0f};
  engine::Handle<Data::Object::OPrefabInfo> particle, beam, boom;
  // The eye end of the beam stays fixed while the tween moves the tip from there to the cube.
  glm::vec3 eye{0.0f}, tip{0.0f};
  std::uint32_t clearOut = 0;  // 0: free
};

// The first call on a thread makes that thread's table. Taking a slot beyond the reserved 64 moves
// the elements, so a reference into the table must not be kept across TakeLaserSlot.
std::vector<LaserShot>& LaserShots() {
  thread_local std::vector<LaserShot> shots = [] {
    std::vector<LaserShot> room;
    room.reserve(64);
    return room;
  }();
  return shots;
}
thread_local std::uint32_t t_lastClearOut = 0;

// Gives null once the slot has been freed or taken by a later clear-out. A beam callback that runs
// late then finds nothing instead of writing into another beam.
LaserShot* LaserShotOf(std::uint32_t slot, std::uint32_t clearOut) {
  auto& shots = LaserShots();
  return slot < shots.size() && shots[slot].clearOut == clearOut ? &shots[slot] : nullptr;
}

// Reuses the first free slot and grows the table only when none is free. With slots 0 and 2 in use
// it returns 1. The slot is blanked first, so no handle of an earlier beam survives in it.
std::uint32_t TakeLaserSlot(std::uint32_t clearOut) {
  auto& shots = LaserShots();
  std::uint32_t slot = 0;
  while (slot < shots.size() && shots[slot].clearOut != 0) ++slot;
  if (slot == shots.size()) shots.emplace_back();
  shots[slot] = LaserShot{};
  shots[slot].clearOut = clearOut;
  return slot;
}

// Resetting a shot also sets its clearOut to 0, which is what marks it free. Slots of other
// clear-outs stay as they are.
void FreeLaserSlots(std::uint32_t clearOut) {
  for (LaserShot& shot : LaserShots())
    if (shot.clearOut == clearOut) shot = LaserShot{};
}

}  // namespace

PyramidManager::PyramidManager() {
  WantsUpdates(engine::kUpdate);
  boardSnapshot_.reserve(64);
  takenBoard_.reserve(64);
  (void)LaserShots();  // the beams' table is made with the level, not at a clear-out
  // Room for the largest task: a level start copies its needs into it.
  constexpr auto kNeeds = static_cast<std::size_t>(Data::PyramidTask::kTaskCubeCount);
  taskRoom_.requirements.reserve(kNeeds);
  // The spare requirements are built here with room in their inner lists, so that TakeTask can
  // hand them out later without allocating for a task that fits.
  spareNeeds_.reserve(kNeeds);
  for (std::size_t i = 0; i < kNeeds; ++i) {
    Data::FruitRequirement& spare = spareNeeds_.emplace_back();
    spare.taskList.reserve(kNeeds);
    spare.cubeNumberRange.reserve(16);
  }
  _listOfCompletedNumbers.reserve(16);
  swallows_.resize(8);
  // These names are the strings that Invoke is given in CheckTaskCompleted and LevelEnding; a
  // rename has to change both places.
  RegisterMethod("LevelEnding", [this] { LevelEnding(); });
  RegisterMethod("EnableLevelEndPanel", [this] { EnableLevelEndPanel(); });
}

void PyramidManager::Link(const Interfaces::GameplayLinks& links) {
  links_ = links;
  if (links_.pieces) links_.pieces->SetCurrentPyramid(this);
}

// Registers the pyramid again each time it is enabled. Before Link has supplied the pieces this
// does nothing, and Link then does the registering.
void PyramidManager::OnEnable() {
  if (links_.pieces) links_.pieces->SetCurrentPyramid(this);
}

void PyramidManager::OnDisable() {
  CancelInvoke();
  // The flag has to fall together with the cancelled calls. Left true, it would keep
  // CheckTaskCompleted from scheduling an ending after the pyramid is enabled again.
  levelEndingScheduled_ = false;
}

// --- task definition ---

void PyramidManager::TakeTask(const Data::PyramidTask& task) {
  // Only the first task moves the reserved room in; later tasks overwrite the same object.
  if (!currentTask) currentTask.emplace(std::move(taskRoom_));
  auto& needs = currentTask->requirements;
  // Requirements past the new task's go to the spare list with their room,
  // and come back from there when a later task has more.
  while (needs.size() > task.requirements.size()) {
    // Going from three requirements to one parks two here. Moving them takes their inner lists'
    // storage along, which a plain pop_back would release.
    spareNeeds_.push_back(std::move(needs.back()));
    needs.pop_back();
  }
  while (needs.size() < task.requirements.size()) {
    if (spareNeeds_.empty()) {
      needs.emplace_back();
    } else {
      needs.push_back(std::move(spareNeeds_.back()));
      spareNeeds_.pop_back();
    }
  }
  for (std::size_t i = 0; i < needs.size(); ++i) {
    const Data::FruitRequirement& from = task.requirements[i];
    needs[i].fruitType = from.fruitType;
    needs[i].requiredAmount = from.requiredAmount;
    // assign copies the values into the storage the list already has and allocates only when the
    // new list is longer than any it has held. The source task is left unchanged.
    needs[i].taskList.assign(from.taskList.begin(), from.taskList.end());
    needs[i].cubeNumberRange.assign(from.cubeNumberRange.begin(), from.cubeNumberRange.end());
  }
  currentTask->maxCubeCount = task.maxCubeCount;
  currentTask->numberOfMoves = task.numberOfMoves;
}

void PyramidManager::DefineTask() {
  Interfaces::IGameSession* session = links_.session;
  if (!session) return;
  Interfaces::ITaskPanel* panel = links_.taskPanel;
  // Deliveries of the previous task must be forgotten before the new one is set, or a number and
  // fruit that both tasks ask for would count as delivered already.
  ResetTaskControlLists();
  if (panel) panel->ClearTasks();
  levelEndingScheduled_ = false;
  if (links_.tutorial && links_.tutorial->MainTutorialPlayed()) {
    if (panel) panel->SetTaskPanelVisible(true);
    engine::Log::Info("tut2");
    auto& progress = *session->Progress();
    static const std::vector<Data::PyramidTask> kNoTasks;
    const auto& tasks = links_.pieces ? links_.pieces->Tasks() : kNoTasks;
    if (tasks.empty()) {
      engine::Log::Error("there are no tasks to play");
      return;
    }
    // Levels count from 1. With 30 tasks, level 31 goes back to 1 and is saved at once, which also
    // keeps the index below within the list.
    if (progress.currentLevel > static_cast<int>(tasks.size()) || progress.currentLevel < 1) {
      progress.currentLevel = 1;
      session->SaveProgress();
    }
    if (progress.currentLevel % 2 == 0) engine::Log::Info("show ad");
    TakeTask(tasks[static_cast<std::size_t>(progress.currentLevel - 1)]);
    session->SetMovesLeft(currentTask->numberOfMoves);
  } else {
    // Played while the main tutorial has not been finished, and also when there is no tutorial
    // gate. The saved level is not consulted here.
    static const Data::PyramidTask kTutorial = Data::PyramidTask::Tutorial();
    TakeTask(kTutorial);
    engine::Log::Info("tut");
    session->SetMovesLeft(currentTask->numberOfMoves);
  }
  if (panel) panel->SetMovesText(currentTask->numberOfMoves);
  DisableAllTaskCubes();
  // k runs on across the requirements: if the first lists two numbers, the second starts at task
  // cube 2. It also advances past an empty slot, and numbers beyond the last task cube still get
  // their place on the panel.
  std::size_t k = 0;
  for (const auto& requirement : currentTask->requirements) {
    for (int number : requirement.taskList) {
      if (k < taskCubes.size() && taskCubes[k]) taskCubes[k]->Setup(number, requirement.fruitType);
      if (panel) panel->TaskUiSetup(number, requirement.fruitType);
      ++k;
    }
  }
  if (auto* movement = Movement()) {
    movement->canMove = true;
    movement->canShoot = true;
  }
}

// Shows the tutorial's goals on the panel and the task cubes only. currentTask, the moves and the
// delivered list are not touched, so completion checks go on using whatever task was defined
// before.
void PyramidManager::PreviewTutorialTask() {
  const Data::PyramidTask preview = Data::PyramidTask::Tutorial();
  Interfaces::ITaskPanel* panel = links_.taskPanel;
  if (panel) {
    panel->ClearTasks();
    panel->SetTaskPanelVisible(true);
  }
  DisableAllTaskCubes();
  std::size_t k = 0;
  for (const auto& requirement : preview.requirements) {
    for (int number : requirement.taskList) {
      if (k < taskCubes.size() && taskCubes[k]) taskCubes[k]->Setup(number, requirement.fruitType);
      if (panel) panel->TaskUiSetup(number, requirement.fruitType);
      ++k;
    }
  }
}

// The check follows at once because cubes already on the board may match the new task; they are
// delivered without waiting for another merge.
void PyramidManager::DefineAndCheckCompleted() {
  DefineTask();
  CheckTaskCompleted();
}

// Runs before the task cubes are set up, so that cubes left from a longer task do not stay visible
// beside a shorter one.
void PyramidManager::DisableAllTaskCubes() {
  for (TaskCube* t : taskCubes)
    if (t) t->gameObject().SetActive(false);
}

// --- delivery and completion ---

bool PyramidManager::IsDelivered(int number, FruitType fruit) const {
  return std::find(_listOfCompletedNumbers.begin(), _listOfCompletedNumbers.end(), std::make_pair(number, fruit)) !=
         _listOfCompletedNumbers.end();
}

void PyramidManager::CheckTaskCompleted() {
  if (!currentTask || !links_.session || !links_.board) return;
  // Taken for the check and given back after (a check inside a check, if it
  // ever came, would make its own list).
  std::vector<CubeController*> board = std::move(boardSnapshot_);
  // The loop walks a copy because SendCubeToTask takes cubes off the board while it runs.
  board.assign(links_.board->cubesInScene().begin(), links_.board->cubesInScene().end());
  for (CubeController* cube : board) {
    for (const auto& requirement : currentTask->requirements) {
      if (!cube->gameObject().activeSelf()) break;  // delivered by an earlier requirement
      const bool listed =
          std::find(requirement.taskList.begin(), requirement.taskList.end(), cube->number) != requirement.taskList.end();
      // One delivery per number and fruit is enough. If two matching cubes lie on the board, the
      // first is sent and the second stays in play.
      if (!listed || requirement.fruitType != cube->fruitType || IsDelivered(cube->number, cube->fruitType)) continue;
      _listOfCompletedNumbers.emplace_back(cube->number, cube->fruitType);
      glm::vec3 screen{0.0f};
      // The screen position is read while the cube is still in its place; the panel gets it along
      // with the number. Without a main camera it stays at zero.
      if (auto* camera = engine::Camera::main(runtime())) screen = camera->WorldToScreenPoint(cube->transform().position());
      cube->transform().SetLocalScale(glm::vec3(0.0f));
      cube->gameObject().SetActive(false);
      SendCubeToTask(*cube, requirement.fruitType);
      if (links_.taskPanel) links_.taskPanel->CloseTaskImage(requirement.fruitType, screen, cube->number);
    }
  }
  board.clear();
  boardSnapshot_ = std::move(board);
  // The delivered list is only cleared when the level ends, so a merge in the
  // next 2 s finds the task complete again: end each level once.
  if (AreAllRequirementsCompleted() && !levelEndingScheduled_) {
    levelEndingScheduled_ = true;
    Invoke("LevelEnding", 2.0f);
  }
}

// Takes a delivered cube out of play and gives it back 2.5 s later (1.5 + 1.0). CheckTaskCompleted
// schedules the level's end after 2 s, so the last cube is still on its way when LevelEnding is
// called.
void PyramidManager::SendCubeToTask(CubeController& cube, FruitType /*fruitType*/) {
  if (links_.board) links_.board->RemoveFromBoard(&cube);
  // As a kinematic trigger the cube neither pushes others nor falls while it waits. FinishSwallow
  // undoes both settings before the cube is returned.
  if (cube.collision) cube.collision->SetIsTrigger(true);
  if (cube.body) cube.body->SetIsKinematic(true);
  // The cube is hidden by now; the sequence only times the sound and its
  // return to the pool, so it runs on the manager and reaches the cube
  // through a handle.
  engine::Handle<CubeController> handle(&cube);
  // Without a swallow point the cube ends 10 units further along z from where it was delivered.
  const glm::vec3 swallow =
      pyramidSwallowPoint ? pyramidSwallowPoint->position() : cube.transform().position() + glm::vec3(0, 0, 10);
  auto seq = engine::Tween::Sequence(runtime());
  seq.AppendInterval(1.5f);  // the rise (1 s) and the turn (0.5 s)
  seq.AppendCallback([sounds = links_.sounds] {
    if (sounds) sounds->Play("CubesToPyramid");
  });
  seq.AppendInterval(1.0f);  // the jump into the pyramid
  std::uint32_t slot = 0;
  while (slot < swallows_.size() && swallows_[slot].use != 0) ++slot;
  if (slot == swallows_.size()) swallows_.emplace_back();
  // Use 0 marks a free slot, so the counter skips it when it wraps around.
  if (++lastSwallowUse_ == 0) lastSwallowUse_ = 1;
  swallows_[slot] = Swallow{handle, swallow, lastSwallowUse_};
  seq.AppendCallback([this, slot, use = lastSwallowUse_] { FinishSwallow(slot, use); });
  seq.SetTarget(this);
}

// The use number must still match, so a callback for a slot that has since been given to another
// cube does nothing.
void PyramidManager::FinishSwallow(std::uint32_t slot, std::uint32_t use) {
  if (slot >= swallows_.size() || swallows_[slot].use != use) return;
  // Copied before the slot is freed, because returning the cube may lead to other code that takes
  // the slot again.
  const Swallow s = swallows_[slot];
  swallows_[slot].use = 0;
  auto* c = s.cube.Get();
  // Pooled meanwhile (a level clear) and maybe lent out again: the handle
  // reads empty, the cube is not ours any more.
  if (!c) return;
  c->transform().SetPosition(s.at);
  if (c->collision) c->collision->SetIsTrigger(false);
  if (c->body) c->body->SetIsKinematic(false);
  if (links_.board) links_.board->ReturnCube(*c);
}

// No task counts as not completed, but a task whose lists are all empty counts as completed at
// once. A number listed twice for one fruit needs a single delivery.
bool PyramidManager::AreAllRequirementsCompleted() const {
  if (!currentTask) return false;
  for (const auto& requirement : currentTask->requirements)
    for (int n : requirement.taskList)
      if (!IsDelivered(n, requirement.fruitType)) return false;
  return true;
}

// Called 2 s after the task was found complete. Input is stopped first, since CompleteTask
// switches it on again after the tutorial's win. The end panel follows 4 s later, after the
// rewards have been given.
void PyramidManager::LevelEnding() {
  if (auto* movement = Movement()) {
    movement->canMove = false;
    movement->canShoot = false;
  }
  if (truck) truck->StartGo();
  Invoke("EnableLevelEndPanel", 4.0f);
  CompleteTask();
  ResetTaskControlLists();
  // Falls only after the deliveries were reset; the other way round, a check in between could find
  // the old task complete and end the level twice.
  levelEndingScheduled_ = false;
}

void PyramidManager::CompleteTask() {
  Interfaces::IGameSession* session = links_.session;
  if (!session) return;
  // Read once, before FinishTutorial, so that the rest of the method still knows which kind of win
  // this was.
  const bool realTask = links_.tutorial && links_.tutorial->MainTutorialPlayed();
  if (!realTask) {
    session->FinishTutorial();
    if (auto* movement = Movement()) {
      movement->canMove = true;
      movement->canShoot = true;
    }
  } else if (session->CurrentState() != GameState::InGame) {
    // A real task that completes outside play starts a fresh run instead: no sound, no confetti,
    // no level step, and the board is not cleared from here.
    session->StartFreshRun();
    return;
  }
  if (links_.sounds) links_.sounds->Play("TaskCompleted");
  if (links_.effects) links_.effects->PlayConfetti();
  if (realTask && links_.flow) links_.flow->TaskCompleted();  // the tutorial's win earns no card
  // The step may go past the last task; DefineTask brings it back into range at the next level
  // start.
  if (auto* progress = session->Progress()) progress->currentLevel += 1;
  if (links_.board) links_.board->SaveCubes();
  runtime().StartAsync(DestroyCubesAsync());
}

void PyramidManager::EnableLevelEndPanel() {
  if (links_.taskPanel) links_.taskPanel->ShowLevelEnd();
}

void PyramidManager::UpdateComboText(int combo) {
  if (!comboText) return;
  const std::string_view caption = Util::Constants::ComboTexts::For(combo);
  comboText->SetColor({1, 1, 1, 1});
  comboText->SetText(caption);
  // Tweens of the previous caption are stopped first, or its fade would go on making the new
  // caption transparent.
  engine::Tween::KillByTarget(comboText->gameObject());
  engine::Tween::KillByTarget(*comboText);
  // A punch cut short leaves the scale somewhere in between, so it is set back before the next
  // punch starts from it.
  comboText->transform().SetLocalScale(glm::vec3(0.15f));
  engine::Tween::PunchScale(comboText->transform(), glm::vec3(0.1f), 0.6f, 4, 0.4f).SetEase(engine::Ease::InOutElastic);
  const float countdown = links_.board ? links_.board->ComboCountdown() : 2.0f;
  // The fade waits half the countdown and then lasts a whole one: with 2 s it starts at 1 s and
  // ends at 3 s.
  engine::Tween::Color(*comboText, glm::vec4(1, 1, 1, 0), countdown).SetDelay(countdown * 0.5f);
}

void PyramidManager::ClearComboText() {
  if (comboText) comboText->SetText("");
}

// --- mood ---

float PyramidManager::BoostValue() const {
  const Data::Structures::PlayerData* progress = links_.session ? links_.session->Progress() : nullptr;
  if (!links_.cards || !progress) return 0;
  return links_.cards->CollectedBoostValue(Data::Boost::kCalmPyramid, *progress);
}

// Gives the board's fill in percent, with the boost adding room: 12 cubes against 20 + 4 give 50.
// An overfull board goes above 100 (30 cubes give 125), and a capacity of zero or less gives 0
// instead of a division by zero.
float PyramidManager::CalculateAnger(float taskMax, float boostValue) const {
  const float cubes = links_.board ? static_cast<float>(links_.board->cubesInScene().size()) : 0.0f;
  const float capacity = taskMax + boostValue;
  return capacity > 0 ? cubes / capacity * 100.0f : 0.0f;
}

// Linear and not clamped: 0.25 from the range 0 to 1 becomes 12.5 in the range 10 to 20. The two
// input bounds must differ, since their difference is the divisor.
float PyramidManager::mapValue(float mainValue, float inValueMin, float inValueMax, float outValueMin, float outValueMax) {
  return (mainValue - inValueMin) * (outValueMax - outValueMin) / (inValueMax - inValueMin) + outValueMin;
}

void PyramidManager::Update() {
  if (links_.session && links_.session->DebugKeys()) {
    if (auto* input = runtime().Service<engine::Input>()) {
      if (input->GetKeyDown(engine::Key::H)) BeHappy();
      if (input->GetKeyDown(engine::Key::T)) ddd();
    }
  }
  // Until a task has been defined there is no cube limit to measure against, so the mood stays as
  // it is.
  if (!currentTask) return;
  const float boost = BoostValue();
  const float target = CalculateAnger(static_cast<float>(currentTask->maxCubeCount), boost);
  // Closes a share of the gap each frame: at 0.02 s that is 6 %, so from 0 towards 50 the bar
  // moves to 3. The clamp makes a very long frame land on the target instead of overshooting it.
  _currentBarValue += (target - _currentBarValue) * std::clamp(3.0f * runtime().time().deltaTime, 0.0f, 1.0f);
  const int limit = (currentTask->maxCubeCount + static_cast<int>(boost)) * 100;
  _currentBarValue = std::min(_currentBarValue, static_cast<float>(limit));
  ApplyMood();
}

void PyramidManager::ApplyMood() {
  if (headRig) headRig->SetBlendShapeWeight(0, _currentBarValue);
  // The bar is in percent, so 100 shifts the texture by 0.5 and 50 by 0.25.
  if (pyramidBody) pyramidBody->material().SetMainTextureOffset({0, _currentBarValue / 100.0f * 0.5f});
  // Input and output ranges are the same, so t is the bar as a fraction: 50 gives 0.5, and 100 or
  // more gives the full angry colour.
  const float t = std::clamp(mapValue(_currentBarValue / 100.0f, 0, maxColor, 0, maxColor), 0.0f, 1.0f);
  for (engine::MeshRenderer* lava : lavaRenderers)
    if (lava) lava->material().SetColor(lavaStableColor + (lavaAngryColor - lavaStableColor) * t);
  if (auto* world = runtime().Service<engine::RenderWorld>(); world && world->skyMaterial()) {
    world->skyMaterial()->SetColor("_Top", skyTopStableColor + (skyTopAngryColor - skyTopStableColor) * t);
    world->skyMaterial()->SetColor("_Bottom", skyBottomStableColor + (skyBottomAngryColor - skyBottomStableColor) * t);
  }
}

void PyramidManager::CheckIsAngry() {
  Interfaces::IGameSession* session = links_.session;
  Interfaces::ITutorialGate* gate = links_.tutorial;
  if (!currentTask || !session || !gate) return;
  // Measured afresh from the board rather than taken from the eased bar, so a cube that has just
  // landed counts immediately.
  const float anger = CalculateAnger(static_cast<float>(currentTask->maxCubeCount), BoostValue());
  if (gate->HandsPush(anger)) Push();
  auto& progress = *session->Progress();
  if (gate->ShowsPushTutorial(progress.playedHandPushTutorial, anger)) {
    // Recorded and saved before the step is shown, so the gate is told from then on that it has
    // been played, even if the game closes during it.
    progress.playedHandPushTutorial = true;
    session->SaveAll();
    gate->ShowTutorial("PushTutorial");
  }
}

// --- push and clear-out ---

void PyramidManager::Push() {
  // A push in progress swallows further requests for its 2.5 s. Missing hands must return before
  // the flag is set, because only the tween's end clears it.
  if (handsPushing || !hands) return;
  handsPushing = true;
  lastPushTime = runtime().time().time;
  if (links_.sounds) links_.sounds->Play("HandsPush");
  if (links_.effects) links_.effects->ShakeCamera();
  engine::Handle<PyramidManager> self(this);
  engine::Tween::PunchPosition(*hands, {0, 0, -0.5f}, 2.5f, 0, 0)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* me = self.Get()) me->handsPushing = false;
      });
}

// Empties the board with one explosion per cube and finishes when all of them are over, or when
// the pyramid is gone.
engine::Routine PyramidManager::DestroyCubesAsync() {
  if (!links_.session || !links_.board) co_return;
  links_.board->TakeBoard(takenBoard_);
  links_.board->SaveCubes();
  if (links_.sounds) links_.sounds->Play("PyramidLaser");
  if (links_.effects) links_.effects->ShakeCamera();
  // The cube waiting to be shot is hidden but stays the player's current cube.
  if (auto* player = links_.pieces ? links_.pieces->CurrentPlayer() : nullptr; player && player->currentCube)
    player->currentCube->gameObject().SetActive(false);
  const engine::Handle<PyramidManager> self(this);
  // Counted before the routines start, as each one takes itself off the count when it ends.
  destroysPending_ += static_cast<int>(takenBoard_.size());
  for (CubeController* cube : takenBoard_)
    runtime().StartAsync(DestroyCubeAsync(engine::Handle<CubeController>(cube), runtime().random().Range(100, 700), self));
  // Routines that outlive the scene read empty handles and end quietly.
  for (PyramidManager* me = this; me && me->destroysPending_ > 0; me = self.Get()) co_await engine::NextFrame{};
}

engine::Routine PyramidManager::DestroyCubeAsync(engine::Handle<CubeController> cube, int delayMs,
                                                 engine::Handle<PyramidManager> counted) {
  // The destructor runs on every way out, early returns included, so the count reaches zero even
  // for cubes that were gone before their turn.
  struct Done {
    engine::Handle<PyramidManager> owner;
    ~Done() {
      if (PyramidManager* me = owner.Get()) --me->destroysPending_;
    }
  } done{counted};
  // Nobody owns this routine: it keeps what it needs, not this pyramid.
  const Interfaces::GameplayLinks links = links_;
  // The random wait of 0.1 to 0.7 s keeps the cubes from bursting together.
  co_await engine::WaitForSeconds{static_cast<float>(delayMs) / 1000.0f};
  CubeController* c = cube.Get();
  // A cube that merged (or fell) meanwhile went back to the pool, so the
  // handle reads empty even if it is someone else's cube now: leave it alone.
  if (!c || !links.root.Get() || !links.pool || !links.board || !c->gameObject().activeSelf()) co_return;
  // The position has to be read before the cube is returned, since the pool may move it or lend it
  // out again.
  const glm::vec3 at = c->transform().position();
  links.board->ReturnCube(*c);
  if (auto* boom = links.pool->GetFromPool(Data::TemplateId::Explosion)) {
    boom->transform().SetPosition(at);
    // The explosion is looked up again after its second, because the scene may have ended and
    // taken it along.
    engine::Handle<Data::Object::OPrefabInfo> b(boom);
    co_await engine::WaitForSeconds{1.0f};
    if (auto* e = b.Get(); e && links.root.Get()) links.pool->RePoolObject(e);
  }
}

// --- laser clear-out ---

void PyramidManager::SetHeadTilt(float degrees) {
  if (head) head->transform().SetLocalEulerAngles({degrees, 0, 0});
}

void PyramidManager::KillAllCubes() { runtime().StartAsync(KillAllCubesAsync()); }

engine::Routine PyramidManager::KillAllCubesAsync() {
  using Data::Object::OPrefabInfo;
  // Nobody owns this routine (the level may be left while it waits): it keeps
  // the links and reaches the pyramid and every loan through handles.
  const Interfaces::GameplayLinks links = links_;
  const engine::Handle<PyramidManager> self(this);
  // The offer is closed on the empty board too, or it would stay open with nothing to clear. When
  // the scene has gone it is left alone.
  auto endOffer = [&links] {
    if (links.root.Get() && links.cards) links.cards->EndOffer();
  };
  if (!links.board || links.board->cubesInScene().empty()) {
    SetHeadTilt(0);
    endOffer();
    co_return;
  }
  SetHeadTilt(15);  // looks down at the board
  co_await engine::WaitForSeconds{1.0f};
  // This pointer holds only until the next wait; after that the pyramid has to be fetched from the
  // handle again.
  PyramidManager* me = self.Get();
  if (!me || !links.root.Get()) co_return;
  links.board->TakeBoard(me->takenBoard_);
  const std::vector<CubeController*>& taken = me->takenBoard_;
  links.board->SaveCubes();
  if (links.sounds) links.sounds->Play("PyramidLaser");
  const glm::vec3 eye = me->pyramidEye ? me->pyramidEye->position() : me->transform().position();
  // 0 means a free slot, so a wrapped counter moves on to 1.
  if (++t_lastClearOut == 0) t_lastClearOut = 1;
  const std::uint32_t clearOut = t_lastClearOut;
  for (CubeController* cube : taken) {
    const std::uint32_t slot = TakeLaserSlot(clearOut);
    LaserShot& shot = LaserShots()[slot];
    shot.cube = engine::Handle<CubeController>(cube);
    shot.at = cube->transform().position();
    OPrefabInfo* particle = links.pool ? links.pool->GetFromPool(Data::TemplateId::LaserParticle) : nullptr;
    OPrefabInfo* beam = links.pool ? links.pool->GetFromPool(Data::TemplateId::LaserBeam) : nullptr;
    shot.particle = engine::Handle<OPrefabInfo>(particle);
    shot.beam = engine::Handle<OPrefabInfo>(beam);
    // Both ends start at the eye, so the beam begins with no length and grows towards the cube.
    shot.eye = shot.tip = eye;
    if (particle) particle->transform().SetPosition(eye);
    // Without a beam or its line there is no tween, but the cube is still returned and still gets
    // its explosion.
    if (auto* line = beam ? beam->gameObject().GetComponent<engine::LineRenderer>() : nullptr) {
      line->SetPositionCount(2);
      line->SetPosition(0, eye);
      line->SetPosition(1, eye);
      engine::Tween::ToVec3(
          runtime(),
          [slot, clearOut] {
            const LaserShot* s = LaserShotOf(slot, clearOut);
            return s ? s->tip : glm::vec3(0.0f);
          },
          [slot, clearOut](glm::vec3 v) {
            if (LaserShot* s = LaserShotOf(slot, clearOut)) s->tip = v;
          },
          shot.at, 0.7f)
          .OnUpdate([slot, clearOut] {
            const LaserShot* s = LaserShotOf(slot, clearOut);
            auto* beamNow = s ? s->beam.Get() : nullptr;
            auto* l = beamNow ? beamNow->gameObject().GetComponent<engine::LineRenderer>() : nullptr;
            if (!l) return;
            l->SetPositionCount(2);
            if (auto* sparks = s->particle.Get()) {
              sparks->transform().SetPosition(s->tip);
              sparks->transform().LookAt(-s->at);
            }
            l->SetPosition(0, s->eye);
            l->SetPosition(1, s->tip);
          })
          .SetTarget(&beam->gameObject());
    }
  }
  // The cubes go 0.5 s into the beams' 0.7 s tweens. The slots are kept for another second, so the
  // rest of a tween still finds its own shot.
  co_await engine::WaitForSeconds{0.5f};
  if (!links.root.Get()) {
    // The table belongs to the thread and outlives the scene, so each exit from here on has to
    // free the slots itself.
    FreeLaserSlots(clearOut);
    co_return;
  }
  // In board order: a clear-out's slots were taken one after another.
  for (const LaserShot& shot : LaserShots())
    if (shot.clearOut == clearOut)
      if (auto* c = shot.cube.Get(); c && c->gameObject().activeSelf()) links.board->ReturnCube(*c);
  // Runs over all shots, including those whose cube merged or fell during the wait: every beam
  // ends in an explosion at the remembered place.
  for (LaserShot& shot : LaserShots()) {
    if (shot.clearOut != clearOut) continue;
    if (auto* boom = links.pool ? links.pool->GetFromPool(Data::TemplateId::Explosion) : nullptr) {
      boom->transform().SetPosition(shot.at);
      shot.boom = engine::Handle<OPrefabInfo>(boom);
    }
  }
  // The beams go at once; the explosions burn for a second.
  for (const LaserShot& shot : LaserShots())
    if (shot.clearOut == clearOut)
      if (auto* p = shot.particle.Get()) links.pool->RePoolObject(p);
  for (const LaserShot& shot : LaserShots())
    if (shot.clearOut == clearOut)
      if (auto* b = shot.beam.Get()) links.pool->RePoolObject(b);
  co_await engine::WaitForSeconds{1.0f};
  if (!links.root.Get()) {
    FreeLaserSlots(clearOut);
    co_return;
  }
  // An explosion handle is filled only with an object from the pool, so a live one means that the
  // pool is there.
  for (const LaserShot& shot : LaserShots())
    if (shot.clearOut == clearOut)
      if (auto* e = shot.boom.Get()) links.pool->RePoolObject(e);
  FreeLaserSlots(clearOut);
  endOffer();
  // The pyramid may have gone during the waits; the clear-out finishes without it and only the
  // head is skipped.
  if (auto* again = self.Get()) again->SetHeadTilt(0);
}

// --- the rest of the mood ---

void PyramidManager::BeHappy() {
  // Spins the head twice (720 degrees) in 3 s while it hops for 2 s. It is set upright first, so a
  // tilt left by a clear-out does not carry into the spin.
  if (!head) return;
  TrackerEye::ResetTarget();
  engine::Transform& t = head->transform();
  t.SetLocalEulerAngles({0, 0, 0});
  engine::Tween::KillByTarget(head->gameObject());
  engine::Tween::PunchPosition(t, {0, 0.1f, 0}, 2.0f, 1, 0.1f).SetEase(engine::Ease::OutCubic);
  engine::Tween::RotateLocal(t, {0, 720, 0}, 3.0f, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::OutExpo);
}

// Takes the loaded cube away from the player and returns it to the board's keeping. The player's
// pointer is cleared first, so it cannot go on using a cube that may be lent out again.
void PyramidManager::ddd() {
  auto* player = links_.pieces ? links_.pieces->CurrentPlayer() : nullptr;
  if (!player || !player->currentCube) return;
  CubeController* cube = player->currentCube;
  player->currentCube = nullptr;
  cube->transform().SetParent(nullptr, true);
  RetireCube(*cube);
}

}  // namespace Brenvo::Gameplay::Pyramid
