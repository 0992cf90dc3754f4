#pragma once
// What a cube is: number, fruit, colour, special kind, and its parts (body,
// collider, renderers, labels, fruit visuals, trail, wings). Cubes are pooled;
// OnPooled puts a returned cube back into a neutral state.
#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "Gameplay/Cube/FruitInfo.h"
#include "Data/FruitType.h"
#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody;
class BoxCollider;
class MeshRenderer;
class TrailRenderer;
class TextLabel;
class Mesh;
}  // namespace engine

namespace Brenvo::Gameplay::Cube {

class CubeController : public engine::Component, public Interfaces::ILinked {
 public:
  CubeController();

  FruitType fruitType = FruitType::Apple;
  std::map<FruitType, std::map<int, FruitInfo>> fruitMapping;
  engine::Event<> OnPooledEvent;
  std::array<engine::TextLabel*, 6> numbersText{};
  glm::vec4 color{1, 1, 1, 0.4f};
  int number = 2;
  bool isRainbow = false, isGhost = false, isWinged = false;
  engine::Rigidbody* body = nullptr;
  engine::BoxCollider* collision = nullptr;
  engine::MeshRenderer* rend = nullptr;
  std::vector<engine::GameObject*> apple, aubergine, corn;
  engine::MeshRenderer* rendCubeInside = nullptr;
  // The number read at a glance: an opaque plate in the number's colour with
  // the digits on it, floating above the cube and turned to the camera each
  // frame. The fruit and the glass around it never take the number's colour.
  // The digits take the ink that reads best on the plate.
  engine::GameObject* badge = nullptr;
  engine::MeshRenderer* badgePlate = nullptr;
  engine::TextLabel* badgeText = nullptr;
  // Numbers past the fruit table show no fruit inside: their badge gets a
  // gold frame and the fruit as an emblem beside the digits, so a big cube
  // still says which cubes it merges with. One emblem per FruitType value.
  engine::MeshRenderer* badgeFrame = nullptr;
  std::array<engine::GameObject*, 3> badgeFruit{};
  engine::TrailRenderer* trailRenderer = nullptr;
  engine::GameObject* wingsGameObject = nullptr;
  bool isMainCube = false;
  // The outer shell's colour as built; a rainbow or ghost cube that comes back
  // from the pool gets it again.
  glm::vec4 shellColor{1.0f, 1.0f, 1.0f, 0.32f};

  int Number() const { return number; }
  const glm::vec4& Color() const { return color; }
  engine::Rigidbody* Body() const { return body; }
  engine::BoxCollider* Collider() const { return collision; }
  engine::MeshRenderer* Renderer() const { return rend; }
  engine::MeshRenderer* RendererCubeInside() const { return rendCubeInside; }
  engine::TrailRenderer* TrailRenderer() const { return trailRenderer; }
  bool IsRainbow() const { return isRainbow; }
  bool IsGhost() const { return isGhost; }
  bool IsWinged() const { return isWinged; }

  void SetColor(const glm::vec4& newColor);
  void SetNumber(int newNumber);
  // Shows the number abbreviated on all six faces; text that is not a number
  // ("?") is shown as it is.
  void SetTexts(std::string_view what);
  void SetGhost();
  void SetRainbow();
  void SetWinged();
  void DisableWings();
  void Unparent();
  void ActivateColliderAfterDelay(float delaySeconds);
  void ActivateCollider();
  // Half the size of the box around the cube's collider in world space (its
  // turn included), for keeping places clear of cubes.
  glm::vec3 WorldHalfExtents() const;
  // Whether that box overlaps the world box at `centre` with `halfExtents`.
  bool Overlaps(const glm::vec3& centre, const glm::vec3& halfExtents) const;
  void OnPooled();
  // The wing flap speed (1 at rest, 2.5 while flying to a target).
  void SetWingSpeed(float speed) { wingSpeed_ = speed; }

  // A ghost shot that crossed the board without merging leaves it and goes
  // back to the pool (one that merged on the way is already there).
  void EndGhostRun();

  // Also takes the number a level's data gives this cube.
  void Link(const Interfaces::GameplayLinks& links) override;
  void Awake() override;
  void Update() override;
  // A cube whose body sleeps stops its frame update (and its trail) once
  // nothing of it changes by itself: not rainbow, no wings flapping, not the
  // shooter's, trail faded. It runs again when its body wakes, when it is
  // enabled, and when code changes how it looks.
  void OnEnable() override;
  void OnDisable() override;
  void OnBodyWake() override;
  void Stir();
  bool IsResting() const { return resting_; }
  // The camera moved: turns the badge of a resting cube to it.
  void FaceCamera() { FaceBadge(); }

  // Shape of the outer shell for a collider size: the body always matches the
  // collider so cubes rest against each other where they look like they do.
  void ResizeShell(const glm::vec3& colliderSize);
  static std::shared_ptr<engine::Mesh> ShellMesh(const glm::vec3& size);
  // Makes the shells of every mapped number now (the pool builds cubes while
  // the game loads), so a number first seen in play costs no mesh building.
  void PrepareShells() const;

 // The badge plate's size in the cube's own units (a 2 cube's face is about 0.31).
  static constexpr float kBadgeWidth = 0.5f;
  static constexpr float kBadgeHeight = 0.36f;
  // Room the fruit emblem takes on the badge of a number past the fruit table.
  static constexpr float kEmblemWidth = 0.34f;
  // Whether this number shows a fruit inside the cube (false past the fruit table).
  bool ShowsFruitInside() const { return !bigLook_; }

 private:
  void FlapWings();
  void FaceBadge();
  bool CanRest() const;
  void Rest();
  void PaintPlate(const glm::vec4& c);
  void LayOutBadge();

  Interfaces::GameplayLinks links_;
  float wingSpeed_ = 1.0f;
  float wingPhase_ = 0.0f;
  glm::vec3 shellSize_{0.0f};
  float badgeLift_ = 0.0f;
  // What the badge's pose was made from: a resting cube under a still camera
  // leaves it alone.
  struct BadgeKey {
    std::uint64_t cube = 0, camera = 0, badge = 0;
    float lift = -1.0f;
    bool operator==(const BadgeKey&) const = default;
  } badgeKey_;
  bool bigLook_ = false;
  bool resting_ = false;
  engine::Subscription pooledSubscription_;
  engine::Subscription levelNumberSubscription_;
};

}  // namespace Brenvo::Gameplay::Cube
