#pragma once

#include "engine/render/Graphics.h"

namespace engine {

/// Pictures through SDL2_image, text through SDL2_ttf.
std::unique_ptr<Imaging> makeSdlImaging();

} // namespace engine
