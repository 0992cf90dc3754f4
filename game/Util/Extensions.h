#pragma once
// Small value helpers shared by the save data and the board.
#include <cmath>
#include <cstddef>
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Runtime;
}

namespace Brenvo::Util {

class Extensions {
 public:
  // A plain three-float value as stored in save files (X, Y, Z).
  struct Float3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    Float3() = default;
    Float3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    // Componentwise; two NaN components count as equal so that a value read
    // back from a file equals the one written.
    bool Equals(const Float3& o) const { return Same(X, o.X) && Same(Y, o.Y) && Same(Z, o.Z); }
    friend bool operator==(const Float3& a, const Float3& b) { return a.Equals(b); }
    friend bool operator!=(const Float3& a, const Float3& b) { return !a.Equals(b); }
    std::size_t Hash() const {
      const std::size_t hx = HashOf(X), hy = HashOf(Y), hz = HashOf(Z);
      return hx ^ (hy * 0x9E3779B97F4A7C15ull + 0x7F4A7C15ull + (hx << 6) + (hx >> 2)) ^ (hz * 0xC2B2AE3D27D4EB4Full);
    }

   private:
    static bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    static std::size_t HashOf(float f) {
      if (std::isnan(f)) return 0x7FC00000u;  // every NaN hashes alike, as they compare equal
      if (f == 0.0f) f = 0.0f;                // -0 equals +0
      return std::hash<float>{}(f);
    }
  };

  static glm::vec3 ToVector3(const Float3& f) { return {f.X, f.Y, f.Z}; }
  static Float3 ToFloat3(const glm::vec3& v) { return {v.x, v.y, v.z}; }

  // Physics and rendering layer of the object (not of its children).
  static void ChangeLayer(engine::GameObject& gameObject, int layer);
  // By layer name; an unknown name is logged and leaves the layer unchanged.
  static void ChangeLayer(engine::GameObject& gameObject, std::string_view layer);
  // Whether the primary pointer is over any UI element that takes hits (a
  // release there must not fire a cube).
  static bool IsPointerOverUIObject(engine::Runtime& runtime);
  // The game's named layers.
  static int LayerFromName(std::string_view name);
};

}  // namespace Brenvo::Util

template <>
struct std::hash<Brenvo::Util::Extensions::Float3> {
  std::size_t operator()(const Brenvo::Util::Extensions::Float3& f) const { return f.Hash(); }
};
