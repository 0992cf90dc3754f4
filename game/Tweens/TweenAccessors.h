#pragma once
// Lets colour and fade tweens act on the game's 3D labels and renderers.
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_types.h"

namespace engine {

template <>
struct TweenColorAccess<TextLabel> {
  static glm::vec4 Get(TextLabel& l) { return l.color(); }
  static void Set(TextLabel& l, const glm::vec4& c) { l.SetColor(c); }
};

// The renderer's own material instance.
template <>
struct TweenColorAccess<MeshRenderer> {
  static glm::vec4 Get(MeshRenderer& r) { return r.material().color(); }
  static void Set(MeshRenderer& r, const glm::vec4& c) { r.material().SetColor(c); }
};

}  // namespace engine
