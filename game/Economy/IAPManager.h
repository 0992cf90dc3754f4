#pragma once
// Sells gold in six packs through the store service. It sits on the gold
// shop panel; a press on a pack asks the store, and a completed purchase
// (from the store, whoever started it) adds the pack's gold, refreshes every
// gold display and closes the shop.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {
class LocalStore;
namespace ui {
class Text;
}
}  // namespace engine
class Economy;

class IAPManager : public engine::Component {
 public:
  static constexpr std::string_view GOLD_235 = "gold_235";
  static constexpr std::string_view GOLD_605 = "gold_605";
  static constexpr std::string_view GOLD_1650 = "gold_1650";
  static constexpr std::string_view GOLD_3960 = "gold_3960";
  static constexpr std::string_view GOLD_5775 = "gold_5775";
  static constexpr std::string_view GOLD_16500 = "gold_16500";

  // What a completed purchase touches; any may be null. `goldText` is the
  // game screen's gold, `levelFailed` the out-of-moves panel (shown again,
  // when open, so it reads the new gold). The hub's gold is found at the time.
  void SetCollaborators(Economy* economy, engine::ui::Text* goldText, engine::GameObject* levelFailed);

  void Awake() override;
  // A press on a pack: the store completes it (at once on this device).
  void Buy(std::string_view productId);
  // The store's purchase-complete handler of every pack, with its gold.
  void CompleteBuying(int gold);

 private:
  void Listen();
  void OnPurchaseCompleted(const std::string& productId);

  engine::Subscription purchased_;
  Economy* economy_ = nullptr;
  engine::ui::Text* goldText_ = nullptr;
  engine::Handle<engine::GameObject> levelFailed_;
};
