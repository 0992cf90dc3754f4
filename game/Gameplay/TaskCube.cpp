/*
 * Shows a required number and fruit on one display cube. Setup stores both, switches on the
 * matching model, tints body and labels, then activates the object and plays the change effects.
 * Each enable ends running tweens and puts the cube back at the local position Awake cached.
 */
#include "Gameplay/TaskCube.h"

#include <string>

#include "Interfaces/IBoard.h"
#include "Interfaces/ISoundPlayer.h"
#include "Util/ColorContrast.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween.h"

using Brenvo::Gameplay::Cube::FruitType;

TaskCube::TaskCube() { WantsUpdates(engine::kUpdate); }

void TaskCube::Awake() { _cachedLocalPosition = transform().localPosition(); }

void TaskCube::OnEnable() {
  engine::Tween::KillByTarget(gameObject());
  transform().SetLocalPosition(_cachedLocalPosition);
}

void TaskCube::Setup(int newNumber, FruitType fruitType) {
  SetNumber(newNumber, fruitType);
  if (links_.board) SetColor(links_.board->GetColorByNumber(newNumber));
  gameObject().SetActive(true);
  if (changeParticle) changeParticle->Play();
  const bool sfx = !links_.sounds || links_.sounds->EffectsEnabled();
  if (changeAudioSource && sfx) changeAudioSource->Play();
}

void TaskCube::SetNumber(int newNumber, FruitType fruitType) {
  number_ = newNumber;
  fruit_ = fruitType;
  for (auto* list : {&apple, &orange, &corn})
    for (engine::GameObject* go : *list) go->SetActive(false);
  // Any fruit other than Apple or Aubergine lands in the corn list.
  auto& list = fruitType == FruitType::Apple ? apple : fruitType == FruitType::Aubergine ? orange : corn;
  int index = -1;
  // Finds the power of two: 8 matches at i = 2, so element 2 shows. A number such as 6 or 256
  // matches nothing and leaves every model off, though the labels still print it.
  for (int i = 0, n = 2; i < 7; ++i, n *= 2)
    if (n == newNumber) index = i;
  if (index >= 0 && index < static_cast<int>(list.size())) list[static_cast<std::size_t>(index)]->SetActive(true);
  for (engine::TextLabel* l : labels) l->SetText(std::to_string(newNumber));
}

void TaskCube::SetColor(const glm::vec4& newColor) {
  color = newColor;
  // Only the RGB changes; the material keeps its own alpha.
  if (rend) rend->material().SetColor({newColor.r, newColor.g, newColor.b, rend->material().color().a});
  for (engine::TextLabel* l : labels) l->SetColor(Brenvo::Util::ColorContrast::ReadableInk(newColor));
}

void TaskCube::Update() { transform().Rotate({0, rotateSpeed, 0}); }
