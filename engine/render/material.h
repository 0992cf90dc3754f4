#pragma once
// Surface settings for mesh renderers and the sky. Materials are shared
// through std::shared_ptr: changing a shared material changes every renderer
// that uses it; MeshRenderer::material() gives a renderer its own copy.
//
// Named colours: "_Color" is the main colour, "_EmissionColor" the emission;
// any other name ("_Top", "_Bottom" of the sky) is kept as given. Resolve
// names once when building a scene, not per frame where it can be avoided.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace engine {

enum class ShaderKind : std::uint8_t {
  Lit,    // half-lambert diffuse, ambient and a little specular
  Unlit,  // colour times texture
  Sky,    // vertical gradient from "_Bottom" to "_Top"; for RenderWorld::SetSkyMaterial
};

class Material {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Lit) : shader_(shader) {}

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind shader) { shader_ = shader; }

  // Straight alpha. Alpha only shows on transparent materials.
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  // Added to the lit colour, unaffected by light.
  const glm::vec3& emission() const { return emission_; }
  void SetEmission(const glm::vec3& e) { emission_ = e; }

  // Alpha blended, drawn after opaque objects from back to front, no depth writes.
  bool transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // 0 (matte) to 1 (shiny).
  float smoothness() const { return smoothness_; }
  void SetSmoothness(float s) { smoothness_ = s; }

  // The texture comes from the backend's TextureStore; kWhiteTexture for none.
  // uv' = uv * tiling + offset, wrapping (repeat).
  TextureId mainTexture() const { return mainTexture_; }
  void SetMainTexture(TextureId id) { mainTexture_ = id; }
  const glm::vec2& mainTextureOffset() const { return textureOffset_; }
  void SetMainTextureOffset(const glm::vec2& offset) { textureOffset_ = offset; }
  const glm::vec2& mainTextureScale() const { return textureScale_; }
  void SetMainTextureScale(const glm::vec2& tiling) { textureScale_ = tiling; }

  void SetColor(std::string_view name, const glm::vec4& c);
  // Black with alpha 1 when the property was never set.
  glm::vec4 GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const;

 private:
  struct NamedColor {
    std::string name;
    glm::vec4 value;
  };

  ShaderKind shader_;
  glm::vec4 color_{1.0f};
  glm::vec3 emission_{0.0f};
  bool transparent_ = false;
  float smoothness_ = 0.3f;
  TextureId mainTexture_ = kWhiteTexture;
  glm::vec2 textureOffset_{0.0f};
  glm::vec2 textureScale_{1.0f};
  std::vector<NamedColor> colors_;  // a handful at most: a flat list beats a map
};

}  // namespace engine
