#include "engine/render/render_world.h"

#include <algorithm>

#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_label.h"
#include "engine/render/trail_renderer.h"

namespace engine {

RenderWorld::RenderWorld() {
  // Pooled cubes (a few meshes and six labels each), beams and bursts come
  // and go in play: room for a full board's and a level end's at once.
  meshes_.reserve(1024);
  labels_.reserve(1024);
  trails_.reserve(128);
  lines_.reserve(64);  // the aim line and a clear-out's beams
  lights_.reserve(8);
  particles_.reserve(128);
}

RenderWorld::~RenderWorld() {
  // Components outliving the world must not call back into it.
  auto detach = [](auto& list) {
    for (auto* c : list) static_cast<RenderComponent*>(c)->world_ = nullptr;
  };
  detach(meshes_);
  detach(labels_);
  detach(lines_);
  detach(trails_);
  detach(particles_);
  detach(lights_);
}

template <class T>
void RenderWorld::Erase(std::vector<T*>& list, RenderComponent* c) {
  auto it = std::find(list.begin(), list.end(), static_cast<T*>(c));
  if (it != list.end()) list.erase(it);  // keeps the enable order
}

void RenderWorld::Add(RenderComponent* c) {
  if (c->world_ == this) return;
  if (c->world_) c->world_->Remove(c);
  c->world_ = this;
  switch (c->renderKind()) {
    case RenderKind::Mesh: meshes_.push_back(static_cast<MeshRenderer*>(c)); break;
    case RenderKind::Label: labels_.push_back(static_cast<TextLabel*>(c)); break;
    case RenderKind::Line: lines_.push_back(static_cast<LineRenderer*>(c)); break;
    case RenderKind::Trail: trails_.push_back(static_cast<TrailRenderer*>(c)); break;
    case RenderKind::Particles: particles_.push_back(static_cast<ParticleSystem*>(c)); break;
    case RenderKind::Light: lights_.push_back(static_cast<Light*>(c)); break;
  }
}

void RenderWorld::Remove(RenderComponent* c) {
  if (c->world_ != this) return;
  c->world_ = nullptr;
  switch (c->renderKind()) {
    case RenderKind::Mesh: Erase(meshes_, c); break;
    case RenderKind::Label: Erase(labels_, c); break;
    case RenderKind::Line: Erase(lines_, c); break;
    case RenderKind::Trail: Erase(trails_, c); break;
    case RenderKind::Particles: Erase(particles_, c); break;
    case RenderKind::Light: Erase(lights_, c); break;
  }
}

}  // namespace engine
