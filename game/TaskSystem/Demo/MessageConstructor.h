#pragma once
// One "+N" notice over the character's head: an icon and a count on a world
// canvas. It rises `rise` units over `duration` and is removed then (back to
// its pool, or destroyed); it starts to fade after `fadeDelay`.
//
// Motion, once per frame: the position steps from where it is towards the
// target by a growing share (elapsed / duration), so it arrives exactly at
// `duration`; the opacity does the same once its delay is over.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
namespace Brenvo::Managers {
class PoolManager;
}

namespace TaskSystem::Demo {

class MessageConstructor : public engine::Component {
 public:
  MessageConstructor() { WantsUpdates(engine::kUpdate | engine::kLateUpdate); }

  engine::ui::CanvasGroup* canvasGroup = nullptr;
  engine::ui::Image* iconImage = nullptr;
  engine::ui::Text* amountTMP = nullptr;
  bool move = false, fade = false;
  float elapsedTime = 0, elapsedTimeFade = 0;
  float duration = 2, fadeDuration = 1;
  glm::vec3 targetPos{0.0f};
  float targetFade = 0;
  bool destronOnComplete = false;

  // Placement (assets/data/island.json), set when the template is built.
  float baseHeight = 5.5f, spacing = 2.5f, rise = 1.0f, fadeDelay = 1.0f;

  // The pool the notice returns to; without one it is destroyed.
  engine::Handle<Brenvo::Managers::PoolManager> pool;

  // Shows `iconSprite` and "+amount" at `characterPosition` raised by
  // baseHeight + spacing x generateIndex, then rises and fades.
  void SetValuesAndRise(std::string_view iconSprite, int amount, int generateIndex, glm::vec3 characterPosition);
  void InitMoveTween(glm::vec3 target, float time, bool destroy);
  // Fades to `desired` over `time` once `delay` seconds have passed.
  void InitFadeTween(float desired, float time, float delay);

  int generateIndex() const { return generateIndex_; }
  const std::string& text() const;

  void Update() override;
  void LateUpdate() override;

 private:
  int generateIndex_ = 0;
  bool finished_ = false;
};

}  // namespace TaskSystem::Demo
