#pragma once
// One line of JSON describing the game for scripts and tests. Member names
// are fixed; members of parts of the game that are absent are left out.
#include <string>

namespace engine {
class Runtime;
}

namespace brenvo_app {

std::string DumpState(engine::Runtime& runtime);

}  // namespace brenvo_app
