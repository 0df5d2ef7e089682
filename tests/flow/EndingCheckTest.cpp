// `twentydays --check` on the ending's scene: whatever the player hired, the office has a figure
// for each one on the team and the credits a line for each place. Fixtures: the shipped data
// with one figure, a figure's body, one credit line, the team binding or a look's material
// taken away.
#include <gtest/gtest.h>

#include "support/CheckFaults.h"

namespace td::test {
namespace {

TEST(EndingCheck, AnEndingThatCannotShowEveryTeamIsNamed) {
    const SceneFault cases[] = {
        {"a figure missing", "Ending.scene", "    object noah as lilly { active false }\n", "",
         "scenes/Ending.scene: gathering/team has no figure noah (an object with a MeshRenderer), though a saved "
         "game can put them on the team"},
        {"a figure without a body", "Ending.scene",
         "object maya { pos 3.7 0 -0.9; rot 0 200 0; comp Animator { rig person; state Idle }; comp MeshRenderer { "
         "shape capsule } }",
         "object maya { pos 3.7 0 -0.9; rot 0 200 0; comp Animator { rig person; state Idle } }",
         "scenes/Ending.scene: gathering/team has no figure maya"},
        {"a credit line short", "Ending.scene", "credit5 credit6 ]", "credit5 ]",
         "scenes/Ending.scene: EndingController: EndingControl.creditLines: lists 5 lines for a team of 6"},
        {"the team unbound", "Ending.scene", "    team\n    creditLines", "    creditLines",
         "scenes/Ending.scene: EndingController: EndingControl.team: not bound"},
        {"a look's material missing", "people.scene", "material clothessam {", "material unused {",
         "scenes/Ending.scene: no material clothessam for sam's look"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

}  // namespace
}  // namespace td::test
