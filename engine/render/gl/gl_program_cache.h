#pragma once
// Linked GL programs kept between runs: the driver's binary of each program
// (glGetProgramBinary, GL 4.1 or ARB_get_program_binary, where the driver
// offers at least one binary format) in the DiskCache, keyed by both shader
// sources, the driver's vendor, renderer and version strings and the build of
// this code. A stored binary the driver refuses (a driver update the strings
// do not show, a damaged payload) is dropped, the program is compiled from
// source and the entry stored anew; a damaged file already reads as missing.
// Where binaries are not offered, or there is no cache, every program is
// compiled as before. Needs the GL context current on the calling thread.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class DiskCache;
}

namespace engine::gl {

class ProgramCache {
 public:
  // `cache` may be null or disabled; it must outlive this object.
  explicit ProgramCache(const DiskCache* cache);

  // A linked program of the two sources (0, with the log written, when they
  // do not compile or link).
  unsigned Link(const char* vertex, const char* fragment);

  // Whether the context can hand out and take back program binaries.
  bool binariesOffered() const { return offered_; }

  struct Stats {
    int loaded = 0;    // taken from a stored binary
    int compiled = 0;  // compiled from source
    int rejected = 0;  // stored binaries the driver refused
    int stored = 0;    // binaries written to the cache
  };
  const Stats& stats() const { return stats_; }

  // The entry kind and key of a program on a driver described by `driver`
  // (vendor, renderer and version joined); a change of any part, or a new
  // build of this code, is another key.
  static constexpr std::string_view kKind = "glprogram";
  static std::uint64_t Key(std::string_view vertex, std::string_view fragment, std::string_view driver);
  // `driver` as Key takes it, for the current context.
  static std::string CurrentDriver();

 private:
  const DiskCache* cache_;
  bool offered_ = false;
  std::string driver_;
  Stats stats_;
};

}  // namespace engine::gl
