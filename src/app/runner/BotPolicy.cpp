#include "app/runner/BotPolicy.h"

#include <array>

#include "platform/Ui.h"

namespace td {

namespace {

constexpr std::array<std::string_view, 29> kNeverTapped = {
    // pause, home, restart, fast-forward
    "PauseBtn",
    "ResumeBtn",
    "HomeBtn",
    "RestartBtn",
    "TimeScaleIncrease",
    "TimeScaleReturn",
    // rating, links, exit
    "RateUs",
    "Privacy",
    "Moregames",
    "instagram",
    "facebook",
    "youtube",
    "ExitPanel",
    "ExitPanelYes",
    "ExitPanelNo",
    // skipping (the day-1 skip, and unlocking or skipping by watching a video)
    "SkipLevel1",
    "WatchVideo",
    "CompleteMethodUnlockLevel",
    // the ending after day 20 is watched to its end
    "SkipEnding",
    // screens that only lead back to where the player was
    "SettingBtn",
    "CrossBtn",
    "ChangeLanguage",
    "SoundBtn",
    "MusicBtn",
    "LevelselectionBack",
    "WatchEnding",
    // a language change mid-game (the first-run language panel is handled on its own)
    "SelectLanguage",
    "SelectLanguageStart",
    "BtnSound",
};

struct Preference {
    std::string_view step;
    int rank;
};
constexpr std::array<Preference, 6> kPreferred = {{
    {"LanguageSet", 0},
    {"TabToContinue", 1},
    {"NextLevel", 2},
    {"LevelSelect", 3},
    {"Levelselectionplay", 4},
    {"MainmenuPlay", 5},
}};
constexpr int kAnyOtherStep = 10;

}  // namespace

bool botMustNotTap(std::string_view step) {
    for (std::string_view s : kNeverTapped)
        if (s == step) return true;
    return false;
}

int botPreference(std::string_view step) {
    for (const Preference& p : kPreferred)
        if (p.step == step) return p.rank;
    return kAnyOtherStep;
}

std::string_view firstStep(const Button& button) {
    return button.onClick.empty() ? std::string_view{} : std::string_view{button.onClick.front().step};
}

}  // namespace td
