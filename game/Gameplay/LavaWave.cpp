/*
 * Start gives each weight an endless tween that writes its field, and Update copies both fields to
 * the renderer, or does nothing while mr is null.
 */
#include "Gameplay/LavaWave.h"

#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

LavaWave::LavaWave() { WantsUpdates(engine::kUpdate); }

void LavaWave::Start() {
  engine::Tween::ToFloat(
      runtime(), [this] { return _wave1; }, [this](float v) { _wave1 = v; }, max, wave1Duration)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(this);
  // Set before the tween, so this weight falls from 20 to 0 while the first one rises.
  _wave2 = 20;
  engine::Tween::ToFloat(
      runtime(), [this] { return _wave2; }, [this](float v) { _wave2 = v; }, 0, wave2Duration)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(this);
}

void LavaWave::Update() {
  if (!mr) return;
  mr->SetBlendShapeWeight(0, _wave1);
  mr->SetBlendShapeWeight(1, _wave2);
}
