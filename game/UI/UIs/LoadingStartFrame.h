#pragma once
// The loading screen's stand-in for the moment the window opens, before any
// shader or sprite is ready: its colour and three dots where its text goes,
// drawn with clears alone (engine::DrawStartFrame).
#include "engine/render/start_frame.h"

namespace Brenvo::UI::UIs {

struct LoadingUIDef;

// For a logical screen of `width` x `height` pixels.
engine::StartFrame LoadingStartFrame(int width, int height, const LoadingUIDef& def);
engine::StartFrame LoadingStartFrame(int width, int height);

}  // namespace Brenvo::UI::UIs
