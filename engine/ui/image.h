#pragma once
// A sprite (or a plain colour without one) filling the element's rectangle.
//   Simple: stretched, or fitted keeping the sprite's shape with preserveAspect.
//   Sliced: 9-slice, corners kept at the sprite's border size x sliceScale.
//   Filled: only fillAmount (0..1) of it, cut horizontally, vertically or as a
//   360-degree sweep around the centre (clockwise from the top by default).

#include <cstdint>

#include "engine/tween/tween_types.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal: Left/Right; vertical: Bottom/Top; radial: where the sweep starts.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

class Image : public Graphic {
 public:
  const Sprite& sprite() const { return sprite_; }
  bool hasSprite() const { return hasSprite_; }
  void SetSprite(const Sprite& sprite) {
    sprite_ = sprite;
    hasSprite_ = true;
    NoteChange();
  }
  void ClearSprite() {
    sprite_ = {};
    hasSprite_ = false;
    NoteChange();
  }

  ImageType type() const { return type_; }
  void SetType(ImageType t) { Assign(type_, t); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { Assign(fillMethod_, m); }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { Assign(fillOrigin_, o); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw) { Assign(fillClockwise_, cw); }
  // Clamped to [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { Assign(preserveAspect_, on); }
  float sliceScale() const { return sliceScale_; }
  void SetSliceScale(float s) { Assign(sliceScale_, s); }
  // Sizes the element to the sprite's pixel size.
  void SetNativeSize();

  void Build(UiBuilder& builder, const Rect& rect, const glm::vec4& color) const override;

 private:
  void BuildSliced(UiBuilder& b, const Rect& r, const glm::vec4& color) const;
  void BuildFilled(UiBuilder& b, const Rect& r, const glm::vec4& color) const;
  Rect Fitted(const Rect& r) const;

  Sprite sprite_;
  bool hasSprite_ = false;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  FillOrigin fillOrigin_ = FillOrigin::Top;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
  float sliceScale_ = 1.0f;
};

}  // namespace engine::ui

// Colour, fade and fill tweens on images.
template <>
struct engine::TweenColorAccess<engine::ui::Image> {
  static glm::vec4 Get(const engine::ui::Image& i) { return i.color(); }
  static void Set(engine::ui::Image& i, const glm::vec4& c) { i.SetColor(c); }
};
template <>
struct engine::TweenFillAccess<engine::ui::Image> {
  static float Get(const engine::ui::Image& i) { return i.fillAmount(); }
  static void Set(engine::ui::Image& i, float f) { i.SetFillAmount(f); }
};
