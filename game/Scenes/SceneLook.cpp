/*
 * Swaps the render world's look for this component's own and back, with applied_ keeping the two
 * steps in pairs.
 */
#include "Scenes/SceneLook.h"

#include "engine/core/runtime.h"

namespace Brenvo::Scenes {

// A repeated enable stops here; otherwise this scene's own look would be saved as the previous
// one.
void SceneLook::OnEnable() {
  auto* world = runtime().Service<engine::RenderWorld>();
  if (!world || applied_) return;
  previousSky_ = world->skyMaterial();
  previousAmbient_ = world->ambientColor();
  previousFog_ = world->fog();
  world->SetSkyMaterial(sky);
  world->SetAmbientColor(ambient);
  world->SetFog(fog);
  applied_ = true;
}

void SceneLook::OnDisable() {
  auto* world = runtime().Service<engine::RenderWorld>();
  if (!world || !applied_) return;
  world->SetSkyMaterial(previousSky_);
  world->SetAmbientColor(previousAmbient_);
  world->SetFog(previousFog_);
  previousSky_.reset();
  applied_ = false;
}

}  // namespace Brenvo::Scenes
