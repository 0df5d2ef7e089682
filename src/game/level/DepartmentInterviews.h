#pragma once
// The department interview days (4 design, 6 development, 18 quality assurance): four
// candidates come in one after another and sit down; the player hands each an application
// form, reviews the four forms at the HR desk and, after a confirmation, watches the boss
// interview them one at a time. From the second candidate on the player can hire, and the
// hire ends the day. A row per day; the script (DepartmentInterviews.cpp) runs by the timings
// below, and the data checks (InterviewDayChecks.cpp) measure the walks against them.
#include <array>

#include "game/level/DayBinding.h"
#include "game/level/DayChecks.h"

namespace td {
class LevelControl;
}

namespace td::department_interviews {

inline constexpr int kCandidates = 4;
inline constexpr double kTitleLasts = 3.0;
inline constexpr double kBetweenArrivals = 3.0;
inline constexpr double kSeatEmptiesIn = 3.0;        // from a candidate getting up to the next setting off
inline constexpr double kControlsAfterCallIn = 4.0;  // from the next setting off to its controls
inline constexpr double kClosingFadeAfter = 5.0;     // from the hire
// The review's sheets after the one the material holds when the desk is reached.
inline constexpr std::array<float, 3> kReviewSheetY = {8.4f, 8.2f, 8.0f};

using Four = std::array<Binding, kCandidates>;

struct DepartmentDay {
    DayNumber day;
    // Steps.
    const char* opening;                          // waiting routine started by the day's setup
    const char* controlsOn;                       // called by the opening
    const char* properStart;                      // the start panel's button
    const char* formsHandedOut;                   // called by the fourth hand-out
    const char* objectiveButton;                  // the objective panel's button
    const char* deskTag;                          // the HR desk's zone ...
    const char* atTheDesk;                        // ... and its step
    const char* reviewNext;                       // the next-form button
    const char* proceed;                          // the proceed button
    const char* confirm;                          // the confirmation panel's button
    const char* nextButtonOn;                     // scheduled by the confirmation
    const char* nextCandidate;                    // the next-candidate controls
    std::array<const char*, 3> candidateChanges;  // waiting routines: candidates 2, 3, 4 come in
    const char* hire;                             // the hire button
    void (LevelControl::*closing)();              // the closing fade, by the hire
    // Bindings.
    Binding titleCard, entranceCamera;
    Four arriving;  // present at the start, walkers off
    Binding startPanel;
    Four formZones;  // the hand-out zones, hidden until the start panel closes
    Binding objectivePanel, deskZone, deskView, reviewButton, proceedButton, confirmationPanel, bossCamera;
    Four interviewed;
    Binding inPath, outPath;          // candidates 1 to 3 in, 1 and 2 out
    Binding lastInPath, lastOutPath;  // the fourth routine's
    Binding nextButton, hireControl, donePanel, congratulations;
    SheetBinding sheet;
    std::array<const char*, 2> sheets;  // the objects that show the sheet material
    // Differences of behaviour and timing.
    bool formsStopTheWriting = false;
    double nextButtonAfter;  // from the confirmation
    float confirmationSheetY;
    std::array<float, 3> nextSheetY;  // candidates 2, 3, 4
};

// What the day needs of the scene beyond its bindings: hand-out zones that leave their form
// and set their own candidate writing, candidates who reach their seats in time, and sheets
// that show the day's material.
void checkDepartmentDay(const DayCheckContext& cx, const DepartmentDay& d);

}  // namespace td::department_interviews
