/*
 * Builds the settings panel and keeps its look in step with the open flag and the player's
 * switches. Create makes the tree, records the fill at which each child is uncovered and leaves
 * everything rolled up. OnShow flips isEnabled, updates touches and faces, then calls Animate,
 * which feeds SetFill from a tween or with 0. SetFill sets the mask's fill, the backdrop's alpha
 * and the children's scales in one go, so the three move together. A toggle press flips its
 * switch, then redraws the face from it.
 */
#include "UI/UIs/SettingsUI.h"

#include <algorithm>

#include "Data/PlayerSettings.h"
#include "Data/Sprites.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

namespace {
// How much fill it takes to uncover a child once the edge reaches it.
constexpr float kRevealSpan = 0.12f;
}  // namespace

SettingsUI* SettingsUI::Create(engine::GameObject& parent, const Data::Sprites& sprites, const SettingsUIDef& def) {
  engine::GameObject* go = parent.runtime().CreateObject("settingsUI", &parent);
  engine::ui::RectTransform::Of(*go).Stretch();
  auto* panel = go->AddComponent<SettingsUI>();
  panel->hasState = false;
  panel->spriteList = &sprites;
  panel->unrollSeconds_ = def.unrollSeconds;
  panel->punch_ = def.punch;
  panel->punchSeconds_ = def.punchSeconds;

  panel->backdrop = UiFactory::FullScreen(*go, "settingsBackdrop", def.backdrop, true)->GetComponent<engine::ui::Image>();
  // Kept apart because SetFill overwrites the alpha in the image's own colour.
  panel->backdropAlpha_ = def.backdrop.a;
  const PanelDef& m = def.bgMask;
  engine::GameObject* maskObject = UiFactory::Panel(*go, m.name, m.anchor, m.offset, m.size, m.color, true);
  panel->bgMask = maskObject->GetComponent<engine::ui::Image>();
  panel->bgMask->SetType(engine::ui::ImageType::Filled);
  panel->bgMask->SetFillMethod(engine::ui::FillMethod::Vertical);
  panel->bgMask->SetFillOrigin(engine::ui::FillOrigin::Top);

  // Turns a child's place into a share of the mask's height. With a height of 810 the vibration
  // row ends at 130 + 140 = 270, so its mark is 0.33; the colour-blind row ends at 780, which
  // gives 0.96.
  auto reveal = [&](engine::GameObject* child, float top, float height) {
    // Uncovered once the rolling edge has passed the child's lower edge.
    panel->revealed_.push_back({child, std::clamp((top + height) / m.size.y, 0.0f, 1.0f)});
  };
  engine::ui::Text* title = UiFactory::Label(*maskObject, def.title);
  reveal(&title->gameObject(), -def.title.offset.y, def.title.size.y);

  // face and button are references to the panel's own pointers, so each call fills in one pair;
  // the locals captured by reference are only used while Create runs.
  auto toggle = [&](const ToggleDef& t, engine::ui::Image*& face, engine::ui::Button*& button, void (SettingsUI::*onPress)()) {
    const glm::vec2 rowSize{m.size.x - 60, def.toggleSize.y};
    engine::GameObject* row =
        UiFactory::Panel(*maskObject, t.button + "Row", {0.5f, 1.0f}, {0, -t.top}, rowSize, {0, 0, 0, 0});
    engine::GameObject* faceObject =
        UiFactory::Panel(*row, t.button, {0.0f, 0.5f}, {10, 0}, def.toggleSize, def.toggleColor, true);
    face = faceObject->GetComponent<engine::ui::Image>();
    face->SetPreserveAspect(true);
    button = faceObject->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(face);
    // The face's transform is punched, so the pivot sits at its centre.
    engine::ui::RectTransform::Of(*faceObject).SetPivot({0.5f, 0.5f});
    // With the pivot at the centre, half the width is added to keep the left edge at 10: 10 + 70 =
    // 80.
    engine::ui::RectTransform::Of(*faceObject).SetAnchoredPosition({10 + def.toggleSize.x * 0.5f, 0});
    engine::ui::Text* caption = UiFactory::Label(*row, t.button + "Caption", t.caption, def.captionSize, kCream,
                                                 {1.0f, 0.5f}, {-10, 0}, {rowSize.x - def.toggleSize.x - 50, 100});
    caption->SetRaycastTarget(false);
    caption->SetAlignment(engine::TextAlign::Left);
    reveal(row, t.top, rowSize.y);
    // The button lives inside the panel's own tree, so it never outlives it.
    button->onClick().Add([panel, onPress] { (panel->*onPress)(); });
  };
  toggle(def.vibration, panel->vibrationToggleButtonImage, panel->vibrationButton, &SettingsUI::ToggleVibration);
  toggle(def.music, panel->musicToggleButtonImage, panel->musicButton, &SettingsUI::ToggleMusic);
  toggle(def.sfx, panel->sfxToggleButtonImage, panel->sfxButton, &SettingsUI::ToggleSfx);
  toggle(def.colorBlind, panel->colorBlindToggleButtonImage, panel->colorBlindButton, &SettingsUI::ToggleColorBlind);

  engine::GameObject* close =
      UiFactory::Panel(*maskObject, "closeButtons[0]", {1.0f, 1.0f}, {-20, -20}, def.closeSize, def.closeColor, true);
  UiFactory::UseSprite(*close->GetComponent<engine::ui::Image>(), "button_rounded", true);
  engine::GameObject* cross = UiFactory::Panel(*close, "cross", {0.5f, 0.5f}, {0, 0}, def.closeSize * 0.6f, kCream);
  UiFactory::UseSprite(*cross->GetComponent<engine::ui::Image>(), "close");
  cross->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
  auto* closeButton = close->AddComponent<engine::ui::Button>();
  closeButton->SetTargetGraphic(close->GetComponent<engine::ui::Image>());
  // No click handler is added here; the owner wires the buttons through this list, as
  // MenuUI::Initialize does.
  panel->closeButtons.push_back(closeButton);
  reveal(close, 20, def.closeSize.y);

  // Comes after the last reveal, as SetFill scales only the children already listed.
  panel->SetFill(0);
  go->SetActive(false);
  return panel;
}

void SettingsUI::Initialize() {
  SetTouchable(isEnabled);
  SetVibrationButton();
  SetMusicButton();
  SetSfxButton();
  SetColorBlindButton();
}

void SettingsUI::OnShow() {
  UIBase::OnShow();
  isEnabled = !isEnabled;
  // The flag has to be flipped before this point, because SetTouchable and Animate both act on its
  // new value.
  SetTouchable(isEnabled);
  SetVibrationButton();
  SetMusicButton();
  SetSfxButton();
  SetColorBlindButton();
  Animate();
}

void SettingsUI::OnHide() { UIBase::OnHide(); }

std::string_view SettingsUI::FaceName(const engine::ui::Image* image) const {
  for (const Face& f : faces_)
    if (f.image == image) return f.spriteName;
  return {};
}

// The flag alone is not enough: OnHide leaves it as it was, so the object must be active too.
bool SettingsUI::IsOpen() const { return isEnabled && gameObject().activeInHierarchy(); }

void SettingsUI::Animate() {
  if (!bgMask) return;
  engine::GameObject& mask = bgMask->gameObject();
  // An unroll still running would go on writing its own fill over the 0 set below.
  engine::Tween::KillByTarget(mask);
  if (!isEnabled) {
    // Rolled up at once, not over the next frames.
    SetFill(0);
    return;
  }
  // Starts from the present fill. OutBack goes past 1 before settling, so SetFill has to accept
  // values above 1. The target set here is what KillByTarget looks for on the next call.
  engine::Tween::ToFloat(runtime(), [this] { return bgMask->fillAmount(); }, [this](float f) { SetFill(f); }, 1.0f, unrollSeconds_)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(&mask);
}

void SettingsUI::SetFill(float fill) {
  if (!bgMask) return;
  bgMask->SetFillAmount(fill);
  if (backdrop) {
    glm::vec4 c = backdrop->color();
    // Clamped so the overshoot does not darken the backdrop beyond its set alpha.
    c.a = backdropAlpha_ * std::clamp(fill, 0.0f, 1.0f);
    backdrop->SetColor(c);
  }
  // The background is only an image: what stands on it shows as the rolling
  // edge passes it. The out-back overshoot swells the rows a little.
  for (const Revealed& r : revealed_) {
    // A child grows over the last 0.12 of fill before its mark. For the vibration row, marked
    // 0.33, the scale is 0 up to 0.21, 0.5 at 0.27 and 1 at 0.33. A mark below 0.12 would leave a
    // child partly visible at fill 0.
    const float shown = std::clamp((fill - r.fill + kRevealSpan) / kRevealSpan, 0.0f, 1.15f);
    r.object->transform().SetLocalScale(glm::vec3(shown, shown, 1.0f));
  }
}

void SettingsUI::SetTouchable(bool on) {
  for (engine::ui::Image* image :
       {vibrationToggleButtonImage, musicToggleButtonImage, sfxToggleButtonImage, colorBlindToggleButtonImage})
    if (image) image->SetRaycastTarget(on);
  // A rolled-up panel must not swallow touches meant for the menu below it.
  if (bgMask) bgMask->SetRaycastTarget(on);
  if (backdrop) backdrop->SetRaycastTarget(on);
}

void SettingsUI::SetFace(engine::ui::Image* image, std::string_view spriteName) {
  if (!image) return;
  image->transform().SetLocalScale(glm::vec3(1.0f));
  // One entry per image: a repeat call replaces the name. It is recorded before the lookup, so
  // FaceName gives the requested name even if no sprite is found. Only a view is stored, so the
  // text behind it must outlive the panel.
  auto face = std::find_if(faces_.begin(), faces_.end(), [image](const Face& f) { return f.image == image; });
  if (face == faces_.end()) {
    faces_.push_back({image, spriteName});
  } else {
    face->spriteName = spriteName;
  }
  const Data::Sprite* entry = spriteList ? spriteList->Find(spriteName) : nullptr;
  if (!entry || !UiFactory::UseSprite(*image, entry->sprite))
    engine::Log::Warning("settings: no sprite for \"{}\"", spriteName);
}

void SettingsUI::SetVibrationButton() {
  const bool on = !settings_ || settings_->VibrationsEnabled();
  SetFace(vibrationToggleButtonImage, on ? "VibrationsEnabled" : "VibrationsDisabled");
}
void SettingsUI::SetMusicButton() {
  const bool on = !settings_ || settings_->MusicEnabled();
  SetFace(musicToggleButtonImage, on ? "MusicEnabled" : "MusicDisabled");
}
void SettingsUI::SetSfxButton() {
  const bool on = !settings_ || settings_->SfxEnabled();
  SetFace(sfxToggleButtonImage, on ? "SFXEnabled" : "SFXDisabled");
}

void SettingsUI::SetColorBlindButton() {
  // Unlike the other three, this toggle shows off when there are no settings.
  const bool on = settings_ && settings_->ColorBlindEnabled();
  SetFace(colorBlindToggleButtonImage, on ? "ColorBlindEnabled" : "ColorBlindDisabled");
}

void SettingsUI::Punch(engine::ui::Image* image) {
  if (!image) return;
  engine::Tween::KillByTarget(image->gameObject());
  // From scale 1 every time, so quick presses never add up.
  image->transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tween::PunchScale(image->transform(), glm::vec3(punch_), punchSeconds_, 0, 1.0f);
}

void SettingsUI::ToggleVibration() {
  // The switch flips first, since SetVibrationButton reads it back to choose the face. Without
  // settings the face is still punched but keeps its picture.
  if (settings_) settings_->ToggleVibration();
  Punch(vibrationToggleButtonImage);
  SetVibrationButton();
}
void SettingsUI::ToggleMusic() {
  if (settings_) settings_->ToggleMusic();
  Punch(musicToggleButtonImage);
  SetMusicButton();
}
void SettingsUI::ToggleSfx() {
  if (settings_) settings_->ToggleSfx();
  Punch(sfxToggleButtonImage);
  SetSfxButton();
}
void SettingsUI::ToggleColorBlind() {
  if (settings_) settings_->ToggleColorBlind();
  Punch(colorBlindToggleButtonImage);
  SetColorBlindButton();
}

}  // namespace Brenvo::UI::UIs
