#pragma once
// A store that runs on the machine itself: the catalogue it is given, purchases
// reported through events. No money changes hands; it stands where a
// platform store would and behaves like one towards the game.
//
// Purchase(id) of a listed product completes at once unless auto-complete
// is off, in which case it waits for CompletePurchase(id) (what the script
// driver's `purchase ID` command calls). An identifier that is not listed is
// always reported as failed, never completed. Handlers run synchronously
// inside the call that reports.
//
//   auto store = std::make_unique<LocalStore>(catalogue);
//   runtime.SetService<LocalStore>(store.get());

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct StoreProduct {
  std::string id;            // the platform's product identifier
  std::string title;         // shown to the player
  std::string displayPrice;  // formatted, e.g. "$0.99"
};

class LocalStore {
 public:
  // Lists exactly `catalogue`, in that order.
  explicit LocalStore(std::vector<StoreProduct> catalogue);

  const std::vector<StoreProduct>& products() const { return products_; }
  // nullptr when the identifier is not listed.
  const StoreProduct* Find(std::string_view productId) const;

  bool autoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool on) { autoComplete_ = on; }

  void Purchase(std::string_view productId);
  // Reports a completed purchase of a listed product (pending or not); an
  // unlisted one is reported as failed.
  void CompletePurchase(std::string_view productId);
  // Ends a pending purchase as failed with the given reason.
  void FailPurchase(std::string_view productId, std::string_view reason);
  bool IsPending(std::string_view productId) const;

  Event<const std::string&> OnPurchaseCompleted;                      // product id
  Event<const std::string&, const std::string&> OnPurchaseFailed;     // product id, reason

 private:
  std::vector<StoreProduct> products_;
  std::vector<std::string> pending_;
  bool autoComplete_ = true;
};

}  // namespace engine
