/*
 * Keeps live particles packed at the front of a fixed buffer, with `alive_` marking where they
 * end. Emit appends through SpawnOne, Simulate ages, moves and removes them and then emits what
 * the cycle owes, and AppendQuads turns the live range into quads. Play and Stop only switch the
 * flags that steer emission, so particles emitted while stopped still move and die.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
// Systems of one runtime get distinct sequences in the order they wake.
// Counted per runtime, not per process: runtimes side by side (the bot's
// games) must not shift each other's sequences or race on the count.
struct ParticleSeeds {
  std::uint64_t woken = 0;
};
constexpr std::uint64_t kSeedBase = 0x9A271C1Eull;
constexpr float kGravity = 9.81f;
}  // namespace

ParticleSystem::ParticleSystem() : RenderComponent(RenderKind::Particles), rng_(kSeedBase) {
  particles_.resize(static_cast<std::size_t>(settings_.maxParticles));
  WantsUpdates(kUpdate);
}

void ParticleSystem::Awake() {
  const std::uint64_t n = ++runtime().State<ParticleSeeds>().woken;
  // The count rises even when SetSeed has already chosen a sequence, so an explicit seed on one
  // system does not change the numbers later systems get.
  if (!seeded_) rng_.Seed(kSeedBase + n);
}

void ParticleSystem::SetSettings(const ParticleSettings& s) {
  settings_ = s;
  settings_.maxParticles = std::max(settings_.maxParticles, 0);
  particles_.resize(static_cast<std::size_t>(settings_.maxParticles));
  alive_ = std::min(alive_, particles_.size());
}

template <class F>
void ParticleSystem::ForEachDescendant(F f) {
  // Recursion over the transform tree: no temporary list, no allocation.
  struct Walk {
    static void Visit(Transform& t, F& fn) {
      for (Transform* child : t.children()) {
        if (auto* ps = child->gameObject().GetComponent<ParticleSystem>()) fn(*ps);
        Visit(*child, fn);
      }
    }
  };
  Walk::Visit(transform(), f);
}

void ParticleSystem::Play(bool withChildren) {
  // A system already playing keeps its cycle, but its descendants are still asked to play. They
  // get `false` because the walk already visits the whole subtree.
  if (!playing_) {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(settings_.burstCount);
  }
  if (withChildren) ForEachDescendant([](ParticleSystem& ps) { ps.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  emitting_ = false;
  playing_ = false;
  if (clear) alive_ = 0;
  if (withChildren) ForEachDescendant([clear](ParticleSystem& ps) { ps.Stop(false, clear); });
}

void ParticleSystem::Clear(bool withChildren) {
  alive_ = 0;
  if (withChildren) ForEachDescendant([](ParticleSystem& ps) { ps.Clear(false); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && alive_ < particles_.size(); ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
  const ParticleSettings& s = settings_;
  const Transform& t = transform();
  glm::vec3 localPos{0.0f}, localDir{0, 0, 1};
  if (s.shape == ParticleShape::Cone) {
    const float a = rng_.Range(0.0f, 2 * glm::pi<float>());
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the area.
    const float r = s.shapeRadius * std::sqrt(rng_.Value());
    localPos = {std::cos(a) * r, std::sin(a) * r, 0};
    // Uniform over the cone's cap of directions.
    const float cosMax = std::cos(glm::radians(std::clamp(s.coneAngle, 0.0f, 180.0f)));
    // Equal steps in the cosine cover equal areas of a sphere. At a `coneAngle` of 90, `cosMax` is
    // 0 and the draws fill the forward hemisphere evenly.
    const float cosTheta = 1 - rng_.Value() * (1 - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float b = rng_.Range(0.0f, 2 * glm::pi<float>());
    localDir = {std::cos(b) * sinTheta, std::sin(b) * sinTheta, cosTheta};
  } else {
    const float z = rng_.Range(-1.0f, 1.0f);
    const float a = rng_.Range(0.0f, 2 * glm::pi<float>());
    const float rxy = std::sqrt(std::max(0.0f, 1 - z * z));
    localDir = {std::cos(a) * rxy, std::sin(a) * rxy, z};
    // The cube root does the same for volume: a draw of 0.125 gives half the radius, which holds
    // an eighth of the ball.
    localPos = localDir * (s.shapeRadius * std::cbrt(rng_.Value()));
  }
  Particle& p = particles_[alive_++];
  // Position and velocity are stored transformed, so moving the object later does not drag along
  // particles already emitted.
  p.position = t.TransformPoint(localPos);
  p.velocity = t.TransformDirection(localDir) * rng_.Range(s.speedMin, s.speedMax);
  p.color = glm::mix(s.startColorA, s.startColorB, rng_.Value());
  p.size = rng_.Range(s.sizeMin, s.sizeMax);
  p.age = 0;
  // The floor keeps the lifetime above zero, as AppendQuads divides by it.
  p.lifetime = std::max(rng_.Range(s.lifetimeMin, s.lifetimeMax), 1e-3f);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move the live particles; the dead swap with the last live one.
  const glm::vec3 gravity{0, -kGravity * settings_.gravityModifier, 0};
  const float damping = std::max(0.0f, 1 - settings_.drag * dt);
  for (std::size_t i = 0; i < alive_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // `i` stays put because the particle moved into this slot has not been aged yet in this
      // step.
      p = particles_[--alive_];
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * damping;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return;
  if (emitting_) {
    const float before = cycleTime_;
    cycleTime_ += dt;
    const float emitEnd = std::min(cycleTime_, settings_.duration);
    // Only time inside the cycle earns particles, and the fraction carries over: at rate 10 and
    // steps of 0.25 s, 2.5 are owed, 2 emitted and 0.5 kept, so the next step emits 3.
    if (emitEnd > before) emitDebt_ += settings_.emissionRate * (emitEnd - before);
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (cycleTime_ >= settings_.duration) {
      if (settings_.looping && settings_.duration > 0) {
        cycleTime_ = std::fmod(cycleTime_, settings_.duration);
        Emit(settings_.burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && alive_ == 0) playing_ = false;
}

void ParticleSystem::OnEnable() {
  RenderComponent::OnEnable();
  // Descendants are left to their own `playOnEnable`. The burst draws from `rng_` at once, so
  // seeding has to come first.
  if (settings_.playOnEnable) Play(false);
}

void ParticleSystem::Update() { Simulate(runtime().time().deltaTime); }

void ParticleSystem::AppendQuads(const ViewInfo& view, std::vector<WorldVertex>& out) const {
  for (std::size_t i = 0; i < alive_; ++i) {
    const Particle& p = particles_[i];
    const float t = p.age / p.lifetime;
    // Linear from 1 at birth to the end factor at death: with a factor of 0.5, a particle halfway
    // through its life has 0.75 of its size.
    const float half = 0.5f * p.size * (1 + (settings_.endSizeFactor - 1) * t);
    glm::vec4 c = p.color;
    c.a *= 1 + (settings_.endAlphaFactor - 1) * t;
    const glm::vec3 r = view.right * half, u = view.up * half;
    out.push_back({p.position - r + u, {0, 0}, c});
    out.push_back({p.position + r + u, {1, 0}, c});
    out.push_back({p.position + r - u, {1, 1}, c});
    out.push_back({p.position - r - u, {0, 1}, c});
  }
}

}  // namespace engine
