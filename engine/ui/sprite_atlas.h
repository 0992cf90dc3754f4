#pragma once
// Named sprites packed into one RGBA image (shelf packing, 2 px apart so
// smooth filtering does not bleed). Pack everything, then Upload once a
// texture store exists, then hand sprites out: sprites copied before the
// upload keep the white texture.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(int width = 1024, int height = 1024);

  // Reserves a w x h pixel region; false (atlas full) leaves `origin` alone.
  bool Allocate(int w, int h, glm::ivec2& origin);
  // Names a region; a second sprite with the same name replaces the first.
  void Add(std::string_view name, glm::ivec2 origin, glm::ivec2 size, glm::vec4 border = glm::vec4(0.0f));

  Image& image() { return image_; }
  const Image& image() const { return image_; }
  // A run that never draws (headless) still needs every sprite's place and
  // size for layout and hit tests, but not its pixels: with painting off the
  // generators reserve and name regions and paint nothing.
  bool painting() const { return painting_; }
  void SetPainting(bool paint) { painting_ = paint; }
  // nullptr when there is no sprite of that name.
  const Sprite* Find(std::string_view name) const;
  // The named sprite, or a plain white one (with a logged warning) when missing.
  Sprite Get(std::string_view name) const;
  std::vector<std::string> Names() const;
  // A hash of the atlas's size and every sprite's name, place and border:
  // two atlases laid out alike have the same one.
  std::uint64_t LayoutHash() const;

  // Creates (or refreshes) the texture and points every sprite at it.
  TextureId Upload(TextureStore& store);
  TextureId texture() const { return texture_; }

 private:
  struct Entry {
    std::string name;
    Sprite sprite;
  };
  Image image_;
  std::vector<Entry> entries_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  TextureId texture_ = kWhiteTexture;
  bool uploaded_ = false;
  bool painting_ = true;
};

}  // namespace engine::ui
