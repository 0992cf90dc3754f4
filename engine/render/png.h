#pragma once
// PNG files for screenshots and generated sprites.

#include <string>

#include "engine/render/image.h"

namespace engine {

// False (with a logged warning) when the image is empty or the file cannot be written.
bool WritePng(const std::string& path, const Image& image);
// False (with a logged warning) when the file is missing or not an image.
bool ReadPng(const std::string& path, Image& out);

}  // namespace engine
