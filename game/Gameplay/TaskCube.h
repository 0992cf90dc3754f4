#pragma once
// One display cube on the pyramid showing a required number and fruit.
#include <vector>

#include <glm/glm.hpp>

#include "Data/FruitType.h"
#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class AudioSource;
class TextLabel;
}  // namespace engine

class TaskCube : public engine::Component, public Brenvo::Interfaces::ILinked {
 public:
  TaskCube();
  glm::vec4 color{1.0f};
  engine::MeshRenderer* rend = nullptr;
  engine::ParticleSystem* changeParticle = nullptr;
  engine::AudioSource* changeAudioSource = nullptr;  // a soft chime on every Setup
  // Element i shows the number 2^(i+1): 2 ... 128.
  std::vector<engine::GameObject*> apple, orange, corn;
  std::vector<engine::TextLabel*> labels;  // the number on the faces
  float rotateSpeed = 0.6f;                // degrees per frame

  const glm::vec4& Color() const { return color; }
  engine::MeshRenderer* Renderer() const { return rend; }

  void Setup(int newNumber, Brenvo::Gameplay::Cube::FruitType fruitType);
  void SetNumber(int newNumber, Brenvo::Gameplay::Cube::FruitType fruitType);
  void SetColor(const glm::vec4& newColor);

  void Link(const Brenvo::Interfaces::GameplayLinks& links) override { links_ = links; }
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  int shownNumber() const { return number_; }
  Brenvo::Gameplay::Cube::FruitType shownFruit() const { return fruit_; }

 private:
  Brenvo::Interfaces::GameplayLinks links_;
  glm::vec3 _cachedLocalPosition{0.0f};
  int number_ = 0;
  Brenvo::Gameplay::Cube::FruitType fruit_ = Brenvo::Gameplay::Cube::FruitType::Apple;
};
