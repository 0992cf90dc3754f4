#pragma once
// Base of the components the renderer draws. While active and enabled they
// are listed in the RenderWorld service of their runtime (if one is
// registered when they are enabled). Subclasses that override OnEnable or
// OnDisable must call these versions.

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class RenderWorld;

enum class RenderKind : std::uint8_t { Mesh, Label, Line, Trail, Particles, Light };

class RenderComponent : public Component {
 public:
  ~RenderComponent() override;

  RenderKind renderKind() const { return kind_; }
  // The world this component is listed in, or nullptr.
  RenderWorld* world() const { return world_; }
  // Whether cameras with `cullingMask` see this component's object.
  bool VisibleTo(std::uint32_t cullingMask) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit RenderComponent(RenderKind kind) : kind_(kind) {}

 private:
  friend class RenderWorld;
  RenderWorld* world_ = nullptr;
  RenderKind kind_;
};

}  // namespace engine
