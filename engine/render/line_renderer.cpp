/*
 * Holds a line's points and, for each view, turns them into world-space ribbon points that
 * AppendRibbon expands into quads.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

// Points that remain keep their positions; a negative count empties the line.
void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f)); }

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
  if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::SetPositions(const glm::vec3* points, int count) {
  points_.assign(points, points + std::max(count, 0));
}

void LineRenderer::AppendQuads(const ViewInfo& view, std::vector<WorldVertex>& out) const {
  // One point spans no strip, and the division below would be by zero.
  if (points_.size() < 2) return;
  scratch_.clear();
  const glm::mat4 m = worldSpace_ ? glm::mat4(1.0f) : transform().localToWorldMatrix();
  const float inv = 1.0f / static_cast<float>(points_.size() - 1);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The blend goes by point index, not by length: of five points the third gets 0.5 however they
    // are spaced.
    const float t = static_cast<float>(i) * inv;
    scratch_.push_back({glm::vec3(m * glm::vec4(points_[i], 1.0f)), startWidth_ + (endWidth_ - startWidth_) * t,
                        startColor_ + (endColor_ - startColor_) * t});
  }
  AppendRibbon(scratch_.data(), scratch_.size(), view, out);
}

}  // namespace engine
