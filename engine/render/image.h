#pragma once
// An 8-bit RGBA image in memory, rows from the top. Generated sprites, font
// atlases and screenshots use it; renderers upload it as a texture.

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

// Textures are named by small ids. 0 is always a 1x1 white texture, so
// untextured quads can share the textured path.
using TextureId = std::uint32_t;
inline constexpr TextureId kWhiteTexture = 0;

// Implemented by each renderer backend (the headless one only keeps sizes).
class TextureStore {
 public:
  virtual ~TextureStore() = default;
  virtual TextureId CreateTexture(const Image& image, bool smooth = true) = 0;
  virtual void UpdateTexture(TextureId id, const Image& image) = 0;
};

}  // namespace engine
