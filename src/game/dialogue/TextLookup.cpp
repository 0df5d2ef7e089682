#include "game/dialogue/TextLookup.h"

#include "game/dialogue/IdentifierTexts.h"
#include "platform/Engine.h"

namespace td {

std::string textOfIdentifierName(Engine& engine, std::string_view name) {
    if (auto* texts = engine.services().get<IdentifierTexts>()) return texts->textOfName(name);
    engine.warnOnce(&engine, "no text service: dialogue lines are empty");
    return {};
}

}  // namespace td
