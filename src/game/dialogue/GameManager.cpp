/*
 * Passes a language index from a named step to the localization service; without one nothing
 * happens.
 */
#include "game/dialogue/GameManager.h"

#include "game/dialogue/Texts.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(GameManager) { cls.step("SelectLanguage", &GameManager::SelectLanguage); }

void GameManager::SelectLanguage(int language) { selectLanguage(engine(), language); }

}  // namespace td
