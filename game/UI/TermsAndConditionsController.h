#pragma once
// The one-time notice that holds the player until the terms and the privacy
// policy are accepted. It stands alone on a canvas above every other screen
// and decides by itself, at creation, whether to show: once
// "TermsAndPrivacyAccepted" is 1 in the preference store it never shows again.
#include <string>

#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"

namespace engine {
class PrefStore;
class Runtime;
namespace ui {
class Button;
}
}  // namespace engine

namespace Brenvo::UI {

struct TermsDef {
  int sortOrder = 100;  // over the screens and the tutorial overlay
  glm::vec4 shade{0.06f, 0.05f, 0.12f, 0.86f};
  PanelDef panel{"termsPanel", {0.5f, 0.5f}, {0, 0}, {900, 1040}, {0.16f, 0.13f, 0.28f, 0.97f}};
  LabelDef title{"termsTitle", "Welcome!", 100, kCream, {0.5f, 1.0f}, {0, -60}, {800, 140}};
  LabelDef text{"termsText",
                "Before you play, please read our Terms of Use and our Privacy Policy. "
                "Tap ACCEPT to agree to both.",
                48, kCream, {0.5f, 1.0f}, {0, -230}, {780, 300}};
  ButtonDef termsButton{"termsButton", "TERMS", {0.5f, 0.0f}, {-200, 300}, {360, 120}, {0.36f, 0.3f, 0.62f, 1}};
  ButtonDef privacyButton{"privacyButton", "PRIVACY", {0.5f, 0.0f}, {200, 300}, {360, 120}, {0.36f, 0.3f, 0.62f, 1}};
  ButtonDef acceptButton{"acceptButton", "ACCEPT", {0.5f, 0.0f}, {0, 80}, {560, 160}, kGreen};
};

class TermsAndConditionsController : public engine::Component {
 public:
  // The addresses the two buttons open: settings of the build, empty unless
  // it sets them. An empty one opens nothing and logs that it is not set.
  static const std::string TermsUrl;
  static const std::string PrivacyUrl;

  // Builds the notice on its own canvas, called "termsAndConditions", under
  // `parent` (a root object when null), and runs Initialize.
  static TermsAndConditionsController* Create(engine::Runtime& runtime, engine::GameObject* parent,
                                              const TermsDef& def = {});

  // The notice of the runtime's scene, shown or not; nullptr when the scene
  // has none.
  static TermsAndConditionsController* Find(engine::Runtime& runtime);

  // Accepted: the notice deactivates itself. Otherwise its buttons are wired
  // (once).
  void Initialize();
  // Reads the preference (0 when absent); accepted exactly when it is 1.
  static void Check(const engine::PrefStore& prefs, bool& isAccepted);
  // Open the addresses through the runtime's URL opener (http and https only).
  void Terms_OnClick();
  void Privacy_OnClick();
  // Stores the acceptance, then Initialize hides the notice.
  void Accept_OnClick();

  // Whether the notice is up.
  bool Shown() const;

  engine::ui::Button *termsButton = nullptr, *privacyButton = nullptr, *acceptButton = nullptr;
  // Which addresses the buttons open; the build's unless changed (tests).
  std::string termsUrl = TermsUrl, privacyUrl = PrivacyUrl;

 private:
  void Open(const std::string& url, const char* what);
  bool wired_ = false;
};

}  // namespace Brenvo::UI
