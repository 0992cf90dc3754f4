/*
 * Turns a sprite or plain colour into quads or a fan for the UI builder. Build picks the path by
 * type: simple and filled images first go through Fitted, which may shrink the rectangle, while
 * sliced ones use the full rectangle. Cuts are worked out as fractions from 0 to 1 with y pointing
 * up, and the same fractions give both positions and texture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

void Image::SetFillAmount(float f) { Assign(fillAmount_, std::clamp(f, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
  if (hasSprite_) rectTransform().SetSizeDelta(sprite_.size);
}

Rect Image::Fitted(const Rect& r) const {
  if (!preserveAspect_ || !hasSprite_ || sprite_.size.x <= 0 || sprite_.size.y <= 0) return r;
  const glm::vec2 size = r.size();
  if (size.x <= 0 || size.y <= 0) return r;
  const float spriteAspect = sprite_.size.x / sprite_.size.y;
  glm::vec2 fit = size;
  // Shrinks the side that is too long: a square sprite in a 200 x 100 rectangle gets 100 x 100,
  // centred.
  if (size.x / size.y > spriteAspect) fit.x = size.y * spriteAspect; else fit.y = size.x / spriteAspect;
  const glm::vec2 c = r.center();
  return {c - fit * 0.5f, c + fit * 0.5f};
}

void Image::Build(UiBuilder& b, const Rect& rect, const glm::vec4& color) const {
  const TextureId texture = hasSprite_ ? sprite_.texture : kWhiteTexture;
  switch (type_) {
    case ImageType::Sliced:
      if (hasSprite_ && sprite_.HasBorder()) {
        BuildSliced(b, rect, color);
        return;
      }
      // With no sprite or border there is nothing to slice, so it is drawn like Simple,
      // preserveAspect included.
      break;
    case ImageType::Filled:
      BuildFilled(b, Fitted(rect), color);
      return;
    case ImageType::Simple:
      break;
  }
  const Rect r = Fitted(rect);
  // Positions run bottom-left to top-right, but texture coordinates are passed as top-left then
  // bottom-right.
  b.AddQuad(r.min, r.max, sprite_.Uv({0, 1}), sprite_.Uv({1, 0}), color, texture);
}

void Image::BuildSliced(UiBuilder& b, const Rect& r, const glm::vec4& color) const {
  const glm::vec4 px = sprite_.border;  // left, bottom, right, top in sprite pixels
  glm::vec4 drawn = px * sliceScale_;
  const glm::vec2 size = r.size();
  // Shrink the corners together when the element is smaller than they are.
  if (drawn.x + drawn.z > size.x && drawn.x + drawn.z > 0) {
    // Borders of 30 and 30 in a width of 40 become 20 each, leaving a middle column of zero width.
    const float f = size.x / (drawn.x + drawn.z);
    drawn.x *= f;
    drawn.z *= f;
  }
  if (drawn.y + drawn.w > size.y && drawn.y + drawn.w > 0) {
    const float f = size.y / (drawn.y + drawn.w);
    drawn.y *= f;
    drawn.w *= f;
  }
  const float xs[4] = {r.min.x, r.min.x + drawn.x, r.max.x - drawn.z, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + drawn.y, r.max.y - drawn.w, r.max.y};
  // Uses the unscaled border, so sliceScale and shrinking change the drawn size of a corner but
  // not the part of the sprite it shows.
  const float fx[4] = {0, px.x / sprite_.size.x, 1 - px.z / sprite_.size.x, 1};
  const float fy[4] = {0, px.y / sprite_.size.y, 1 - px.w / sprite_.size.y, 1};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      b.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, sprite_.Uv({fx[i], fy[j + 1]}), sprite_.Uv({fx[i + 1], fy[j]}),
                color, sprite_.texture);
    }
  }
}

void Image::BuildFilled(UiBuilder& b, const Rect& r, const glm::vec4& color) const {
  const float a = fillAmount_;
  if (a <= 0.0f) return;
  const glm::vec2 size = r.size();
  auto local = [&](glm::vec2 f) { return r.min + f * size; };
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    glm::vec2 f0(0.0f), f1(1.0f);
    if (fillMethod_ == FillMethod::Horizontal) {
      // An origin other than Right fills from the left, the default Top included. A quarter from
      // the right covers 0.75 to 1, and the sprite is cut there, not squeezed.
      if (fillOrigin_ == FillOrigin::Right) f0.x = 1 - a; else f1.x = a;
    } else {
      if (fillOrigin_ == FillOrigin::Top) f0.y = 1 - a; else f1.y = a;
    }
    b.AddQuad(local(f0), local(f1), sprite_.Uv({f0.x, f1.y}), sprite_.Uv({f1.x, f0.y}), color, sprite_.texture);
    return;
  }
  if (a >= 1.0f) {
    b.AddQuad(r.min, r.max, sprite_.Uv({0, 1}), sprite_.Uv({1, 0}), color, sprite_.texture);
    return;
  }
  // A sweep in the unit square of the rectangle: the boundary points at the
  // start and end angles plus the corners between them, fanned from the centre.
  float start = 90.0f;
  switch (fillOrigin_) {
    case FillOrigin::Bottom: start = -90.0f; break;
    case FillOrigin::Right: start = 0.0f; break;
    case FillOrigin::Top: start = 90.0f; break;
    case FillOrigin::Left: start = 180.0f; break;
  }
  // Angles grow counter-clockwise from the right, so a clockwise sweep is negative.
  const float sweep = a * 360.0f * (fillClockwise_ ? -1.0f : 1.0f);
  const float end = start + sweep;
  float angles[8];
  int n = 0;
  angles[n++] = start;
  if (sweep < 0) {
    // Corners sit at 45 degrees plus multiples of 90. Half a clockwise turn from 90 yields 90, 45,
    // -45, -90. The n < 7 limit keeps a slot free for the end angle.
    for (float c = std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f; c > end && n < 7; c -= 90.0f)
      if (c < start) angles[n++] = c;
  } else {
    for (float c = std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f; c < end && n < 7; c += 90.0f)
      if (c > start) angles[n++] = c;
  }
  angles[n++] = end;
  glm::vec2 points[8], uvs[8];
  for (int i = 0; i < n; ++i) {
    const float rad = angles[i] * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 d(std::cos(rad), std::sin(rad));
    // Dividing by the larger component pushes the direction out to the square's edge: 45 degrees
    // gives (1, 1). The clamp removes rounding overshoot.
    const glm::vec2 f = glm::clamp(glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y))), 0.0f, 1.0f);
    points[i] = local(f);
    uvs[i] = sprite_.Uv(f);
  }
  b.AddFan(local(glm::vec2(0.5f)), sprite_.Uv(glm::vec2(0.5f)), points, uvs, n, color, sprite_.texture);
}

}  // namespace engine::ui
