/*
 * Keeps a component's RenderWorld listing in step with its enabled state; world_, which
 * RenderWorld's Add and Remove maintain, records membership and makes repeated enables or disables
 * harmless.
 */
#include "engine/render/render_component.h"

#include "engine/core/runtime.h"
#include "engine/render/render_world.h"

namespace engine {

RenderComponent::~RenderComponent() {
  if (world_) world_->Remove(this);
}

bool RenderComponent::VisibleTo(std::uint32_t cullingMask) const {
  const int layer = gameObject().layer();
  // Layers outside 0..31 have no mask bit and show to every camera; the range test also keeps the
  // shift defined.
  return layer < 0 || layer >= 32 || (cullingMask & (1u << layer)) != 0;
}

void RenderComponent::OnEnable() {
  if (world_) return;
  if (RenderWorld* w = runtime().Service<RenderWorld>()) w->Add(this);
}

void RenderComponent::OnDisable() {
  if (world_) world_->Remove(this);
}

}  // namespace engine
