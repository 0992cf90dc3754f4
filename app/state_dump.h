#pragma once
// One line of JSON describing the game for scripts and tests. Member names
// are fixed; members of parts of the game that are absent are left out.
#include <string>

namespace engine {
class Runtime;
}

namespace brenvo_app {

// Take empties the sounds and haptics heard since the previous dump (what a
// script's `dump` does); Peek leaves them for the next one.
enum class DumpMode { Take, Peek };

std::string DumpState(engine::Runtime& runtime, DumpMode mode = DumpMode::Take);

}  // namespace brenvo_app
