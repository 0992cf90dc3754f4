/*
 * Keeps three switches in memory and shows each change at once, the drawer through a fill tween
 * and the other two through button sprites. Start connects the button clicks to the toggles, so
 * the buttons must be assigned before it runs. The image and both buttons may each stay null.
 */
#include "Managers/SettingManager.h"

#include "Managers/GameMusicManager.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/haptics/haptics.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Brenvo::Managers {

void SettingManager::Start() {
  if (settingsFillImage) settingsFillImage->SetFillAmount(0);
  UpdateSprites();
  if (musicButton) musicClick_ = musicButton->onClick().Subscribe([this] { ToggleMusic(); });
  if (vibrationButton) vibrationClick_ = vibrationButton->onClick().Subscribe([this] { ToggleVibration(); });
}

void SettingManager::ToggleSettings() {
  isOpen = !isOpen;
  if (!settingsFillImage) return;
  // Stops a tween still running, or after a quick second toggle two would drive the fill in
  // opposite directions.
  fill_.Kill();
  fill_ = engine::Tween::Fill(*settingsFillImage, isOpen ? 1.0f : 0.0f, 0.5f).SetEase(engine::Ease::OutQuad);
}

void SettingManager::ToggleMusic() {
  if (!isOpen) return;
  isMusicOn = !isMusicOn;
  // The switch and its sprite change even when there is no music player.
  if (auto* music = GameMusicManager::instance) {
    if (isMusicOn) {
      music->PlayMusic(music->musicClip, 0.5f, true);
    } else {
      music->StopMusic();
    }
  }
  UpdateSprites();
}

void SettingManager::ToggleVibration() {
  if (!isOpen) return;
  isVibrationOn = !isVibrationOn;
  // One buzz confirms switching on; switching off stays silent.
  if (isVibrationOn)
    if (auto* haptics = runtime().Service<engine::Haptics>()) haptics->Vibrate();
  UpdateSprites();
}

void SettingManager::UpdateSprites() {
  auto apply = [](engine::ui::Button* button, const std::string& sprite) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>()) UI::UiFactory::UseSprite(*image, sprite);
  };
  apply(musicButton, isMusicOn ? musicOnSprite : musicOffSprite);
  apply(vibrationButton, isVibrationOn ? vibrationOnSprite : vibrationOffSprite);
}

}  // namespace Brenvo::Managers
