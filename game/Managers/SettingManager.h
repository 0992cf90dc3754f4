#pragma once
// A small settings drawer: a fill image shows it opening, and while it is
// open its buttons switch the music player and the vibration. Its switches
// are not stored.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween_handle.h"

namespace engine::ui {
class Image;
class Button;
}  // namespace engine::ui

namespace Brenvo::Managers {

class SettingManager : public engine::Component {
 public:
  engine::ui::Image* settingsFillImage = nullptr;
  engine::ui::Button* musicButton = nullptr;
  engine::ui::Button* vibrationButton = nullptr;
  std::string musicOnSprite = "music_on", musicOffSprite = "music_off";
  std::string vibrationOnSprite = "vibration_on", vibrationOffSprite = "vibration_off";

  void Start() override;
  void ToggleSettings();
  void ToggleMusic();
  void ToggleVibration();

  bool IsOpen() const { return isOpen; }
  bool IsMusicOn() const { return isMusicOn; }
  bool IsVibrationOn() const { return isVibrationOn; }

 private:
  void UpdateSprites();
  bool isOpen = false;
  bool isMusicOn = true;
  bool isVibrationOn = true;
  engine::TweenHandle fill_;
  // The buttons are not ours: the listeners go when this manager goes.
  engine::Subscription musicClick_, vibrationClick_;
};

}  // namespace Brenvo::Managers
