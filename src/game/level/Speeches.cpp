// The speech days: the day's title, a start panel over the meeting camera, and one speech
// typed in its box; no one walks. The boss speaks to the staff on day 10 (whose applause is
// its own, Day10.cpp); the HR manager speaks to the team on days 15 and 19. Any day of the
// same shape is one more row: its title, panel, cameras, the speaker's box and how long the
// closing view is held.
#include "game/level/LevelControl.h"
#include "game/level/OfficeDaySteps.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::speech {

namespace {

using Lc = LevelControl;
using officedays::Binding;

constexpr double kTitleSeconds = 2.0;
constexpr double kPanelAfterTitle = 2.0;

struct SpeechDay {
    const char* opening;        // the opening routine
    const char* controlActive;  // the start panel over the meeting camera
    const char* start;          // the start panel's button
    const char* end;            // the speech box's end
    Binding title, startPanel;
    Binding openingCam;         // taken down when the meeting camera comes (null: none)
    Binding speechCam, speaker;
    Binding afterCam;           // the view held once the speech is over (null: none)
    double fadeAfter;           // seconds from the speech's end to the closing fade
};

const SpeechDay kDays[] = {
    {"Day10Start", "Level10ConrolActive", "Level10Start", "ConvoEndLvl10", &Lc::day10start, &Lc::startPanellvl10,
     &Lc::camAnimlvl10, &Lc::camActual10, &Lc::bossSpeak, nullptr, 3.0},
    {"Day15Start", "Level15ConrolActive", "Level15Start", "ConvoEndLvl15", &Lc::day15start, &Lc::startPanellvl15,
     nullptr, &Lc::camActual15, &Lc::hrSpeak, &Lc::lvl15Gamecam, 5.0},
    {"Day19Start", "Level19ConrolActive", "Level19Start", "ConvoEndLvl19", &Lc::day19start, &Lc::startPanellvl19,
     nullptr, &Lc::camActual19, &Lc::hrSpeak19, &Lc::lvl19Gamecam, 5.0},
};

Routine opening(LevelControl& lc, const SpeechDay& d) {
    co_await waitGame(0.0);
    lc.showCaption(lc.*d.title);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc.*d.title);
    lc.schedule(d.controlActive, kPanelAfterTitle);
}

void controlActive(LevelControl& lc, const SpeechDay& d) {
    lc.activate(lc.*d.startPanel, true);
    if (d.openingCam) lc.activate(lc.*d.openingCam, false);
    lc.activate(lc.*d.speechCam, true);
}

// The box starts typing a moment after it is shown.
void start(LevelControl& lc, const SpeechDay& d) {
    lc.activate(lc.*d.startPanel, false);
    lc.activate(lc.*d.speaker, true);
}

void end(LevelControl& lc, const SpeechDay& d) {
    lc.activate(lc.*d.speaker, false);
    if (d.afterCam) lc.activate(lc.*d.afterCam, true);
    lc.schedule(&LevelControl::FadeFunctionCG, d.fadeAfter);
}

}  // namespace

}  // namespace td::speech

namespace td {

TD_COMPONENT_PART(LevelControl, speeches) {
    using L = LevelControl;
    cls.field("day15start", &L::day15start)
        .field("startPanellvl15", &L::startPanellvl15)
        .field("camActual15", &L::camActual15)
        .field("lvl15Gamecam", &L::lvl15Gamecam)
        .field("hrSpeak", &L::hrSpeak)
        .field("day19start", &L::day19start)
        .field("startPanellvl19", &L::startPanellvl19)
        .field("camActual19", &L::camActual19)
        .field("lvl19Gamecam", &L::lvl19Gamecam)
        .field("hrSpeak19", &L::hrSpeak19);
    for (const auto& d : speech::kDays) {
        const auto* day = &d;
        cls.familyStep(d.opening, [day](L& lc) { lc.startRoutine(speech::opening(lc, *day)); })
            .familyStep(d.controlActive, [day](L& lc) { speech::controlActive(lc, *day); })
            .familyStep(d.start, [day](L& lc) { speech::start(lc, *day); })
            .familyStep(d.end, [day](L& lc) { speech::end(lc, *day); });
    }
}

}  // namespace td
