/*
 * Places a notice, raises and fades it, and hands it back when the rise is done. SetValuesAndRise
 * fills the icon and label and starts two independent timers, one for position and one for
 * opacity. Update advances both; the end of the rise, not of the fade, sets the flag that
 * LateUpdate acts on.
 */
#include "TaskSystem/Demo/MessageConstructor.h"

#include <algorithm>

#include <fmt/format.h>

#include "Managers/PoolManager.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace TaskSystem::Demo {

void MessageConstructor::SetValuesAndRise(std::string_view iconSprite, int amount, int index, glm::vec3 characterPosition) {
  generateIndex_ = index;
  finished_ = false;
  // Notices stack by index: with the default placement, index 2 starts 5.5 + 2.5 x 2 = 10.5 units
  // above the character.
  const glm::vec3 at = characterPosition + glm::vec3(0, baseHeight + spacing * static_cast<float>(index), 0);
  transform().SetPosition(at);
  if (iconImage) Brenvo::UI::UiFactory::UseSprite(*iconImage, iconSprite);
  if (amountTMP) {
    char text[24];
    const auto end = fmt::format_to_n(text, sizeof text, "+{}", amount);
    amountTMP->SetText(std::string_view(text, end.size));
  }
  // A copy used before may still be transparent from its last fade.
  if (canvasGroup) canvasGroup->SetAlpha(1);
  InitMoveTween(at + glm::vec3(0, rise, 0), duration, true);
  InitFadeTween(0, fadeDuration, fadeDelay);
}

void MessageConstructor::InitMoveTween(glm::vec3 target, float time, bool destroy) {
  targetPos = target;
  duration = time;
  elapsedTime = 0;
  destronOnComplete = destroy;
  move = true;
}

void MessageConstructor::InitFadeTween(float desired, float time, float delay) {
  targetFade = desired;
  fadeDuration = time;
  // The timer starts below zero to count off the delay. With a delay of 1 and a fade of 1, opacity
  // stays untouched for one second and reaches the target after two.
  elapsedTimeFade = -delay;
  fade = true;
}

const std::string& MessageConstructor::text() const {
  static const std::string none;
  return amountTMP ? amountTMP->text() : none;
}

void MessageConstructor::Update() {
  const float dt = runtime().time().deltaTime;
  if (move) {
    elapsedTime += dt;
    if (elapsedTime >= duration) {
      elapsedTime = duration;
      move = false;
      // Only flagged here, so the fade step below still runs on a live notice; LateUpdate removes
      // it.
      if (destronOnComplete) finished_ = true;
    }
    const glm::vec3 current = transform().position();
    transform().SetPosition(current + (targetPos - current) * std::clamp(elapsedTime / duration, 0.0f, 1.0f));
  }
  if (fade) {
    elapsedTimeFade += dt;
    if (elapsedTimeFade >= fadeDuration) {
      elapsedTimeFade = fadeDuration;
      fade = false;
    }
    if (elapsedTimeFade >= 0 && canvasGroup) {
      const float current = canvasGroup->alpha();
      canvasGroup->SetAlpha(current + (targetFade - current) * std::clamp(elapsedTimeFade / fadeDuration, 0.0f, 1.0f));
    }
  }
}

void MessageConstructor::LateUpdate() {
  if (!finished_) return;
  // Cleared before the hand-over, so a copy lent again does not leave at once.
  finished_ = false;
  fade = false;
  Brenvo::Managers::PoolManager::RePoolOrDestroy(pool.Get(), gameObject());
}

}  // namespace TaskSystem::Demo
