/*
 * Implements the handle as a thin layer over the system's records. Every access to a record first
 * resolves the handle again, so a stale or empty one turns setters into no-ops and queries into
 * false or zero. Setters write straight into the record and return the same handle. Sequence
 * methods work out a start time and pass it to AddEntry with a child index, a callback, or
 * neither.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_system.h"

namespace engine {

using detail::kNoRecord;
using detail::TweenKind;

bool TweenHandle::IsValid() const { return system_ && system_->Resolve(*this) != nullptr; }

// Body runs only for a live tween, with r as its record. It may hold several statements, but a
// comma outside parentheses would split the macro argument.
#define BRENVO_TWEEN_SET(body)                                       \
  if (system_) {                                                     \
    if (detail::TweenRecord* r = system_->Resolve(*this)) { body; } \
  }                                                                  \
  return *this

TweenHandle TweenHandle::SetEase(Ease ease) const { BRENVO_TWEEN_SET(r->ease = ease); }
TweenHandle TweenHandle::SetDelay(float seconds) const { BRENVO_TWEEN_SET(r->delay = std::max(0.0f, seconds)); }
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  // Only -1 means endless; 0 and -5 both become 1.
  BRENVO_TWEEN_SET(r->loops = loops == -1 ? -1 : std::max(1, loops); r->loopType = type);
}
TweenHandle TweenHandle::SetId(std::string_view id) const {
  // The separate flag tells a tween without an id from one whose hash happens to be 0.
  BRENVO_TWEEN_SET(r->id = TweenSystem::HashId(id); r->hasId = true);
}
TweenHandle TweenHandle::SetId(std::int64_t id) const {
  BRENVO_TWEEN_SET(r->id = TweenSystem::HashId(id); r->hasId = true);
}
TweenHandle TweenHandle::SetTarget(const Object* target) const {
  // Passing null clears needsTarget as well, so the tween no longer depends on any target object.
  // The subject it acts on stays as it was.
  BRENVO_TWEEN_SET(r->target = Handle<const Object>(target); r->needsTarget = target != nullptr);
}
TweenHandle TweenHandle::SetRelative(bool relative) const { BRENVO_TWEEN_SET(r->relative = relative); }
TweenHandle TweenHandle::SetUnscaled(bool unscaled) const { BRENVO_TWEEN_SET(r->unscaled = unscaled); }
TweenHandle TweenHandle::OnStart(std::function<void()> fn) const { BRENVO_TWEEN_SET(r->onStart = std::move(fn)); }
TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const { BRENVO_TWEEN_SET(r->onUpdate = std::move(fn)); }
TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
  BRENVO_TWEEN_SET(r->onStepComplete = std::move(fn));
}
TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  BRENVO_TWEEN_SET(r->onComplete = std::move(fn));
}

#undef BRENVO_TWEEN_SET

TweenHandle TweenHandle::Append(TweenHandle tween) const {
  if (!system_) return *this;
  // A child is stored as a bare index, which means something only within its own system, so tweens
  // of another system are ignored.
  if (const detail::TweenRecord* seq = system_->Resolve(*this); seq && tween.system_ == system_ && tween.IsValid())
    system_->AddEntry(*this, seq->cursor, tween.index_, nullptr);
  return *this;
}

TweenHandle TweenHandle::Join(TweenHandle tween) const {
  if (!system_) return *this;
  // Uses the start of the last tween, not the end of the content: if that tween began at 1 s and
  // lasts 2 s, the joined one is placed at 1 s, not 3 s.
  if (const detail::TweenRecord* seq = system_->Resolve(*this); seq && tween.system_ == system_ && tween.IsValid())
    system_->AddEntry(*this, seq->lastStart, tween.index_, nullptr);
  return *this;
}

TweenHandle TweenHandle::Insert(float atSeconds, TweenHandle tween) const {
  if (system_ && tween.system_ == system_ && tween.IsValid())
    system_->AddEntry(*this, std::max(0.0f, atSeconds), tween.index_, nullptr);
  return *this;
}

TweenHandle TweenHandle::AppendInterval(float seconds) const {
  if (!system_) return *this;
  // An interval is an entry with neither child nor callback, placed where the gap ends: with the
  // cursor at 2 and 0.5 seconds, it lands at 2.5.
  if (const detail::TweenRecord* seq = system_->Resolve(*this))
    system_->AddEntry(*this, seq->cursor + std::max(0.0f, seconds), kNoRecord, nullptr);
  return *this;
}

TweenHandle TweenHandle::AppendCallback(std::function<void()> fn) const {
  // An empty function is dropped, since calling it would throw and an entry without a callback
  // stands for an interval.
  if (!system_ || !fn) return *this;
  if (const detail::TweenRecord* seq = system_->Resolve(*this))
    system_->AddEntry(*this, seq->cursor, kNoRecord, std::move(fn));
  return *this;
}

TweenHandle TweenHandle::InsertCallback(float atSeconds, std::function<void()> fn) const {
  if (system_ && fn) system_->AddEntry(*this, std::max(0.0f, atSeconds), kNoRecord, std::move(fn));
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  if (!system_) return;
  const detail::TweenRecord* r = system_->Resolve(*this);
  if (!r) return;
  // A nested tween is driven by its parent, so the request is refused with a warning and the tween
  // goes on.
  if (r->parent != kNoRecord) {
    Log::Warning("Tween: a tween inside a sequence ends with its sequence");
    return;
  }
  system_->KillRecord(index_, complete);
}

void TweenHandle::Pause() const {
  if (system_)
    if (detail::TweenRecord* r = system_->Resolve(*this)) r->paused = true;
}

void TweenHandle::Play() const {
  if (system_)
    if (detail::TweenRecord* r = system_->Resolve(*this)) r->paused = false;
}

bool TweenHandle::IsPlaying() const {
  const detail::TweenRecord* r = system_ ? system_->Resolve(*this) : nullptr;
  // A tween still waiting out its delay counts as playing, because only the paused and completed
  // flags are tested.
  return r && !r->paused && !r->completed;
}

float TweenHandle::Duration(bool includeLoops) const {
  const detail::TweenRecord* r = system_ ? system_->Resolve(*this) : nullptr;
  if (!r) return 0.0f;
  // The duration of a sequence is taken from the cursor until it starts, so the answer grows as
  // content is added.
  const float one = r->kind == TweenKind::Sequence && !r->started ? r->cursor : r->duration;
  if (!includeLoops) return one;
  // Three loops of 1.5 seconds give 4.5. The delay isn't included.
  return r->loops < 0 ? -1.0f : one * static_cast<float>(r->loops);
}

float TweenHandle::Elapsed() const {
  const detail::TweenRecord* r = system_ ? system_->Resolve(*this) : nullptr;
  // The position is kept as a double and narrowed only for the caller.
  return r ? static_cast<float>(r->position) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
  const detail::TweenRecord* r = system_ ? system_->Resolve(*this) : nullptr;
  return r ? r->completedLoops : 0;
}

}  // namespace engine
