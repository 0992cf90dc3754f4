#include "Util/Extensions.h"

#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_system.h"

namespace Brenvo::Util {
namespace {
// The layers the game's objects live on; indices are stable because level
// data and collision rules refer to them by number.
constexpr std::array<std::pair<std::string_view, int>, 8> kLayers{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
    {"Cube", 6},
    {"Board", 7},
    {"Pyramid", 8},
}};
}  // namespace

int Extensions::LayerFromName(std::string_view name) {
  for (const auto& [n, i] : kLayers)
    if (n == name) return i;
  return -1;
}

bool Extensions::IsPointerOverUIObject(engine::Runtime& runtime) {
  auto* ui = runtime.Service<engine::ui::UiSystem>();
  return ui && ui->IsPointerOverUI();
}

void Extensions::ChangeLayer(engine::GameObject& gameObject, int layer) { gameObject.SetLayer(layer); }

void Extensions::ChangeLayer(engine::GameObject& gameObject, std::string_view layer) {
  const int index = LayerFromName(layer);
  if (index < 0) {
    engine::Log::Warning("unknown layer \"{}\" for {}", layer, gameObject.name());
    return;
  }
  gameObject.SetLayer(index);
}

}  // namespace Brenvo::Util
