#include "game/dialogue/GameTexts.h"

#include <array>

namespace td {

namespace {

constexpr std::array<std::string_view, 24> kNames{
    // the title, the same brand in every language, and its line beneath
    "gameTitle",
    "gameSubtitle",
    // the ad-break panels of the boot scene's ad layer and the gameplay warning
    "adBreak",
    "adLoading",
    "adBreakSoon",
    // day 1
    "skip",
    "welcomeToTheTeam",
    // the interview days' hire buttons
    "hire",
    // the days' panels and titles the game's own table has no line for
    "level7Objective",
    "level9Objective",
    "sendData",
    "dataSent",
    "level19Objective",
    "day20Title",
    // the first-run language panel: each language by its own name, in every table
    "languageDutch",
    "languageEnglish",
    "languageFrench",
    "languageGerman",
    "languageItalian",
    "languageJapanese",
    "languageKorean",
    "languagePortuguese",
    "languageSpanish",
    "languageTurkish",
};

}  // namespace

std::span<const std::string_view> gameTextNames() { return kNames; }

}  // namespace td
