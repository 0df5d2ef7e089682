#pragma once
// The language the texts are shown in now, as its file code ("en", "ja"): what the voices and
// the textures with words on them follow. It changes as soon as the menu's language does.
#include <string>

namespace td {

class Engine;

// English while no text service runs or its language is none the game offers.
std::string shownLanguage(Engine& engine);

}  // namespace td
