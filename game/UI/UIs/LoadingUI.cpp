/*
 * Builds the loading screen in one pass: background, picture, caption and version line, keeping
 * pointers to the last three on the component.
 */
#include "UI/UIs/LoadingUI.h"

#include <fmt/format.h>

#include "UI/UiFactory.h"
#include "Util/BuildInfo.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

LoadingUI* LoadingUI::Create(engine::GameObject& canvas, const LoadingUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "loadingUI", def.background, true);
  auto* screen = go->AddComponent<LoadingUI>();
  screen->hasState = false;
  const PanelDef& i = def.loadingImage;
  engine::GameObject* image = UiFactory::Panel(*go, i.name, i.anchor, i.offset, i.size, i.color);
  screen->loadingImage = image->GetComponent<engine::ui::Image>();
  screen->loadingImage->SetPreserveAspect(true);
  UiFactory::UseSprite(*screen->loadingImage, def.loadingSprite);
  screen->loadingText = UiFactory::Label(*go, def.loadingText);
  // The definition is const, so the version goes into a copy. fmt::runtime is needed because the
  // pattern is only known at run time; a malformed one makes fmt throw.
  LabelDef version = def.versionText;
  version.text = fmt::format(fmt::runtime(def.versionText.text), Util::BuildInfo::kVersion);
  screen->versionText = UiFactory::Label(*go, version);
  return screen;
}

}  // namespace Brenvo::UI::UIs
