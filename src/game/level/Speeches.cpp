// The speech days: the day's title, a start panel over the meeting camera, and one speech
// typed in its box; no one walks. The boss speaks to the staff on day 10 (whose applause is
// its own, Day10.cpp); the HR manager speaks to the team on days 15 and 19. Any day of the
// same shape is one more row: its title, panel, cameras, the speaker's box and its end, and
// how long the closing view is held.
#include "game/level/DayScript.h"
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"
#include "platform/Registry.h"
#include "platform/Routine.h"

namespace td::speech {

namespace {

using Lc = LevelControl;

constexpr double kTitleSeconds = 2.0;
constexpr double kPanelAfterTitle = 2.0;
constexpr double kSpeechEndDelay = 2.0;  // from the speech's last line to its end step

struct SpeechDay {
    DayNumber day;
    // Steps.
    const char* opening;        // waiting routine, from the day's setup
    const char* controlActive;  // scheduled by the opening: the start panel over the meeting camera
    const char* start;          // the start panel's button
    DialogueEnd speechEnds;     // the speech box's end
    // Bindings.
    Binding title, startPanel;
    Binding openingCam{};  // taken down when the meeting camera comes (none: no opening camera)
    Binding speechCam, speaker;
    Binding afterCam{};  // the view held once the speech is over (none: the meeting camera stays)
    double fadeAfter;    // seconds from the speech's end to the closing fade
};

const SpeechDay kDays[] = {
    {.day = 10,
     .opening = "Day10Start",
     .controlActive = "Level10ConrolActive",
     .start = "Level10Start",
     .speechEnds = {"level10convo", "Afterone10", "ConvoEndLvl10"},
     .title = hidden("day10start"),
     .startPanel = hidden("startPanellvl10"),
     .openingCam = "camAnimlvl10",
     .speechCam = hidden("camActual10"),
     .speaker = hidden(shared::bossSpeak),
     .fadeAfter = 3.0},
    {.day = 15,
     .opening = "Day15Start",
     .controlActive = "Level15ConrolActive",
     .start = "Level15Start",
     .speechEnds = {"level15convo", "Afterone15", "ConvoEndLvl15"},
     .title = hidden("day15start"),
     .startPanel = hidden("startPanellvl15"),
     .speechCam = hidden("camActual15"),
     .speaker = hidden("hrSpeak"),
     .afterCam = hidden("lvl15Gamecam"),
     .fadeAfter = 5.0},
    {.day = 19,
     .opening = "Day19Start",
     .controlActive = "Level19ConrolActive",
     .start = "Level19Start",
     .speechEnds = {"level19convo", "Afterone19", "ConvoEndLvl19"},
     .title = hidden("day19start"),
     .startPanel = hidden("startPanellvl19"),
     .speechCam = hidden("camActual19"),
     .speaker = hidden("hrSpeak19"),
     .afterCam = hidden("lvl19Gamecam"),
     .fadeAfter = 5.0},
};

Routine opening(Lc& lc, const SpeechDay& d) {
    co_await waitGame(0.0);
    lc.showCaption(lc[d.title]);
    co_await waitGame(kTitleSeconds);
    lc.hideCaption(lc[d.title]);
    lc.schedule(d.controlActive, kPanelAfterTitle);
}

void controlActive(Lc& lc, const SpeechDay& d) {
    lc.show(d.startPanel, true);
    if (d.openingCam) lc.show(d.openingCam, false);
    lc.show(d.speechCam, true);
}

// The box starts typing a moment after it is shown.
void start(Lc& lc, const SpeechDay& d) {
    lc.show(d.startPanel, false);
    lc.show(d.speaker, true);
}

void end(Lc& lc, const SpeechDay& d) {
    lc.show(d.speaker, false);
    if (d.afterCam) lc.show(d.afterCam, true);
    lc.schedule(&LevelControl::FadeFunctionCG, d.fadeAfter);
}

}  // namespace

}  // namespace td::speech

namespace td {

TD_COMPONENT_PART(LevelControl, speeches) {
    using namespace speech;
    for (const SpeechDay& d : kDays)
        DayScript<SpeechDay>(cls, d)
            .routine(d.opening, &opening)
            .step(d.controlActive, &controlActive)
            .button(d.start, &start)
            .dialogueEnd(d.speechEnds, kSpeechEndDelay, &end);
}

}  // namespace td
