/*
 * Turns the text service's language index into a file code, with English as the fallback.
 */
#include "app/runner/ShownLanguage.h"

#include <vector>

#include "game/dialogue/Languages.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

namespace td {

std::string shownLanguage(Engine& engine) {
    // Built on the first call and kept, while the index is read anew each time.
    static const std::vector<std::string> codes = languageFileCodes();
    const auto* texts = engine.services().get<Localization>();
    const int index = texts ? texts->languageIndex() : kEnglishIndex;
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(index)]
                                                                : codes[kEnglishIndex];
}

}  // namespace td
