/*
 * Fetches text by name from the Localization service, or warns once and returns an empty string.
 */
#include "game/dialogue/TextLookup.h"

#include "platform/Engine.h"
#include "platform/Localization.h"

namespace td {

std::string textOfIdentifierName(Engine& engine, std::string_view name) {
    if (auto* texts = engine.services().get<Localization>()) return texts->textOf(name);
    engine.warnOnce(&engine, "no text service: dialogue lines are empty");
    return {};
}

}  // namespace td
