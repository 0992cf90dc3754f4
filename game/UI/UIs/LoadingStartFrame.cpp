/*
 * Works out the start frame from the loading screen's own definition, so its colours and position
 * follow that screen.
 */
#include "UI/UIs/LoadingStartFrame.h"

#include "UI/UIs/LoadingUI.h"

namespace Brenvo::UI::UIs {

engine::StartFrame LoadingStartFrame(int width, int height, const LoadingUIDef& def) {
  engine::StartFrame frame;
  frame.background = def.background;
  frame.markColor = def.loadingText.color;
  const glm::vec2 centre = glm::vec2(static_cast<float>(width), static_cast<float>(height)) * def.loadingText.anchor;
  // Sizes scale with the height: at 1080 x 1920 a dot is 24 wide and the centres sit 60 apart, at
  // x 480, 540 and 600.
  const float dot = static_cast<float>(height) / 80.0f;
  for (int i = -1; i <= 1; ++i) {
    const glm::vec2 c = centre + glm::vec2(static_cast<float>(i) * dot * 2.5f, 0);
    frame.mark[frame.markCount++] = {c - dot / 2, c + dot / 2};
  }
  return frame;
}

engine::StartFrame LoadingStartFrame(int width, int height) { return LoadingStartFrame(width, height, LoadingUIDef{}); }

}  // namespace Brenvo::UI::UIs
