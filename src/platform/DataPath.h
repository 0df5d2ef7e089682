#pragma once
// The file names the game's data gives (a material's texture, a sprite, a sound clip, a scene's
// include): each is taken below one folder of the data, and only a name that stays below it is
// one. An absolute name or a ".." part would reach any file the player can read.
#include <string_view>

namespace td {

// Whether `name` is a relative path below its folder: not empty, not starting with '/', no
// part "..", no NUL byte (which would cut the name short where the system reads it).
bool staysBelowFolder(std::string_view name);

}  // namespace td
