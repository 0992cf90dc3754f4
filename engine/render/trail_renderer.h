#pragma once
// A fading strip behind a moving object. Points are dropped at the object's
// world position as it moves (at least minVertexDistance apart) and vanish
// `time` seconds (game time) later. Start values apply at the object, end
// values at the oldest point. Keeps at most 256 points, allocated once.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_component.h"
#include "engine/render/ribbon.h"

namespace engine {

class TrailRenderer : public RenderComponent {
 public:
  static constexpr std::size_t kMaxPoints = 256;

  TrailRenderer();

  // Seconds a point lives; > 0.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  const glm::vec4& startColor() const { return startColor_; }
  const glm::vec4& endColor() const { return endColor_; }
  void SetStartColor(const glm::vec4& c) { startColor_ = c; }
  void SetEndColor(const glm::vec4& c) { endColor_ = c; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  // While false no new points are added; old ones still fade.
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Removes every point at once (a pooled object reappearing elsewhere).
  void Clear() { count_ = 0; }
  // Starts the strip again from where the object stands now: a trail that was
  // switched off while its object rested picks up at the resting place.
  void Restart();

  std::size_t pointCount() const { return count_; }

  void OnEnable() override;
  void LateUpdate() override;

  void AppendQuads(const ViewInfo& view, std::vector<WorldVertex>& out) const;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  const Point& At(std::size_t i) const { return ring_[(head_ + i) % kMaxPoints]; }  // 0 = oldest

  std::vector<Point> ring_;
  std::size_t head_ = 0, count_ = 0;
  double now_ = 0;
  mutable std::vector<RibbonPoint> scratch_;
  float time_ = 0.5f;
  float startWidth_ = 0.3f, endWidth_ = 0.0f;
  glm::vec4 startColor_{1.0f}, endColor_{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  std::uint64_t sampledVersion_ = ~std::uint64_t{0};  // hierarchyVersion at the last sample
};

}  // namespace engine
