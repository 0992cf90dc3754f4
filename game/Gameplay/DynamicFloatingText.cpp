/*
 * Set restarts the caption at full size and runs its scale, fade and rise tweens together; the end
 * of the rise returns the object to the pool.
 */
#include "Gameplay/DynamicFloatingText.h"

#include "Data/Object/OPrefabInfo.h"
#include "Interfaces/IObjectPool.h"
#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "Tweens/TweenAccessors.h"
#include "engine/tween/tween.h"

void DynamicFloatingText::Awake() { label_ = gameObject().GetComponentInChildren<engine::TextLabel>(true); }

void DynamicFloatingText::Set(std::string_view text, const glm::vec4& color, const glm::vec3& position) {
  engine::Tween::KillByTarget(gameObject());
  if (label_) engine::Tween::KillByTarget(*label_);
  transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tween::PunchScale(transform(), glm::vec3(0.3f), 0.6f, 6, 1.0f);
  if (label_) {
    label_->SetText(text);
    label_->SetColor(color);
    // Waits 0.5 s, then fades for 0.5 s, so the text is gone just as the 1 s rise ends.
    engine::Tween::Color(*label_, glm::vec4(1, 1, 1, 0), 0.5f).SetDelay(0.5f);
  }
  transform().SetPosition(position);
  // The callback runs a second later, so it holds a handle and does nothing if the caption is
  // gone.
  engine::Handle<DynamicFloatingText> self(this);
  engine::Tween::Move(transform(), position + glm::vec3(0, 1, 0), 1.0f)
      .SetEase(engine::Ease::OutExpo)
      .OnComplete([self] {
        auto* me = self.Get();
        if (!me || !me->links_.pool) return;
        if (auto* info = me->gameObject().GetComponent<Brenvo::Data::Object::OPrefabInfo>()) me->links_.pool->RePoolObject(info);
      });
}
