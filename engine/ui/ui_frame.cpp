/*
 * Converts between an element's local plane and the screen, by matrix alone or through a camera
 * when one is set. Child composes frames down the tree, and FromScreen undoes ToScreen for hit
 * tests.
 */
#include "engine/ui/ui_frame.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine::ui {

// Applied right to left: scale, then rotation, then translation, all relative to the parent.
glm::mat4 UiFrame::LocalMatrix(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(glm::mat4(1.0f), t.localScale());
}

UiFrame UiFrame::Child(const Transform& t) const { return {matrix * LocalMatrix(t), camera}; }

bool UiFrame::ToScreen(glm::vec2 local, glm::vec2& screen) const {
  const glm::vec4 p = matrix * glm::vec4(local, 0.0f, 1.0f);
  if (!camera) {
    screen = glm::vec2(p);
    return true;
  }
  const glm::vec3 s = camera->WorldToScreenPoint(glm::vec3(p));
  // Written even when the result is false.
  screen = glm::vec2(s);
  return s.z > 0.0f;
}

bool UiFrame::FromScreen(glm::vec2 screen, glm::vec2& local) const {
  // The columns are the images of the local x and y unit steps and of the local origin.
  const glm::vec3 ax(matrix[0]), ay(matrix[1]), origin(matrix[3]);
  if (!camera) {
    // Orthographic: solve origin + x*ax + y*ay = screen in the xy plane.
    const float det = ax.x * ay.y - ax.y * ay.x;
    if (std::abs(det) < 1e-9f) return false;
    const glm::vec2 d = screen - glm::vec2(origin);
    // Cramer's rule: with axes (2, 0) and (0, 2) and origin (100, 50), screen (110, 60) gives
    // local (5, 5).
    local = {(d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det};
    return true;
  }
  const Ray ray = camera->ScreenPointToRay(screen);
  const glm::vec3 normal = glm::cross(ax, ay);
  const float denom = glm::dot(normal, ray.direction);
  if (glm::length(normal) < 1e-12f || std::abs(denom) < 1e-9f) return false;
  // The normal need not be unit length, as its length cancels in this ratio.
  const float t = glm::dot(normal, origin - ray.origin) / denom;
  if (t < 0.0f) return false;
  const glm::vec3 hit = ray.origin + ray.direction * t - origin;
  // Least squares in the (ax, ay) basis: the hit lies in its plane.
  const float aa = glm::dot(ax, ax), ab = glm::dot(ax, ay), bb = glm::dot(ay, ay);
  // The ab terms account for axes that are not perpendicular, as under a rotated child of an
  // unevenly scaled parent.
  const float det = aa * bb - ab * ab;
  if (std::abs(det) < 1e-12f) return false;
  const float ha = glm::dot(hit, ax), hb = glm::dot(hit, ay);
  local = {(ha * bb - hb * ab) / det, (hb * aa - ha * ab) / det};
  return true;
}

}  // namespace engine::ui
