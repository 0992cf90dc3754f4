#pragma once
// Generated content kept on disk between runs (sprites, synthesised clips),
// one file per entry named by its kind and the hash of the recipe it was made
// from. An entry carries its length and a checksum: one that is short,
// damaged or from another key reads as missing (and is removed), so the
// caller makes it again and stores it anew. Safe to use from several threads
// at once; entries are written atomically. A cache without a folder holds
// nothing and stores nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DiskCache {
 public:
  DiskCache() = default;
  explicit DiskCache(std::string folder) : folder_(std::move(folder)) {}

  // `$XDG_CACHE_HOME/<app>/`, else `~/.cache/<app>/`; empty when neither is known.
  static std::string UserFolder(std::string_view app);

  // 64-bit FNV-1a, continued from `seed` (chain calls to hash several parts).
  static constexpr std::uint64_t kHashSeed = 14695981039346656037ull;
  static std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed = kHashSeed);

  const std::string& folder() const { return folder_; }
  bool enabled() const { return !folder_.empty(); }
  // The file that holds an entry.
  std::string PathOf(std::string_view kind, std::uint64_t key) const;

  // True and the stored bytes when the entry is there and whole.
  bool Load(std::string_view kind, std::uint64_t key, std::vector<std::uint8_t>& out) const;
  // Stores (or replaces) the entry; false when it could not be written.
  bool Store(std::string_view kind, std::uint64_t key, const void* data, std::size_t size) const;

 private:
  std::string folder_;
};

}  // namespace engine
