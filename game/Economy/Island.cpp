#include "Economy/Island.h"

#include <glm/glm.hpp>

#include "Economy/EnergyManager.h"
#include "Interfaces/IGameFlow.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

void Island::OnEnable() {
  clickSubscription_ = EnergyManager::OnClickIslands.Subscribe([this](bool s) { SetClickStatus(s); });
}

void Island::OnDisable() { clickSubscription_.Release(); }

void Island::Update() {
  if (!canClick) return;
  const engine::Input* input = runtime().Service<engine::Input>();
  if (!input || !input->pointer().released) return;
  const engine::Pointer& p = input->pointer();
  if (glm::distance(p.position, p.pressPosition) > maxTapTravel) return;
  // A release on a button over the island belongs to the button.
  if (auto* ui = runtime().Service<engine::ui::UiSystem>(); ui && ui->IsPointOverUI(p.position)) return;
  const engine::Camera* camera = engine::Camera::main(runtime());
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(p.position);
  const glm::vec3 centre = transform().position();
  const float top = centre.y + surfaceHeight;
  if (ray.direction.y >= 0 || ray.origin.y <= top) return;  // looking up, or from below the top
  const glm::vec3 hit = ray.GetPoint((top - ray.origin.y) / ray.direction.y);
  const glm::vec2 offset(hit.x - centre.x, hit.z - centre.z);
  if (glm::dot(offset, offset) <= radius * radius) OnPointerUp();
}

void Island::OnPointerUp() {
  // The flow knows the island scene by its build index (arcadeIdleSceneIndex).
  if (canClick && flow_) flow_->OpenIsland();
}
