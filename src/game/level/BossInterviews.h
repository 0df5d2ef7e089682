#pragma once
// The boss's interview days (2 and 14): the boss sits at his desk and the view stays with him.
// After the day's title the player reads a panel about the candidates' CVs, starts the
// interview, watches the first candidate come in and sit down, sends that one away, watches
// the second come in and hires the second. A row per day; the script (BossInterviews.cpp)
// runs by the timings below, and the data checks (InterviewDayChecks.cpp) measure the
// candidates' walks against the same constants.
#include "game/level/DayBinding.h"
#include "game/level/DayChecks.h"

namespace td::boss_interviews {

inline constexpr double kTitleAfterFade = 1.5;
inline constexpr double kTitleLasts = 3.0;
inline constexpr double kFirstSeatedAfter = 4.0;    // from the start of the interview
inline constexpr double kSecondSetsOffAfter = 3.0;  // from sending the first away
inline constexpr double kSecondSeatedAfter = 4.0;   // from the second setting off
inline constexpr double kHireButtonAfter = 3.0;     // from the second sitting down
inline constexpr double kClosingFadeAfter = 10.0;   // from the hire

// What differs between the two days: the names of their steps, their bindings and the order
// in which the CV material shows the two sheets.
struct BossDay {
    DayNumber day;
    // Steps.
    const char* setup;           // the setup step (Level2Working, Level14Working)
    const char* opening;         // waiting routine: title, then the CV panel
    const char* properStart;     // the CV panel's button
    const char* startInterview;  // a button
    const char* firstSeated;     // scheduled by the start of the interview
    const char* nextCandidate;   // a button
    const char* secondComesIn;   // waiting routine
    const char* secondSeated;    // waiting routine
    const char* hire;            // a button
    // Bindings.
    Binding boss, introCamera, titleCard, cvPanel, sittingView, backView, startButton;
    Binding firstWalking, firstSeatedFigure, nextButton, secondWalking, secondSeatedFigure, hireButton, congratulations;
    const char* cvSheet;  // the object that shows the CV material
    // The CV shown first (set by the setup) and second (set when the first candidate leaves).
    float firstSheetY, secondSheetY;
};

// What the day needs of the scene beyond its bindings: candidates who walk to the seat of
// their seated figure in time, in the same clothes, and a sheet that shows the CV material.
void checkBossDay(const DayCheckContext& cx, const BossDay& d);

}  // namespace td::boss_interviews
