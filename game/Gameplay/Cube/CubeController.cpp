/*
 * Runs a cube's look (fruit model or badge, shell, digits, trail, wings), its special states and
 * the per-frame work they need. A pooled cube is reset by OnPooled and then given a fruit type, a
 * number and a colour; SetNumber picks the model, collider box and shell from the fruit's table
 * and lays out the badge. Update turns the badge to the camera, tends trail, hue and wings, and
 * calls Rest once the body sleeps and nothing else needs a frame. After that no updates arrive
 * until Stir asks for them again, so a setter whose effect shows through Update has to call Stir.
 */
#include "Gameplay/Cube/CubeController.h"

#include <charconv>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Data/Object/OCubeData.h"
#include "Gameplay/Player/PlayerController.h"
#include "Interfaces/IBoard.h"
#include "Interfaces/ILevelPieces.h"
#include "Util/AbbreviationUtility.h"
#include "Util/ColorContrast.h"
#include "Util/CoroutineHelper.h"
#include "Util/HSBColor.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/text_label.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tween.h"

namespace Brenvo::Gameplay::Cube {

CubeController::CubeController() { WantsUpdates(engine::kUpdate); }

void CubeController::Awake() {
  pooledSubscription_ = OnPooledEvent.Subscribe([this] { OnPooled(); });
  // Cube number to model index and collider size. Numbers may share a model with different boxes,
  // as 16, 64 and 128 do with index 3. A number with no entry, such as 256, gets the badge look in
  // SetNumber.
  const std::map<int, FruitInfo> apples{
      {2, {0, {0.319f, 0.36f, 0.31f}}},   {4, {1, {0.78f, 0.38f, 0.78f}}},  {8, {2, {0.63f, 0.41f, 0.68f}}},
      {16, {3, {0.46f, 0.56f, 0.51f}}},   {32, {4, {0.72f, 0.77f, 0.68f}}}, {64, {3, {0.84f, 0.77f, 0.92f}}},
      {128, {3, {0.94f, 1.02f, 0.92f}}},
  };
  auto aubergines = apples;
  aubergines[2] = {0, {0.319f, 0.36f, 0.43f}};
  auto corns = apples;
  corns[2] = {0, {0.25f, 0.47f, 0.33f}};
  fruitMapping[FruitType::Apple] = apples;
  fruitMapping[FruitType::Aubergine] = aubergines;
  fruitMapping[FruitType::Corn] = corns;
}

// Does nothing for a cube that has gone back to the pool, or that was lent out again as an
// ordinary one, since OnPooled clears isGhost.
void CubeController::EndGhostRun() {
  if (!gameObject().activeInHierarchy() || !isGhost || !links_.board) return;
  links_.board->RemoveFromBoard(this);
  links_.board->ReturnCube(*this);
}

void CubeController::Link(const Interfaces::GameplayLinks& links) {
  links_ = links;
  if (auto* data = gameObject().GetComponent<Data::Object::OCubeData>(); data && data->cube == this) {
    levelNumberSubscription_ = data->OnNumberSet.Subscribe([this](int n) {
      SetNumber(n);
      if (links_.board) SetColor(links_.board->GetColorByNumber(n));
    });
  }
}

// Undoes what the last use left behind. Tweens are killed before the scales are set, so a punch
// cut short cannot leave an odd size. Fruit type, number, plate colour and body constraints stay
// as they were; the borrower sets them, as BuildMergedCube does.
void CubeController::OnPooled() {
  Stir();
  engine::Tween::KillByTarget(gameObject());
  if (rend) engine::Tween::KillByTarget(rend->gameObject());
  if (rend) rend->transform().SetLocalScale(glm::vec3(4.0f));
  if (collision) collision->transform().SetLocalScale(glm::vec3(4.0f));
  isMainCube = false;
  transform().SetEulerAngles({0, 0, 0});
  if (body) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->SetIsKinematic(false);
  }
  if (collision) collision->SetIsTrigger(false);
  isRainbow = isGhost = isWinged = false;
  // Takes back the ghost's transparency and the rainbow's last hue.
  if (rend) rend->material().SetColor(shellColor);
  wingSpeed_ = 1.0f;
  if (wingsGameObject) wingsGameObject->SetActive(false);
}

void CubeController::SetColor(const glm::vec4& c) {
  // The alpha passed in is ignored: the trail starts at 0.4 and fades to 0.01, while the plate is
  // painted opaque.
  color = {c.r, c.g, c.b, 0.4f};
  PaintPlate(c);
  if (trailRenderer) {
    trailRenderer->SetStartColor(color);
    trailRenderer->SetEndColor({c.r, c.g, c.b, 0.01f});
  }
  // Recolouring hides the wings, so SetWinged has to come after SetColor.
  DisableWings();
}

// The fruit type must be set first: it selects both the table and the list of models used here.
void CubeController::SetNumber(int newNumber) {
  Stir();
  number = newNumber;
  for (auto* list : {&apple, &aubergine, &corn})
    for (engine::GameObject* go : *list) go->SetActive(false);
  const auto& byNumber = fruitMapping[fruitType];
  const auto it = byNumber.find(newNumber);
  // Set before SetTexts runs, because LayOutBadge reads it to decide whether the plate needs room
  // for the fruit emblem.
  bigLook_ = it == byNumber.end();
  for (std::size_t f = 0; f < badgeFruit.size(); ++f)
    if (badgeFruit[f]) badgeFruit[f]->SetActive(bigLook_ && f == static_cast<std::size_t>(fruitType));
  if (badgeFrame) badgeFrame->gameObject().SetActive(bigLook_);
  if (it != byNumber.end()) {
    const FruitInfo& info = it->second;
    std::vector<engine::GameObject*>& visuals =
        fruitType == FruitType::Apple ? apple : fruitType == FruitType::Aubergine ? aubergine : corn;
    // A cube with fewer models than the table names shows none, rather than reading past the list.
    if (info.index < static_cast<int>(visuals.size())) visuals[static_cast<std::size_t>(info.index)]->SetActive(true);
    if (collision) collision->SetSize(info.size);
    ResizeShell(info.size);
  }
  SetTexts(std::to_string(newNumber));
}

void CubeController::SetTexts(std::string_view what) {
  int value = 0;
  const auto [end, ec] = std::from_chars(what.data(), what.data() + what.size(), value);
  // The whole text must parse: "16" is a number and gets abbreviated, while "?" or "12a" is shown
  // as given.
  const bool isNumber = ec == std::errc() && end == what.data() + what.size();
  for (engine::TextLabel* label : numbersText) {
    if (!label) continue;
    if (isNumber) {
      label->SetText(Util::AbbreviationUtility::Abbreviate(value));
    } else {
      label->SetText(what);
    }
  }
  if (badgeText) {
    engine::TextLabel* label = badgeText;
    if (isNumber) {
      label->SetText(Util::AbbreviationUtility::Abbreviate(value));
    } else {
      label->SetText(what);
    }
    LayOutBadge();
  }
}

// Needs the text already set, since the plate is measured from it. With digits 1.0 wide and an
// emblem of 0.4, the plate is 1.4 wide, the text moves to x = 0.2, the middle of what the emblem
// leaves, and the fruit sits at -0.7 + 0.22 = -0.48.
void CubeController::LayOutBadge() {
  if (!badgePlate || !badgeText) return;
  // Long numbers widen the plate rather than shrink the digits.
  const float digits = std::max(kBadgeWidth, badgeText->LocalSize().x + kBadgeHeight * 0.35f);
  const float emblem = bigLook_ ? kEmblemWidth : 0.0f;
  const float width = digits + emblem;
  badgePlate->transform().SetLocalScale({width, 1.0f, 1.0f});
  glm::vec3 at = badgeText->transform().localPosition();
  at.x = emblem * 0.5f;
  badgeText->transform().SetLocalPosition(at);
  for (engine::GameObject* fruit : badgeFruit) {
    if (!fruit) continue;
    glm::vec3 p = fruit->transform().localPosition();
    p.x = -width * 0.5f + emblem * 0.55f;
    fruit->transform().SetLocalPosition(p);
  }
  if (badgeFrame) badgeFrame->transform().SetLocalScale({width + 0.07f, 1.0f, 1.0f});
}

void CubeController::PaintPlate(const glm::vec4& c) {
  if (badgePlate) badgePlate->material().SetColor({c.r, c.g, c.b, 1.0f});
  // The ink follows the plate colour, which on a rainbow cube changes every frame.
  if (badgeText) badgeText->SetColor(Util::ColorContrast::ReadableInk(c));
}

void CubeController::SetGhost() {
  isGhost = true;
  // As a trigger, the cube reaches matches through CubeCollision::OnTriggerEnter instead of
  // OnCollisionEnter.
  if (collision) collision->SetIsTrigger(true);
  if (rend) {
    glm::vec4 c = rend->material().color();
    c.a = 0.3f;
    rend->material().SetColor(c);
  }
}

// The number is left alone, because a rainbow merge doubles the other cube's number. Stir is
// needed as the hue is driven from Update.
void CubeController::SetRainbow() {
  Stir();
  isRainbow = true;
  SetTexts("?");
}

void CubeController::SetWinged() {
  Stir();
  isWinged = true;
  wingSpeed_ = 1.0f;
  if (wingsGameObject) wingsGameObject->SetActive(true);
}

void CubeController::DisableWings() {
  if (wingsGameObject) wingsGameObject->SetActive(false);
}

void CubeController::Unparent() {
  Stir();
  engine::GameObject* parent = links_.pieces ? links_.pieces->LevelParent() : nullptr;
  transform().SetParent(parent ? &parent->transform() : nullptr);
}

void CubeController::ActivateColliderAfterDelay(float delaySeconds) {
  Util::CoroutineHelper::DelayedAction(*this, [this] { ActivateCollider(); }, delaySeconds, false);
}

// Half size of the upright box that encloses the turned collider: each local axis adds its
// absolute share to every world axis. Local halves (2, 1, 1) turned 45 degrees about y give about
// (2.12, 1, 2.12). Without a collider the result is zero.
glm::vec3 CubeController::WorldHalfExtents() const {
  if (!collision) return glm::vec3(0.0f);
  const engine::Transform& t = collision->transform();
  const glm::vec3 local = 0.5f * collision->size() * glm::abs(t.lossyScale());
  const glm::mat3 r = glm::mat3_cast(t.rotation());
  glm::vec3 world(0.0f);
  for (int axis = 0; axis < 3; ++axis) world += glm::abs(r[axis]) * local[axis];
  return world;
}

bool CubeController::Overlaps(const glm::vec3& centre, const glm::vec3& halfExtents) const {
  if (!collision) return false;
  const glm::vec3 gap = glm::abs(collision->worldCenter() - centre) - (WorldHalfExtents() + halfExtents);
  // Boxes that merely touch do not overlap: halves of 2 and 1 with centres 3 apart leave a gap of
  // 0. A tilted cube is tested by its enclosing box, so it can count as overlapping while its own
  // faces are still clear.
  return gap.x < 0 && gap.y < 0 && gap.z < 0;
}

void CubeController::ActivateCollider() {
  if (collision) collision->SetIsTrigger(false);
}

// Fills ShellMesh's cache ahead of play. It needs the tables from Awake and must run on the thread
// that will play, as the cache is per thread. The sizes have to be computed just as in
// ResizeShell: the lookup compares floats exactly, so a changed factor in one place would miss.
void CubeController::PrepareShells() const {
  for (const auto& [fruit, byNumber] : fruitMapping)
    for (const auto& [value, info] : byNumber) {
      const glm::vec3 box = info.size * 0.25f;
      (void)ShellMesh(box);
      (void)ShellMesh(box * 0.9f);
    }
}

void CubeController::ResizeShell(const glm::vec3& colliderSize) {
  // Shell, label places and badge lift depend on the size alone, so an unchanged size leaves
  // nothing to redo.
  if (colliderSize == shellSize_) return;
  shellSize_ = colliderSize;
  // The body holder is scaled like the cube's root (4 at rest), so in its
  // space the collider's box is a quarter of its size.
  const glm::vec3 box = colliderSize * 0.25f;
  if (rend) rend->SetMesh(ShellMesh(box));
  if (rendCubeInside) rendCubeInside->SetMesh(ShellMesh(box * 0.9f));
  // Labels sit just outside each face: +x, -x, +y, -y, +z, -z.
  const glm::vec3 half = box * 0.5f + glm::vec3(0.0015f);
  // Six places, so numbersText may hold at most six labels, in this order.
  const glm::vec3 offsets[6] = {{half.x, 0, 0}, {-half.x, 0, 0}, {0, half.y, 0}, {0, -half.y, 0}, {0, 0, half.z}, {0, 0, -half.z}};
  // The shortest edge sets the digits for all faces, so they fit the narrowest: a box of 0.08 x
  // 0.09 x 0.0775 gives a font size of about 0.048.
  const float faceSize = std::min({box.x, box.y, box.z});
  for (std::size_t i = 0; i < numbersText.size(); ++i) {
    if (!numbersText[i]) continue;
    numbersText[i]->transform().SetLocalPosition(offsets[i]);
    numbersText[i]->SetFontSize(faceSize * 0.62f);
  }
  // The badge rides just above the top face, sized by the smallest cube so
  // every number reads the same from the same distance.
  badgeLift_ = colliderSize.y * 0.5f + kBadgeHeight * 0.5f + 0.01f;
}

// Cubes of one size hold the same mesh object, so altering it through one cube would alter them
// all.
std::shared_ptr<engine::Mesh> CubeController::ShellMesh(const glm::vec3& size) {
  // A handful of sizes exist (one per mapped number); share their meshes.
  // One cache per thread: games played side by side on other threads must
  // not grow the same vector under each other.
  static thread_local std::vector<std::pair<glm::vec3, std::shared_ptr<engine::Mesh>>> cache;
  for (const auto& [s, mesh] : cache)
    if (s == size) return mesh;
  auto mesh = engine::CreateRoundedBoxMesh(size, std::min({size.x, size.y, size.z}) * 0.18f, 3);
  cache.emplace_back(size, mesh);
  return mesh;
}

void CubeController::FlapWings() {
  if (!wingsGameObject || !wingsGameObject->activeSelf()) return;
  // 9 radians a second at speed 1, or a full beat in about 0.7 s.
  wingPhase_ += runtime().time().deltaTime * wingSpeed_ * 9.0f;
  const float angle = 35.0f * std::sin(wingPhase_);
  engine::Transform& wings = wingsGameObject->transform();
  for (std::size_t i = 0; i < wings.childCount(); ++i) {
    // The first child turns one way and the others mirror it.
    const float side = i == 0 ? 1.0f : -1.0f;
    wings.GetChild(i)->SetLocalEulerAngles({0, 0, side * angle});
  }
}

void CubeController::FaceBadge() {
  if (!badge) return;
  const engine::Camera* cam = engine::Camera::main(runtime());
  BadgeKey key{transform().hierarchyVersion(), cam ? cam->transform().hierarchyVersion() : 0,
               badge->transform().hierarchyVersion(), badgeLift_};
  // Skips the work while cube, camera, badge and lift are all unchanged.
  if (key == badgeKey_) return;
  const glm::quat facing = cam ? cam->transform().rotation() : glm::quat(1, 0, 0, 0);
  // Above the cube in the world, whatever way the cube has tumbled. The badge
  // is the cube's child: in the cube's frame that lift is turned back by the
  // cube's turn and divided by its scale, with no matrix to invert.
  const glm::vec3 scale = transform().lossyScale();
  const glm::quat back = glm::inverse(transform().rotation());
  const glm::vec3 lift(0.0f, badgeLift_ * scale.y, 0.0f);
  // Example: scale 4 and a lift of 0.3 mean 1.2 up in the world. For a cube rolled 90 degrees
  // about z, that turns back to (1.2, 0, 0) and divides to (0.3, 0, 0) in its own frame.
  badge->transform().SetLocalPositionAndRotation((back * lift) / scale, back * facing);
  // Placing the badge changes its own version, so it is read again; with the old one stored, the
  // key would never match.
  key.badge = badge->transform().hierarchyVersion();
  badgeKey_ = key;
}

void CubeController::Update() {
  FaceBadge();
  const Player::PlayerController* player = links_.pieces ? links_.pieces->CurrentPlayer() : nullptr;
  isMainCube = player && player->currentCube == this;
  // Equal flags mean the trail is in the wrong state: it is off for the cube in the shooter and on
  // for others. Clearing it on the way out drops points from before.
  if (trailRenderer && trailRenderer->gameObject().activeSelf() == isMainCube) {
    trailRenderer->gameObject().SetActive(!isMainCube);
    if (!isMainCube) trailRenderer->Clear();
  }
  if (isRainbow) {
    const float t = static_cast<float>(runtime().time().time);
    // The hue swings up and down over 2 s: 0 at t = 0, 0.5 at 0.5, 1 at 1 and back to 0 at 2, with
    // no jump.
    const float h = 1.0f - std::abs(std::clamp(std::fmod(t, 2.0f), 0.0f, 2.0f) - 1.0f);
    const glm::vec4 c = Util::HSBColor(h, 1, 1).ToColor();
    // Keeps the shell's alpha, so a ghost stays see-through.
    if (rend) rend->material().SetColor({c.r, c.g, c.b, rend->material().color().a});
    PaintPlate(c);
    if (trailRenderer) {
      trailRenderer->SetStartColor(c);
      trailRenderer->SetEndColor({c.r, c.g, c.b, 0.4f});
    }
  }
  FlapWings();
  Interfaces::IBoard* board = links_.board;
  if (board && board->SavesOnFastCubes() && body && glm::length(body->velocity()) > board->FastCubeSpeed() &&
      board->IsOnBoard(this)) {
    board->SaveCubes();
  }
  // Comes last, since CanRest relies on isMainCube and the trail as updated above.
  if (CanRest()) Rest();
}

bool CubeController::CanRest() const {
  // Rainbow hue and wing beats need Update, and so does isMainCube, which is renewed only there.
  // Requiring a board lets Rest use it unchecked.
  if (!links_.board || !body || !body->IsSleeping() || isRainbow || isMainCube) return false;
  if (wingsGameObject && wingsGameObject->activeSelf()) return false;
  // The trail must have faded to the one point where the cube stands.
  return !trailRenderer || !trailRenderer->gameObject().activeSelf() || trailRenderer->pointCount() <= 1;
}

void CubeController::Rest() {
  resting_ = true;
  WantsUpdates(engine::kNoUpdates);
  if (trailRenderer) trailRenderer->SetEnabled(false);
  links_.board->CubeRests(*this, true);
}

// Does nothing unless the cube rests, so callers need not ask first, and the board hears of each
// change once.
void CubeController::Stir() {
  if (!resting_) return;
  resting_ = false;
  WantsUpdates(engine::kUpdate);
  if (trailRenderer) {
    trailRenderer->SetEnabled(true);
    trailRenderer->Restart();
  }
  if (links_.board) links_.board->CubeRests(*this, false);
}

void CubeController::OnEnable() { Stir(); }

void CubeController::OnDisable() {
  // Back to the pool: lent again, it starts out running. A cube being
  // destroyed has lost its children (the trail) already, and maybe the board.
  if (gameObject().IsBeingDestroyed()) return;
  Stir();
}

// Rest was allowed because the body slept; once it wakes, trail and badge need their frames again.
void CubeController::OnBodyWake() { Stir(); }

}  // namespace Brenvo::Gameplay::Cube
