/*
 * Simulates purchases against a fixed catalogue and reports each outcome through an event.
 * Purchase either completes at once or parks the identifier in pending_, where it stays until
 * CompletePurchase or FailPurchase removes it.
 */
#include "engine/store/local_store.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

LocalStore::LocalStore(std::vector<StoreProduct> catalogue) : products_(std::move(catalogue)) {}

const StoreProduct* LocalStore::Find(std::string_view productId) const {
  for (const StoreProduct& p : products_)
    if (p.id == productId) return &p;
  return nullptr;
}

bool LocalStore::IsPending(std::string_view productId) const {
  return std::find(pending_.begin(), pending_.end(), productId) != pending_.end();
}

void LocalStore::Purchase(std::string_view productId) {
  const std::string id(productId);
  if (!Find(id)) {
    Log::Warning("store: unknown product {}", id);
    OnPurchaseFailed.Raise(id, "unknown product");
    return;
  }
  // Tested before auto-complete, so a purchase left pending still blocks a second one after
  // auto-complete is turned on; it also keeps identifiers in pending_ unique.
  if (IsPending(id)) {
    OnPurchaseFailed.Raise(id, "purchase already in progress");
    return;
  }
  if (autoComplete_) {
    OnPurchaseCompleted.Raise(id);
    return;
  }
  pending_.push_back(id);
}

void LocalStore::CompletePurchase(std::string_view productId) {
  const std::string id(productId);
  if (!Find(id)) {
    Log::Warning("store: unknown product {}", id);
    OnPurchaseFailed.Raise(id, "unknown product");
    return;
  }
  // Removed before the event is raised, so a handler sees the purchase as finished and may buy the
  // same product again. An identifier that isn't pending leaves the list unchanged.
  std::erase(pending_, id);
  OnPurchaseCompleted.Raise(id);
}

void LocalStore::FailPurchase(std::string_view productId, std::string_view reason) {
  const std::string id(productId);
  // Without a pending purchase nothing is reported, not even for an unlisted identifier.
  if (!IsPending(id)) return;
  std::erase(pending_, id);
  OnPurchaseFailed.Raise(id, std::string(reason));
}

}  // namespace engine
