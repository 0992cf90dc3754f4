#pragma once
// CPU particles: bursts and a steady rate, simulated in Update with game time
// by the component itself (so headless runs see the same counts), drawn as
// camera-facing quads. Each system has its own seeded generator: effects
// never draw from the game's random sequence. Particles are stored in a
// buffer sized once from maxParticles; emission past it is dropped.
//
// Play() also plays the ParticleSystems on the object's descendants, Stop()
// and Clear() reach them too, as an effect with sub-effects expects.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/render_component.h"
#include "engine/render/world_vertex.h"

namespace engine {

enum class ParticleShape : std::uint8_t {
  Cone,    // from a disc of `shapeRadius`, along the object's forward, spread by `coneAngle`
  Sphere,  // from inside a ball of `shapeRadius`, outwards in every direction
};

struct ParticleSettings {
  float duration = 1.0f;          // seconds of one emission cycle
  bool looping = false;
  bool playOnEnable = false;
  int maxParticles = 256;
  int burstCount = 0;             // emitted at the start of each cycle
  float emissionRate = 0.0f;      // particles per second during the cycle
  float lifetimeMin = 1.0f, lifetimeMax = 1.0f;  // seconds
  float speedMin = 5.0f, speedMax = 5.0f;        // units per second
  float sizeMin = 0.2f, sizeMax = 0.2f;          // quad side, world units
  float endSizeFactor = 1.0f;     // size at death relative to start
  glm::vec4 startColorA{1.0f}, startColorB{1.0f};  // each particle picks a mix of the two
  float endAlphaFactor = 0.0f;    // alpha at death relative to start (fades out by default)
  float gravityModifier = 0.0f;   // times 9.81 units/s^2 downwards
  float drag = 0.0f;              // fraction of velocity lost per second
  ParticleShape shape = ParticleShape::Cone;
  float coneAngle = 25.0f;        // degrees from the axis
  float shapeRadius = 0.1f;
  bool additive = false;          // glow (added) instead of alpha blended
  TextureId texture = kWhiteTexture;  // kWhiteTexture: the backend's soft round dot
};

class ParticleSystem : public RenderComponent {
 public:
  struct Particle {
    glm::vec3 position, velocity;
    glm::vec4 color;
    float size, age, lifetime;
  };

  ParticleSystem();

  // Resizes the particle buffer (drops live particles when it shrinks).
  void SetSettings(const ParticleSettings& settings);
  const ParticleSettings& settings() const { return settings_; }
  // Restarts the generator's sequence.
  void SetSeed(std::uint64_t seed) {
    rng_.Seed(seed);
    seeded_ = true;
  }

  // Starts a cycle (no-op while already playing), here and in descendants.
  void Play(bool withChildren = true);
  // Ends emission; live particles finish their lives unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  // Removes live particles; emission carries on when playing.
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  // True from Play until Stop, or until a non-looping cycle has ended and its
  // last particle died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(alive_); }
  const Particle& particle(int i) const { return particles_[static_cast<std::size_t>(i)]; }

  // Advances the simulation by `dt` seconds (Update calls it with the frame's
  // game time; tests may call it directly).
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void AppendQuads(const ViewInfo& view, std::vector<WorldVertex>& out) const;

 private:
  void SpawnOne();
  template <class F>
  void ForEachDescendant(F f);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::size_t alive_ = 0;
  Random rng_;
  bool seeded_ = false;  // SetSeed chose the sequence: Awake keeps it
  float cycleTime_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
