/*
 * Gathers a snapshot of the running game into one JSON object and returns it as text. DumpState
 * first walks the managers reached through GameManager::Instance, then looks up the fall trigger,
 * the pyramid, the terms panel, the hub's energy, the camera rig and the tutorial overlay, with a
 * null test before each, so it can be called in any scene. Small helpers turn cubes, name lists
 * and floats into JSON values. Order matters in places: the hub's gold replaces the stored gold
 * written earlier, and the terms panel joins "screens" only if the UI manager step has made it. In
 * Take mode the call also drains the lists of played sounds and haptics.
 */
#include "Managers/TutorialGate.h"
#include "state_dump.h"
#include "island_dump.h"

#include <cmath>

#include "Data/GameDataSerializer.h"
#include "Economy/EnergyManager.h"
#include "Economy/Island.h"
#include "Gameplay/CameraControlMovement.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/FailTrigger.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/AudioManager.h"
#include "Managers/CardManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/UIManager.h"
#include "Managers/VibrationsManager.h"
#include "Data/PlayerSettings.h"
#include "Tutorial/TutorialOverlay.h"
#include "UI/TermsAndConditionsController.h"
#include "UI/AdWheelArrow.h"
#include "UI/UIBase.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brenvo_app {

using Brenvo::Gameplay::Cube::CubeController;
using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameStateName;

namespace {

// Positions rounded to a thousandth: stable to read, still exact enough.
float Round3(float v) { return std::round(v * 1000.0f) / 1000.0f; }

// The flags are tested in a fixed order and the first one set names the kind: a cube that is both
// ghost and winged reads "ghost", and one with no flag reads "plain".
engine::Json CubeJson(const CubeController& c) {
  engine::Json j = engine::Json::object();
  j["number"] = c.number;
  j["fruit"] = std::string(Brenvo::Gameplay::Cube::FruitTypeName(c.fruitType));
  j["kind"] = c.isRainbow ? "rainbow" : c.isGhost ? "ghost" : c.isWinged ? "winged" : "plain";
  const glm::vec3 p = c.transform().position();
  j["position"] = engine::Json::array({Round3(p.x), Round3(p.y), Round3(p.z)});
  return j;
}

// The list comes in by value, so moving its strings out cannot disturb the caller's list. An empty
// list gives [], not null.
engine::Json Names(std::vector<std::string> names) {
  engine::Json j = engine::Json::array();
  for (auto& n : names) j.push_back(std::move(n));
  return j;
}

}  // namespace

// Without a GameManager the blocks that need it are skipped and their keys go missing, while
// "time", "scene", "terms" and "tutorial" are written on every path. A reader has to tell an
// absent key (that part does not exist) from a null one (it exists but holds nothing now).
std::string DumpState(engine::Runtime& runtime, DumpMode mode) {
  engine::Json d = engine::Json::object();
  d["time"] = Round3(static_cast<float>(runtime.time().time));
  d["scene"] = runtime.activeScene();
  GameManager* gm = GameManager::Instance;
  if (gm) {
    d["state"] = std::string(GameStateName(gm->CurrentState()));
    d["previousState"] = std::string(GameStateName(gm->PreviousState()));
    // The save is serialized to text and parsed again so that it nests as an object instead of one
    // long quoted string. Text that does not parse becomes null, and the rest of the dump goes on.
    auto save = engine::ParseJson(Brenvo::Data::GameDataSerializer::Serialize(gm->GameData));
    d["save"] = save ? *save : engine::Json(nullptr);
    d["moves"] = gm->currentTaskMoveCount;
    if (gm->LevelManager) d["level"] = gm->LevelManager->CurrentLevel();
    // The stored gold: buying moves and gold packs write it directly.
    d["gold"] = runtime.prefs().GetInt("gold", gm->gold);
    if (gm->EconomyManager) {
      // Looks a currency up with find, so one that has no entry reads 0 and the lookup adds
      // nothing to the manager's amounts.
      auto amount = [&](Brenvo::Data::CurrencyType t) {
        auto it = gm->EconomyManager->CurrencyAmounts.find(t);
        return it == gm->EconomyManager->CurrencyAmounts.end() ? 0 : it->second;
      };
      d["money"] = amount(Brenvo::Data::CurrencyType::Money);
      d["diamond"] = amount(Brenvo::Data::CurrencyType::Diamond);
    }
    d["initialized"] = gm->GameElementsInitialized();
    if (gm->CubeManager) {
      // A board without cubes is written as []; the key is missing only when there is no cube
      // manager.
      engine::Json board = engine::Json::array();
      for (const CubeController* c : gm->CubeManager->cubesInScene()) board.push_back(CubeJson(*c));
      d["board"] = std::move(board);
      d["streak"] = gm->CubeManager->_currentStreak;
    }
    // Null both without a level manager and without a current player, so the two uses below test
    // it before reading currentCube.
    const auto* player = gm->LevelManager ? gm->LevelManager->currentPlayer : nullptr;
    // Cubes out of the pool other than the shooter's: what the player sees.
    if (gm->LevelManager && gm->LevelManager->levelParent()) {
      int active = 0;
      // Looks at the direct children of the level parent only; children without a CubeController
      // are passed over.
      for (const engine::Transform* t : gm->LevelManager->levelParent()->transform().children()) {
        const auto* c = t->gameObject().GetComponent<CubeController>();
        // The shooter's cube is told apart by its address, not by its number or fruit. With five
        // cubes under the parent, two of them inactive and one of the others held by the shooter,
        // the count is 2.
        if (c && t->gameObject().activeSelf() && (!player || player->currentCube != c)) ++active;
      }
      d["activeCubes"] = active;
    }
    // The key stays, with null, while the shooter holds no cube.
    d["shooter"] = player && player->currentCube ? CubeJson(*player->currentCube) : engine::Json(nullptr);
    if (gm->CardManager) {
      engine::Json cards = engine::Json::object();
      cards["open"] = gm->CardManager->choosingCard;
      cards["offered"] = engine::Json::array();
      // Ids are copied only while a choice is open, so whatever the list holds at other times is
      // not reported as on offer; "offered" is then [].
      if (gm->CardManager->choosingCard)
        for (int id : gm->CardManager->offered) cards["offered"].push_back(id);
      d["cards"] = std::move(cards);
    }
    if (gm->UIManager) {
      engine::Json screens = engine::Json::object();
      // Keys are the objects' names, so two screens of the same name would share one key and the
      // later one would win. activeSelf reads an object's own flag and ignores its parents.
      for (auto* s : gm->UIManager->stateUis)
        if (s) screens[s->gameObject().name()] = s->gameObject().activeSelf();
      // This one asks activeInHierarchy, which takes the parents into account: a panel switched on
      // under a parent that is off reads false.
      if (auto* menu = gm->UIManager->menuUI; menu && menu->settingsUI)
        screens["settingsUI"] = menu->settingsUI->gameObject().activeInHierarchy();
      if (gm->UIManager->loadingUI) screens["loadingUI"] = gm->UIManager->loadingUI->gameObject().activeSelf();
      if (gm->UIManager->LevelEnding) screens["LevelEnding"] = gm->UIManager->LevelEnding->activeSelf();
      if (gm->UIManager->levelFailed) screens["levelFailed"] = gm->UIManager->levelFailed->activeSelf();
      if (gm->UIManager->cardUI) screens["cardUI"] = gm->UIManager->cardUI->gameObject().activeSelf();
      // Written even while the panel is hidden, so read "shown" before trusting that the stars and
      // the count are on screen.
      if (auto* end = gm->UIManager->levenEnd) {
        engine::Json levelEnd = engine::Json::object();
        levelEnd["shown"] = end->gameObject().activeSelf();
        engine::Json fills = engine::Json::array();
        for (const auto* star : end->stars) fills.push_back(Round3(star->fillAmount()));
        levelEnd["stars"] = std::move(fills);
        levelEnd["count"] = end->movesCount ? end->movesCount->text() : std::string();
        d["levelEnd"] = std::move(levelEnd);
      }
      if (auto* win = gm->UIManager->winUI; win && win->adWheelArrow) {
        engine::Json wheel = engine::Json::object();
        wheel["multiplier"] = win->adWheelArrow->Multiplier;
        d["wheel"] = std::move(wheel);
      }
      if (auto* failed = gm->UIManager->levelFailedUI) {
        // A board of the panel is shown while the panel is and its scale is not zero.
        auto shown = [](const engine::GameObject* go) {
          // The null test comes first, so a board that does not exist reads false and keeps its
          // key. Only x of the scale is looked at: an active board scaled to (0, 1, 1) counts as
          // hidden.
          return go && go->activeInHierarchy() && go->transform().localScale().x > 0.0f;
        };
        screens["movesPanel"] = shown(failed->movesPanel);
        screens["tryAgainPanel"] = shown(failed->tryAgainPanel);
        screens["shop"] = shown(failed->shop);
        d["buyMovesTxt"] = failed->buyMovesTxt ? failed->buyMovesTxt->text() : std::string();
      }
      // From here on the screens live in d, and later additions have to go through d["screens"],
      // as the terms panel's does.
      d["screens"] = std::move(screens);
      engine::Json images = engine::Json::array();
      for (const auto& t : gm->UIManager->TaskImages()) {
        engine::Json j = engine::Json::object();
        j["number"] = t.number;
        j["fruit"] = std::string(Brenvo::Gameplay::Cube::FruitTypeName(t.fruit));
        j["completed"] = t.completed;
        images.push_back(std::move(j));
      }
      d["taskImages"] = std::move(images);
    }
    if (gm->PlayerSettings) {
      engine::Json settings = engine::Json::object();
      const auto* menu = gm->UIManager ? gm->UIManager->menuUI : nullptr;
      const auto* panel = menu ? menu->settingsUI : nullptr;
      // Without a UI manager, menu or settings panel this is false, while the three switches below
      // still come from PlayerSettings.
      settings["open"] = panel && panel->IsOpen();
      settings["vibration"] = gm->PlayerSettings->VibrationsEnabled();
      settings["music"] = gm->PlayerSettings->MusicEnabled();
      settings["sfx"] = gm->PlayerSettings->SfxEnabled();
      // What the settings show and what the player gets: the toggle faces,
      // the music source's volume and the panel's unrolled fraction.
      if (panel) {
        auto face = [panel](const engine::ui::Image* image) { return std::string(panel->FaceName(image)); };
        // The order is fixed: vibration, music, sfx. The faces have no names in the JSON, so
        // readers rely on their place.
        settings["faces"] = engine::Json::array({face(panel->vibrationToggleButtonImage),
                                                 face(panel->musicToggleButtonImage), face(panel->sfxToggleButtonImage)});
        settings["fill"] = panel->bgMask ? Round3(panel->bgMask->fillAmount()) : 0.0f;
      }
      if (gm->AudioManager && gm->AudioManager->musicSource) {
        settings["musicVolume"] = Round3(gm->AudioManager->musicSource->volume());
        settings["musicPlaying"] = gm->AudioManager->musicSource->isPlaying();
      }
      d["settings"] = std::move(settings);
    }
    const bool take = mode == DumpMode::Take;
    auto* vib = gm->VibrationsManager;
    auto* audio = gm->AudioManager;
    // A missing manager gives [] just as a silent one does. Each list is taken once per dump, so a
    // second TakePlayed here would find it already emptied.
    d["haptics"] = vib ? Names(take ? vib->TakePlayed() : vib->played()) : engine::Json::array();
    d["sounds"] = audio ? Names(take ? audio->TakePlayed() : audio->played()) : engine::Json::array();
  }
  // Before the first fall both keys are left out, as lastFall has nothing to tell yet.
  if (auto* trigger = runtime.FindObjectOfType<Brenvo::Gameplay::FailTrigger>(); trigger && trigger->falls > 0) {
    const auto& f = trigger->lastFall;
    d["falls"] = trigger->falls;
    d["lastFall"] = {{"position", engine::Json::array({Round3(f.position.x), Round3(f.position.y), Round3(f.position.z)})},
                     {"time", Round3(static_cast<float>(f.time))},
                     {"afterPush", f.afterPush}};
  }
  // The && binds tighter than the ?:, so CurrentPyramid is called only when both pointers are set.
  // With no pyramid "task" is absent; with a pyramid that has no task it is null.
  if (auto* pyramid = gm && gm->LevelManager ? gm->LevelManager->CurrentPyramid() : nullptr) {
    d["anger"] = Round3(pyramid->_currentBarValue);
    d["comboText"] = pyramid->comboText ? pyramid->comboText->text() : std::string();
    if (pyramid->currentTask) {
      engine::Json task = engine::Json::object();
      task["moves"] = pyramid->currentTask->numberOfMoves;
      task["maxCubeCount"] = pyramid->currentTask->maxCubeCount;
      engine::Json entries = engine::Json::array();
      for (const auto& r : pyramid->currentTask->requirements) {
        // Requirements are flattened to one entry per number: a fruit with the list {2, 4} gives
        // two entries of that fruit.
        for (int n : r.taskList) {
          engine::Json e = engine::Json::object();
          e["number"] = n;
          e["fruit"] = std::string(Brenvo::Gameplay::Cube::FruitTypeName(r.fruitType));
          // Delivery is asked by number and fruit alone, so a pair listed twice gets two entries
          // that put the same question.
          e["delivered"] = pyramid->IsDelivered(n, r.fruitType);
          entries.push_back(std::move(e));
        }
      }
      task["entries"] = std::move(entries);
      d["task"] = std::move(task);
    } else {
      d["task"] = nullptr;
    }
  }
  {
    auto* terms = Brenvo::UI::TermsAndConditionsController::Find(runtime);
    d["terms"] = terms && terms->Shown();
    // The contains test keeps this line from creating a "screens" object that holds nothing but
    // the terms panel.
    if (terms && d.contains("screens")) d["screens"][terms->gameObject().name()] = terms->Shown();
  }
  // The hub: its energy, the texts it shows, its islands and its camera rig.
  if (auto* energy = runtime.FindObjectOfType<EnergyManager>()) {
    d["energy"] = energy->currentEnergy;
    d["energyTimer"] = energy->timerText ? energy->timerText->text() : std::string();
    d["playBtnText"] = energy->playBtnText ? energy->playBtnText->text() : std::string();
    // Replaces the gold written from the preferences above: with 300 stored and 250 here, the dump
    // says 250.
    d["gold"] = energy->gold;
    engine::Json islands = engine::Json::array();
    for (const engine::GameObject* root : runtime.roots()) {
      // A new list for each root, so islands found under an earlier root are not written again.
      std::vector<Island*> found;
      root->GetComponentsInChildren<Island>(found, true);
      for (const Island* island : found) {
        engine::Json j = engine::Json::object();
        j["name"] = island->gameObject().name();
        j["canClick"] = island->canClick;
        islands.push_back(std::move(j));
      }
    }
    d["islands"] = std::move(islands);
  } else if (runtime.prefs().HasKey(EnergyManager::EnergyKey)) {
    // Away from the hub: the energy as stored when it was last spent or refilled.
    d["energy"] = runtime.prefs().GetInt(EnergyManager::EnergyKey, 0);
  }
  if (auto* rig = runtime.FindObjectOfType<CameraControlMovement>(); rig && rig->virtualCamera) {
    const glm::vec3 p = rig->virtualCamera->transform().position();
    engine::Json camera = engine::Json::object();
    camera["position"] = engine::Json::array({Round3(p.x), Round3(p.y), Round3(p.z)});
    camera["zoom"] = Round3(rig->Zoom());
    d["camera"] = std::move(camera);
  }
  // The overlay is reached through two pointers and may itself be null; in each such case, and
  // while it is closed, "tutorial" is null.
  if (auto* overlay = gm && gm->TutorialGate ? gm->TutorialGate->overlay() : nullptr; overlay && overlay->IsOpen()) {
    engine::Json t = engine::Json::object();
    t["name"] = overlay->CurrentName();
    t["step"] = overlay->CurrentStep();
    t["text"] = overlay->CurrentText();
    d["tutorial"] = std::move(t);
  } else {
    d["tutorial"] = nullptr;
  }
  // Only while one shows, so that dumps of earlier versions stay the same.
  if (auto* overlay = gm && gm->TutorialGate ? gm->TutorialGate->overlay() : nullptr;
      overlay && !overlay->ShownPrompt().empty())
    d["tutorialPrompt"] = overlay->ShownPrompt();
  // Has to come before dump(), since keys set after the object has become text would be lost.
  AppendIslandDump(runtime, d);
  return d.dump();
}

}  // namespace brenvo_app
