#pragma once
// The settings panel under the menu's settings button: four toggles
// (vibrations, music, sound effects, the colour-blind palette) on a background that unrolls from the
// top. Each OnShow flips whether the panel counts as open, so the settings
// button opens and closes it; a close button only hides the panel's object
// and leaves that flag as it was.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "UI/UIBase.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Brenvo::Data {
class PlayerSettings;
struct Sprites;
}  // namespace Brenvo::Data

namespace Brenvo::UI::UIs {

// One toggle: a row holding the toggle's face (the button) and its caption.
struct ToggleDef {
  std::string button;  // name of the button object
  std::string caption;
  float top = 0;       // the row's distance below the panel's top edge
};

struct SettingsUIDef {
  // Dims the menu while the panel is open and keeps a stray touch from
  // starting play; it closes nothing.
  glm::vec4 backdrop{0.03f, 0.02f, 0.08f, 0.5f};
  // The unrolled background, hanging below the settings button.
  PanelDef bgMask{"bgMask", {1.0f, 1.0f}, {-40, -555}, {600, 810}, {0.16f, 0.13f, 0.28f, 0.94f}};
  LabelDef title{"settingsTitle", "SETTINGS", 52, kCream, {0.0f, 1.0f}, {36, -24}, {300, 80}};
  ToggleDef vibration{"vibrationButton", "Vibration", 130};
  ToggleDef music{"musicButton", "Music", 300};
  ToggleDef sfx{"sfxButton", "Sound", 470};
  ToggleDef colorBlind{"colorBlindButton", "Colour-blind", 640};
  glm::vec2 toggleSize{140, 140};
  glm::vec4 toggleColor = kCream;
  float captionSize = 50;
  // The panel's close button, in its top right corner.
  glm::vec2 closeSize{84, 84};
  glm::vec4 closeColor{0.86f, 0.3f, 0.32f, 1};
  float unrollSeconds = 0.5f;
  // A toggle's press punches its face's scale by this over punchSeconds.
  float punch = 0.4f;
  float punchSeconds = 0.2f;
};

class SettingsUI : public UIBase {
 public:
  // Builds the panel, called "settingsUI" and hidden, as the last child of
  // `parent`. `sprites` names the toggle faces; it must outlive the panel.
  static SettingsUI* Create(engine::GameObject& parent, const Data::Sprites& sprites, const SettingsUIDef& def = {});

  // The switches the toggles show and flip; without them the toggles show
  // every switch on and do nothing.
  void SetSettings(Data::PlayerSettings* settings) { settings_ = settings; }

  // Touchability from isEnabled, then every toggle face from the switches.
  void Initialize();
  // Activates the panel, flips isEnabled, and unrolls (open) or rolls it up
  // at once (closed); toggles take touches only while open.
  void OnShow() override;
  // Hides the panel's object; isEnabled keeps its value.
  void OnHide() override;
  void Animate();
  void SetVibrationButton();
  void SetMusicButton();
  void SetSfxButton();
  void SetColorBlindButton();
  void ToggleVibration();
  void ToggleMusic();
  void ToggleSfx();
  void ToggleColorBlind();

  // Open: shown and counting as open.
  bool IsOpen() const;
  // The `Sprites` name a toggle face shows now ("MusicDisabled"...), empty
  // for an image that is no toggle face.
  std::string_view FaceName(const engine::ui::Image* image) const;

  const Data::Sprites* spriteList = nullptr;
  engine::ui::Image *vibrationToggleButtonImage = nullptr, *sfxToggleButtonImage = nullptr,
                    *musicToggleButtonImage = nullptr, *colorBlindToggleButtonImage = nullptr;
  engine::ui::Image* bgMask = nullptr;
  engine::ui::Image* backdrop = nullptr;
  bool isEnabled = false;  // closed at start: the first press of the settings button opens it
  engine::ui::Button *vibrationButton = nullptr, *sfxButton = nullptr, *musicButton = nullptr,
                     *colorBlindButton = nullptr;
  std::vector<engine::ui::Button*> closeButtons;

 private:
  void SetFill(float fill);
  void SetTouchable(bool on);
  void SetFace(engine::ui::Image* image, std::string_view spriteName);
  void Punch(engine::ui::Image* image);

  Data::PlayerSettings* settings_ = nullptr;
  float unrollSeconds_ = 0.5f;
  float punch_ = 0.4f;
  float punchSeconds_ = 0.2f;
  float backdropAlpha_ = 0.5f;
  // bgMask's children with the fill at which each is fully uncovered.
  struct Revealed {
    engine::GameObject* object;
    float fill;
  };
  std::vector<Revealed> revealed_;
  // What each face shows, for FaceName; the names are string literals.
  struct Face {
    const engine::ui::Image* image;
    std::string_view spriteName;
  };
  std::vector<Face> faces_;
};

}  // namespace Brenvo::UI::UIs
