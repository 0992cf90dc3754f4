#pragma once
// The next smaller level of a texture's mip chain, made on the CPU: each
// pixel the rounded mean of the 2 x 2 block above it (an odd last row or
// column repeats its edge). The GL backend builds its chains with this
// instead of asking the driver, whose software rasteriser compiles a
// shader for the job the first time, in the middle of start-up.
#include "engine/render/image.h"

namespace engine {

// `out` becomes max(1, w / 2) x max(1, h / 2); `in` must not be empty.
void HalveImage(const Image& in, Image& out);

}  // namespace engine
