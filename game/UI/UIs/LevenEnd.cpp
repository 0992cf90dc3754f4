/*
 * Builds the level-end panel and drives it from opening to the button's press. Create assembles
 * the tree inactive; Open stores the level and switches the object on, which makes OnEnable scale
 * the box up and refresh the top caption. GiveStars then starts the routine that runs the moves
 * count and the star fills off one clock, so Open has to come first: on an inactive panel
 * GiveStars does nothing. NextLevel hides the panel and hands over to the flow, if one is set.
 */
#include "UI/UIs/LevenEnd.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using Brenvo::UI::UiFactory;

LevenEnd* LevenEnd::Create(engine::GameObject& canvas, const LevenEndDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "LevelEnding", def.shade, true);
  go->SetActive(false);
  auto* panel = go->AddComponent<LevenEnd>();
  panel->starCount = def.starCount;
  engine::GameObject* box = UiFactory::RoundedPanel(*go, def.panel);
  panel->box_ = box;
  engine::GameObject* ribbon = UiFactory::RoundedPanel(*box, def.ribbon);
  panel->title = UiFactory::Label(*ribbon, def.title);
  // Each star: a stone face underneath and the golden one filling over it.
  for (int i = 0; i < def.starCount; ++i) {
    // Positions are counted from the middle of the row, which keeps it centred for any count. With
    // 3 stars middle is 1 and x runs -250, 0, 250; star 1 is the big one, at y -170 + 40 = -130.
    // With 4 stars middle is 1.5, which no index equals, so none is big.
    const float middle = (static_cast<float>(def.starCount) - 1.0f) * 0.5f;
    const bool big = def.starCount % 2 == 1 && static_cast<float>(i) == middle;
    const float size = big ? def.bigStarSize : def.starSize;
    const glm::vec2 at{(static_cast<float>(i) - middle) * def.starSpacing, def.starRowY + (big ? def.bigStarLift : 0.0f)};
    engine::GameObject* stone = UiFactory::Panel(*box, fmt::format("stoneStar{}", i), {0.5f, 1.0f}, at, {size, size}, def.stoneStarColor);
    UiFactory::UseSprite(*stone->GetComponent<engine::ui::Image>(), "star_filled");
    engine::GameObject* star = UiFactory::Panel(*stone, fmt::format("star{}", i), {0.5f, 0.5f}, {0, 0}, {size, size}, def.starColor);
    auto* image = star->GetComponent<engine::ui::Image>();
    UiFactory::UseSprite(*image, "star_filled");
    image->SetType(engine::ui::ImageType::Filled);
    image->SetFillMethod(engine::ui::FillMethod::Radial360);
    image->SetFillAmount(0.0f);
    panel->stars.push_back(image);
  }
  UiFactory::Label(*box, def.movesCaption);
  panel->movesCount = UiFactory::Label(*box, def.moves);
  panel->reached = UiFactory::Label(*box, def.reached);
  panel->reached->ReserveText(kReachedRoom);  // "Level N reached!" is written into it at each level end
  // The button lives inside the panel's own tree, so it never outlives it.
  panel->nextLevelBtn = UiFactory::Button(*box, def.nextLevelButton, [panel] { panel->NextLevel(); });
  return panel;
}

void LevenEnd::OnEnable() {
  if (!box_) return;  // still being built
  box_->transform().SetLocalScale(glm::vec3(0.0f));
  engine::Tween::Scale(box_->transform(), 1.0f, kScaleSeconds).SetTarget(box_);
  if (levelCaption_ && reachedLevel_ > 0) levelCaption_->SetText(fmt::format("Level: {}", reachedLevel_));
}

void LevenEnd::Open(int reachedLevel) {
  reachedLevel_ = reachedLevel;
  if (reached) {
    char text[kReachedRoom];
    const auto written = fmt::format_to_n(text, sizeof text, "Level {} reached!", reachedLevel);
    // format_to_n reports the length of the full text, not of what it stored, so the size is
    // capped before the view is made.
    reached->SetText(std::string_view(text, std::min(written.size, sizeof text)));
  }
  // OnEnable runs on the switch from inactive to active, so a panel already open is closed first
  // to replay its scaling.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  gameObject().SetActive(true);
}

void LevenEnd::GiveStars(int /*moveCount*/, engine::ui::Text* movesText) {
  // A won level always ends with every star: the count starts at 16.
  if (gameObject().activeInHierarchy()) StartRoutine(AnimateMovesAndStars(kCountFrom, movesText));
}

void LevenEnd::ShowCount(engine::ui::Text* movesText, int value) {
  countBuffer_.clear();
  fmt::format_to(std::back_inserter(countBuffer_), "{}", value);
  if (movesText) movesText->SetText(countBuffer_);
  if (movesCount) movesCount->SetText(countBuffer_);
}

engine::Routine LevenEnd::AnimateMovesAndStars(int startMoves, engine::ui::Text* movesText) {
  engine::Log::Info("Stars");
  const float total = kCountSeconds;
  // Equal shares of the time: 2 s / 3 is about 0.67 s. The test avoids dividing by zero when there
  // are no stars.
  const float perStar = stars.empty() ? total : total / static_cast<float>(stars.size());
  float elapsed = 0.0f;
  for (engine::ui::Image* star : stars) star->SetFillAmount(0.0f);
  ShowCount(movesText, startMoves);
  while (elapsed < total) {
    elapsed += runtime().time().deltaTime;
    const float left = 1.0f - std::clamp(elapsed / total, 0.0f, 1.0f);
    // Nearest whole number, ties to even (the default rounding mode).
    ShowCount(movesText, static_cast<int>(std::nearbyint(static_cast<float>(startMoves) * left)));
    // Star i starts after i shares: at 1 s star 0 is full, star 1 is at (1 - 0.67) / 0.67, about
    // half, and star 2 is still empty, while the count reads 8.
    for (std::size_t i = 0; i < stars.size(); ++i)
      stars[i]->SetFillAmount(std::clamp((elapsed - perStar * static_cast<float>(i)) / perStar, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  ShowCount(movesText, 0);
  // Set outright, since rounding in the shares could leave the last star just short of full.
  for (engine::ui::Image* star : stars) star->SetFillAmount(1.0f);
}

void LevenEnd::NextLevel() {
  gameObject().SetActive(false);
  if (flow_) flow_->NextLevel();
}
