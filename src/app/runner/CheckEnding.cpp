// `twentydays --check` for the ending after day 20 (game/flow/EndingControl.h): whatever the
// player hired, the office shows the team and the credits name it, so the ending's scene has a
// figure for everyone some saved game puts on the team (named by their id, a body to dress,
// the materials of their look) and a credit line for each place on the team. (Each one's
// credit text is a game text, so the texts check finds a language that lacks one.)
#include <string>

#include "app/runner/GameScenes.h"
#include "game/flow/EndingControl.h"
#include "game/flow/EndingScript.h"
#include "game/state/Hires.h"
#include "game/state/TeamAtTheEnd.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace td {

namespace {

const GameObject* figureOf(const GameObject& team, std::string_view person) {
    for (const auto& child : team.children())
        if (child->name() == person) return child.get();
    return nullptr;
}

void checkTheTeam(const std::string& where, const GameObject& team, std::vector<std::string>& faults) {
    Engine& engine = team.engine();
    for (std::string_view person : everyoneWhoCanBeOnTheTeam()) {
        const GameObject* figure = figureOf(team, person);
        if (!figure || !figure->get<MeshRenderer>()) {
            faults.push_back(where + ": " + team.path() + " has no figure " + std::string(person) +
                             " (an object with a MeshRenderer), though a saved game can put them on the team");
            continue;
        }
        if (const hires::Candidate* c = hires::candidate(person))
            for (std::string_view material : c->look)
                if (!engine.findMaterial(material))
                    faults.push_back(where + ": no material " + std::string(material) + " for " + std::string(person) +
                                     "'s look");
    }
}

void checkEnding(const std::string& dataDir, std::vector<std::string>& faults) {
    const std::string sceneFile = std::string(ending::kScene) + ".scene";
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        if (fileName != sceneFile) return;
        const auto* ending = obj.get<EndingControl>();
        if (!ending) return;
        const std::string where = "scenes/" + fileName + ": " + obj.path();
        if (ending->team.get())
            checkTheTeam("scenes/" + fileName, *ending->team.get(), faults);
        else
            faults.push_back(where + ": EndingControl.team: not bound, so no figure of the team stands");
        const std::size_t places = teamAtTheEnd(nullptr).size();
        if (ending->creditLines.size() < places)
            faults.push_back(where + ": EndingControl.creditLines: lists " +
                             std::to_string(ending->creditLines.size()) + " lines for a team of " +
                             std::to_string(places));
    });
}

}  // namespace

TD_DATA_CHECK(ending, "ending", checkEnding);

}  // namespace td
