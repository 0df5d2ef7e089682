#pragma once
// The days on which the player meets the staff hired earlier: day 8's four introductions and
// day 9's employee of the month, both after a walk to the boss (WalkToTheBoss.cpp); day 10's
// applause, in the boss's speech to the staff (a row of the speech days); and day 11's visit
// from Jack. A row per day: each day's script (Day8.cpp ... Day11.cpp) runs over its row by
// the timings below, and registers the walk to the boss with its own steps where it has one.
#include <array>

#include "game/level/DayBinding.h"
#include "game/level/DayChecks.h"
#include "game/level/DayScript.h"
#include "game/level/LevelControl.h"
#include "platform/Routine.h"

namespace td::team_days {

// The walk to the boss.
inline constexpr double kTitleSeconds = 2.0;
// From the last line of the boss's conversation to the step after it.
inline constexpr double kBossTalkEndsAfter = 2.0;

// Day 8.
inline constexpr double kFirstComesAfter = 5.0;        // from the end of the boss's conversation
inline constexpr double kNextComesAfter = 3.0;         // from the previous one leaving
inline constexpr double kIntroductionAfter = 6.0;      // from the newcomer coming in
inline constexpr double kIntroductionEndsAfter = 1.0;  // from its last line
inline constexpr double kDay8FadeAfter = 6.0;          // from the last one leaving
inline constexpr double kDay8ClosingTitleSeconds = 2.5;

// Day 9.
inline constexpr double kDay9FadeAfter = 1.0;  // from the employee of the month

// Day 10.
inline constexpr double kApplauseAfterStanding = 2.0;

// Day 11.
inline constexpr double kDay11TitleSeconds = 5.0;
inline constexpr double kJackSetsOffAfter = 3.0;     // from the title going
inline constexpr double kChatAfterSettingOff = 8.0;  // whether or not Jack has arrived
inline constexpr double kChatEndsAfter = 1.0;        // from its last line
inline constexpr double kDay11FadeAfter = 6.0;       // from Jack setting off back
inline constexpr double kDay11ClosingTitleSeconds = 1.5;

// A dialogue box's end: the box that sets `flag` runs its own step `boxStep` after its last
// line, which calls the director's `step`.
// The opening of days 8 and 9: the day's title, a start panel, the guide arrow to the boss,
// and the boss's conversation when the player reaches him.
struct BossWalk {
    // Steps.
    const char* opening;      // the day's opening routine
    const char* control;      // hands the player control, called by the opening
    const char* properStart;  // the start panel's button
    const char* bossTag;      // the zone at the boss ...
    const char* atTheBoss;    // ... and its step
    double controlAfterTitle;
    // Bindings.
    Binding title, startPanel, openingCamera, arrow, playerStart, bossView, figureBeforeBoss, box;
};

// Day 8: after the boss's conversation the four newcomers come in one after another, each
// introduces himself or herself in a box, and leaves when the next one comes in.
inline constexpr std::size_t kNewcomers = 4;

struct Newcomer {
    const char* comesIn;     // waiting routine
    DialogueEnd introduced;  // the end of the introduction's box
    Binding person, introduction;
};

struct IntroductionsDay {
    DayNumber day;
    BossWalk walk;
    DialogueEnd bossTalkEnds;
    const char* closing;  // the closing title, by the last newcomer leaving
    Binding hrReturn;     // the HR manager in front of the boss, who steps aside
    Binding wayOut, closingTitle, door;
    std::array<Newcomer, kNewcomers> newcomers;
};

// Day 9: after the boss's conversation the player walks to the HR desk, sends the month's
// data and the boss names the employee of the month.
struct EmployeeOfTheMonthDay {
    DayNumber day;
    BossWalk walk;
    DialogueEnd bossTalkEnds;
    const char* deskTag;                         // the HR desk's zone ...
    const char* atTheDesk;                       // ... and its step
    const char *sendData, *dataSent, *complete;  // buttons
    Binding arrowToDesk, deskView, hrOnChair, sendButton, sentNotice, employeeOfTheMonth;
};

// Day 10: when the boss's speech queues its sixth follow-up line Freya stands up, and the
// others applaud her.
struct ApplauseDay {
    DayNumber day;
    const char* standsUp;  // called by the speech's box
    const char* applause;  // scheduled by standing up
    Binding standing;
    std::array<Binding, 3> applauding;
};

// Day 11: Jack walks over from the design team to the HR desk, chats with the player and
// walks back.
struct JackVisitDay {
    DayNumber day;
    const char* opening;     // waiting routine
    const char* setsOff;     // scheduled by the opening
    const char* chatStarts;  // scheduled by setting off
    DialogueEnd chatEnds;
    const char* closing;  // the closing title
    Binding title, closingTitle, deskCamera, openingCamera, jackSeated, jackWalking, chat, wayBack;
    Binding hrAtDesk;  // the HR manager seated at her desk the whole day, in the player's place
};

// The walk to the boss's steps, written once over the row's `walk` (WalkToTheBoss.cpp).
namespace walk {
Routine opening(LevelControl& lc, const BossWalk& w);
void control(LevelControl& lc, const BossWalk& w);
void properStart(LevelControl& lc, const BossWalk& w);
void atTheBoss(LevelControl& lc, const BossWalk& w);
}  // namespace walk

// Registers the walk to the boss of a day whose row holds it as `walk`; the day's own steps
// follow on the script returned.
template <class Row>
DayScript<Row> walkToTheBoss(ClassBuilder<LevelControl>& cls, const Row& row) {
    using Lc = LevelControl;
    const BossWalk& w = row.walk;
    DayScript<Row> script(cls, row);
    script.routine(w.opening, [](Lc& lc, const Row& r) { return walk::opening(lc, r.walk); })
        .step(w.control, [](Lc& lc, const Row& r) { walk::control(lc, r.walk); })
        .button(w.properStart, [](Lc& lc, const Row& r) { walk::properStart(lc, r.walk); })
        .zone(w.bossTag, w.atTheBoss, [](Lc& lc, const Row& r) { walk::atTheBoss(lc, r.walk); });
    return script;
}

// A day's closing title: the card over the view for `seconds`.
inline Routine closingTitle(LevelControl& lc, const Binding& card, double seconds) {
    lc.showCaption(lc[card]);
    co_await waitGame(seconds);
    lc.hideCaption(lc[card]);
}

// What the days need of the scene beyond their bindings (in the day's file): the HR manager
// of day 8 waits for the script to walk her aside, and day 10's speech is long enough to
// reach the applause.
void checkIntroductionsDay(const DayCheckContext& cx, const IntroductionsDay& d);
void checkApplauseDay(const DayCheckContext& cx, const ApplauseDay& d);

}  // namespace td::team_days
