#pragma once
// The controller of the ending scene, shown after day 20's level-complete panel and, once seen,
// from the main menu: it plays the shots of the ending's timetable (EndingScript.h) one after
// the other, shows the team the HR manager built (TeamAtTheEnd.h) in the office and in the
// credits, and then goes where the player came from: on to the day the panel's Next stored,
// with the interstitial the step to the next day brings, or back to the menu. Skip leaves at
// once the same way.
#include <vector>

#include "game/state/TeamAtTheEnd.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace td {

class EndingControl : public Component {
public:
    // --- run-only state ------------------------------------------------------------------
    static inline EndingControl* instance = nullptr;
    // Set by the menu just before it opens the ending, read (and cleared) by the ending's start:
    // the ending then leads back to the menu rather than on to the next day.
    static inline bool openedFromTheMenu = false;

    // --- bindings ------------------------------------------------------------------------
    RefList<GameObject> shots;        // one per row of ending::kShots, in its order
    Ref<GameObject> team;             // its children are the figures, named by candidate id
    RefList<GameObject> creditLines;  // the credits' lines for the team, in joining order

    void start() override;
    void onDestroy() override;

    void SkipEnding();  // the skip button, Escape, a pad's B
    void EndingOver();  // the last shot has had its time

private:
    Routine PlayTheShots();
    void show(std::size_t shot);
    void showTheTeam();
    void showTheFigure(GameObject& figure, const std::vector<TeamMember>& members);
    bool shotsMatchTheScript();
    void leave();

    bool backToTheMenu_ = false;
};

}  // namespace td
