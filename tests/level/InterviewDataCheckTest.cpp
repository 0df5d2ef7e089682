// `twentydays --check` catches interview-day scene data that would strand a day, make a
// candidate pop from one place to another or change clothes on the chair, or show a blank
// sheet, naming the object and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/CheckFaults.h"
#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// Feeds the checker one broken scene at a time and expects a message that points at the break.
// Each row holds a label, the scene file, a piece of its text, the text to put in its place and a
// part of the expected message. The rows run from single-day faults, such as a moved seat or an
// unbound field, to faults in days 6 and 18, whose roots are written as changes to day 4's. The
// loop at the end passes every row to the shared helper, so a new fault needs a new row and no new
// code.
TEST(InterviewDataCheck, FaultsNameTheObjectAndField) {
    // The text to replace is copied from the scene with its spacing and line breaks, so a reworded
    // or reformatted scene needs the same change here. Long pieces take in neighbouring fields to
    // tell one object from similar ones: the seat row runs on to clothesDaniel though it only
    // moves x from 23.5 to 22. An empty replacement deletes the piece, as with the whole cvTxt14
    // line. Some messages hold a line number, such as day6.scene:26, and go stale when lines are
    // added above that object. "takes about" stops before the figure, leaving the computed time
    // out of the comparison.
    const SceneFault cases[] = {
        {"a seated figure away from the walk's seat", "day2.scene",
         "active false; pos 23.5 0 -13; rot 0 90 0\n    comp Animator { rig person; state Sit }\n    comp MeshRenderer "
         "{ shape capsule; materials [ clothesDaniel",
         "active false; pos 22 0 -13; rot 0 90 0\n    comp Animator { rig person; state Sit }\n    comp MeshRenderer { "
         "shape capsule; materials [ clothesDaniel",
         "level2/hrcandidate1: pos: must be the seat at the end of hrcandidate1walk's walk"},
        {"a seated figure in other clothes", "day14.scene",
         "materials [ clothesSophie skinLight hairBlond ] }\n  }\n\n  object day14Canvas",
         "materials [ clothesOlivia skinLight hairBlond ] }\n  }\n\n  object day14Canvas",
         "level14/cgcandidnew2: MeshRenderer.materials: must be cgcandidnew2walk's: they are one person"},
        {"a walk too slow for the seat", "day2.scene", "WayPoints bossInPath; MoveSpeed 3.5",
         "WayPoints bossInPath; MoveSpeed 2", "LevelControl.hrcandidate1walk: takes about"},
        {"a hand-out zone setting another candidate writing", "day4.scene", "writingAnim candid1 }",
         "writingAnim candid2 }",
         "level4/candid1zone: FormActive.writingAnim: must be candid1, the candidate beside the zone"},
        {"the desk zone untagged", "day6.scene", "tag hrseatlvl6", "",
         "zones: day 6 waits for a trigger zone tagged \"hrseatlvl6\"; none has it"},
        {"a sheet of another day's material", "day18.scene",
         "object formSheet18 as formSheet4 { comp MeshRenderer { materials [ qaCandidate ]",
         "object formSheet18 as formSheet4 { comp MeshRenderer { materials [ devCandidate ]",
         "level18/hrsittingDev18/formSheet18: MeshRenderer.materials: must show the day's sheet material qaCandidate"},
        {"a review step no button calls", "day4.scene", "LevelControl.NextBnCandidateLvl4 }",
         "LevelControl.Proceedbtn }", "buttons: day 4's step NextBnCandidateLvl4 is called by no button"},
        // What a day's row names is what the check asks of the scene, with no list of its own.
        {"a binding of the day's row left unbound", "day14.scene", "  cvTxt14\n", "",
         "LevelControl.cvTxt14: is not bound, and day 14 uses it"},
        {"a panel the row hides shown at the start", "day18.scene", "object proceedPanelDev18 as proceedPanel {\n",
         "object proceedPanelDev18 as proceedPanel {\n      active true\n",
         "level18/day18Canvas/proceedPanelDev18: LevelControl.proceedPanelDev18: must start hidden"},
        {"the boss's door, which every interview day opens, unbound", "gameplay_shared.scene", "    doorLvl4\n", "",
         "LevelControl.doorLvl4: is not bound"},
        // Days 6 and 18 are copies of day 4's root: a fault of a difference of theirs.
        {"a field day 4's object does not set", "day6.scene", "object bossAtDesk6 as bossAtDesk4 { }",
         "object bossAtDesk6 as bossAtDesk4 { comp MeshRenderer { uvRect 1 1 0 0 } }",
         "scenes/day6.scene:26: level6/bossAtDesk6: MeshRenderer.uvRect: the original's MeshRenderer sets no uvRect to "
         "change"},
        {"a copy of a copy", "day18.scene", "object level18 as level4 {", "object level18 as level6 {",
         "scenes/day18.scene:8: level18: 'level6' is part of a copy of 'level4': a copy is kept one level deep"},
        {"a child day 4's root lacks", "day18.scene", "object bossAtDesk18 as bossAtDesk4 { }",
         "object bossAtDesk18 as bossAtDesk5 { }",
         "scenes/day18.scene:26: level18: the original has no child 'bossAtDesk5' to change"},
    };
    // Each row carries its whole fault and relies on no row before it, so their order is free.
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

}  // namespace
}  // namespace td::test
