/*
 * Moves RGBA images to and from PNG files through stb, whose implementation is compiled here as
 * static functions, private to this source file.
 */
#include "engine/render/png.h"

#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/core/log.h"

namespace engine {

bool WritePng(const std::string& path, const Image& image) {
  // stb gets only a pointer and dimensions, so the buffer must hold exactly width * height * 4
  // bytes.
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Warning("png: nothing to write to {}", path);
    return false;
  }
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    Log::Warning("png: cannot write {}", path);
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, Image& out) {
  int w = 0, h = 0, channels = 0;
  // Requesting 4 channels makes stb expand any file to RGBA, matching the copy below. On failure
  // `out` stays untouched.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Log::Warning("png: cannot read {}", path);
    return false;
  }
  out = Image(w, h);
  std::memcpy(out.rgba.data(), data, out.rgba.size());
  stbi_image_free(data);
  return true;
}

}  // namespace engine
