/*
 * Turns the JSON boost list into records, refusing a bad entry where it stands, then checks the
 * finished list for enough boosts that stay on offer.
 */
#include "Data/Boost.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/json.h"

namespace Brenvo::Data {

std::vector<Boost> Boost::LoadAll(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  const engine::Json& list = engine::RequireMember(root, "boosts", path, "");
  if (!list.is_array() || list.empty()) engine::ThrowAssetError(path, "boosts", "expected a non-empty array");
  std::vector<Boost> boosts;
  std::unordered_set<int> ids;  // a linear repeat check: a list can be long
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Counted from 0, so a bad id in the third entry is reported at "boosts[2].id".
    const std::string where = fmt::format("boosts[{}]", i);
    const engine::Json& b = list[i];
    Boost boost;
    boost.id = engine::RequireInt(b, "id", path, where);
    boost.image = engine::RequireString(b, "image", path, where);
    boost.title = engine::RequireString(b, "title", path, where);
    boost.description = engine::RequireString(b, "description", path, where);
    boost.affectValue = engine::RequireInt(b, "affectValue", path, where);
    boost.maxCollect = engine::RequireInt(b, "maxCollect", path, where);
    if (boost.id <= 0) engine::ThrowAssetError(path, where + ".id", "must be a positive integer");
    // Refusing -2 and below leaves -1 and 0 as the two values that the "<= 0" test further down
    // counts as uncapped.
    if (boost.maxCollect < -1) engine::ThrowAssetError(path, where + ".maxCollect", "must be -1, 0 or a positive count");
    if (!ids.insert(boost.id).second)
      engine::ThrowAssetError(path, where + ".id", fmt::format("duplicate boost id {}", boost.id));
    boosts.push_back(std::move(boost));
  }
  // Capped boosts drop out of the offers once collected: only the uncapped
  // ones are sure to be there to fill every card.
  int uncapped = 0;
  // Caps of -1, 0, 5 and 2 give two uncapped boosts. That is below the three cards of an offer, so
  // the load fails although the list has four entries.
  for (const Boost& b : boosts) uncapped += b.maxCollect <= 0 ? 1 : 0;
  if (uncapped < kCardsInOffer)
    engine::ThrowAssetError(path, "boosts[].maxCollect",
                            fmt::format("only {} boosts have maxCollect -1 or 0, an offer needs {}", uncapped,
                                        kCardsInOffer));
  return boosts;
}

}  // namespace Brenvo::Data
