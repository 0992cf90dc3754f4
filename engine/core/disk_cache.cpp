#include "engine/core/disk_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/file_io.h"

namespace engine {
namespace {

// magic, key, payload length, payload checksum; then the payload.
constexpr char kMagic[8] = {'B', 'R', 'V', 'C', 'A', 'C', 'H', '1'};
constexpr std::size_t kHeader = 8 + 3 * 8;

void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint64_t GetU64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

}  // namespace

std::string DiskCache::UserFolder(std::string_view app) {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".cache";
  else return {};
  return (base / std::string(app)).string();
}

std::uint64_t DiskCache::Hash(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  std::uint64_t h = seed;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

std::string DiskCache::PathOf(std::string_view kind, std::uint64_t key) const {
  char name[32];
  std::snprintf(name, sizeof name, "-%016llx.bin", static_cast<unsigned long long>(key));
  return (std::filesystem::path(folder_) / (std::string(kind) + name)).string();
}

bool DiskCache::Load(std::string_view kind, std::uint64_t key, std::vector<std::uint8_t>& out) const {
  if (!enabled()) return false;
  const std::string path = PathOf(kind, key);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  const bool whole = bytes.size() >= kHeader && std::memcmp(bytes.data(), kMagic, 8) == 0 &&
                     GetU64(bytes.data() + 8) == key && GetU64(bytes.data() + 16) == bytes.size() - kHeader &&
                     GetU64(bytes.data() + 24) == Hash(bytes.data() + kHeader, bytes.size() - kHeader);
  if (!whole) {
    // Made again by the caller and stored over it; gone now so nobody trips on it meanwhile.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
  }
  out.assign(bytes.begin() + static_cast<std::ptrdiff_t>(kHeader), bytes.end());
  return true;
}

bool DiskCache::Store(std::string_view kind, std::uint64_t key, const void* data, std::size_t size) const {
  if (!enabled() || !EnsureDirectory(folder_)) return false;
  std::string file(kMagic, 8);
  file.reserve(kHeader + size);
  PutU64(file, key);
  PutU64(file, size);
  PutU64(file, Hash(data, size));
  file.append(static_cast<const char*>(data), size);
  std::string error;
  return ReplaceFileAtomic(PathOf(kind, key), file, error);
}

}  // namespace engine
