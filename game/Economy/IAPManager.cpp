#include "Economy/IAPManager.h"

#include "Data/StoreCatalogue.h"
#include "Economy/Economy.h"
#include "Economy/EnergyManager.h"
#include "Util/Constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/pref_store.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/store/local_store.h"
#include "engine/ui/text.h"

void IAPManager::SetCollaborators(Economy* economy, engine::ui::Text* goldText, engine::GameObject* levelFailed) {
  economy_ = economy;
  goldText_ = goldText;
  levelFailed_ = engine::Handle<engine::GameObject>(levelFailed);
  Listen();
}

void IAPManager::Awake() { Listen(); }

void IAPManager::Listen() {
  // The shop waits inactive inside its panel; a purchase reported while it is
  // hidden (a script's, or one finished late) still pays.
  if (purchased_.IsActive()) return;
  if (auto* store = runtime().Service<engine::LocalStore>()) {
    purchased_ = store->OnPurchaseCompleted.Subscribe([this](const std::string& id) { OnPurchaseCompleted(id); });
  }
}

void IAPManager::Buy(std::string_view productId) {
  auto* store = runtime().Service<engine::LocalStore>();
  if (!store) {
    engine::Log::Warning("no store to buy {} from", productId);
    return;
  }
  store->Purchase(productId);
}

void IAPManager::OnPurchaseCompleted(const std::string& productId) {
  // Each pack's handler passes its own amount; a product that is no pack
  // passes nothing a pack gives, so it is refused below.
  CompleteBuying(Brenvo::Data::StoreCatalogue::GoldOf(productId));
}

void IAPManager::CompleteBuying(int gold) {
  constexpr std::string_view kGold = Brenvo::Util::Constants::Data::GoldPref;
  engine::PrefStore& prefs = runtime().prefs();
  engine::Log::Info("Satın alma tamamlandı: {}", gold);
  if (Brenvo::Data::StoreCatalogue::IsPackAmount(gold)) {
    if (economy_) {
      economy_->SetGold(gold);
    } else {
      prefs.SetInt(kGold, prefs.GetInt(kGold, 0) + gold);
    }
  } else {
    engine::Log::Warning("Bilinmeyen ürün satın alındı: {}", gold);
  }
  const std::string shown = std::to_string(prefs.GetInt(kGold, 0));
  if (goldText_) goldText_->SetText(shown);
  // Shown again, the out-of-moves panel reads the gold and may now offer the moves.
  if (engine::GameObject* panel = levelFailed_.Get(); panel && panel->activeSelf()) {
    panel->SetActive(false);
    panel->SetActive(true);
  }
  // The hub's energy manager, when the hub is the scene being played.
  if (auto* energy = runtime().FindObjectOfType<EnergyManager>(); energy && energy->goldText) energy->goldText->SetText(shown);
  transform().SetLocalScale(glm::vec3(0.0f));
}
