#pragma once
// The picture just drawn (the back buffer, before it is shown), as a PNG file.
#include <string>

#include "platform/Math.h"

namespace td {

bool saveScreenshot(const std::string& path, Vec2 drawable, std::string& error);

}  // namespace td
