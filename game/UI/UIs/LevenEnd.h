#pragma once
// The panel that closes a completed task: it scales in, counts the moves
// display down from 16 to 0 over two seconds while its stars fill one after
// another, and its button goes on to the next level (through the hub).
// Hidden until the level ending opens it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Brenvo::Interfaces {
class IGameFlow;
}

struct LevenEndDef {
  glm::vec4 shade{0.05f, 0.1f, 0.2f, 0.6f};
  Brenvo::UI::PanelDef panel{"levelEndPanel", {0.5f, 0.5f}, {0, 0}, {900, 980}, Brenvo::UI::kPanelShade};
  // A ribbon across the panel's top edge.
  Brenvo::UI::PanelDef ribbon{"levelEndRibbon", {0.5f, 1.0f}, {0, 60}, {760, 150}, Brenvo::UI::kOrange};
  Brenvo::UI::LabelDef title{"levelEndTitle", "Level complete!", 72, Brenvo::UI::kCream};
  // The stars in a row, the middle one larger and higher.
  int starCount = 3;
  float starSize = 220;
  float bigStarSize = 280;
  float starSpacing = 250;
  float starRowY = -170;
  float bigStarLift = 40;
  glm::vec4 starColor{1.0f, 0.84f, 0.22f, 1};
  glm::vec4 stoneStarColor{0.35f, 0.33f, 0.45f, 1};
  Brenvo::UI::LabelDef movesCaption{"levelEndMovesCaption", "MOVES", 40, {0.8f, 0.78f, 0.9f, 1}, {0.5f, 0.5f}, {0, 20}, {400, 60}};
  Brenvo::UI::LabelDef moves{"levelEndMoves", "16", 120, Brenvo::UI::kCream, {0.5f, 0.5f}, {0, -70}, {400, 140}};
  Brenvo::UI::LabelDef reached{"levelEndReached", "", 50, {0.98f, 0.8f, 0.25f, 1}, {0.5f, 0.0f}, {0, 270}, {800, 70}};
  Brenvo::UI::ButtonDef nextLevelButton{"nextLevelBtn", "NEXT LEVEL", {0.5f, 0.0f}, {0, 70}, {560, 160}, Brenvo::UI::kGreen};
};

class LevenEnd : public engine::Component {
 public:
  static constexpr int kCountFrom = 16;
  static constexpr float kCountSeconds = 2.0f;
  static constexpr float kScaleSeconds = 0.2f;
  static constexpr std::size_t kReachedRoom = 48;  // the longest "Level N reached!"

  // Builds the panel, called "LevelEnding", as the last child of `canvas`,
  // inactive.
  static LevenEnd* Create(engine::GameObject& canvas, const LevenEndDef& def = {});

  // Where the button's intent goes; nullptr (the default) only closes the panel.
  void SetFlow(Brenvo::Interfaces::IGameFlow* flow) { flow_ = flow; }
  // The level caption of the top panel, which reads "Level: N" while the
  // panel is shown.
  void SetLevelCaption(engine::ui::Text* caption) { levelCaption_ = caption; }
  // Opens the panel with the level the player has reached (already raised).
  void Open(int reachedLevel);
  // The count-down and the stars on `movesText` (the panel's own count shows
  // it too): always from 16, whatever `moveCount` is.
  void GiveStars(int moveCount, engine::ui::Text* movesText);
  engine::Routine AnimateMovesAndStars(int startMoves, engine::ui::Text* movesText);
  // The button: the panel closes and the next level is set up.
  void NextLevel();

  void OnEnable() override;

  std::vector<engine::ui::Image*> stars;  // the filled faces, filled in order
  engine::ui::Button* nextLevelBtn = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Text* movesCount = nullptr;  // the panel's own count
  engine::ui::Text* reached = nullptr;
  int starCount = 3;

 private:
  void ShowCount(engine::ui::Text* movesText, int value);
  Brenvo::Interfaces::IGameFlow* flow_ = nullptr;
  engine::ui::Text* levelCaption_ = nullptr;
  engine::GameObject* box_ = nullptr;
  int reachedLevel_ = 0;
  std::string countBuffer_;
};
