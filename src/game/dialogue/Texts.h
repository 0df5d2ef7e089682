#pragma once
// How the game's controllers reach the localization facility. Without one (a bare test
// world) every text is empty and choosing a language does nothing.
#include <string>

#include "game/dialogue/WordIDs.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

namespace td {

inline std::string textFor(Engine& engine, WordIDs id) {
    auto* texts = engine.services().get<Localization>();
    return texts ? texts->text(static_cast<int>(id)) : std::string{};
}

inline void selectLanguage(Engine& engine, int languageIndex) {
    if (auto* texts = engine.services().get<Localization>()) texts->selectLanguage(languageIndex);
}

}  // namespace td
