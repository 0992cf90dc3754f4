#pragma once
// A scene's sky, ambient light and fog on the render world, which every scene
// shares. Applied when enabled; what was there before is put back when
// disabled, so the surviving game world gets its own look (and the sky its
// mood colours work on) again after a visit to the hub.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/render_world.h"

namespace Brenvo::Scenes {

class SceneLook : public engine::Component {
 public:
  std::shared_ptr<engine::Material> sky;  // a Sky material; null keeps the camera's colour
  glm::vec3 ambient{0.45f, 0.47f, 0.52f};
  engine::FogSettings fog;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Material> previousSky_;
  glm::vec3 previousAmbient_{0.0f};
  engine::FogSettings previousFog_;
  bool applied_ = false;
};

}  // namespace Brenvo::Scenes
