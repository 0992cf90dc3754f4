// The screens of the game scene on a bare runtime with the headless UI: no
// game host, no managers beyond the UI manager, and a flow that records the
// intents the buttons raise.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../engine/ui/ui_fixture.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/UIManager.h"
#include "UI/AdWheelArrow.h"
#include "Util/AbbreviationUtility.h"
#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "recording_flow.h"

using Brenvo::Managers::EventManager;
using Brenvo::Managers::GameState;
using Brenvo::Managers::UIManager;

namespace {

class Screens : public test::UiFixture {
 protected:
  // Builds the screens from `defs` (the defaults unless changed), hands over
  // the recording flow and lays the canvas out.
  UIManager& Build(const std::function<void(UIManager&)>& defs = {}) {
    engine::GameObject* root = runtime.CreateObject("GameManager");
    root->SetActive(false);
    ui_ = root->AddComponent<UIManager>();
    if (defs) defs(*ui_);
    root->SetActive(true);
    ui_->SetCollaborators(&flow_, nullptr, nullptr);
    // The menu wires its start area when the UI manager initialises; most of
    // these tests never initialise it.
    ui_->menuUI->Initialize();
    ui_->HideLoadingScreen();
    Frame();
    return *ui_;
  }
  void TapNamed(const char* name) {
    glm::vec2 p;
    ASSERT_TRUE(ui.FindTapPoint(name, p)) << name << " is not there to tap";
    Tap(p);
  }
  // Which of the state screens are shown: menu, in game, win, fail, currencies.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto* s : ui_->stateUis) out.push_back(s->gameObject().activeSelf());
    return out;
  }
  engine::GameObject& Named(const char* name) const {
    engine::GameObject* go = ui_->gameObject().FindChild(name);
    EXPECT_NE(go, nullptr) << name;
    return *go;
  }

  test::RecordingFlow flow_;
  UIManager* ui_ = nullptr;
};

TEST_F(Screens, EachButtonRaisesExactlyItsIntentOnce) {
  struct Case {
    const char* button;
    std::function<void(UIManager&)> show;
    const char* intent;
    // The panel the button closes itself (the others stay for the flow).
    std::function<engine::GameObject*(UIManager&)> closes;
  };
  const std::vector<Case> cases = {
      {"startButtonEventTrigger", [](UIManager& m) { m.Change(GameState::Menu); }, "StartLevel", nullptr},
      {"nextButton", [](UIManager& m) { m.Change(GameState::Win); }, "ContinueAfterTutorial", nullptr},
      {"retryButton", [](UIManager& m) { m.Change(GameState::Fail); }, "RetryLevel", nullptr},
      {"nextLevelBtn", [](UIManager& m) { m.ShowLevelEnd(); }, "NextLevel", [](UIManager& m) { return m.LevelEnding; }},
  };
  UIManager& m = Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    flow_.calls.clear();
    m.Change(GameState::InGame);
    c.show(m);
    for (int i = 0; i < 15; ++i) Frame();  // panels scale in over 0.2 s
    TapNamed(c.button);
    Frame();
    EXPECT_EQ(flow_.calls, std::vector<std::string>{c.intent});
    if (c.closes) {
      EXPECT_FALSE(c.closes(m)->activeSelf());
    }
  }
}

TEST_F(Screens, ButtonsWithoutAFlowOnlyCloseTheirPanel) {
  UIManager& m = Build();
  m.SetCollaborators(nullptr, nullptr, nullptr);
  m.ShowOutOfMoves();
  for (int i = 0; i < 20; ++i) Frame();
  TapNamed("movesCloseBtn");
  for (int i = 0; i < 40; ++i) Frame();
  TapNamed("tyAgainCloseBtn");
  EXPECT_FALSE(m.levelFailed->activeSelf());
  m.Change(GameState::Menu);
  Frame();
  TapNamed("startButtonEventTrigger");
  EXPECT_TRUE(flow_.calls.empty());
}

TEST_F(Screens, DefinitionValuesReachTheBuiltObjects) {
  const glm::vec4 teal{0.1f, 0.6f, 0.6f, 1};
  Build([&](UIManager& m) {
    m.menuDef.title = {"title", "HELLO", 99, teal, {0.5f, 0.7f}, {10, -5}, {700, 150}};
    m.menuDef.startCaption.text = "GO";
    m.menuDef.startCaption.fontSize = 120;
    m.menuDef.settingsButton.size = {200, 180};
    m.menuDef.settingsButton.color = teal;
    m.topPanelDef.moves.fontSize = 40;
    m.topPanelDef.panel.size = {900, 300};
    m.winDef.text.text = "Nice.";
    m.winDef.nextButton.anchor = {0.25f, 0.0f};
    m.failDef.panel.color = teal;
    m.levelEndDef.title.fontSize = 70;
    m.levelFailedDef.tyAgainCloseBtn.caption = "AGAIN";
    m.loadingDef.loadingText.text = "Wait";
  });
  struct Expect {
    const char* object;
    const char* child;  // the label inside it, if the check is on one
    std::optional<std::string> text;
    std::optional<float> fontSize;
    std::optional<glm::vec2> size, anchor, offset;
    std::optional<glm::vec4> color;
  };
  const std::vector<Expect> table = {
      {"title", nullptr, "HELLO", 99.0f, glm::vec2{700, 150}, glm::vec2{0.5f, 0.7f}, glm::vec2{10, -5}, teal},
      {"startCaption", nullptr, "GO", 120.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"settingsButton", nullptr, std::nullopt, std::nullopt, glm::vec2{200, 180}, std::nullopt, std::nullopt, teal},
      {"numberOfMoves", nullptr, "10", 40.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"topMainPanel", nullptr, std::nullopt, std::nullopt, glm::vec2{900, 300}, glm::vec2{0.5f, 1.0f}, std::nullopt, std::nullopt},
      {"winText", nullptr, "Nice.", 50.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"nextButton", nullptr, std::nullopt, std::nullopt, glm::vec2{460, 150}, glm::vec2{0.25f, 0.0f}, std::nullopt, std::nullopt},
      {"failPanel", nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, teal},
      {"levelEndTitle", nullptr, "Level complete!", 70.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"tyAgainCloseBtn", "Caption", "AGAIN", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"loadingText", nullptr, "Wait", 72.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Expect& e : table) {
    SCOPED_TRACE(std::string(e.object) + (e.child ? std::string("/") + e.child : ""));
    engine::GameObject* go = &Named(e.object);
    if (e.child) go = go->FindChild(e.child);
    ASSERT_NE(go, nullptr);
    if (e.text || e.fontSize) {
      auto* label = go->GetComponent<engine::ui::Text>();
      ASSERT_NE(label, nullptr);
      if (e.text) {
        EXPECT_EQ(label->text(), *e.text);
      }
      if (e.fontSize) {
        EXPECT_FLOAT_EQ(label->fontSize(), *e.fontSize);
      }
    }
    auto& rect = engine::ui::RectTransform::Of(*go);
    if (e.size) {
      EXPECT_EQ(rect.sizeDelta(), *e.size);
    }
    if (e.anchor) {
      EXPECT_EQ(rect.anchorMin(), *e.anchor);
      EXPECT_EQ(rect.anchorMax(), *e.anchor);
    }
    if (e.offset) {
      EXPECT_EQ(rect.anchoredPosition(), *e.offset);
    }
    if (e.color) {
      auto* graphic = go->GetComponent<engine::ui::Graphic>();
      ASSERT_NE(graphic, nullptr);
      EXPECT_EQ(graphic->color(), *e.color);
    }
  }
}

TEST_F(Screens, EachStateShowsExactlyItsScreen) {
  // Fail and Win come 0.1 s after the broadcast; the others at once.
  struct Case {
    GameState state;
    std::vector<bool> shown;  // menu, in game, win, fail, currencies
    std::vector<bool> before;
  };
  const std::vector<Case> cases = {
      {GameState::Menu, {true, false, false, false, true}, {true, false, false, false, true}},
      {GameState::InGame, {false, true, false, false, false}, {false, true, false, false, false}},
      {GameState::Win, {false, false, true, false, false}, {false, true, false, false, false}},
      {GameState::Fail, {false, false, false, true, false}, {false, true, false, false, false}},
  };
  UIManager& m = Build();
  m.Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(Brenvo::Managers::GameStateName(c.state));
    EventManager::Raise(GameState::InGame);
    EventManager::Raise(c.state);
    EXPECT_EQ(Shown(), c.before);
    for (int i = 0; i < 9; ++i) Frame();  // 0.15 s
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(m.loadingUI->gameObject().activeSelf()) << "the loading screen is no state screen";
  }
}

TEST_F(Screens, LateWinOvertakesAMenuBroadcastInTheMeantime) {
  UIManager& m = Build();
  m.Initialize();
  EventManager::Raise(GameState::Win);
  Frame();
  EventManager::Raise(GameState::Menu);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, true}));
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false}));
}

// Whatever order the ends of a play come in, one end screen is visible: the
// win or fail screen holds over the level's panels (after the tutorial the
// win leads on to the first task), a completed level over running out of moves.
TEST_F(Screens, OnlyOneEndScreenIsEverShown) {
  enum class End { Win, Fail, LevelEnd, OutOfMoves };
  struct Case {
    const char* name;
    std::vector<End> order;
    const char* expected;  // the one left shown
  };
  const std::vector<Case> cases = {
      {"level end after the win", {End::Win, End::LevelEnd}, "winUI"},
      {"win after the level end", {End::LevelEnd, End::Win}, "winUI"},
      {"level end after a fail", {End::Fail, End::LevelEnd}, "failUI"},
      {"out of moves after the win", {End::Win, End::OutOfMoves}, "winUI"},
      {"level end after out of moves", {End::OutOfMoves, End::LevelEnd}, "LevelEnding"},
      {"out of moves after the level end", {End::LevelEnd, End::OutOfMoves}, "LevelEnding"},
  };
  UIManager& m = Build();
  m.Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventManager::Raise(GameState::InGame);
    Frame();
    ASSERT_FALSE(m.LevelEnding->activeSelf());
    ASSERT_FALSE(m.levelFailed->activeSelf());
    for (End e : c.order) {
      if (e == End::Win) EventManager::Raise(GameState::Win);
      if (e == End::Fail) EventManager::Raise(GameState::Fail);
      if (e == End::LevelEnd) m.ShowLevelEnd();
      if (e == End::OutOfMoves) m.ShowOutOfMoves();
      for (int i = 0; i < 9; ++i) Frame();  // past the late switch of Win and Fail
    }
    const std::pair<const char*, bool> shown[] = {{"winUI", m.winUI->gameObject().activeSelf()},
                                                  {"failUI", m.failUI->gameObject().activeSelf()},
                                                  {"LevelEnding", m.LevelEnding->activeSelf()},
                                                  {"levelFailed", m.levelFailed->activeSelf()}};
    int count = 0;
    for (const auto& [name, on] : shown) {
      count += on ? 1 : 0;
      EXPECT_EQ(on, std::string(name) == c.expected) << name;
    }
    EXPECT_EQ(count, 1);
  }
}

TEST_F(Screens, CaptionsComeFromTheManagersHandedOver) {
  UIManager& m = Build();
  m.Initialize();
  // Neither manager wakes: they only hold the values the captions read.
  engine::GameObject* holder = runtime.CreateObject("holder");
  holder->SetActive(false);
  auto* levels = holder->AddComponent<Brenvo::Managers::LevelManager>();
  auto* game = holder->AddComponent<Brenvo::Managers::GameManager>();
  levels->SetCurrentLevel(7);
  game->GameData.playerData = Brenvo::Data::Structures::PlayerData{};
  game->GameData.playerData->currentLevel = 4;
  m.SetCollaborators(&flow_, game, levels);

  EventManager::Raise(GameState::Menu);
  EXPECT_EQ(Named("menuLevel").GetComponent<engine::ui::Text>()->text(), "Level 4");
  EventManager::Raise(GameState::InGame);
  // One number for the player: the save's, as the hub and the level end show
  // it; the level list's own count stays in the in-game screen's hidden caption.
  EXPECT_EQ(m.playerLvl->text(), "Level 4");
  ASSERT_NE(m.inGameUI->currentLevelText, nullptr);
  EXPECT_EQ(m.inGameUI->currentLevelText->text(), "Level 7");
  EXPECT_FALSE(m.inGameUI->currentLevelText->gameObject().activeInHierarchy());
  m.ShowLevelEnd();
  EXPECT_TRUE(m.LevelEnding->activeSelf());
  EXPECT_EQ(Named("levelEndReached").GetComponent<engine::ui::Text>()->text(), "Level 4 reached!");
  EXPECT_EQ(m.playerLvl->text(), "Level: 4") << "the level caption shows the raised level while the panel is open";
}

TEST_F(Screens, LevelEndCountsSixteenDownWhileTheStarsFillInTurn) {
  // stars, the moments sampled and, at each, the count and every star's fill
  struct Sample {
    float at;
    int count;
    std::vector<float> fills;
  };
  struct Case {
    int stars;
    std::vector<Sample> samples;
  };
  const std::vector<Case> cases = {
      {3, {{0.0f, 16, {0, 0, 0}}, {0.5f, 12, {0.75f, 0, 0}}, {1.0f, 8, {1, 0.5f, 0}}, {1.5f, 4, {1, 1, 0.25f}}, {2.1f, 0, {1, 1, 1}}}},
      {1, {{0.0f, 16, {0}}, {1.0f, 8, {0.5f}}, {2.1f, 0, {1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    UIManager& m = Build([&](UIManager& ui) { ui.levelEndDef.starCount = c.stars; });
    m.SetMovesText(3);  // whatever was left: the count still starts at 16
    m.ShowLevelEnd();
    ASSERT_EQ(m.levenEnd->stars.size(), static_cast<std::size_t>(c.stars));
    float t = 0;
    int last = 16;
    for (const Sample& s : c.samples) {
      // Frames of 1/60 s; the count never goes up on the way.
      while (t + 1e-4f < s.at) {
        Frame();
        t += kFrame;
        const int shown = std::stoi(m.numberOfMoves->text());
        ASSERT_LE(shown, last);
        last = shown;
      }
      SCOPED_TRACE(s.at);
      EXPECT_EQ(m.numberOfMoves->text(), std::to_string(s.count));
      EXPECT_EQ(Named("levelEndMoves").GetComponent<engine::ui::Text>()->text(), std::to_string(s.count));
      for (int i = 0; i < c.stars; ++i) EXPECT_NEAR(m.levenEnd->stars[i]->fillAmount(), s.fills[i], 0.03f) << i;
    }
    EXPECT_EQ(engine::ui::RectTransform::Of(Named("levelEndPanel")).gameObject().transform().localScale().x, 1.0f);
    runtime.Destroy(&m.gameObject());
    Frame();
  }
}

}  // namespace

namespace {

TEST_F(Screens, TheWheelsSectorSetsTheMultiplierAndTheInsideColour) {
  UIManager& m = Build();
  Brenvo::UI::AdWheelArrow& arrow = *m.winUI->adWheelArrow;
  struct Case {
    float degrees;
    int multiplier;
    glm::vec4 color;
  };
  const std::vector<Case> cases = {
      {80, 2, arrow.x2Color}, {-80, 2, arrow.x2Color}, {45, 4, arrow.x4Color},
      {-45, 4, arrow.x4Color}, {10, 8, arrow.x8Color}, {-10, 8, arrow.x8Color},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    arrow.transform().SetLocalEulerAngles({0, 0, c.degrees});
    arrow.Evaluate();
    EXPECT_EQ(arrow.Multiplier, c.multiplier);
    EXPECT_EQ(arrow.insideImage->color(), c.color);
  }
}

TEST_F(Screens, TheWheelSwingsBetweenTheEdgesThroughEverySector) {
  UIManager& m = Build();
  m.winUI->Initialize({}, true);
  Brenvo::UI::AdWheelArrow& arrow = *m.winUI->adWheelArrow;
  m.Change(GameState::Win);
  EXPECT_EQ(arrow.Multiplier, 2) << "the swing starts at an edge";
  std::vector<int> seen;
  for (int i = 0; i < 150; ++i) {  // 2.5 s: over and back and over again
    Frame();
    if (seen.empty() || seen.back() != arrow.Multiplier) seen.push_back(arrow.Multiplier);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 8, 4, 2, 4, 8, 4, 2, 4, 8})) ;
}

TEST_F(Screens, WinButtonGroupsFollowTheAdvertFlag) {
  struct Case {
    bool ads;
    std::vector<const char*> shown, hidden;
  };
  const std::vector<Case> cases = {
      {false, {"nextButton", "retryButton"}, {"getButton", "earnButton", "adWheel", "noThanksButton", "continueButton"}},
      {true, {"getButton", "earnButton", "adWheel", "noThanksButton", "continueButton"}, {"nextButton", "retryButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads);
    UIManager& m = Build();
    m.winUI->Initialize({}, c.ads);
    m.failUI->Initialize(c.ads);
    for (const char* name : c.shown) EXPECT_TRUE(Named(name).activeSelf()) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(Named(name).activeSelf()) << name;
    runtime.Destroy(&m.gameObject());
    Frame();
  }
}

TEST_F(Screens, AdvertButtonsPayNothingAndSayWhatTheyWouldHave) {
  UIManager& m = Build();
  m.winUI->Initialize({}, true);
  m.failUI->Initialize(true);
  // Nothing earned: "Get 0" and an earn of 0 whatever the wheel says.
  m.winUI->SetEarned(0, 0);
  m.Change(GameState::Win);
  for (int i = 0; i < 40; ++i) {
    Frame();
    ASSERT_EQ(m.winUI->earnText->text(), "0");
  }
  EXPECT_EQ(m.winUI->getText->text(), "Get 0");
  // Earned 1500: the earn text is the multiplier's share, abbreviated.
  m.winUI->SetEarned(1500, 0);
  m.Change(GameState::Win);
  m.winUI->adWheelArrow->transform().SetLocalEulerAngles({0, 0, 0});
  engine::Tween::KillByTarget(m.winUI->adWheelArrow->gameObject());
  Frame();
  EXPECT_EQ(m.winUI->earnText->text(), Brenvo::Util::AbbreviationUtility::Abbreviate(12000));
  EXPECT_EQ(m.winUI->getText->text(), "Get " + Brenvo::Util::AbbreviationUtility::Abbreviate(1500));
  engine::Log::StartCapture();
  TapNamed("earnButton");
  m.Change(GameState::Fail);
  Frame();
  TapNamed("continueButton");
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured(Brenvo::Util::AbbreviationUtility::Abbreviate(12000)), 1);
  EXPECT_EQ(engine::Log::CountCaptured("ContinueButton_OnClick"), 1);
  EXPECT_TRUE(flow_.calls.empty()) << "neither advert button moves the game on";
  TapNamed("noThanksButton");
  EXPECT_EQ(flow_.calls, std::vector<std::string>{"RetryLevel"});
}

}  // namespace

// The win screen shows what the level earned and only that: a counter for
// each currency it earned some of, side by side in the middle, none at all
// for a level that earned nothing (no row of zeros as if it had been won),
// and a panel no taller than what it holds.
TEST_F(Screens, TheWinScreenShowsOnlyTheRewardsTheLevelEarned) {
  using Brenvo::Data::CurrencyType;
  UIManager& m = Build();
  m.winUI->Initialize({{CurrencyType::Money, "coin"}, {CurrencyType::Diamond, "gem"}}, false);
  struct Case {
    int money, gems;
    std::vector<CurrencyType> shown;
  };
  const Case cases[] = {
      {0, 0, {}}, {250, 0, {CurrencyType::Money}}, {0, 3, {CurrencyType::Diamond}}, {250, 3, {CurrencyType::Money, CurrencyType::Diamond}}};
  float heightWithNone = 0, heightWithSome = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << " gold, " << c.gems << " diamonds");
    m.winUI->SetEarned(c.money, c.gems);
    m.Change(GameState::Win);
    for (int i = 0; i < 90; ++i) Frame();  // the counters' count up is over
    std::vector<float> xs;
    for (CurrencyType type : {CurrencyType::Money, CurrencyType::Diamond}) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), type) != c.shown.end();
      EXPECT_EQ(m.winUI->ShowsCurrency(type), expected) << static_cast<int>(type);
    }
    for (engine::ui::Text* text : m.winUI->currencyTexts) {
      if (!text->gameObject().activeInHierarchy()) continue;
      EXPECT_NE(text->text(), "0") << "a zero reward shown";
      xs.push_back(text->transform().parent()->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenCenter().x);
    }
    ASSERT_EQ(xs.size(), c.shown.size());
    // Centred under the panel, whichever show.
    if (!xs.empty()) {
      const float middle = (xs.front() + xs.back()) * 0.5f;
      const float panelMiddle = Named("winPanel").GetComponent<engine::ui::RectTransform>()->ScreenCenter().x;
      EXPECT_NEAR(middle, panelMiddle, 1.0f);
    }
    const float height = Named("winPanel").GetComponent<engine::ui::RectTransform>()->ScreenRect().size().y;
    (c.shown.empty() ? heightWithNone : heightWithSome) = height;
    m.Change(GameState::Menu);
    Frame();
  }
  EXPECT_LT(heightWithNone, heightWithSome) << "the panel keeps room for rewards it does not show";
}
