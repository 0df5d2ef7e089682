#include "game/dialogue/GameTexts.h"

#include <iterator>
#include <string>
#include <vector>

#include "game/state/Hires.h"
#include "game/state/TeamAtTheEnd.h"

namespace td {

namespace {

// Sized by its entries, so two changes that each add names merge without a count to mend.
constexpr std::string_view kNames[] = {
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
    // day 7: the objective panel and HR's instruction to the development team
    "level7obj",
    "level7dev1",
    "level7dev2",
    "level7dev3",
    "level7dev4",
    // the office days' start panel of day 19 and title of day 20
    "level19Objective",
    "day20Title",
    // the ending after day 20: the closing lines, the credits (their line for each person hired
    // follows the team, below), and the menu's way back to it
    "endingLine1",
    "endingLine2",
    "endingLine3",
    "endingLine4",
    "creditsTheTeam",
    "creditsThanksForPlaying",
    "creditsSeeYou",
    "menuEnding",
    // the name plates of the dialogue boxes: who speaks
    "speakerBoss",
    "speakerDesigner",
    "speakerHrManager",
    "speakerJack",
    "speakerFreya",
    "speakerHarry",
    "speakerLilly",
    "speakerSophie",
    // day 8: Lilly's introduction, the fourth
    "level8lilly1",
    "level8lilly2",
    "level8lilly3",
    "level8lilly4",
    // the signs of the office's departments and rooms
    "signDesign",
    "signDevelopment",
    "signQualityAssurance",
    "signMarketing",
    "signCustomerSupport",
    "signReception",
    "signHumanResources",
    "signMeetingRoom",
    // the window's notice while the game's changes cannot be saved
    "progressNotSaved",
    // day 9: the start panel's task, before the boss has said what it is, and the notice that
    // the data went out
    "level9obj",
    "level9dataSent",
    // the settings panel's switch of sharing anonymous play statistics
    "shareStats",
};

}  // namespace

std::span<const std::string_view> gameTextNames() {
    // The texts that show the player's own hires (their lines, names and introductions) and
    // the ending's credit line of each one who can be on the team follow the table of the
    // hiring days, so they are never listed twice.
    static const std::vector<std::string> hires = hires::textsOfTheHires();
    static const std::vector<std::string> credits = creditTexts();
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all(std::begin(kNames), std::end(kNames));
        all.insert(all.end(), hires.begin(), hires.end());
        all.insert(all.end(), credits.begin(), credits.end());
        return all;
    }();
    return names;
}

}  // namespace td
