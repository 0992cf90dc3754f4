#pragma once
// What there is to draw: the enabled render components of one runtime, the
// sky, the ambient light and fog. Register one per runtime with
// runtime.SetService<RenderWorld>(&world) before scenes are built; it must
// outlive nothing in particular (components it lists are unlisted when
// either side goes away). Backends read it once per frame.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"

namespace engine {

class RenderComponent;
class MeshRenderer;
class TextLabel;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class Light;

struct FogSettings {
  bool enabled = false;
  glm::vec3 color{0.6f, 0.7f, 0.8f};
  float start = 20.0f;  // world units from the camera
  float end = 80.0f;
};

class RenderWorld {
 public:
  RenderWorld();
  ~RenderWorld();
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  // Called by RenderComponent on enable and disable.
  void Add(RenderComponent* component);
  void Remove(RenderComponent* component);

  // In the order they were enabled.
  const std::vector<MeshRenderer*>& meshRenderers() const { return meshes_; }
  const std::vector<TextLabel*>& labels() const { return labels_; }
  const std::vector<LineRenderer*>& lines() const { return lines_; }
  const std::vector<TrailRenderer*>& trails() const { return trails_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  const std::vector<Light*>& lights() const { return lights_; }
  // The first enabled light, or nullptr (then only ambient light shows).
  Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

  // Gradient sky drawn behind cameras that clear to the sky; a Sky material
  // with "_Top" and "_Bottom" colours. Null: cameras clear to their colour.
  const std::shared_ptr<Material>& skyMaterial() const { return sky_; }
  void SetSkyMaterial(std::shared_ptr<Material> sky) { sky_ = std::move(sky); }

  const glm::vec3& ambientColor() const { return ambient_; }
  void SetAmbientColor(const glm::vec3& c) { ambient_ = c; }
  const FogSettings& fog() const { return fog_; }
  void SetFog(const FogSettings& fog) { fog_ = fog; }

 private:
  template <class T>
  static void Erase(std::vector<T*>& list, RenderComponent* c);

  std::vector<MeshRenderer*> meshes_;
  std::vector<TextLabel*> labels_;
  std::vector<LineRenderer*> lines_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Light*> lights_;
  std::shared_ptr<Material> sky_;
  glm::vec3 ambient_{0.45f, 0.47f, 0.52f};
  FogSettings fog_;
};

}  // namespace engine
