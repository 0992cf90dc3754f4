#pragma once
// The `island` member of `dump` while the idle island is loaded:
// {"currencies": {name: amount}, "character": {...}, "collectibles": [...],
//  "inventory": [{"currency", "amount"} of the shown rows, top to bottom],
//  "notices": [{"text", "index"} of the notices in the air]}.
#include "engine/core/json.h"

namespace engine {
class Runtime;
}

namespace brenvo_app {

// Adds d["island"] when an island scene is loaded; leaves `d` alone otherwise.
void AppendIslandDump(engine::Runtime& runtime, engine::Json& d);

}  // namespace brenvo_app
