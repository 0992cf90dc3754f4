#pragma once
// The panel that closes a completed task: the level reached and the button
// that goes on to the next level. Hidden until the level ending opens it.
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace Brenvo::Interfaces {
class IGameFlow;
}

struct LevenEndDef {
  glm::vec4 shade{0.05f, 0.1f, 0.2f, 0.55f};
  Brenvo::UI::PanelDef panel{"levelEndPanel", {0.5f, 0.5f}, {0, 0}, {860, 600}, Brenvo::UI::kPanelShade};
  Brenvo::UI::LabelDef title{"levelEndTitle", "Level complete!", 84, Brenvo::UI::kCream, {0.5f, 1.0f}, {0, -70}, {800, 130}};
  Brenvo::UI::ButtonDef nextLevelButton{"levelEndButton", "CONTINUE", {0.5f, 0.0f}, {0, 70}, {520, 150}, Brenvo::UI::kGreen};
};

class LevenEnd : public engine::Component {
 public:
  // Builds the panel, called "LevelEnding", as the last child of `canvas`,
  // inactive.
  static LevenEnd* Create(engine::GameObject& canvas, const LevenEndDef& def = {});

  // Where the button's intent goes; nullptr (the default) only closes the panel.
  void SetFlow(Brenvo::Interfaces::IGameFlow* flow) { flow_ = flow; }
  // Opens the panel with the level the player has reached.
  void Open(int reachedLevel);
  // The button: the panel closes and the next level is set up.
  void NextLevel();

  engine::ui::Button* nextLevelBtn = nullptr;
  engine::ui::Text* title = nullptr;

 private:
  Brenvo::Interfaces::IGameFlow* flow_ = nullptr;
};
