/*
 * Hands out regions of one image row by row and keeps a list of named sprites that point into it.
 * A caller takes a region from Allocate, paints it through image() and names it with Add. Upload
 * then sends the pixels and gives the stored sprites their real texture id; until then they carry
 * the white one.
 */
#include "engine/ui/sprite_atlas.h"

#include <algorithm>

#include "engine/core/disk_cache.h"
#include "engine/core/log.h"

namespace engine::ui {
namespace {
constexpr int kPadding = 2;
}

SpriteAtlas::SpriteAtlas(int width, int height) : image_(width, height) {}

bool SpriteAtlas::Allocate(int w, int h, glm::ivec2& origin) {
  if (w <= 0 || h <= 0 || w + 2 * kPadding > image_.width) return false;
  // The region does not fit on the current shelf, so a new one opens below the tallest region so
  // far. A 64 px wide region uses 68 px of shelf and starts 2 px in.
  if (shelfX_ + w + 2 * kPadding > image_.width) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 2 * kPadding > image_.height) return false;
  origin = {shelfX_ + kPadding, shelfY_ + kPadding};
  shelfX_ += w + 2 * kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + 2 * kPadding);
  return true;
}

void SpriteAtlas::Add(std::string_view name, glm::ivec2 origin, glm::ivec2 size, glm::vec4 border) {
  Sprite s;
  s.texture = texture_;
  const glm::vec2 atlas(static_cast<float>(image_.width), static_cast<float>(image_.height));
  s.uvMin = glm::vec2(origin) / atlas;
  s.uvMax = glm::vec2(origin + size) / atlas;
  s.size = glm::vec2(size);
  s.border = border;
  for (Entry& e : entries_) {
    if (e.name == name) {
      e.sprite = s;
      return;
    }
  }
  entries_.push_back({std::string(name), s});
}

// The pointer is into entries_, so adding a new name can invalidate it.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e.sprite;
  return nullptr;
}

Sprite SpriteAtlas::Get(std::string_view name) const {
  if (const Sprite* s = Find(name)) return *s;
  Log::Warning("sprite atlas: no sprite named \"{}\"", name);
  return Sprite{};
}

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& e : entries_) names.push_back(e.name);
  return names;
}

TextureId SpriteAtlas::Upload(TextureStore& store) {
  if (uploaded_) {
    store.UpdateTexture(texture_, image_);
  } else {
    texture_ = store.CreateTexture(image_, true);
    uploaded_ = true;
  }
  // Repoints the stored sprites only; copies handed out earlier keep their old id.
  for (Entry& e : entries_) e.sprite.texture = texture_;
  return texture_;
}

std::uint64_t SpriteAtlas::LayoutHash() const {
  const int size[2] = {image_.width, image_.height};
  std::uint64_t h = DiskCache::Hash(size, sizeof size);
  // Entries are hashed in the order they were added, so that order matters. The texture id is left
  // out: uploading does not change the hash.
  for (const Entry& e : entries_) {
    h = DiskCache::Hash(e.name.data(), e.name.size() + 1, h);  // with its end, so names cannot run together
    const glm::vec2 uvMin = e.sprite.uvMin, uvMax = e.sprite.uvMax, size2 = e.sprite.size;
    const glm::vec4 border = e.sprite.border;
    const float fields[10] = {uvMin.x, uvMin.y, uvMax.x, uvMax.y, size2.x, size2.y, border.x, border.y, border.z, border.w};
    h = DiskCache::Hash(fields, sizeof fields, h);
  }
  return h;
}

}  // namespace engine::ui
