#pragma once
// The tuning of the game scene's stage, as definitions whose defaults are the
// game's look: the camera, the sun, the sky, the two scene-wide effects and
// the pool's growth step.
#include <glm/glm.hpp>

#include "engine/render/particle_system.h"

namespace Brenvo::Scenes {

struct CameraDef {
  // The vertical angle on the portrait 1080 x 1920 screen; on other shapes
  // the camera keeps the horizontal angle and never drops below the vertical
  // one that holds the board's length.
  float fieldOfView = 52.0f;
  float horizontalFoV = 45.0f;
  float minimumVerticalFoV = 52.0f;
  glm::vec3 position{0, 17.5f, -13.0f};
  glm::vec3 lookAt{0, 0.0f, 13.0f};
};

struct SunDef {
  glm::vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 0.95f;
  glm::vec3 eulerAngles{52, -28, 0};
};

struct SkyDef {
  glm::vec4 top{0.36f, 0.62f, 0.95f, 1};
  glm::vec4 bottom{0.85f, 0.93f, 1.0f, 1};
  glm::vec3 ambient{0.34f, 0.34f, 0.42f};
};

// One particle effect placed once in the scene.
struct EffectDef {
  const char* name = "";
  glm::vec3 position{0.0f};
  glm::vec3 eulerAngles{0.0f};
  engine::ParticleSettings settings;
};

struct GameSceneDef {
  CameraDef camera;
  SunDef sun;
  SkyDef sky;
  // A short glowing burst where two cubes merge.
  EffectDef mergeSparkle{"MergeSparkle", {0, 0, 0}, {0, 0, 0},
                         {.maxParticles = 160,
                          .burstCount = 18,
                          .lifetimeMin = 0.3f,
                          .lifetimeMax = 0.6f,
                          .speedMin = 3.0f,
                          .speedMax = 6.0f,
                          .sizeMin = 0.15f,
                          .sizeMax = 0.35f,
                          .startColorA = {1, 0.95f, 0.6f, 1},
                          .startColorB = {1, 1, 1, 1},
                          .shape = engine::ParticleShape::Sphere,
                          .additive = true}};
  // The confetti of a completed task, raining over the board.
  EffectDef confetti{"Confetti", {0, 11, 5}, {90, 0, 0},
                     {.duration = 1.5f,
                      .maxParticles = 600,
                      .burstCount = 140,
                      .emissionRate = 240,
                      .lifetimeMin = 1.8f,
                      .lifetimeMax = 2.8f,
                      .speedMin = 1.5f,
                      .speedMax = 4.5f,
                      .sizeMin = 0.3f,
                      .sizeMax = 0.55f,
                      .startColorA = {1.0f, 0.25f, 0.45f, 1},
                      .startColorB = {0.25f, 0.85f, 1.0f, 1},
                      .endAlphaFactor = 0.8f,
                      .gravityModifier = 0.35f,
                      .shape = engine::ParticleShape::Cone,
                      .coneAngle = 60,
                      .shapeRadius = 7}};
  // Ten copies per growth step, made one per frame: a step covers a burst of
  // shots without a frame that builds them all.
  int poolExtendSize = 10;
};

}  // namespace Brenvo::Scenes
