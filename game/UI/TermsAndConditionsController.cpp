/*
 * Builds the notice as a canvas, a shade, a panel, two labels and three buttons, then lets
 * Initialize choose between hiding it and wiring the buttons. The stored preference is what
 * decides: accepting writes it and runs Initialize again, which reads it back and deactivates the
 * canvas. The two address buttons go through Open, which needs both a non-empty address and a URL
 * opener service.
 */
#include "UI/TermsAndConditionsController.h"

#include "UI/UiFactory.h"
#include "Util/BuildInfo.h"
#include "Util/Constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/pref_store.h"
#include "engine/core/runtime.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"

namespace Brenvo::UI {

// Each notice copies these two into termsUrl and privacyUrl when it is constructed, and its
// buttons open the copies.
const std::string TermsAndConditionsController::TermsUrl = Util::BuildInfo::kTermsUrl;
const std::string TermsAndConditionsController::PrivacyUrl = Util::BuildInfo::kPrivacyUrl;

TermsAndConditionsController* TermsAndConditionsController::Create(engine::Runtime& runtime, engine::GameObject* parent,
                                                                   const TermsDef& def) {
  engine::GameObject* canvas = UiFactory::Canvas(runtime, parent, "termsAndConditions", def.sortOrder);
  auto* terms = canvas->AddComponent<TermsAndConditionsController>();
  // The shade takes every touch: nothing under the notice can be played.
  engine::GameObject* shade = UiFactory::FullScreen(*canvas, "termsShade", def.shade, true);
  engine::GameObject* panel = UiFactory::RoundedPanel(*shade, def.panel, true);
  UiFactory::Label(*panel, def.title);
  UiFactory::Label(*panel, def.text);
  // The buttons live inside the notice's own tree, so they never outlive it.
  terms->termsButton = UiFactory::Button(*panel, def.termsButton, nullptr);
  terms->privacyButton = UiFactory::Button(*panel, def.privacyButton, nullptr);
  terms->acceptButton = UiFactory::Button(*panel, def.acceptButton, nullptr);
  // Comes after the three buttons are set, because Initialize wires only those present at its
  // first unaccepted run.
  terms->Initialize();
  return terms;
}

TermsAndConditionsController* TermsAndConditionsController::Find(engine::Runtime& runtime) {
  // A root object, looked at even when inactive (accepted).
  for (engine::GameObject* root : runtime.roots())
    if (auto* terms = root->GetComponent<TermsAndConditionsController>()) return terms;
  return nullptr;
}

void TermsAndConditionsController::Check(const engine::PrefStore& prefs, bool& isAccepted) {
  isAccepted = prefs.GetInt(Util::Constants::Data::TermsAcceptedPref, 0) == 1;
}

void TermsAndConditionsController::Initialize() {
  bool accepted = false;
  Check(runtime().prefs(), accepted);
  if (accepted) {
    gameObject().SetActive(false);
    return;
  }
  // Keeps repeated calls from adding the handlers again, which would open a page twice for one
  // tap.
  if (wired_) return;
  wired_ = true;
  if (acceptButton) acceptButton->onClick().Add([this] { Accept_OnClick(); });
  if (termsButton) termsButton->onClick().Add([this] { Terms_OnClick(); });
  if (privacyButton) privacyButton->onClick().Add([this] { Privacy_OnClick(); });
}

void TermsAndConditionsController::Open(const std::string& url, const char* what) {
  if (url.empty()) {
    engine::Log::Info("the {} address is not set in this build", what);
    return;
  }
  auto* opener = runtime().Service<engine::UrlOpener>();
  if (!opener) {
    engine::Log::Warning("no URL opener to show the {} page", what);
    return;
  }
  opener->OpenUrl(url);
}

void TermsAndConditionsController::Terms_OnClick() { Open(termsUrl, "terms"); }
void TermsAndConditionsController::Privacy_OnClick() { Open(privacyUrl, "privacy"); }

void TermsAndConditionsController::Accept_OnClick() {
  // Stored first, because Initialize reads the preference back; the other way round it would find
  // the terms unaccepted and leave the notice up.
  runtime().prefs().SetInt(Util::Constants::Data::TermsAcceptedPref, 1);
  Initialize();
}

// Asks about the whole hierarchy, so it is also false while a parent is inactive.
bool TermsAndConditionsController::Shown() const { return gameObject().activeInHierarchy(); }

}  // namespace Brenvo::UI
