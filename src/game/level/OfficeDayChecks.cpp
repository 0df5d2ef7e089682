// What the office conversation days need of the scene data: their titles, panels, cameras,
// the figures and zones of each talk, the boxes with their end flags, and the buttons that
// move them on. Day 1's boss-seat zone, which days 13 and 17 take down, is day 1's own.
#include "game/level/DayChecks.h"

namespace td {

// The first list names every binding the day relies on. The second leaves out cutCam12 and the
// marker playerPoslvl12, which serves as a position rather than something to show.
TD_DAY_NEEDS(day12, {12,
                     {"day12start", "day12completed", "startPanellvl12", "cutCam12", "bossView12", "arrowlvl12",
                      "playerPoslvl12", "hrBossfront12", "convoPanellvl12"},
                     {"day12start", "day12completed", "startPanellvl12", "bossView12", "arrowlvl12", "hrBossfront12",
                      "convoPanellvl12"},
                     {"hrboss12"},
                     {"Level12ProperStrt"},
                     {"hrLvl12"},
                     {}});

// Day 13 also lists playerPoslvl12, a marker declared with day 12's bindings, so renaming or
// removing that one affects both days. Two zones are named because this day has the boss's talk
// and then the HR seat.
TD_DAY_NEEDS(day13, {13,
                     {"day13start", "startPanellvl13", "cutCam13", "bossView13", "hrSitView13", "arrowlvl13",
                      "playerPoslvl12", "playerPoslvl13", "player13", "hrBossfront13", "basicZonelvl13", "hrOnchair13",
                      "convoPanellvl13", "postbtnhr", "adsPosted", "day13completed"},
                     {"day13start", "startPanellvl13", "bossView13", "hrSitView13", "arrowlvl13", "hrBossfront13",
                      "basicZonelvl13", "hrOnchair13", "convoPanellvl13", "postbtnhr", "adsPosted", "day13completed"},
                     {"hrboss13", "hrseat13"},
                     {"Level13ProperStrt", "AdsPostlvl3", "Day3Completed"},
                     {"level13convo"},
                     {}});

// Both object lists are the same because the speech steps switch each of these five on at some
// point: title, panel, meeting camera, speaker and closing view. No one walks on this day, so the
// zone list is empty.
TD_DAY_NEEDS(day15, {15,
                     {"day15start", "startPanellvl15", "camActual15", "lvl15Gamecam", "hrSpeak"},
                     {"day15start", "startPanellvl15", "camActual15", "lvl15Gamecam", "hrSpeak"},
                     {},
                     {"Level15Start"},
                     {"level15convo"},
                     {}});

// The button list is empty because day 16's row in WalkAndTalks.cpp has a null panelOff: its
// instruction panel has no button. playerPoslvl4 is where the walk to the boss starts and
// playerPoslvl5 where the player walks on after the talk. camAnim16 is missing from the second
// list, as the steps only switch it off.
TD_DAY_NEEDS(day16, {16,
                     {"day16start", "lvl16startInstruction", "camAnim16", "bossView16", "arrowlvl16", "arrowlvl16end",
                      "hrBossfront16", "shoppingItem", "convoPanellvl16", "playerPoslvl4", "playerPoslvl5", "lvl5Laptop"},
                     {"day16start", "lvl16startInstruction", "bossView16", "arrowlvl16", "arrowlvl16end", "hrBossfront16",
                      "shoppingItem", "convoPanellvl16", "lvl5Laptop"},
                     {"hrboss16", "hrshopping"},
                     {},
                     {"level16convo"},
                     {}});

// playerPoslvl5 is listed once but used twice, as the start marker and again as the return marker
// after the boss. The three buttons follow the day's order: Level17PanelOff closes the
// instructions, AdsPostlvl17 opens the posted-ads panel, and Day3Completed, shared with day 13,
// comes last.
TD_DAY_NEEDS(day17, {17,
                     {"day17start", "lvl17startInstruction", "camAnim17", "camBoss17", "basicZonelvl17", "arrowlvl17end",
                      "lvl17sittHr", "hrOnchair17", "postbtnhr17", "convoPanel17", "hrSitView", "adsPosted",
                      "playerPoslvl5", "lvl17Laptop"},
                     {"day17start", "lvl17startInstruction", "camBoss17", "basicZonelvl17", "arrowlvl17end", "lvl17sittHr",
                      "hrOnchair17", "postbtnhr17", "convoPanel17", "hrSitView", "adsPosted", "lvl17Laptop"},
                     {"hrboss17", "hrseat17"},
                     {"Level17PanelOff", "AdsPostlvl17", "Day3Completed"},
                     {"level17convo"},
                     {}});

// Same shape as day 15, with day 19's own objects; a change to the shared speech steps has to be
// matched in both entries.
TD_DAY_NEEDS(day19, {19,
                     {"day19start", "startPanellvl19", "camActual19", "lvl19Gamecam", "hrSpeak19"},
                     {"day19start", "startPanellvl19", "camActual19", "lvl19Gamecam", "hrSpeak19"},
                     {},
                     {"Level19Start"},
                     {"level19convo"},
                     {}});

// Two flags are needed because day 20 has two talks, the boss's and then the conference speech.
// allEmployee20 and camAnim20 appear only in the first list, since the steps switch them off and
// never on. hrOnchair20 and postbtnhr20 are left out: only Level20ConrolDisActive uses them, and
// no step of the day reaches it.
TD_DAY_NEEDS(day20, {20,
                     {"day20start", "lvl20startInstruction", "camAnim20", "camBoss20", "basicZonelvl20", "lvl20sittHr",
                      "conference20", "allEmployee20", "convoPanel20", "hrSpeak20", "playerPoslvl5", "lvl17Laptop"},
                     {"day20start", "lvl20startInstruction", "camBoss20", "basicZonelvl20", "lvl20sittHr", "conference20",
                      "convoPanel20", "hrSpeak20", "lvl17Laptop"},
                     {"hrboss20"},
                     {"Level20PanelOff"},
                     {"level20convo", "level20Endconvo"},
                     {}});

}  // namespace td
