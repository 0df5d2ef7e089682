#include "game/flow/EndingControl.h"

#include <algorithm>
#include <string>

#include "game/ads/AdRequests.h"
#include "game/flow/EndingScript.h"
#include "game/state/Hires.h"
#include "game/state/SavedKeys.h"
#include "game/state/TeamAtTheEnd.h"
#include "game/world/WearTheLook.h"
#include "platform/Engine.h"
#include "platform/LocalizedText.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(EndingControl) {
    cls.field("shots", &EndingControl::shots)
        .field("team", &EndingControl::team)
        .field("creditLines", &EndingControl::creditLines)
        .step("SkipEnding", &EndingControl::SkipEnding)
        .step("EndingOver", &EndingControl::EndingOver);
}

TD_RUN_STATE(EndingControl, EndingControl::instance = nullptr; EndingControl::openedFromTheMenu = false);

void EndingControl::start() {
    instance = this;
    engine().setInstance("EndingControl", this);
    backToTheMenu_ = openedFromTheMenu;
    openedFromTheMenu = false;
    saved::write(engine().store(), saved::endingSeen, 1);
    // The banner stands at the top, as in a day, where the ending's captions leave it room (the
    // menu it may come from has it at the bottom, under the captions).
    ads::request(engine(), ads::kShowBannerTop);
    showTheTeam();
    if (!shotsMatchTheScript()) return;
    startRoutine(PlayTheShots());
}

void EndingControl::onDestroy() {
    if (instance == this) instance = nullptr;
}

void EndingControl::SkipEnding() { leave(); }

void EndingControl::EndingOver() { leave(); }

// The shots run on real time: a fast-forward left on at the end of day 20 carries into the next
// day (the step to it leaves the time scale alone), but the ending is watched at its own pace.
Routine EndingControl::PlayTheShots() {
    for (std::size_t i = 0; i < ending::kShots.size(); ++i) {
        show(i);
        co_await waitReal(ending::kShots[i].seconds);
    }
    call(&EndingControl::EndingOver);
}

void EndingControl::show(std::size_t shot) {
    for (std::size_t i = 0; i < shots.size(); ++i)
        if (i != shot) activate(shots.at(static_cast<long long>(i)), false, "shots");
    activate(shots.at(static_cast<long long>(shot)), true, "shots");
}

// The figures of the people on the team stand in the office, dressed as they came to work,
// the others stay away; the credits name the team in the order they joined.
void EndingControl::showTheTeam() {
    const std::vector<TeamMember> members = teamAtTheEnd(engine().store());
    if (bound(team))
        for (const auto& figure : team->children()) showTheFigure(*figure, members);
    if (members.size() > creditLines.size())
        engine().warnOnce(this, "the credits have " + std::to_string(creditLines.size()) + " lines for a team of " +
                                    std::to_string(members.size()));
    for (std::size_t i = 0; i < creditLines.size(); ++i) {
        GameObject* line = creditLines.at(static_cast<long long>(i));
        if (!line) continue;
        const bool used = i < members.size();
        line->setActive(used);
        if (!used) continue;
        if (auto* label = line->get<LocalizedText>()) {
            label->textId = members[i].creditText;
            label->refresh();
        }
    }
}

// A figure is named by the candidate it shows and wears their look at work (the days' table of
// looks); one that names nobody who can be hired stays away.
void EndingControl::showTheFigure(GameObject& figure, const std::vector<TeamMember>& members) {
    const hires::Candidate* person = hires::candidate(figure.name());
    auto* body = figure.get<MeshRenderer>();
    if (!person || person->look[0].empty() || !body) {
        engine().warnOnce(&figure, figure.path() + ": the team's figures are the candidates who can be hired, by id");
        figure.setActive(false);
        return;
    }
    wearTheLook(engine(), figure, *body, person->look);
    figure.setActive(
        std::any_of(members.begin(), members.end(), [&](const TeamMember& m) { return m.person == figure.name(); }));
}

// A scene whose shots are not the timetable's would show one shot's caption over another's
// view: it is said, and the ending waits for the player's skip.
bool EndingControl::shotsMatchTheScript() {
    bool match = shots.size() == ending::kShots.size();
    for (std::size_t i = 0; match && i < shots.size(); ++i) {
        const GameObject* shot = shots.at(static_cast<long long>(i));
        match = shot && shot->name() == ending::kShots[i].name;
    }
    if (!match) engine().warnOnce(this, "the ending's shots are not those of its timetable");
    return match;
}

// Once per load, like every step that loads a scene.
void EndingControl::leave() {
    if (engine().sceneSwitchPending()) return;
    stopRoutines();
    if (backToTheMenu_) {
        engine().loadScene("MainMenu");
        return;
    }
    // The rest of the step to the next day, which the ending came between: its load and the
    // interstitial on the way (the day to load was stored before the ending began).
    engine().loadScene("GamePlay");
    ads::showInterstitial(engine(), false);
}

}  // namespace td
