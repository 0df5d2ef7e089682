#pragma once
// The autoplay player (`--bot`): plays like an attentive person who only sees the screen. A
// moment after a button it may use appears it taps it; while the walking controls are shown
// it walks, around walls, to the zone the day waits for; on the level-complete panel it goes
// on to the next day. It stops after the last day the game has content for; after the
// twentieth day it goes on to day 1 as the game leads it, and from there home to the menu,
// which opens all twenty days for good. It gives up, failing the run, when nothing it can see
// moves on for too long.
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/runner/BotHiring.h"
#include "app/runner/Runner.h"
#include "app/runner/SceneLookup.h"
#include "app/runner/ScriptedWalk.h"

namespace td {

class Button;

class AutoPlayer final : public RunnerPart {
public:
    static constexpr double kBeat = 0.5;           // real seconds a person takes to react ...
    static constexpr double kJitter = 0.2;         // ... give or take this much
    static constexpr double kGiveUpAfter = 300.0;  // real seconds with nothing to do
    static constexpr double kMenuSettles = 2.0;    // real seconds the menu gets to start

    explicit AutoPlayer(Runner& runner);

    void beforeFrame();
    void afterFrame();
    void finish();

private:
    struct DayResult {
        int day = 0;
        double gameSeconds = 0.0;
        std::string interviews;
    };

    Button* chooseButton(const std::vector<Button*>& live) const;
    // Where a hire and the call of the next candidate are offered together: the call, until
    // the candidate the player means to hire sits in the seat.
    Button* hireOrCallNext(Button* hire, const std::vector<Button*>& live) const;
    void tapWhenReady(const std::vector<Button*>& live);
    void walkToTheDaysZone();
    GameObject* zoneTheDayWaitsFor();
    const std::string& pathOf(const GameObject& zone);
    void noteDayComplete();
    bool nextDayHasContent(int dayNumber);
    bool dayIsEmpty();
    // After the twentieth day: back at day 1, the player leaves for the menu.
    void goHomeAfterTheLastDay();
    void resetSceneState();
    double beat();

    Runner& runner_;
    Engine& engine_;
    std::mt19937 random_;
    BotHiring hiring_;
    int candidatesPassed_ = 0;  // this scene's calls of a next candidate past a hire on offer
    SceneLookup scene_;
    ScriptedWalk walk_;

    // The button the player has seen and is about to touch.
    const Button* aimed_ = nullptr;
    std::uint64_t aimedScene_ = 0;
    double tapAt_ = 0.0;

    std::string walkingTo_;
    double walkRetryAt_ = 0.0;
    int walkFailures_ = 0;
    const GameObject* pathObject_ = nullptr;
    std::uint64_t pathRevision_ = 0;
    std::string path_;
    std::pair<std::uint64_t, std::uint64_t> dayLookedAt_{~std::uint64_t{0}, ~std::uint64_t{0}};

    std::uint64_t sceneGeneration_ = 0;
    double sceneStartGameTime_ = 0.0;
    bool completeSeen_ = false;
    bool pastTheBuildsDays_ = false;  // stopped on a saved day this build has nothing for
    std::int64_t lastFrame_ = -1;
    bool frameRan_ = false;
    double lastActionAt_ = 0.0;
    std::vector<DayResult> days_;
    bool lastDayDone_ = false;  // the last day's panel was seen
    bool goingHome_ = false;    // back at day 1 after it, on the way to the menu
};

}  // namespace td
